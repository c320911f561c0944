#include "common/Textos.h"

#include <cmath>

namespace tarifex {

QString RemoverPontos(const QString& texto) {
    if (texto.isEmpty()) return QStringLiteral("0,00");
    QString t = texto;
    t.remove('.');
    return t;
}

namespace {

// A whole number with thousands points ("0", "1.234", "-12"), the footer's common case, read
// without the general parser; false for anything else.
bool lerInteiro(const QString& texto, double& valor) {
    QStringView t = QStringView(texto).trimmed();
    bool negativo = false;
    if (!t.isEmpty() && t.front() == QLatin1Char('-')) {
        negativo = true;
        t = t.mid(1);
    }
    long long n = 0;
    int digitos = 0;
    for (QChar c : t) {
        if (c == QLatin1Char('.')) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || ++digitos > 15) return false;
        n = n * 10 + (c.unicode() - '0');
    }
    if (digitos == 0) return false;
    valor = negativo ? -static_cast<double>(n) : static_cast<double>(n);
    return true;
}

} // namespace

double TextoParaValor(const QString& texto) {
    if (double v; lerInteiro(texto, v)) return v;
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
