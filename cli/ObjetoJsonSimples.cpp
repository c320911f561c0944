/*
 * Walks the bytes once, building nothing, to decide whether a line is a single JSON object in a
 * narrow subset of JSON. Leitor is a recursive descent reader: its parsing methods start at p_,
 * move it past what they accept and return false at the first byte they cannot take. A false is
 * passed straight up and p_ is not rewound, so no alternative is tried after it. lerPedido gives
 * the lines refused here to QJsonDocument.
 */
#include "ObjetoJsonSimples.h"

namespace tarifex::cli {

namespace {

// The outer object has depth 0 and the limit itself still passes, so 33 nested levels are accepted
// and a 34th is refused. This also bounds the recursion through valor, objeto and lista.
constexpr int kProfundidadeMaxima = 32;
constexpr qsizetype kTamanhoMaximo = 1 << 20;
constexpr qsizetype kAlgarismosMaximos = 64; // far from any overflow of a double

class Leitor {
  public:
    // Keeps pointers into the caller's bytes, which must outlive the reader.
    explicit Leitor(QByteArrayView t) : p_(t.data()), fim_(t.data() + t.size()) {}

    bool objetoInteiro() {
        espacos();
        if (!objeto(0)) return false;
        espacos();
        // Text after the object refuses the line: `{} {}` stops at the second brace.
        return p_ == fim_;
    }

  private:
    bool aqui(char c) const { return p_ < fim_ && *p_ == c; }
    void espacos() {
        while (p_ < fim_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }
    bool texto() {
        if (!aqui('"')) return false;
        for (++p_; p_ < fim_; ++p_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20 || c >= 0x7f) return false;
            if (c == '\\') {
                // A backslash as the last byte has nothing to escape. Otherwise the loop's own
                // step passes the escaped character, so `\"` does not close the string.
                if (++p_ == fim_) return false;
                switch (*p_) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't':
                    break;
                default:
                    return false; // \u and anything else: Qt's reader decides
                }
            }
        }
        return false;
    }
    // The limit applies to each run of digits, so the whole part and the decimals may have 64
    // each.
    bool algarismos() {
        const char* inicio = p_;
        while (p_ < fim_ && *p_ >= '0' && *p_ <= '9')
            ++p_;
        return p_ > inicio && p_ - inicio <= kAlgarismosMaximos;
    }
    bool numero() {
        if (aqui('-')) ++p_;
        if (aqui('0')) {
            ++p_;
            // JSON allows no leading zero: 0 and 0.5 pass, 01 does not.
            if (p_ < fim_ && *p_ >= '0' && *p_ <= '9') return false;
        } else if (!algarismos()) {
            return false;
        }
        if (aqui('.')) {
            ++p_;
            if (!algarismos()) return false;
        }
        return !aqui('e') && !aqui('E');
    }
    // Does not look at what follows the word: `truex` passes here and fails in the caller, which
    // then needs a comma or a closing bracket.
    bool palavra(const char* w, qsizetype n) {
        if (fim_ - p_ < n) return false;
        for (qsizetype i = 0; i < n; ++i)
            if (p_[i] != w[i]) return false;
        p_ += n;
        return true;
    }
    // Expects the white space before the value to be skipped already.
    bool valor(int profundidade) {
        if (p_ == fim_) return false;
        switch (*p_) {
        case '"':
            return texto();
        case '{':
            return objeto(profundidade + 1);
        case '[':
            return lista(profundidade + 1);
        case 't':
            return palavra("true", 4);
        case 'f':
            return palavra("false", 5);
        case 'n':
            return palavra("null", 4);
        default:
            return numero();
        }
    }
    bool objeto(int profundidade) {
        if (profundidade > kProfundidadeMaxima || !aqui('{')) return false;
        ++p_;
        espacos();
        if (aqui('}')) {
            ++p_;
            return true;
        }
        // After a comma the loop demands another name, so `{"a":1,}` is refused.
        for (;;) {
            if (!texto()) return false;
            espacos();
            if (!aqui(':')) return false;
            ++p_;
            espacos();
            if (!valor(profundidade)) return false;
            espacos();
            if (aqui('}')) {
                ++p_;
                return true;
            }
            if (!aqui(',')) return false;
            ++p_;
            espacos();
        }
    }
    bool lista(int profundidade) {
        if (profundidade > kProfundidadeMaxima || !aqui('[')) return false;
        ++p_;
        espacos();
        if (aqui(']')) {
            ++p_;
            return true;
        }
        for (;;) {
            if (!valor(profundidade)) return false;
            espacos();
            if (aqui(']')) {
                ++p_;
                return true;
            }
            if (!aqui(',')) return false;
            ++p_;
            espacos();
        }
    }

    const char* p_;
    const char* fim_;
};

} // namespace

bool objetoJsonSimples(QByteArrayView linha) {
    if (linha.size() > kTamanhoMaximo) return false;
    return Leitor(linha).objetoInteiro();
}

} // namespace tarifex::cli
