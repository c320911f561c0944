#pragma once
// What freexl does not give of an .xls: the results stored with formula cells, and boolean and
// error cells. They are read here from the BIFF8 records of the file's Workbook stream.
#include "batch/Planilha.h"

#include <QByteArray>
#include <QHash>
#include <vector>

namespace tarifex {

struct ResultadosXls {
    // Per worksheet (in the workbook's order): (row, column), both from 1 → the cell.
    std::vector<QHash<QPair<int, int>, Celula>> folhas;
    std::vector<int> ultimas; // last row holding one of these cells, per worksheet
};

// Empty when the file is no BIFF8 workbook this reader understands; never throws.
ResultadosXls LerResultadosXls(const QByteArray& arquivo);

} // namespace tarifex
