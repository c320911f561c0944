#include "common/Textos.h"

#include <cmath>

namespace tarifex {

QString RemoverPontos(const QString& texto) {
    if (texto.isEmpty()) return QStringLiteral("0,00");
    QString t = texto;
    t.remove('.');
    return t;
}

double TextoParaValor(const QString& texto) {
    QString t = RemoverPontos(texto).trimmed();
    t.replace(',', '.');
    bool ok = false;
    double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString SomenteDigitos(const QString& texto) {
    QString r;
    for (QChar c : texto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

long long inteiroDoTexto(const QString& texto) {
    bool ok = false;
    long long v = texto.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QString textoNaoNulo(const QString& texto) {
    return texto.isNull() ? QStringLiteral("") : texto;
}

QString encurtar(const QString& texto, int maximo) {
    if (texto.size() <= maximo) return texto;
    return texto.left(maximo) + QStringLiteral("... (%1 caracteres)").arg(texto.size());
}

} // namespace tarifex
