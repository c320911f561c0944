/*
 * Connects the panel's controls to the methods of Promocoes once, on construction. The stored
 * lambdas hold `this`, so the object must stay alive and in place for as long as those controls
 * can fire.
 */
#include "saving/Promocoes.h"

#include "workbench/Workbench.h"

namespace tarifex {

Promocoes::Promocoes(Workbench& w) : w(w) {
    w.ctl("cb50000").aoClicar = [this] { cb50000Click(); };
    w.ctl("cb60000").aoClicar = [this] { cb60000Click(); };
    w.ctl("cb70000").aoClicar = [this] { cb70000Click(); };
    w.ctl("cb80000").aoClicar = [this] { cb80000Click(); };
    w.ctl("cb90000").aoClicar = [this] { cb90000Click(); };
    for (const char* caixa : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"})
        w.ctl(caixa).aoPressionarMouse = [this] { cbMouseDown(); };
    for (const char* rotulo : {"Label84", "Label90", "Label106", "Label118", "Label121"}) {
        const QString nome = QString::fromLatin1(rotulo);
        w.ctl(nome).aoClicar = [this, nome] { LabelCodigoClick(nome); };
    }
    // Enter is the quantity fields' own; every other key keeps the sheet's handling.
    for (const char* campo :
         {"eQde501", "eQde502", "eQde503", "eQde60", "eQde701", "eQde702", "eQde703", "eQde704", "eQde80"}) {
        const QString nome = QString::fromLatin1(campo);
        Controle& c = w.ctl(nome);
        // The sheet's handler must be installed before this constructor runs: it is copied here
        // and chained, while a later assignment to aoTecla would drop the Enter step.
        auto anterior = c.aoTecla;
        c.aoTecla = [this, nome, anterior](EventoTecla& e) {
            if (e.tecla == Tecla::Enter)
                QuantidadeEnter(nome);
            else if (anterior)
                anterior(e);
        };
    }
}

} // namespace tarifex
