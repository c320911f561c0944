#include "EscritaJson.h"

#include <charconv>
#include <cmath>

namespace tarifex::cli {

void EscritaJson::separar() {
    if (depoisDeValor_) texto += ',';
    depoisDeValor_ = false;
}

EscritaJson& EscritaJson::nome(const char* nome) {
    separar();
    texto += '"';
    texto += nome; // the program's own names: ASCII, nothing to escape
    texto += "\":";
    return *this;
}

EscritaJson& EscritaJson::nome(const QString& nome) {
    separar();
    textoJson(nome);
    texto += ':';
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
    separar();
    if (!std::isfinite(v)) {
        texto += "null";
    } else {
        // The shortest digits that read back as the same double.
        char b[32];
        const auto r = std::to_chars(b, b + sizeof b, v);
        texto.append(b, r.ptr - b);
    }
    depoisDeValor_ = true;
}

void EscritaJson::valor(long long v) {
    separar();
    texto += QByteArray::number(v);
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

void EscritaJson::textoJson(const QString& t) {
    // Most texts are plain ASCII with nothing to escape: written in one go.
    const qsizetype n = t.size();
    const qsizetype inicio = texto.size();
    texto.resize(inicio + n + 2);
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
        *d = '"';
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
