/*
 * Splits JSON text into its elements or members while keeping their order and the exact bytes of
 * each value. elementosEmOrdem and membrosEmOrdem walk the outermost level with a Leitor, which
 * moves its position past one value at a time, and cut out the bytes between two positions. The
 * pieces can then be classified with tipoJson, decoded with textoJson or split again. The input
 * must already be valid JSON of the expected kind, as the opening bracket is skipped without being
 * looked at.
 */
#include "MembrosJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tarifex::cli {

namespace {

// A scanner over text already known to be valid JSON: it only has to find where things end.
struct Leitor {
    // A reference, so the scanned text must outlive the Leitor.
    const QByteArray& t;
    qsizetype i = 0;

    bool fim() const { return i >= t.size(); }
    void espacos() {
        while (!fim() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r'))
            ++i;
    }
    void texto() { // from the opening quote to past the closing one
        // A backslash skips the byte after it, so in "a\"b" the inner quote does not end the text.
        for (++i; !fim() && t[i] != '"'; ++i)
            if (t[i] == '\\') ++i;
        ++i;
    }
    void valor() {
        if (t[i] == '"') return texto();
        if (t[i] == '{' || t[i] == '[') {
            // Counts open brackets of both kinds together, which is enough in valid JSON. Texts
            // are skipped whole, so the bracket inside ["]"] is not counted and the list ends at
            // the last byte.
            int nivel = 0;
            do {
                if (t[i] == '"') {
                    texto();
                    continue;
                }
                if (t[i] == '{' || t[i] == '[') ++nivel;
                if (t[i] == '}' || t[i] == ']') --nivel;
                ++i;
            } while (!fim() && nivel > 0);
            return;
        }
        while (!fim() && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ' ' && t[i] != '\t' &&
               t[i] != '\n' && t[i] != '\r')
            ++i;
    }
};

} // namespace

// The elements come out as written: [1.50, "a"] gives 1.50, with its final zero, and "a" with its
// quotes.
std::vector<QByteArray> elementosEmOrdem(const QByteArray& lista) {
    std::vector<QByteArray> elementos;
    Leitor l{lista};
    l.espacos();
    ++l.i; // [
    for (;;) {
        l.espacos();
        if (l.fim() || lista[l.i] == ']') break;
        const qsizetype inicio = l.i;
        l.valor();
        elementos.push_back(lista.mid(inicio, l.i - inicio));
        l.espacos();
        if (!l.fim() && lista[l.i] == ',') ++l.i;
    }
    return elementos;
}

// Names are decoded but values stay raw. A name that occurs twice gives two entries, in the order
// written.
std::vector<MembroJson> membrosEmOrdem(const QByteArray& objeto) {
    std::vector<MembroJson> membros;
    Leitor l{objeto};
    l.espacos();
    ++l.i; // {
    for (;;) {
        l.espacos();
        if (l.fim() || objeto[l.i] == '}') break;
        const qsizetype inicioNome = l.i;
        l.texto();
        const QByteArray nome = objeto.mid(inicioNome, l.i - inicioNome);
        l.espacos();
        ++l.i; // :
        l.espacos();
        const qsizetype inicioValor = l.i;
        l.valor();
        membros.push_back({textoJson(nome), objeto.mid(inicioValor, l.i - inicioValor)});
        l.espacos();
        if (!l.fim() && objeto[l.i] == ',') ++l.i;
    }
    return membros;
}

// The first byte decides, which is enough for a value cut from valid JSON without leading spaces.
// Empty bytes count as null.
TipoJson tipoJson(const QByteArray& valor) {
    switch (valor.isEmpty() ? 'n' : valor.front()) {
    case '"':
        return TipoJson::Texto;
    case 't':
    case 'f':
        return TipoJson::Logico;
    case 'n':
        return TipoJson::Nulo;
    case '{':
        return TipoJson::Objeto;
    case '[':
        return TipoJson::Lista;
    default:
        return TipoJson::Numero;
    }
}

// Expects a text with its quotes. Without a backslash there is nothing to decode, and the first
// and last bytes are cut off unchecked. Otherwise Qt decodes the escapes, with the text wrapped in
// a list because a document needs a list or object outermost.
QString textoJson(const QByteArray& valor) {
    if (valor.size() >= 2 && !valor.contains('\\'))
        return QString::fromUtf8(valor.constData() + 1, valor.size() - 2);
    return QJsonDocument::fromJson('[' + valor + ']').array().at(0).toString();
}

} // namespace tarifex::cli
