#pragma once
// The message a call fails with, for tests that compare it as a whole.
#include "common/Erro.h"

#include <QString>

namespace tarifex::teste {

// The message of the Erro that `chamada` throws; `semErro` when it returns.
template <class Chamada> QString mensagemDoErro(Chamada&& chamada, const QString& semErro) {
    try {
        chamada();
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return semErro;
}

} // namespace tarifex::teste
