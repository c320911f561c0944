// The five entry-cost steps and the factory value (skeleton steps 1 to 6).
#include "pricing/MotorPrecos.h"
#include "pricing/Perfis.h"
#include "workbench/Workbench.h"

namespace tarifex {

namespace {
// A rate the user typed wins over the rules that would change it.
void sobreporDigitado(Campo& taxa, double naEntrada, double digitado) {
    // Both values start at 0, so an untouched rate keeps what the rules gave it. Entered at 10 and
    // left at 12, it returns to 12 even after a rule has set it to 0.
    if (digitado != naEntrada) taxa.setValor(digitado);
}
} // namespace

void MotorPrecos::PassoIPIEntrada() {
    Ficha& f = w.ficha;
    // Unlocks first, because an earlier run for another store or product may have locked the
    // field.
    LiberarCampo(f.eIPI_Entrada);
    f.vIPI_Entrada.setValor(0);
    if ((w.loja().Lubrificante && (lojaE("TALUÇENA") || lojaE("ROSVALEG") || lojaE("TIRSO"))) ||
        w.produto.BikeUsada) {
        TravarCampo(f.eIPI_Entrada);
        f.eIPI_Entrada.setValor(0);
    }
    // Must follow the rules above, or they would overwrite the typed rate. The amount is computed
    // last, from the rate that prevailed.
    sobreporDigitado(f.eIPI_Entrada, lembrados.ipiNaEntrada, lembrados.ipiDigitado);
    if (f.eIPI_Entrada.valor() > 0) f.vIPI_Entrada.setValor(f.eNF.valor() * (f.eIPI_Entrada.valor() / 100));
}

void MotorPrecos::PassoSubstituicao() {
    Ficha& f = w.ficha;
    if (w.produto.BikeUsada) f.eSubstituicao.setValor(0);
    if (lojaE("KQ-LUMIO") && legenda().contains(QLatin1String("BICICLETA")) && !w.loja().BicicletaEletrica)
        f.eSubstituicao.setValor(0);
    sobreporDigitado(f.eSubstituicao, lembrados.substNaEntrada, lembrados.substDigitado);
    if (f.eSubstituicao.valor() > 0)
        f.vSubstituicao.setValor(f.eNF.valor() * (f.eSubstituicao.valor() / 100));
    else
        f.vSubstituicao.setValor(0);
}

void MotorPrecos::PassoPISCofinsEntrada() {
    Ficha& f = w.ficha;
    f.vPIS_Entrada.setValor(0);
    f.vCofins_Entrada.setValor(0);
    if (w.produto.BikeUsada) {
        f.ePIS_Entrada.setValor(0);
        f.eCofins_Entrada.setValor(0);
    }
    // Uses the IPI and substitution amounts of the two previous steps. With eNF 100, IPI 10 and
    // substitution 5 the base is 115, and a PIS rate of 2 gives 2.30.
    double base = f.eNF.valor() + f.vIPI_Entrada.valor() + f.vSubstituicao.valor();
    if (f.ePIS_Entrada.valor() > 0) f.vPIS_Entrada.setValor(f.ePIS_Entrada.valor() / 100 * base);
    if (f.eCofins_Entrada.valor() > 0) f.vCofins_Entrada.setValor(base * (f.eCofins_Entrada.valor() / 100));
}

// The only step that recovers from a failure: its amount becomes 0 and the calculation goes on.
void MotorPrecos::PassoFrete() {
    Ficha& f = w.ficha;
    try {
        if (w.produto.BikeUsada) f.eFrete.setValor(0);
        // Starts from ePedido, not eNF: an order of 200 with substitution 10 and IPI 20 gives 230,
        // and a freight rate of 5 gives 11.50.
        double base = f.ePedido.valor() + f.vSubstituicao.valor() + f.vIPI_Entrada.valor();
        f.vFrete.setValor(f.eFrete.valor() / 100 * base);
    } catch (...) {
        f.vFrete.setValor(0);
    }
}

void MotorPrecos::PassoICMSEntrada() {
    Ficha& f = w.ficha;
    const TLojaAtual& l = w.loja();
    f.vICMS_Entrada.setValor(0);
    // Replaces only a rate above 0, so an entry ICMS of 0 stays 0 here.
    if (lojaE("ALVORA") && l.Filo != QLatin1String("M") && !l.Lubrificante && f.eICMS_Entrada.valor() > 0)
        f.eICMS_Entrada.setValor(3.5);
    if (lojaE("ROSVALEG") && l.Lubrificante) f.eICMS_Entrada.setValor(0);
    // Comes after the store rules so that substitution or a used bike also cancels the 3.5; only a
    // typed rate can still replace the 0.
    if (w.produto.BikeUsada || f.eSubstituicao.valor() != 0) f.eICMS_Entrada.setValor(0);
    sobreporDigitado(f.eICMS_Entrada, lembrados.icmsNaEntrada, lembrados.icmsDigitado);
    double base = f.eNF.valor() + f.vIPI_Entrada.valor();
    if (f.eICMS_Entrada.valor() > 0) f.vICMS_Entrada.setValor(f.eICMS_Entrada.valor() / 100 * base);
}

void MotorPrecos::PassoValorFabrica(VarianteFabrica variante) {
    Ficha& f = w.ficha;
    // PorOrigem adds PIS and Cofins only when the store's Origem is 1.
    bool contribuicoes = variante == VarianteFabrica::ComContribuicoes ||
                         (variante == VarianteFabrica::PorOrigem && w.loja().Origem == 1);
    // Order 100, IPI 10, ICMS 0, substitution 8 and freight 5 give 123; with PIS 2 and Cofins 9
    // included, 134.
    double soma = f.ePedido.valor() + f.vIPI_Entrada.valor() + f.vICMS_Entrada.valor();
    if (contribuicoes) soma = soma + f.vPIS_Entrada.valor() + f.vCofins_Entrada.valor();
    soma = soma + f.vSubstituicao.valor() + f.vFrete.valor();
    f.eValorFabrica.setValor(soma);
}

} // namespace tarifex
