#pragma once
// .ods workbooks: the zip through libzip, the sheets' content.xml read here.
#include "planilha/Planilha.h"

#include <QByteArray>

namespace tarifex {

// Parses the whole file's bytes; throws std::exception on a damaged file.
std::unique_ptr<Planilha> LerPlanilhaOds(const QByteArray& dados);

} // namespace tarifex
