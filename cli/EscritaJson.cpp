#include "EscritaJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tarifex::cli {

namespace {

constexpr double potencias10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};

// The sheet's numbers are rounded to a few decimals: such a v is the double nearest to m / 10^k
// with a whole m (a whole number is none of them), and when m has at most 15 digits no other decimal of as
// many digits or fewer reads as v, so m's digits are the shortest digits of v. Written in fixed notation when
// that is not longer than the exponent notation (as the shortest form chooses); else null, and the general
// printer writes it.
char* poucasCasas(char* d, double v) {
    const double a = std::fabs(v);
    if (!(a > 0) || a >= 1e9 || a == std::trunc(a)) return nullptr;
    for (int k = 1; k <= 6; ++k) {
        const double m = std::nearbyint(a * potencias10[k]);
        if (m / potencias10[k] != a) continue;
        // The first k that holds leaves no zero at the end of m.
        char digitos[24];
        const int s = static_cast<int>(
            std::to_chars(digitos, digitos + sizeof digitos, static_cast<long long>(m)).ptr - digitos);
        const int inteiros = s > k ? s - k : 0;
        const int fixa = (inteiros ? inteiros : 1) + 1 + k;
        const int expoente = s + (s > 1 ? 1 : 0) + 4;
        if (fixa > expoente) return nullptr;
        if (std::signbit(v)) *d++ = '-';
        if (inteiros) {
            std::memcpy(d, digitos, static_cast<size_t>(inteiros));
            d += inteiros;
        } else {
            *d++ = '0';
        }
        *d++ = '.';
        for (int z = s; z < k; ++z)
            *d++ = '0';
        std::memcpy(d, digitos + inteiros, static_cast<size_t>(s - inteiros));
        return d + (s - inteiros);
    }
    return nullptr;
}

} // namespace

void EscritaJson::crescer(std::size_t n) {
    const std::size_t nova = std::max({capacidade_ * 2, tamanho_ + n, std::size_t{256}});
    std::unique_ptr<char[]> d(new char[nova]);
    if (tamanho_) std::memcpy(d.get(), dados_.get(), tamanho_);
    dados_ = std::move(d);
    capacidade_ = nova;
}

void EscritaJson::reservar(std::size_t n) {
    if (tamanho_ + n > capacidade_) crescer(n);
}

void EscritaJson::bytes(const char* b, std::size_t n) {
    if (n) std::memcpy(acrescentar(n), b, n);
}

QByteArray EscritaJson::texto() const {
    return QByteArray(dados_.get(), static_cast<qsizetype>(tamanho_));
}

QByteArray EscritaJson::linha() const {
    QByteArray t(static_cast<qsizetype>(tamanho_ + 1), Qt::Uninitialized);
    if (tamanho_) std::memcpy(t.data(), dados_.get(), tamanho_);
    t[static_cast<qsizetype>(tamanho_)] = '\n';
    return t;
}

EscritaJson& EscritaJson::nome(const char* nome) {
    // The program's own names: ASCII, nothing to escape.
    const std::size_t n = std::strlen(nome);
    const bool virgula = depoisDeValor_;
    depoisDeValor_ = false;
    char* d = acrescentar(n + 3 + (virgula ? 1 : 0));
    if (virgula) *d++ = ',';
    *d++ = '"';
    std::memcpy(d, nome, n);
    d += n;
    *d++ = '"';
    *d = ':';
    return *this;
}

EscritaJson& EscritaJson::nome(const QString& nome) {
    separar();
    textoJson(nome, ':');
    return *this;
}

void EscritaJson::abrirObjeto() {
    separar();
    *acrescentar(1) = '{';
}

void EscritaJson::fecharObjeto() {
    *acrescentar(1) = '}';
    depoisDeValor_ = true;
}

void EscritaJson::abrirLista() {
    separar();
    *acrescentar(1) = '[';
}

void EscritaJson::fecharLista() {
    *acrescentar(1) = ']';
    depoisDeValor_ = true;
}

void EscritaJson::valor(double v) {
    if (!std::isfinite(v)) return nulo();
    // The shortest digits that read back as the same double, after the comma if one is due.
    char b[40];
    char* d = b;
    if (depoisDeValor_) *d++ = ',';
    // A whole number of up to five digits (the sheet's zeros, quantities, percentages) has no
    // shorter form in exponent notation, so its digits are those shortest digits; -0 keeps its
    // sign through the general path.
    if (std::fabs(v) < 1e5 && v == std::trunc(v) && (v != 0 || !std::signbit(v)))
        d = std::to_chars(d, b + sizeof b, static_cast<long long>(v)).ptr;
    else if (char* f = poucasCasas(d, v))
        d = f;
    else
        d = std::to_chars(d, b + sizeof b, v).ptr;
    bytes(b, static_cast<std::size_t>(d - b));
    depoisDeValor_ = true;
}

void EscritaJson::valor(long long v) {
    char b[24];
    char* d = b;
    if (depoisDeValor_) *d++ = ',';
    d = std::to_chars(d, b + sizeof b, v).ptr;
    bytes(b, static_cast<std::size_t>(d - b));
    depoisDeValor_ = true;
}

void EscritaJson::valor(bool v) {
    separar();
    if (v)
        bytes("true", 4);
    else
        bytes("false", 5);
    depoisDeValor_ = true;
}

void EscritaJson::valor(const QString& v) {
    separar();
    textoJson(v);
    depoisDeValor_ = true;
}

void EscritaJson::valorAscii(const char* t, std::size_t n) {
    separar();
    char* d = acrescentar(n + 2);
    *d++ = '"';
    std::memcpy(d, t, n);
    d[n] = '"';
    depoisDeValor_ = true;
}

void EscritaJson::nulo() {
    separar();
    bytes("null", 4);
    depoisDeValor_ = true;
}

void EscritaJson::membros(QByteArrayView m) {
    if (m.isEmpty()) return;
    separar();
    bytes(m.data(), static_cast<std::size_t>(m.size()));
    depoisDeValor_ = true;
}

EscritaJson& EscritaJson::nomeEscrito(QByteArrayView nomeComDoisPontos) {
    separar();
    bytes(nomeComDoisPontos.data(), static_cast<std::size_t>(nomeComDoisPontos.size()));
    return *this;
}

void EscritaJson::valorEscrito(QByteArrayView v) {
    separar();
    bytes(v.data(), static_cast<std::size_t>(v.size()));
    depoisDeValor_ = true;
}

void EscritaJson::textoJson(const QString& t, char depois) {
    // Most texts are plain ASCII with nothing to escape: written in one go, with the character
    // that follows them (a name's colon) when there is one.
    const std::size_t n = static_cast<std::size_t>(t.size());
    const std::size_t inicio = tamanho_;
    char* d = acrescentar(n + 2 + (depois ? 1 : 0));
    *d++ = '"';
    const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
    std::size_t i = 0;
    for (; i < n; ++i) {
        const char16_t c = u[i];
        if (c >= 0x80 || c < 0x20 || c == '"' || c == '\\') break;
        *d++ = static_cast<char>(c);
    }
    if (i == n) {
        *d++ = '"';
        if (depois) *d = depois;
        return;
    }
    tamanho_ = inicio + 1 + i;
    for (; i < n; ++i) {
        const char16_t c = u[i];
        if (c >= 0x80) {
            // Beyond ASCII: the rest goes through the UTF-8 encoder (which also mends a lone
            // surrogate), escaping the few characters that need it.
            for (const char ch : t.mid(static_cast<qsizetype>(i)).toUtf8())
                escapar(static_cast<unsigned char>(ch));
            break;
        }
        escapar(static_cast<unsigned char>(c));
    }
    *acrescentar(1) = '"';
    if (depois) *acrescentar(1) = depois;
}

void EscritaJson::escapar(unsigned char c) {
    switch (c) {
    case '"':
        bytes("\\\"", 2);
        break;
    case '\\':
        bytes("\\\\", 2);
        break;
    case '\n':
        bytes("\\n", 2);
        break;
    case '\r':
        bytes("\\r", 2);
        break;
    case '\t':
        bytes("\\t", 2);
        break;
    default:
        if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            char* d = acrescentar(6);
            std::memcpy(d, "\\u00", 4);
            d[4] = hex[c >> 4];
            d[5] = hex[c & 15];
        } else {
            *acrescentar(1) = static_cast<char>(c);
        }
    }
}

} // namespace tarifex::cli
