#include "common/Textos.h"

#include <algorithm>
#include <cmath>

namespace tarifex {

QString RemoverPontos(const QString& texto) {
    if (texto.isEmpty()) return QStringLiteral("0,00");
    QString t = texto;
    t.remove('.');
    return t;
}

namespace {

// A number with thousands points and digits on both sides of a decimal comma, if any ("0",
// "1.234", "-12", "1.234,56"), the footer's common case, read without the general parser: its
// digits n (at most 15) over 10^decimals, one correctly rounded division of two exact doubles,
// is the double the decimal text reads as. False for anything else.
bool lerInteiro(const QString& texto, double& valor) {
    static constexpr double potencias10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    QStringView t = QStringView(texto).trimmed();
    bool negativo = false;
    if (!t.isEmpty() && t.front() == QLatin1Char('-')) {
        negativo = true;
        t = t.mid(1);
    }
    long long n = 0;
    int digitos = 0, inteiros = 0, decimais = -1;
    for (QChar c : t) {
        if (c == QLatin1Char('.')) continue;
        if (c == QLatin1Char(',')) {
            if (decimais >= 0) return false;
            inteiros = digitos;
            decimais = 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || ++digitos > 15) return false;
        n = n * 10 + (c.unicode() - '0');
        if (decimais >= 0) ++decimais;
    }
    if (digitos == 0 || (decimais >= 0 && (inteiros == 0 || decimais == 0))) return false;
    const double v = static_cast<double>(n) / potencias10[std::max(decimais, 0)];
    valor = negativo ? -v : v;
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
