#include "EscritaJson.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tarifex::cli {

void EscritaJson::separar() {
    if (depoisDeValor_) texto += ',';
    depoisDeValor_ = false;
}

EscritaJson& EscritaJson::nome(const char* nome) {
    // The program's own names: ASCII, nothing to escape; written with one growth of the text.
    const qsizetype n = static_cast<qsizetype>(std::strlen(nome));
    const qsizetype inicio = texto.size();
    const bool virgula = depoisDeValor_;
    depoisDeValor_ = false;
    texto.resize(inicio + n + 3 + (virgula ? 1 : 0));
    char* d = texto.data() + inicio;
    if (virgula) *d++ = ',';
    *d++ = '"';
    std::memcpy(d, nome, static_cast<size_t>(n));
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
    texto += '{';
}

void EscritaJson::fecharObjeto() {
    texto += '}';
    depoisDeValor_ = true;
}

void EscritaJson::abrirLista() {
    separar();
    texto += '[';
}

void EscritaJson::fecharLista() {
    texto += ']';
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
    else
        d = std::to_chars(d, b + sizeof b, v).ptr;
    texto.append(b, d - b);
    depoisDeValor_ = true;
}

void EscritaJson::valor(long long v) {
    char b[24];
    char* d = b;
    if (depoisDeValor_) *d++ = ',';
    d = std::to_chars(d, b + sizeof b, v).ptr;
    texto.append(b, d - b);
    depoisDeValor_ = true;
}

void EscritaJson::valor(bool v) {
    separar();
    texto += v ? "true" : "false";
    depoisDeValor_ = true;
}

void EscritaJson::valor(const QString& v) {
    separar();
    textoJson(v);
    depoisDeValor_ = true;
}

void EscritaJson::nulo() {
    separar();
    texto += "null";
    depoisDeValor_ = true;
}

void EscritaJson::membros(const QByteArray& m) {
    if (m.isEmpty()) return;
    separar();
    texto += m;
    depoisDeValor_ = true;
}

EscritaJson& EscritaJson::nomeEscrito(QByteArrayView nomeComDoisPontos) {
    separar();
    texto += nomeComDoisPontos;
    return *this;
}

void EscritaJson::valorEscrito(QByteArrayView v) {
    separar();
    texto += v;
    depoisDeValor_ = true;
}

void EscritaJson::textoJson(const QString& t, char depois) {
    // Most texts are plain ASCII with nothing to escape: written in one go, with the character
    // that follows them (a name's colon) when there is one.
    const qsizetype n = t.size();
    const qsizetype inicio = texto.size();
    texto.resize(inicio + n + 2 + (depois ? 1 : 0));
    char* d = texto.data() + inicio;
    *d++ = '"';
    const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
    qsizetype i = 0;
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
    texto.resize(inicio + 1 + i);
    for (; i < n; ++i) {
        const char16_t c = u[i];
        if (c >= 0x80) {
            // Beyond ASCII: the rest goes through the UTF-8 encoder (which also mends a lone
            // surrogate), escaping the few characters that need it.
            for (const char ch : t.mid(i).toUtf8())
                escapar(static_cast<unsigned char>(ch));
            break;
        }
        escapar(static_cast<unsigned char>(c));
    }
    texto += '"';
    if (depois) texto += depois;
}

void EscritaJson::escapar(unsigned char c) {
    switch (c) {
    case '"':
        texto += "\\\"";
        break;
    case '\\':
        texto += "\\\\";
        break;
    case '\n':
        texto += "\\n";
        break;
    case '\r':
        texto += "\\r";
        break;
    case '\t':
        texto += "\\t";
        break;
    default:
        if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            texto += "\\u00";
            texto += hex[c >> 4];
            texto += hex[c & 15];
        } else {
            texto += static_cast<char>(c);
        }
    }
}

} // namespace tarifex::cli
