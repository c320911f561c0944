#pragma once
// JSON written straight into bytes, members in the order given: the answers of the calculation
// stream are written for every request, and building Qt's JSON objects (sorted, copied on each
// insert) costs more than the product's statements.
#include <QByteArray>
#include <QString>

namespace tarifex::cli {

class EscritaJson {
  public:
    // A member's name, then exactly one value (or an object or list opened and closed).
    EscritaJson& nome(const char* nome);
    EscritaJson& nome(const QString& nome);

    void abrirObjeto();
    void fecharObjeto();
    void abrirLista();
    void fecharLista();

    // A number that is none (NaN, infinite) is written as null.
    void valor(double v);
    void valor(long long v);
    void valor(bool v);
    void valor(const QString& v);
    void nulo();
    // Members already written by another EscritaJson (comma-separated, no braces).
    void membros(const QByteArray& m);
    // A name or a value already written as JSON (a name with its colon), as it stands.
    EscritaJson& nomeEscrito(QByteArrayView nomeComDoisPontos);
    void valorEscrito(QByteArrayView v);

    QByteArray texto;

  private:
    void separar();
    void textoJson(const QString& t, char depois = 0);
    void escapar(unsigned char c);
    bool depoisDeValor_ = false;
};

} // namespace tarifex::cli
