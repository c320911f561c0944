/*
 * Copies control states and calculation flags out of a workbench and writes them back on request.
 * Texts, check marks and combo choices are not part of the copy, so a restore does not bring them
 * back.
 */
#include "workbench/RetratoControles.h"

#include "workbench/Workbench.h"

namespace tarifex {

RetratoControles::RetratoControles(Workbench& w)
    : calculoAlterado_(w.CalculoAlterado), calculoAutomatico_(w.CalculoAutomatico),
      calculoEmLote_(w.CalculoEmLote), precosDefinidos_(w.PrecosDefinidos), editarPromocao_(w.EditarPromocao),
      foraUFFeito_(w.ForaUFFeito) {
    estados_.reserve(w.controles().size());
    for (Controle* c : w.controles())
        estados_.push_back({c, c->habilitado(), c->visivel(), c->somenteLeitura(), c->tabStop(), c->cor(),
                            c->corFonte(), c->esquerda(), c->topo()});
}

void RetratoControles::restaurar(Workbench& w) const {
    // The pointers are borrowed: w must be the workbench of the snapshot, still alive, and a
    // control created since then keeps its current state.
    for (const Estado& e : estados_) {
        Controle& c = *e.controle;
        c.setHabilitado(e.habilitado);
        c.setVisivel(e.visivel);
        c.setSomenteLeitura(e.somenteLeitura);
        c.setTabStop(e.tabStop);
        c.setCor(e.cor);
        c.setCorFonte(e.corFonte);
        c.setPosicao(e.esquerda, e.topo);
    }
    w.CalculoAlterado = calculoAlterado_;
    w.CalculoAutomatico = calculoAutomatico_;
    w.CalculoEmLote = calculoEmLote_;
    w.PrecosDefinidos = precosDefinidos_;
    w.EditarPromocao = editarPromocao_;
    w.ForaUFFeito = foraUFFeito_;
}

} // namespace tarifex
