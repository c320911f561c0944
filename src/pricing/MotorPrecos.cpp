/*
 * Sets up the calculation sheet and runs the recalculation that its events trigger. Recalcular
 * picks a profile by the store's text and passes it to CalcularPerfil, which runs the steps in a
 * fixed order. The steps pass results to each other through the fields of w.ficha rather than
 * return values, so each must run after those whose amounts it reads.
 */
#include "pricing/MotorPrecos.h"

#include "pricing/Perfis.h"
#include "workbench/Workbench.h"

namespace tarifex {

// The initial states are set before the handlers are assigned, so setting them cannot run those
// handlers.
MotorPrecos::MotorPrecos(Workbench& w) : w(w) {
    EstadosIniciais();
    LigarEventos();
    DefinirOrdemTab();
}

// The sheet as the window opens it: computed amounts locked, the comparison columns and the
// counter margins read-only, the three switches on.
void MotorPrecos::EstadosIniciais() {
    Ficha& f = w.ficha;
    for (Campo* c : {&f.vIPI_Entrada, &f.vSubstituicao, &f.vPIS_Entrada, &f.vCofins_Entrada, &f.vFrete,
                     &f.vICMS_Entrada, &f.eValorFabrica, &f.vIPI_Saida, &f.vICMS_Saida, &f.vPIS_Saida,
                     &f.vCofins_Saida, &f.vIRPJ, &f.vCSLL, &f.vDespesas, &f.vPrevidencia, &f.vCartaoCredito})
        TravarCampo(*c);
    for (Campo* c : {&f.vlrFora1, &f.vlrFora2, &f.vlrFora3, &f.vlrFora4}) {
        c->setCor(cores::cinza);
        c->setTabStop(false);
        c->setSomenteLeitura(true);
    }
    // Read-only without touching the tab stop, since vlAtualExit depends on the comparison columns
    // being entered and left.
    for (Campo* c : {&f.vlAtual1, &f.vlAtual2, &f.vlAtual3, &f.vlAtual4, &f.VlAtual5, &f.VlAtual6,
                     &f.vlAlvora1, &f.vlAlvora2, &f.vlAlvora3, &f.vlAlvora4, &f.VlAlvora5, &f.VlAlvora6,
                     &f.eDifBalcao1, &f.eDifBalcao2})
        c->setSomenteLeitura(true);
    for (const char* ch : {"chCalculado", "chPrecoPadrao", "ePrecoMinimo"})
        w.ctl(ch).setMarcado(true);
    // "Calcular" is shown only while "Exibir calculado" is off.
    w.ctl("btCalcular").setVisivel(false);
}

const QString& MotorPrecos::legenda() {
    return w.ctl("lblProduto").texto();
}

bool MotorPrecos::lojaE(const char* nome) {
    // The names are UTF-8 literals and some have accents, hence the UTF-8 view. The match is
    // exact, including case.
    return QAnyStringView::equal(w.loja().Loja, QUtf8StringView(nome));
}

void MotorPrecos::Recalcular() {
    if (w.codigoDigitado() <= 0) return;
    try {
        // The profile comes from the text in eLojas; with no match the user is told and no field
        // changes.
        const Perfil* perfil = perfilDaLoja(w.ctl("eLojas").texto());
        if (!perfil) {
            w.interacao.informar(QString::fromUtf8(
                "Não foi definido cálculos para essa loja.... \rFavor entrar em contato com TI"));
            return;
        }
        CalcularPerfil(*perfil);
    } catch (...) {
        // A recalculation that fails stops where it is, without a message.
    }
}

void MotorPrecos::CalcularPerfil(const Perfil& perfil) {
    const Contexto c{w.ficha, w.loja(), w.produto, legenda()};
    PassoIPIEntrada();
    PassoSubstituicao();
    PassoPISCofinsEntrada();
    PassoFrete();
    PassoICMSEntrada();
    // Needs all the entry amounts above, because it adds them up.
    PassoValorFabrica(perfil.fabrica);
    PassoCAT();
    PassoIPISaida();
    PassoICMSSaida(perfil, c);
    PassoPISCofinsSaida(perfil, c);
    PassoIRPJ(perfil, c);
    PassoCSLL(perfil, c);
    PassoDespesas();
    PassoPrevidencia(perfil, c);
    // The profile decides which of these two steps sees the other's result.
    if (perfil.reducaoAntesDoCartao) {
        PassoReducaoCAT();
        PassoCartaoCredito();
    } else {
        PassoCartaoCredito();
        PassoReducaoCAT();
    }
    PassoCustoSaida();
    PassoValorFilial();
    PassoMargem();
}

} // namespace tarifex
