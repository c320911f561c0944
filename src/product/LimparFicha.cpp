/*
 * Puts the whole sheet back to its starting values: today's date, zeros in the input and result
 * fields, and 0.01 in the calculated prices. It touches only eData and the fields of w.ficha; the
 * arrival labels, footer grid and promotional panel are cleared by Paineis::LimparPaineis.
 */
#include "product/CargaProduto.h"
#include "product/Hoje.h"
#include "workbench/Workbench.h"

// The sheet clear, run on code entry and at the start of each load.
namespace tarifex {

// A field newly added to the sheet must join one of the lists below, or it keeps the value of the
// previous product. Choose the 0.01 list when the field serves as a divisor.
void CargaProduto::LimparFicha() {
    Ficha& f = w.ficha;
    // 1.
    w.ctl("eData").setData(dataDeHoje());
    // 2.
    for (Campo* c : {&f.eNF,           &f.ePedido,         &f.eIPI_Entrada,  &f.eSubstituicao,
                     &f.ePIS_Entrada,  &f.eCofins_Entrada, &f.eFrete,        &f.eICMS_Entrada,
                     &f.eValorFabrica, &f.eFilial,         &f.eCAT,          &f.eICMS_Saida,
                     &f.eIPI_Saida,    &f.ePIS_Saida,      &f.eCofins_Saida, &f.eIRPJ,
                     &f.eCSLL,         &f.eDespesas,       &f.eCusto,        &f.eLucro,
                     &f.ePREVIDENCIA,  &f.eCartaoCredito})
        c->setValor(0);
    f.ePromoNumerica.setValor(0);
    // 3.
    for (Campo* c : {&f.vlrFora1, &f.vlrFora2, &f.vlrFora3, &f.vlrFora4}) {
        c->setValor(0);
        // These four also return to read-only, so a product that had them open for typing does not
        // leave them open for the next.
        c->setSomenteLeitura(true);
    }
    // 4.
    for (Campo* c : {&f.vlAtual1, &f.vlAtual2, &f.vlAtual3, &f.vlAtual4, &f.VlAtual5, &f.VlAtual6,
                     &f.vlAlvora1, &f.vlAlvora2, &f.vlAlvora3, &f.vlAlvora4, &f.VlAlvora5, &f.VlAlvora6})
        c->setValor(0);
    // 5. Never 0, so that the margins do not divide by zero.
    for (Campo* c :
         {&f.VlCalculado1, &f.VlCalculado2, &f.VlCalculado3, &f.VlCalculado4, &f.VlBalcao5, &f.VlBalcao6})
        c->setValor(0.01);
    // 6.
    for (Campo* c : {&f.vIPI_Entrada, &f.vSubstituicao, &f.vPIS_Entrada, &f.vCofins_Entrada, &f.vFrete,
                     &f.vICMS_Entrada, &f.vICMS_Saida, &f.vIPI_Saida, &f.vPIS_Saida, &f.vCofins_Saida,
                     &f.vDespesas, &f.vCartaoCredito, &f.vIRPJ, &f.vCSLL, &f.vPrevidencia})
        c->setValor(0);
    // 7.
    LiberarCampo(f.eICMS_Saida);
    // Of the outgoing taxes, ICMS, PIS and COFINS go through LiberarCampo, after their values were
    // zeroed in step 2; eIPI_Saida is zeroed only.
    LiberarCampo(f.ePIS_Saida);
    LiberarCampo(f.eCofins_Saida);
}

} // namespace tarifex
