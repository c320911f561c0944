#pragma once
// The one translation of a reader's failure into what the buyer is told: called inside a catch
// (...), it lets an Erro pass, tells a bound as a bound and anything else as damage with its reason.
#include "common/Erro.h"
#include "planilha/LimitePlanilha.h"
#include "planilha/MensagensPlanilha.h"

#include <stdexcept>

namespace tarifex {

[[noreturn]] inline void relancarFalhaDePlanilha(const QString& caminho) {
    try {
        throw;
    } catch (const Erro&) {
        throw;
    } catch (const LimitePlanilha& e) {
        throw Erro(mensagemPlanilhaAlemDoLimite(caminho, e.detalhe()));
    } catch (const std::exception& e) {
        throw Erro(mensagemPlanilhaDanificada(caminho, QString::fromUtf8(e.what())));
    }
}

} // namespace tarifex
