/*
 * Walks the arguments once, left to right, filling one ArgumentosCalculo, and checks the
 * combination only after the loop, so options and inputs may come in any order. A repeated option
 * keeps its last value, while inputs pile up in the order given. The first problem ends the parse
 * with nullopt and its text in erro.
 */
#include "Argumentos.h"

namespace tarifex::cli {

std::optional<ArgumentosCalculo> lerArgumentos(const QStringList& args, QString& erro) {
    ArgumentosCalculo a;
    for (int i = 0; i < args.size(); ++i) {
        const QString& x = args[i];
        auto valorDe = [&](QString& destino) {
            if (i + 1 >= args.size()) {
                erro = QStringLiteral("%1 needs a value").arg(x);
                return false;
            }
            // Moves the loop's own index on, so the value is not read again as an argument; x
            // still refers to the option.
            destino = args[++i];
            return true;
        };
        if (x == "--loja") {
            if (!valorDe(a.loja)) return std::nullopt;
        } else if (x == "--codigo") {
            if (!valorDe(a.codigo)) return std::nullopt;
        } else if (x == "--usuario") {
            if (!valorDe(a.usuario)) return std::nullopt;
        } else if (x == "--entrada") {
            if (!valorDe(a.entrada)) return std::nullopt;
        } else if (x == "--sem-preco-padrao") {
            a.semPrecoPadrao = true;
        } else if (x == "--gravar") {
            a.gravar = true;
        } else if (x == "--sim") {
            a.sim = true;
        } else if (x == "--sobrescrever") {
            a.sobrescrever = true;
        } else if (x.startsWith("--senha") || x.startsWith("--password")) {
            // A password on the command line is visible to every user of the machine.
            erro = QStringLiteral("the password is read only from the environment variable TARIFEX_SENHA");
            return std::nullopt;
        } else if (x.startsWith("--")) {
            erro = QStringLiteral("unknown option %1").arg(x);
            return std::nullopt;
        } else {
            // Only the first = splits: A=b=c gives field A the value b=c. A= carries an empty
            // value, which still counts as one, whereas a bare A leaves valor unset.
            int igual = x.indexOf('=');
            Entrada e;
            e.campo = igual < 0 ? x : x.left(igual);
            if (igual >= 0) e.valor = x.mid(igual + 1);
            if (e.campo.isEmpty()) {
                erro = QStringLiteral("input without a field name: %1").arg(x);
                return std::nullopt;
            }
            a.entradas.push_back(e);
        }
    }
    // An --entrada given an empty value counts as absent, so the store and the code are then
    // required.
    if (!a.entrada.isEmpty()) {
        if (!a.loja.isEmpty() || !a.codigo.isEmpty() || a.semPrecoPadrao || a.gravar || a.sim ||
            a.sobrescrever || !a.entradas.empty()) {
            erro = QStringLiteral("--entrada takes the store, the code, the inputs and the switches from "
                                  "each request line: only --usuario goes with it");
            return std::nullopt;
        }
        return a;
    }
    if (a.loja.isEmpty() || a.codigo.isEmpty()) {
        erro = QStringLiteral("--loja and --codigo are required");
        return std::nullopt;
    }
    return a;
}

} // namespace tarifex::cli
