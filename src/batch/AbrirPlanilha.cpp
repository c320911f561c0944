/*
 * Answers any path with an Erro whose message ends in it.
 */
#include "batch/Planilha.h"
#include "common/Erro.h"

namespace tarifex {

std::unique_ptr<Planilha> AbrirPlanilha(const QString& caminho) {
    throw Erro(QStringLiteral("Leitura de planilhas ainda indisponível: ") + caminho);
}

} // namespace tarifex
