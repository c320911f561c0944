#pragma once
// Writing a list to a new .xlsx workbook.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace tarifex {

// One sheet: the titles in the first row, then one row per entry of `linhas`. QVariant() is an
// empty cell, numeric variants are numbers, everything else is text. The workbook is written
// under a temporary name and renamed over `caminho` only when complete; throws Erro on failure.
void EscreverPlanilhaXlsx(const QString& caminho, const QStringList& titulos,
                          const std::vector<std::vector<QVariant>>& linhas);

} // namespace tarifex
