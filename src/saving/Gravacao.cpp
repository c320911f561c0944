/*
 * Connects the save controls to their handlers and turns the sheet's fields into the inputs of a
 * save. One snapshot holds the seven numbers as they stand on the sheet; the other adds the
 * product-kind flags and two callbacks into the price engine, for deriving the promotional tables.
 */
#include "saving/Gravacao.h"

#include "pricing/MotorPrecos.h"
#include "workbench/Workbench.h"

namespace tarifex {

Gravacao::Gravacao(Workbench& w) : w(w), conferencia_(w.AIBQOR, QStringLiteral("qryConferencia")) {
    // The handlers capture this, so the object must outlive them and stay at its address.
    w.ctl("btGravar").aoClicar = [this] { btGravarClick(); };
    w.ctl("eAutomatico").aoClicar = [this] { eAutomaticoClick(); };
    w.ctl("ePrecoMinimo").aoClicar = [this] { ePrecoMinimoClick(); };
    w.ctl("eQde503").aoSair = [this] { eQde503Exit(); };
    w.ctl("eQde60").aoSair = [this] { eQde60Exit(); };
    for (const char* nome : {"eQde701", "eQde702", "eQde703"})
        w.ctl(nome).aoSair = [this] { eQde701Exit(); };
    w.ctl("eQde704").aoSair = [this] { eQde704Exit(); };
    w.ctl("eQde80").aoSair = [this] { eQde80Exit(); };
}

ConjuntoValores Gravacao::valoresDaFicha() const {
    const Ficha& f = w.ficha;
    ConjuntoValores v;
    v.P1 = f.VlCalculado1.valor();
    v.P2 = f.VlCalculado2.valor();
    v.P3 = f.VlCalculado3.valor();
    v.P4 = f.VlCalculado4.valor();
    v.P5 = f.VlBalcao5.valor();
    v.P6 = f.VlBalcao6.valor();
    v.P7 = f.eCusto.valor();
    return v;
}

BaseDerivacao Gravacao::baseDerivacao() const {
    const Ficha& f = w.ficha;
    const TLojaAtual& loja = w.g.LojaAtual;
    BaseDerivacao b;
    b.V1 = f.VlCalculado1.valor();
    b.V2 = f.VlCalculado2.valor();
    b.V3 = f.VlCalculado3.valor();
    b.V4 = f.VlCalculado4.valor();
    b.B5 = f.VlBalcao5.valor();
    b.B6 = f.VlBalcao6.valor();
    // Tinta and BicicletaEletrica do not set K by themselves.
    b.K = loja.Pneu || loja.Camara || loja.Lubrificante || loja.Bicicleta;
    b.GrupoBike = loja.GrupoBike;
    // The prices above are copies, but both callbacks keep this pointer, so the engine must
    // outlive the returned set.
    MotorPrecos* motor = &w.precos();
    b.S = [motor](double piso, double valor) { return motor->AjustarPrecoPadrao(piso, valor); };
    b.custo = [motor](const QString& tabela, double preco) { return motor->CustoTabela(tabela, preco); };
    return b;
}

} // namespace tarifex
