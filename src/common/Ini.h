#pragma once
// Windows-style initialization file: sections and keys without regard to case; writing a key
// replaces its value in place and keeps every other line of the file.
#include <QString>
#include <QStringList>

namespace tarifex {

class ArquivoIni {
public:
    explicit ArquivoIni(QString caminho);
    bool existe() const;
    // The value, or `padrao` when the section or key is missing (a present empty value is empty).
    QString ler(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    // A whole number, or `padrao` when missing or not a whole number.
    int lerInteiro(const QString& secao, const QString& chave, int padrao) const;
    // Writes the file at once; returns false when it cannot be written.
    bool gravar(const QString& secao, const QString& chave, const QString& valor);

private:
    void carregar();
    QString caminho_;
    QStringList linhas_;
};

} // namespace tarifex
