#pragma once
// .xls workbooks (BIFF8, Excel 97 to 2003), read from the records of their Workbook stream.
#include "planilha/Planilha.h"

#include <QByteArray>

namespace tarifex {

// `dados` are the file's bytes. Throws Erro with a clear message (naming `caminho`) for a damaged,
// password-protected or pre-97 file.
std::unique_ptr<Planilha> LerPlanilhaXls(const QString& caminho, const QByteArray& dados);

} // namespace tarifex
