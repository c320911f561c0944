/*
 * Gathers the window's check boxes into run options and passes them with the open list to
 * SimularLista, whose table is kept in Simulada.
 */
#include "batch/JanelaLote.h"
#include "batch/SimulacaoLote.h"
#include "common/Interacao.h"
#include "workbench/Globais.h"

using namespace Qt::StringLiterals;

// "Simular" of the batch window.
namespace tarifex {

// ListaTemPrecos stays false here, since it comes from no check box; the caller fills it in.
OpcoesExecucao JanelaLote::opcoesExecucao() {
    OpcoesExecucao o;
    o.NaoCalcular = marcado(lote::chNaoCalcular);
    o.GuardarPrecoAnterior = marcado(lote::chGuardarPrecoAnterior);
    o.PermitirLucroNegativo = marcado(lote::chPermitirLucroNegativo);
    o.MaiorValor = marcado(lote::chMaiorValor);
    return o;
}

void JanelaLote::btSimularClick() {
    if (!csDados.aberta() || csDados.quantidade() == 0) return;
    OpcoesExecucao o = opcoesExecucao();
    o.ListaTemPrecos = g.ListaTemPrecos;
    Simulacao s = SimularLista(w, csDados, o, Loja);
    if (s.recusada) {
        interacao.mensagem(u"Cálculo não realizado."_s);
        return;
    }
    Simulada = std::move(s.tabela);
    // Raised only around mudou(), after Simulada holds the new table, so the flag and the table
    // agree during the call.
    mostrandoSimulacao_ = true;
    mudou();
    mostrandoSimulacao_ = false;
}

} // namespace tarifex
