#include "common/Numero.h"

#include "common/Erro.h"
#include "common/Textos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace tarifex {

namespace {

constexpr double potencias10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The common case without the decimal text: when valor x 10^casas lies clearly away from a half,
// the 15-digit form rounds to the same integer n, and n / 10^casas (two exact doubles, one
// correctly rounded division) is the double the decimal text n e-casas reads as. Near a half,
// with too many digits or a result of zero the decimal form decides.
bool arredondarDireto(double valor, int casas, double& resultado) {
    if (casas < 0 || casas > 9) return false;
    const double escala = potencias10[casas];
    const double y = std::fabs(valor) * escala;
    if (!(y < 1e13)) return false; // also NaN
    const double inteiro = std::floor(y);
    const double fracao = y - inteiro;
    // The 15-digit form lies within 5e-15 of valor (relative); the product adds one rounding.
    if (std::fabs(fracao - 0.5) <= y * 2e-14 + 1e-300) return false;
    const double n = fracao > 0.5 ? inteiro + 1.0 : inteiro;
    if (n == 0.0) return false;
    resultado = std::copysign(n / escala, valor);
    return true;
}

// Rounds the 15-significant-digit decimal form of `valor` to `casas` decimals.
double arredondarDecimal(double valor, int casas, bool meioPar) {
    if (!std::isfinite(valor) || valor == 0.0) return valor;
    if (double r; arredondarDireto(valor, casas, r)) return r;
    // The 15-digit form, as printf's "%.14e" writes it: [-]d.dddddddddddddde[+-]XX.
    char buf[64];
    const char* const fim =
        std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14).ptr;
    const bool negativo = buf[0] == '-';
    const char* d = buf + (negativo ? 1 : 0);
    const char* e = std::find(d, fim, 'e');
    int expoente = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fim, expoente);
    char digitos[15]; // value = 0.D * 10^(expoente+1)
    digitos[0] = d[0];
    std::copy(d + 2, e, digitos + 1);
    const int manter = expoente + 1 + casas; // digits kept
    double r = 0.0;
    if (manter >= 15) {
        std::from_chars(buf, fim, r);
        return r;
    }
    if (manter < 0) return 0.0;
    const char proximo = digitos[manter];
    bool subir;
    if (!meioPar) {
        subir = proximo >= '5';
    } else if (proximo != '5') {
        subir = proximo > '5';
    } else {
        const bool restoZero =
            std::all_of(digitos + manter + 1, digitos + 15, [](char c) { return c == '0'; });
        if (!restoZero)
            subir = true;
        else
            subir = manter > 0 && ((digitos[manter - 1] - '0') % 2 == 1);
    }
    // The last kept digit weighs 10^(expoente - manter + 1), also after a carry.
    char texto[40];
    int n = 0;
    if (negativo) texto[n++] = '-';
    const int inicio = n;
    if (manter > 0) {
        std::copy(digitos, digitos + manter, texto + n);
        n += manter;
    } else {
        texto[n++] = '0';
    }
    if (subir) {
        int i = n - 1;
        while (i >= inicio && texto[i] == '9')
            texto[i--] = '0';
        if (i >= inicio) {
            texto[i]++;
        } else {
            std::copy_backward(texto + inicio, texto + n, texto + n + 1);
            texto[inicio] = '1';
            ++n;
        }
    }
    texto[n++] = 'e';
    n = static_cast<int>(std::to_chars(texto + n, texto + sizeof texto, expoente - manter + 1).ptr - texto);
    std::from_chars(texto, texto + n, r);
    return r;
}

} // namespace

bool arredondarMantem(double v, int casas) {
    // v is n / 10^casas correctly rounded, n whole: v x 10^casas lies within 0.003 of n below
    // 10^13, far from any half, so the direct path finds n again and divides it as before.
    return casas >= 0 && casas <= 9 && std::fabs(v) * potencias10[casas] < 1e13;
}

double arredondar(double valor, int casas) {
    return arredondarDecimal(valor, casas, false);
}
double arredondarPar(double valor, int casas) {
    return arredondarDecimal(valor, casas, true);
}

long long parteInteira(double valor) {
    // Judge on the 15-digit form so that 99.99999999999999 stays 99 and 100.0000000000001 stays 100.
    double v = std::trunc(arredondarDecimal(valor, 9, false));
    // Beyond the range of long long (or NaN) the conversion would be undefined: saturate, so that a
    // range check of the caller refuses it.
    if (!(v > -9.2e18)) return std::numeric_limits<long long>::min();
    if (!(v < 9.2e18)) return std::numeric_limits<long long>::max();
    return static_cast<long long>(v);
}

int inteiroDaColuna(long long valor) {
    if (valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        throw ErroConversao(QStringLiteral("'%1' is not a valid integer value").arg(valor));
    return static_cast<int>(valor);
}

int formatarNumeroAscii(double valor, int casas, bool milhar, char* saida) {
    double v = arredondar(valor, casas);
    if (v == 0.0) v = 0.0; // no "-0,00"
    // The rounded value has at most `casas` decimals, so its fixed notation shows it as it is; the
    // digits are grouped in one buffer (the sheet and the footer format on every write).
    char digitos[352];
    // Beyond 15 digits a binary tie may show; there the general formatter decides as before.
    const bool direto = casas >= 0 && casas <= 9 && std::fabs(v) * potencias10[casas] < 1e15;
    int n = -1;
    if (direto && v == std::trunc(v)) {
        // A whole number (the footer's quantities): its digits without the general printer.
        char inverso[24];
        int k = 0;
        for (long long inteiro = static_cast<long long>(std::fabs(v)); k == 0 || inteiro > 0; inteiro /= 10)
            inverso[k++] = static_cast<char>('0' + inteiro % 10);
        n = 0;
        while (k > 0)
            digitos[n++] = inverso[--k];
        if (casas > 0) {
            digitos[n++] = '.';
            for (int i = 0; i < casas; ++i)
                digitos[n++] = '0';
        }
    } else if (direto) {
        // v is the double nearest to m / 10^casas with m under 10^15, well inside the doubles'
        // exact integers: its fixed notation shows m's digits, and m is v x 10^casas rounded.
        char inverso[24];
        int k = 0;
        for (long long m = std::llround(std::fabs(v) * potencias10[casas]); k <= casas || m > 0; m /= 10)
            inverso[k++] = static_cast<char>('0' + m % 10);
        n = 0;
        while (k > casas)
            digitos[n++] = inverso[--k];
        digitos[n++] = '.';
        while (k > 0)
            digitos[n++] = inverso[--k];
    }
    if (n > 0 && n < static_cast<int>(sizeof digitos)) {
        const int inteiros = casas > 0 ? n - casas - 1 : n;
        int o = 0;
        if (v < 0) saida[o++] = '-';
        for (int i = 0; i < inteiros; ++i) {
            if (milhar && i > 0 && (inteiros - i) % 3 == 0) saida[o++] = '.';
            saida[o++] = digitos[i];
        }
        if (casas > 0) {
            saida[o++] = ',';
            for (int i = inteiros + 1; i < n; ++i)
                saida[o++] = digitos[i];
        }
        return o;
    }
    return -1;
}

QString formatarNumero(double valor, int casas, bool milhar) {
    char saida[64];
    if (const int n = formatarNumeroAscii(valor, casas, milhar, saida); n >= 0)
        return QString::fromLatin1(saida, n);
    double v = arredondar(valor, casas);
    if (v == 0.0) v = 0.0; // no "-0,00"
    QString texto = QString::number(std::fabs(v), 'f', casas);
    QString inteiro = texto.section('.', 0, 0);
    QString decimais = casas > 0 ? texto.section('.', 1, 1) : QString();
    if (milhar) {
        for (int i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, '.');
    }
    QString r = (v < 0 ? QStringLiteral("-") : QString()) + inteiro;
    if (casas > 0) r += ',' + decimais;
    return r;
}

QString formatarMascara(double valor, const QString& mascara) {
    int ponto = mascara.indexOf('.');
    int casas = ponto < 0 ? 0 : mascara.size() - ponto - 1;
    bool milhar = mascara.contains(',');
    // Without a required digit ("#,###") a zero shows nothing.
    if (!mascara.contains('0') && arredondar(valor, casas) == 0.0) return {};
    return formatarNumero(valor, casas, milhar);
}

namespace {

// The common typed forms ("30", "59,90", "1.234,56", "-0,5"): ASCII digits with a decimal comma
// and thousands points, or a decimal point without a comma, read as the general path below reads
// them, without its copies of the text. False (nothing read) for anything else.
bool lerNumeroSimples(const QString& texto, double& valor) {
    const qsizetype n = texto.size();
    if (n == 0 || n > 40) return false;
    const char16_t* u = reinterpret_cast<const char16_t*>(texto.utf16());
    qsizetype inicio = 0, fim = n;
    while (inicio < fim && (u[inicio] == u' ' || u[inicio] == u'\t'))
        ++inicio;
    while (fim > inicio && (u[fim - 1] == u' ' || u[fim - 1] == u'\t'))
        --fim;
    bool virgula = false;
    for (qsizetype i = inicio; i < fim; ++i)
        if (u[i] == u',') virgula = true;
    char buf[48];
    int k = 0;
    bool sinal = false, separador = false;
    int digitos = 0, depois = 0;
    for (qsizetype i = inicio; i < fim; ++i) {
        const char16_t c = u[i];
        if (c >= u'0' && c <= u'9') {
            buf[k++] = static_cast<char>(c);
            ++digitos;
            if (separador) ++depois;
        } else if (c == u'-' && i == inicio) {
            buf[k++] = '-';
            sinal = true;
        } else if (virgula && c == u'.') {
            // a thousands point: dropped
        } else if ((virgula && c == u',') || (!virgula && c == u'.')) {
            if (separador) return false;
            buf[k++] = '.';
            separador = true;
        } else {
            return false;
        }
    }
    // Digits before any separator, and after it when there is one.
    if (digitos == 0 || (separador && depois == 0) || (sinal && k == 1)) return false;
    if (buf[sinal ? 1 : 0] == '.') return false;
    double v = 0.0;
    const auto r = std::from_chars(buf, buf + k, v);
    if (r.ec != std::errc() || r.ptr != buf + k || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

} // namespace

bool lerNumero(const QString& textoOriginal, double& valor) {
    if (lerNumeroSimples(textoOriginal, valor)) return true;
    QString texto = textoOriginal.trimmed();
    valor = 0.0;
    if (texto.isEmpty() || texto == "-") return true;
    if (texto.contains(',')) {
        texto.remove('.');
        texto.replace(',', '.');
    }
    bool ok = false;
    double v = texto.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

} // namespace tarifex
