#pragma once
// JSON written straight into bytes, members in the order given: the answers of the calculation
// stream are written for every request, and building Qt's JSON objects (sorted, copied on each
// insert) costs more than the product's statements. The bytes grow in a buffer of its own: an
// answer is some hundreds of small pieces, and a QByteArray's append costs more than most of them.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <memory>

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
    // A text of printable ASCII with nothing to escape (a number as the sheet writes it).
    void valorAscii(const char* t, std::size_t n);
    void nulo();
    // Members already written by another EscritaJson (comma-separated, no braces).
    void membros(QByteArrayView m);
    // A name or a value already written as JSON (a name with its colon), as it stands.
    EscritaJson& nomeEscrito(QByteArrayView nomeComDoisPontos);
    void valorEscrito(QByteArrayView v);

    // What was written; `linha` with a line end after it.
    QByteArray texto() const;
    QByteArray linha() const;
    // Room for `n` bytes ahead, so that a long answer grows once.
    void reservar(std::size_t n);

  private:
    // `n` bytes at the end, to be written by the caller.
    char* acrescentar(std::size_t n) {
        if (tamanho_ + n > capacidade_) crescer(n);
        char* d = dados_.get() + tamanho_;
        tamanho_ += n;
        return d;
    }
    void crescer(std::size_t n);
    void separar() {
        if (depoisDeValor_) *acrescentar(1) = ',';
        depoisDeValor_ = false;
    }
    void bytes(const char* b, std::size_t n);
    void textoJson(const QString& t, char depois = 0);
    void escapar(unsigned char c);
    std::unique_ptr<char[]> dados_;
    std::size_t tamanho_ = 0, capacidade_ = 0;
    bool depoisDeValor_ = false;
};

} // namespace tarifex::cli
