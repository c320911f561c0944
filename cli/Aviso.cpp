/*
 * Normalises line ends, then shortens each line separately.
 */
#include "Aviso.h"

#include "common/Textos.h"

#include <QStringList>

namespace tarifex::cli {

QString aviso(const QString& texto) {
    QString t = texto;
    // Pairs go first: otherwise each would become two line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = t.split(QLatin1Char('\n'));
    for (QString& l : linhas)
        l = encurtar(l, 1000);
    return linhas.join(QLatin1Char('\n'));
}

} // namespace tarifex::cli
