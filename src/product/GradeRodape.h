#pragma once
// The cells of the footer grid by row and column, as the labels that hold them.
#include <QString>
#include <QStringList>

#include <array>

namespace tarifex {

struct LinhaRodape {
    QString banda[5];   // NR, 50000, 60000, 70000, 80000
    QString vista;      // cash sales
    QString total;      // sum of the five band columns
    QString valor;      // sales value (empty for transfers)
    QString lucro;      // gross profit (empty for transfers)
    QString percentual; // profit % (empty for transfers)
    int dias;           // age limit of the row; 0 for transfers
};

// Rows 30, 90 and 366 days, then transfers.
const std::array<LinhaRodape, 4>& linhasRodape();

// Band column of a code: 0 NR (up to 4999999), 1 to 4 for 50000 to 80000, -1 from 9000000 on.
int colunaDaBanda(long long codigo);

// Formats of the grid.
inline const QString mascaraQuantidade = QStringLiteral("#,###,##0");
inline const QString mascaraValor = QStringLiteral("#,###,##0.00");
inline const QString mascaraPercentual = QStringLiteral("#,###,##0.0");

// The labels of the arrivals area and the promotional panel copied into the overview blocks.
const QStringList& rotulosChegada();  // Label12, Label13, Label17, Label15, LblUltimaChegada
const QStringList& rotulosPromocao(); // Label84, Label90, Label106, Label118, Label121
const QStringList& camposPromocao();  // eVlr50 ... eVlr90, eQde501 ... eQde80

} // namespace tarifex
