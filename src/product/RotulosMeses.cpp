/*
 * Both labels index one table by month minus 1, so the date must be valid: an invalid QDate has
 * month 0.
 */
#include "product/RotulosMeses.h"

namespace tarifex {

namespace {
const char* nomes[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                         "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
}

QString rotuloDoMes(const QDate& mes) {
    // Decoded before the cut, so left(3) counts characters; March 2005 gives "mar/05".
    return QString::fromUtf8(nomes[mes.month() - 1]).left(3) + QLatin1Char('/') +
           QStringLiteral("%1").arg(mes.year() % 100, 2, 10, QLatin1Char('0'));
}

QString nomeDoMes(const QDate& mes) {
    return QString::fromUtf8(nomes[mes.month() - 1]) + QStringLiteral(" de ") + QString::number(mes.year());
}

} // namespace tarifex
