#include "MembrosJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tarifex::cli {

namespace {

// A scanner over text already known to be valid JSON: it only has to find where things end.
struct Leitor {
    const QByteArray& t;
    qsizetype i = 0;

    bool fim() const { return i >= t.size(); }
    void espacos() {
        while (!fim() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r'))
            ++i;
    }
    void texto() { // from the opening quote to past the closing one
        for (++i; !fim() && t[i] != '"'; ++i)
            if (t[i] == '\\') ++i;
        ++i;
    }
    void valor() {
        if (t[i] == '"') return texto();
        if (t[i] == '{' || t[i] == '[') {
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
        // The name decoded by Qt's reader, escapes and all.
        const QJsonArray lido = QJsonDocument::fromJson('[' + nome + ']').array();
        membros.push_back({lido.at(0).toString(), objeto.mid(inicioValor, l.i - inicioValor)});
        l.espacos();
        if (!l.fim() && objeto[l.i] == ',') ++l.i;
    }
    return membros;
}

} // namespace tarifex::cli
