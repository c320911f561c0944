#pragma once
// .xls workbooks (BIFF, Excel 97 to 2003) read through freexl.
#include "batch/Planilha.h"

#include <QByteArray>

namespace tarifex {

// `dados` are the file's bytes (freexl itself reads the file by its name). Throws Erro with a clear
// message for a damaged or password-protected file.
std::unique_ptr<Planilha> LerPlanilhaXls(const QString& caminho, const QByteArray& dados);

} // namespace tarifex
