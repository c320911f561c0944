#pragma once
// The command line of `tarifex calcular`.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarifex::cli {

// One input: visit CAMPO and, with a value, type it.
struct Entrada {
    QString campo;
    std::optional<QString> valor;
};

struct ArgumentosCalculo {
    QString loja;
    QString codigo;
    QString usuario; // empty: from TARIFEX_USUARIO
    bool semPrecoPadrao = false;
    bool gravar = false;
    bool sim = false;
    bool sobrescrever = false; // save even when another user saved the product since its load
    std::vector<Entrada> entradas;
    // `--entrada ARQUIVO|-`: the requests come one JSON object a line from the file (or standard
    // input), each with its own store, code, inputs and switches; only --usuario goes with it.
    QString entrada;
};

// Parses the arguments after "calcular". Returns the problem in `erro` when they are malformed.
std::optional<ArgumentosCalculo> lerArgumentos(const QStringList& args, QString& erro);

} // namespace tarifex::cli
