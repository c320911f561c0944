#pragma once
// .xlsx workbooks: the zip through libzip, the workbook's XML parts read here.
#include "planilha/Planilha.h"

#include <QByteArray>

namespace tarifex {

// Parses the whole file's bytes; throws std::exception on a damaged file.
std::unique_ptr<Planilha> LerPlanilhaXlsx(const QByteArray& dados);

} // namespace tarifex
