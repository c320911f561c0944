// The exit steps: the shared ones (CAT, exit IPI, expenses, card fee, CAT reduction, exit cost,
// branch value, margin) and the five each profile sets by its rules.
#include "pricing/FaixasCodigo.h"
#include "pricing/Margem.h"
#include "pricing/MotorPrecos.h"
#include "pricing/Perfis.h"
#include "workbench/Workbench.h"

namespace tarifex {

namespace {

// Writes and locks the rate as the profile's rules decided; returns the rate the field now holds.
double aplicar(Campo& taxa, const Taxa& regra) {
    // A rule set without a value leaves the rate already in the field, and the caller then
    // computes with that one. The lock follows the write and is only ever added here: a false
    // travar does not release a field that is already locked.
    if (regra.valor) taxa.setValor(*regra.valor);
    if (regra.travar) TravarCampo(taxa);
    return taxa.valor();
}

// IRPJ, CSLL and social security: r ÷ 100 × VlCalculado1.
void passoSobrePreco(Ficha& f, Campo& taxa, Campo& valor, const Taxa& regra) {
    // Clearing the amount first means that a rate of 0 or below leaves 0, not the amount of an
    // earlier calculation. With a rate of 1.8 and a price of 200 the result is 1.8 / 100 × 200 =
    // 3.6.
    valor.setValor(0);
    double r = aplicar(taxa, regra);
    if (r > 0) valor.setValor(r / 100 * f.VlCalculado1.valor());
}

} // namespace

// ---- step 7 -----------------------------------------------------------------------------------
void MotorPrecos::PassoCAT() {
    Ficha& f = w.ficha;
    const TLojaAtual& l = w.loja();
    TravarCampo(f.eCAT);
    // Later assignments override earlier ones, so the order matters: 100 is the default, the store
    // rules lower it to 50, and the VIPAL exception for BASTEVO raises it back to 100.
    // PassoICMSSaida and PassoReducaoCAT read this field, so it has to be set before they run.
    f.eCAT.setValor(100);
    if (lojaE("TIRSO")) f.eCAT.setValor(50);
    if (lojaE("BASTEVO")) {
        f.eCAT.setValor(50);
        if (legenda().contains(QLatin1String("VIPAL")) && l.Filo == QLatin1String("M") && l.PneuOuCamara)
            f.eCAT.setValor(100);
    }
}

// ---- step 8 -----------------------------------------------------------------------------------
void MotorPrecos::PassoIPISaida() {
    Ficha& f = w.ficha;
    TravarCampo(f.eIPI_Saida);
    f.eIPI_Saida.setValor(0);
    f.vIPI_Saida.setValor(0);
    if (lojaE("TIRSO") && w.loja().Origem == 1) {
        // Half of the product's rate is charged and the entry IPI is then deducted. With Ipi_Saida
        // 10, a price of 200 and an entry IPI of 4, r is 5, the amount is first 10 and ends as 6.
        // A larger entry IPI makes it negative, and the negative amount is kept.
        double r = w.produto.Ipi_Saida / 2;
        f.eIPI_Saida.setValor(r);
        if (r > 0) {
            f.vIPI_Saida.setValor(f.VlCalculado1.valor() * (r / 100));
            f.vIPI_Saida.setValor(f.vIPI_Saida.valor() - f.vIPI_Entrada.valor());
        }
    }
}

// ---- step 9 -----------------------------------------------------------------------------------
void MotorPrecos::PassoICMSSaida(const Perfil& perfil, const Contexto& c) {
    Ficha& f = w.ficha;
    // The early return below relies on this reset. With a rate of 0 or below the amount is 0 and
    // the entry ICMS is not deducted either, even for the two forms that subtract it.
    f.vICMS_Saida.setValor(0);
    double r = aplicar(f.eICMS_Saida, perfil.icmsSaida(c));
    if (r <= 0) return;
    switch (perfil.formaICMS) {
    case FormaICMS::Simples:
        f.vICMS_Saida.setValor(r * f.VlCalculado1.valor() / 100);
        break;
    case FormaICMS::MenosEntrada:
        f.vICMS_Saida.setValor(r * (f.VlCalculado1.valor() / 100) - f.vICMS_Entrada.valor());
        break;
    // The CAT already scales the price here, so PassoReducaoCAT must not scale this amount again.
    // With eCAT 50, a price of 200, a rate of 19 and an entry ICMS of 5, the amount is 100 × 0.19
    // − 5 = 14.
    case FormaICMS::CATMenosEntrada:
        f.vICMS_Saida.setValor(f.eCAT.valor() / 100 * f.VlCalculado1.valor() * (r / 100) -
                               f.vICMS_Entrada.valor());
        break;
    }
}

// ---- step 10 ----------------------------------------------------------------------------------
void MotorPrecos::PassoPISCofinsSaida(const Perfil& perfil, const Contexto& c) {
    Ficha& f = w.ficha;
    f.vPIS_Saida.setValor(0);
    f.vCofins_Saida.setValor(0);
    // Both rates are settled before either amount is computed, and each tax is then judged alone,
    // so one may stay 0 while the other is charged. A price of 200 with Cofins 3 and an entry
    // Cofins of 2 gives 200 / 100 × 3 − 2 = 4.
    TaxasPisCofins regras = perfil.pisCofins(c);
    double pis = aplicar(f.ePIS_Saida, regras.pis);
    double cofins = aplicar(f.eCofins_Saida, regras.cofins);
    if (pis > 0) f.vPIS_Saida.setValor(f.VlCalculado1.valor() / 100 * pis - f.vPIS_Entrada.valor());
    if (cofins > 0)
        f.vCofins_Saida.setValor(f.VlCalculado1.valor() / 100 * cofins - f.vCofins_Entrada.valor());
}

// ---- steps 11, 12 and 14 ----------------------------------------------------------------------
void MotorPrecos::PassoIRPJ(const Perfil& perfil, const Contexto& c) {
    passoSobrePreco(w.ficha, w.ficha.eIRPJ, w.ficha.vIRPJ, perfil.irpj(c));
}

void MotorPrecos::PassoCSLL(const Perfil& perfil, const Contexto& c) {
    passoSobrePreco(w.ficha, w.ficha.eCSLL, w.ficha.vCSLL, perfil.csll(c));
}

void MotorPrecos::PassoPrevidencia(const Perfil& perfil, const Contexto& c) {
    passoSobrePreco(w.ficha, w.ficha.ePREVIDENCIA, w.ficha.vPrevidencia, perfil.previdencia(c));
}

// ---- step 13 ----------------------------------------------------------------------------------
namespace {
// Percentages of the price for one code range; PassoDespesas picks one of the three by product
// type.
struct TaxasDespesa {
    double comum, especial, camara;
};
// By code range: ordinary, special (tyre, oil, bicycle), inner tube.
TaxasDespesa despesasDaFaixa(FaixaPreco faixa) {
    switch (faixa) {
    case FaixaPreco::R1:
        return {17, 15, 15};
    case FaixaPreco::R2:
        return {13, 10, 10};
    case FaixaPreco::R3:
        return {14, 12, 12};
    case FaixaPreco::R4:
        return {15, 13, 13};
    case FaixaPreco::R5:
        return {15, 13, 13};
    case FaixaPreco::R6:
        return {17, 15, 14};
    // PassoDespesas tests for Nenhuma before it calls, so the zeros returned for it do not
    // overwrite the rate in eDespesas.
    case FaixaPreco::Nenhuma:
        break;
    }
    return {0, 0, 0};
}
} // namespace

void MotorPrecos::PassoDespesas() {
    Ficha& f = w.ficha;
    const TLojaAtual& l = w.loja();
    TravarCampo(f.eDespesas);
    f.vDespesas.setValor(0);
    // Begins with, not contains; greases and assembly kits are ordinary here.
    bool especial = l.Pneu || legenda().startsWith(QLatin1String("OLEO")) ||
                    legenda().startsWith(QLatin1String("BICICLETA"));
    FaixaPreco faixa = faixaDePreco(w.codigoDigitado(), true);
    // A code in no range keeps the rate already in eDespesas, which the product load fills from
    // the database, and the amount is still computed from it below.
    if (faixa != FaixaPreco::Nenhuma) {
        TaxasDespesa t = despesasDaFaixa(faixa);
        // The last assignment wins: the inner-tube rate replaces both the type rate and the 5 of a
        // used bicycle. Only in R6 does it differ from the special rate: an ordinary item takes
        // 17, a tyre 15 and a tube 14.
        double taxa = especial ? t.especial : t.comum;
        if (faixa == FaixaPreco::R1 && w.produto.BikeUsada) taxa = 5;
        if (l.Camara) taxa = t.camara;
        f.eDespesas.setValor(taxa);
    }
    if (f.eDespesas.valor() > 0) f.vDespesas.setValor(f.eDespesas.valor() / 100 * f.VlCalculado1.valor());
}

// ---- step 15 ----------------------------------------------------------------------------------
// Shown only: the fee is neither part of the exit cost nor saved.
void MotorPrecos::PassoCartaoCredito() {
    Ficha& f = w.ficha;
    f.eCartaoCredito.setValor(0);
    f.vCartaoCredito.setValor(0);
    if (w.loja().GrupoBike || lojaE("TIRSO") || lojaE("VELTRANE")) f.eCartaoCredito.setValor(3);
}

// ---- step 16 ----------------------------------------------------------------------------------
// The exit ICMS and the expenses are not reduced here.
void MotorPrecos::PassoReducaoCAT() {
    Ficha& f = w.ficha;
    if (f.eCAT.valor() >= 100) return;
    double fator = f.eCAT.valor() / 100;
    // Needs the final amounts of the tax steps, and a second run would reduce them again. Negative
    // amounts, left where the entry tax exceeds the exit tax, keep their full size: with eCAT 50
    // an amount of 4 becomes 2, while −4 stays −4.
    for (Campo* v : {&f.vIPI_Saida, &f.vPIS_Saida, &f.vCofins_Saida, &f.vCSLL, &f.vIRPJ, &f.vPrevidencia})
        if (v->valor() > 0) v->setValor(v->valor() * fator);
}

// ---- step 17 ----------------------------------------------------------------------------------
void MotorPrecos::PassoCustoSaida() {
    Ficha& f = w.ficha;
    TravarCampo(f.eCusto);
    // A negative tax amount lowers the cost. The sum takes the amounts as they stand, so the CAT
    // reduction has to come before it and the margin after it.
    f.eCusto.setValor(f.eValorFabrica.valor() + f.vDespesas.valor() + f.vPrevidencia.valor() +
                      f.vIRPJ.valor() + f.vCSLL.valor() + f.vIPI_Saida.valor() + f.vICMS_Saida.valor() +
                      f.vPIS_Saida.valor() + f.vCofins_Saida.valor());
}

// ---- step 18 ----------------------------------------------------------------------------------
// Half of the exit taxes; expenses do not enter it.
void MotorPrecos::PassoValorFilial() {
    Ficha& f = w.ficha;
    const TLojaAtual& l = w.loja();
    TravarCampo(f.eFilial);
    double icms = f.vICMS_Saida.valor();
    // The ICMS is dropped from the branch value only; vICMS_Saida and the exit cost keep it.
    if (lojaE("ROSVALEG") && l.Filo == QLatin1String("M") && l.Origem == 1) icms = 0;
    // The division covers the taxes alone, not the factory value: a factory value of 100 with
    // taxes of 30 gives 115.
    f.eFilial.setValor(f.eValorFabrica.valor() +
                       (f.vIPI_Saida.valor() + f.vPIS_Saida.valor() + f.vCofins_Saida.valor() + icms +
                        f.vPrevidencia.valor() + f.vCSLL.valor() + f.vIRPJ.valor()) /
                           2);
}

// ---- step 19 ----------------------------------------------------------------------------------
// A cash price of 0 shows a margin of 0.
void MotorPrecos::PassoMargem() {
    Ficha& f = w.ficha;
    TravarCampo(f.eLucro);
    // Uses the cost PassoCustoSaida has just written, so running this step earlier would show the
    // margin of an older cost.
    f.eLucro.setValor(PercentualLucro(f.eCusto.valor(), f.VlCalculado1.valor()));
    double lucro = f.eLucro.valor();
    f.eLucro.setCorFonte(lucro < 0 ? cores::vermelho : lucro > 0 ? cores::azul : cores::preto);
}

} // namespace tarifex
