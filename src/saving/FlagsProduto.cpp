/*
 * Connects the flag and promotion controls to their handlers; the lambdas capture this, so the
 * object must live as long as they can be called.
 */
#include "saving/FlagsProduto.h"

#include "workbench/Workbench.h"

namespace tarifex {

FlagsProduto::FlagsProduto(Workbench& w) : w(w) {
    w.ctl("ePromoNumerica").aoSair = [this] { ePromoNumericaExit(); };
    w.ctl("ePromoComissao").aoSair = [this] { ePromoComissaoExit(); };
    Controle& comissao = w.ctl("ePromoComissao");
    // Keeps the key handler installed earlier, which still receives every key except Enter and
    // Backspace.
    auto anterior = comissao.aoTecla;
    comissao.aoTecla = [this, anterior](EventoTecla& e) {
        if (e.tecla == Tecla::Enter || e.tecla == Tecla::Backspace)
            ePromoComissaoKeyPress(e);
        else if (anterior)
            anterior(e);
    };
    w.ctl("btFlags").aoClicar = [this] { btFlagsClick(); };
    w.ctl("chCalculado").aoClicar = [this] { chCalculadoClick(); };
    w.ctl("chPrecoPadrao").aoClicar = [this] { chCalculadoClick(); };
}

} // namespace tarifex
