#pragma once
// Failures inside the model are exceptions; the workbench's error handler logs and shows them.
#include <QString>
#include <stdexcept>

namespace tarifex {

class Erro : public std::runtime_error {
public:
    // `classe` is what the error log names as the kind of failure ("EIBInterBaseError", ...).
    Erro(const QString& mensagem, const QString& classe = QStringLiteral("Exception"))
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem), classe_(classe) {}
    const QString& mensagem() const { return mensagem_; }
    const QString& classe() const { return classe_; }

private:
    QString mensagem_;
    QString classe_;
};

// A text that should be a number and is not ("'abc' is not a valid floating point value").
class ErroConversao : public Erro {
public:
    explicit ErroConversao(const QString& mensagem) : Erro(mensagem, QStringLiteral("EConvertError")) {}
};

} // namespace tarifex
