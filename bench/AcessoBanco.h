#pragma once
// How the benchmarks on store databases reach them: embedded files, or the local server when
// TARIFEX_SERVIDOR_TESTE=localhost (scripts/servidor-firebird.sh start).
#include "common/BancoTeste.h"

#include <benchmark/benchmark.h>

namespace tarifex::teste {

// False, and the run skipped, when it wants the server and none answers.
inline bool acessoDisponivel(benchmark::State& estado, bool servidor) {
    if (servidor && !servidorDisponivel()) {
        estado.SkipWithError(
            "no local Firebird server (TARIFEX_SERVIDOR_TESTE=localhost, servidor-firebird.sh start)");
        return false;
    }
    return true;
}

// A fresh store database: an embedded file, or a copy that the server opens.
inline QString novaLojaDoAcesso(bool servidor, const QString& nome = QStringLiteral("loja")) {
    return servidor ? novaLojaNoServidor(nome) : novaLoja(nome);
}

// SYSDBA's password: the server's, none for the embedded engine.
inline QString senhaDoAcesso(bool servidor) {
    return servidor ? senhaServidor() : QString();
}

} // namespace tarifex::teste
