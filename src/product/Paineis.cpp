/*
 * Sets the footer's starting state and binds its events. On a store radio button, aoClicar keeps
 * the group exclusive and aoSoltarMouse runs the fill for the checked store.
 */
#include "product/Paineis.h"

#include "product/LojasRodape.h"
#include "workbench/Workbench.h"

// The wiring of the footer's events.
namespace tarifex {

Paineis::Paineis(Workbench& w) : w(w) {
    CriarBlocos();
    w.ctl("eRodape").setMarcado(true);
    w.ctl("panCompras").setVisivel(false);
    QStringList radios;
    for (const RadioLoja& r : radiosLojas())
        radios << r.radio;
    radios << "cTotal";
    for (const QString& nome : radios) {
        Controle& radio = w.ctl(nome);
        radio.aoClicar = [this, nome] { cLojaClick(nome); };
        radio.aoSoltarMouse = [this] { RodapeDaLoja(); };
    }
    w.ctl("eRodape").aoClicar = [this] { eRodapeClick(); };
    w.ctl("Grupo").aoClicar = [this] { GrupoClick(); };
    Controle& geral = w.ctl("Button7");
    geral.aoClicar = [this] { Button7Click(); };
    geral.aoTecla = [this](EventoTecla& e) {
        // Needs this->w, because a bare w would name the constructor's parameter, which the lambda
        // does not capture.
        if (e.tecla == Tecla::Enter) this->w.focar("eData");
    };
}

void Paineis::eRodapeClick() {
    w.focar("eCodigo");
}

} // namespace tarifex
