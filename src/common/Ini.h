#pragma once
// Windows-style initialization file: sections and keys without regard to case; writing a key
// replaces its value in place and keeps every other line of the file. A Ctrl-Z (0x1A) ends the
// text, as old Windows tools wrote it; what follows it is kept on a rewrite.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarifex {

class ArquivoIni {
  public:
    explicit ArquivoIni(QString caminho);
    // An ini already read into memory (its text checked as a file's would be).
    static ArquivoIni doConteudo(const QByteArray& conteudo);
    // Whether something exists at the path (a file, a folder, a pipe ...).
    bool existe() const;
    // Why the file that exists could not be read as an ini file (a folder, a pipe or device, data
    // that is no text, a read failure); empty when it was read or does not exist. Nothing is read
    // from such a file and nothing is written over it.
    const QString& problema() const { return problema_; }
    // The value, or `padrao` when the section or key is missing (a present empty value is empty).
    QString ler(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    // A whole number, or `padrao` when missing or not a whole number. A whole number out of the
    // range of an integer throws ErroConversao.
    int lerInteiro(const QString& secao, const QString& chave, int padrao) const;
    // Writes the file at once; returns false when it cannot be written.
    bool gravar(const QString& secao, const QString& chave, const QString& valor);

  private:
    ArquivoIni() = default;
    void carregar();
    void interpretar(const QByteArray& conteudo);
    QString caminho_;
    QStringList linhas_;
    QString problema_;
    QByteArray fimDeArquivo_; // from a Ctrl-Z that ends the text to the end of the file
};

} // namespace tarifex
