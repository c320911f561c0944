/*
 * Holds the pricing rules of the stores as data: each constant Perfil points to functions that
 * decide its tax rates, and perfilDaLoja maps a store name to one of them. The exit steps of
 * MotorPrecos call those functions with a Contexto, which the functions only read. They return a
 * Taxa or TaxasPisCofins, and the steps do the writing and locking. Within a function the last
 * rule whose condition holds decides the value, so moving a rule changes prices.
 */
#include "pricing/Perfis.h"

#include <utility>

namespace tarifex {

namespace {

// Each function is one row of a profile's rule table, its rules in order; the last rule is the
// common one of every profile step: a used bicycle pays none of the tax.

// ---- exit ICMS --------------------------------------------------------------------------------

Taxa icmsVeltrane(const Contexto& c) {
    const TLojaAtual& l = c.loja;
    // Every rule here passes false for the lock, so this function never asks for the field to be
    // locked. The 9 remains only when none of the zero rules applies.
    return Taxa()
        .vale(9, false)
        .se(c.subst(), 0, false)
        .se(c.filoM() && (c.legendaContem("TINTA") || l.Lubrificante || l.PneuOuCamara), 0, false)
        .se(c.bikeUsada(), 0, false);
}

Taxa icmsAlvora(const Contexto& c) {
    const TLojaAtual& l = c.loja;
    // There is no starting rate, yet a value always results: outside filo M 7.1, within it 10 or,
    // for PneuOuCamara, 0, and 0 for any lubricant. The rules after those can only bring the rate
    // down to 0.
    return Taxa()
        .se(!c.filoM() && !l.Lubrificante, 7.1)
        .se(c.filoM() && !l.PneuOuCamara && !l.Lubrificante, 10)
        .se(c.filoM() && l.PneuOuCamara, 0)
        .se(c.filo("O") && l.PneuOuCamara, 0)
        .se(l.Lubrificante, 0)
        .se(c.filoM() && c.legendaContem("TINTA"), 0)
        .se(c.produto.CST_ICMS == QLatin1String("60"), 0)
        .se(c.subst(), 0)
        .se(c.bikeUsada(), 0);
}

Taxa icmsRosvaleg(const Contexto& c) {
    const TLojaAtual& l = c.loja;
    // A filo M product with another Origem matches neither rate rule and keeps the starting 0.
    // With Origem 1 it gets 18.91, unless a substitution rate then returns it to 0.
    return Taxa()
        .vale(0)
        .se(!c.filoM() && !l.Lubrificante, 4)
        .se(c.filoM() && l.Origem == 1, 18.91)
        .se(c.subst(), 0)
        .se(c.bikeUsada(), 0);
}

Taxa icmsKqRosvale(const Contexto& c) {
    return Taxa().vale(10.7).se(c.subst(), 0).se(c.bikeUsada(), 0);
}

Taxa icmsZero(const Contexto& c) {
    // The result is 0 in both cases; the rules also lock the field.
    return Taxa().vale(0).se(c.bikeUsada(), 0);
}

Taxa icmsTirso(const Contexto& c) {
    return Taxa()
        .vale(19)
        .se(c.produto.CST_ICMS == QLatin1String("60"), 0)
        .se(c.subst(), 0)
        .se(c.bikeUsada(), 0);
}

// KQ charges 17 on a used bicycle instead of zeroing it.
Taxa icmsKq(const Contexto& c) {
    // The last rule outranks the store's own rate: KQT-1 with a substitution rate above 0 gets 17,
    // not 9.5. Its test is "above 0", while subst() accepts any rate other than 0.
    return Taxa()
        .vale(10.7)
        .se(c.loja.Loja == QLatin1String("KQT-1"), 9.5)
        .se(c.bikeUsada() || c.ficha.eSubstituicao.valor() > 0, 17);
}

Taxa icmsBastevo(const Contexto& c) {
    const TLojaAtual& l = c.loja;
    return Taxa()
        .vale(0)
        .se(c.filo("B") && !l.PneuOuCamara && !l.Lubrificante && !l.Tinta, 10)
        .se(c.subst(), 0)
        .se(c.bikeUsada(), 0);
}

// ---- exit PIS and Cofins ----------------------------------------------------------------------

TaxasPisCofins pisCofinsZero(const Contexto&) {
    return TaxasPisCofins().vale(0, 0);
}

// ALVORA, TALUÇENA and MIRANTEL.
TaxasPisCofins pisCofinsCumulativo(const Contexto& c) {
    return TaxasPisCofins().vale(0.65, 3).se(c.loja.PneuOuCamara, 0, 0).se(c.bikeUsada(), 0, 0);
}

TaxasPisCofins pisCofinsTirso(const Contexto& c) {
    // A lock once requested is not withdrawn by a later rule. A used bicycle with PneuOuCamara set
    // therefore stays locked by the middle rule, although its own rule passes false.
    return TaxasPisCofins()
        .vale(0.65, 3, false)
        .se(c.loja.PneuOuCamara, 0, 0, true)
        .se(c.bikeUsada(), 0, 0, false);
}

// The step only writes the values; the fields keep their state.
TaxasPisCofins pisCofinsBastevo(const Contexto&) {
    return TaxasPisCofins().vale(0, 0, false);
}

TaxasPisCofins pisCofinsRosvaleg(const Contexto& c) {
    const TLojaAtual& l = c.loja;
    // Outside filo M a caption with BICICLETA restores 1.65 and 7.6 even for a tyre or tube,
    // because its rule comes after theirs. Within filo M that rule does not apply and the tyre or
    // tube keeps 0. The lubricant rule comes later still and overrides them all.
    return TaxasPisCofins()
        .se(!c.filoM() && !l.PneuOuCamara && !l.Lubrificante, 1.65, 7.6)
        .se(!c.filoM() && l.PneuOuCamara, 0, 0)
        .se(!c.filoM() && c.legendaContem("BICICLETA"), 1.65, 7.6)
        .se(c.filoM() && !l.PneuOuCamara && !l.Lubrificante, 1.65, 7.6)
        .se(c.filoM() && l.PneuOuCamara, 0, 0)
        .se(l.Lubrificante, 0, 0)
        .se(c.bikeUsada(), 0, 0);
}

// ---- IRPJ, CSLL and social security -----------------------------------------------------------

// ALVORA and ROSVALEG set IRPJ and CSLL only in these cases and leave the rate alone otherwise.
bool padraoIRPJ(const Contexto& c) {
    const TLojaAtual& l = c.loja;
    // Outside filo M this holds for whatever is not a lubricant. Within filo M it holds when
    // PneuOuCamara and Lubrificante are equal, so a tyre that is no lubricant gives false.
    return (!c.filoM() && !l.Lubrificante) || (c.filoM() && !l.PneuOuCamara && !l.Lubrificante) ||
           (c.filoM() && l.PneuOuCamara && l.Lubrificante);
}

// The rate is an integer template argument in hundredths, so each instance is a plain function
// that fits the pointers of Perfil. fixa<102> gives 102 / 100.0 = 1.02; dividing by the integer
// 100 would cut it to 1.
template <int centesimos> Taxa fixa(const Contexto& c) {
    return Taxa().vale(centesimos / 100.0).se(c.bikeUsada(), 0);
}

// When padraoIRPJ is false and the bicycle is not used, the result has neither value nor lock, and
// the step computes with the rate the field already holds.
template <int centesimos> Taxa pelaRegraIRPJ(const Contexto& c) {
    return Taxa().se(padraoIRPJ(c), centesimos / 100.0).se(c.bikeUsada(), 0);
}

// ---- the profiles -----------------------------------------------------------------------------

using V = VarianteFabrica;
using F = FormaICMS;

// clang-format off
//                             factory value        exit ICMS amount     exit ICMS      PIS / Cofins         IRPJ                  CSLL                  social security  reduction first
const Perfil ALVORA     {"ALVORA",     V::PorOrigem,        F::MenosEntrada,    icmsAlvora,    pisCofinsCumulativo, pelaRegraIRPJ<180>, pelaRegraIRPJ<120>, fixa<102>, false};
const Perfil VELTRANE   {"VELTRANE",   V::Basica,           F::Simples,         icmsVeltrane,  pisCofinsZero,       fixa<0>,            fixa<0>,            fixa<0>,   false};
const Perfil ROSVALEG   {"ROSVALEG",   V::PorOrigem,        F::Simples,         icmsRosvaleg,  pisCofinsRosvaleg,   pelaRegraIRPJ<130>, pelaRegraIRPJ<103>, fixa<102>, false};
const Perfil KQ_ROSVALE {"KQ-ROSVALE", V::PorOrigem,        F::Simples,         icmsKqRosvale, pisCofinsZero,       fixa<0>,            fixa<0>,            fixa<0>,   false};
const Perfil TALUCENA   {"TALUÇENA",   V::ComContribuicoes, F::Simples,         icmsZero,      pisCofinsCumulativo, fixa<180>,          fixa<120>,          fixa<102>, false};
// PassoCAT gives this store an eCAT of 50, so its ICMS rate applies to half the price before the
// entry ICMS comes off.
const Perfil TIRSO      {"TIRSO",      V::Basica,           F::CATMenosEntrada, icmsTirso,     pisCofinsTirso,      fixa<120>,          fixa<108>,          fixa<300>, false};
const Perfil MIRANTEL   {"MIRANTEL",   V::PorOrigem,        F::Simples,         icmsZero,      pisCofinsCumulativo, fixa<180>,          fixa<120>,          fixa<102>, false};
const Perfil KQ         {"KQ",         V::Basica,           F::Simples,         icmsKq,        pisCofinsZero,       fixa<0>,            fixa<0>,            fixa<0>,   true};
const Perfil BASTEVO    {"BASTEVO",    V::PorOrigem,        F::Simples,         icmsBastevo,   pisCofinsBastevo,    fixa<120>,          fixa<108>,          fixa<300>, false};
// clang-format on

// The stores in the order the dispatch compares them.
const std::pair<const char*, const Perfil*> perfisDasLojas[] = {
    {"ALVORA", &ALVORA},     {"VELTRANE", &VELTRANE}, {"ROSVALEG", &ROSVALEG}, {"KQ-ROSVALE", &KQ_ROSVALE},
    {"TALUÇENA", &TALUCENA}, {"TIRSO", &TIRSO},       {"MIRANTEL", &MIRANTEL}, {"FERNAVIO", &MIRANTEL},
    {"KQT-1", &KQ},          {"KQR-1", &KQ},          {"KQ-LUMIO", &KQ},       {"DUNAVERO", &KQ},
    {"BASTEVO", &BASTEVO},
};

} // namespace

const Perfil* perfilDaLoja(const QString& loja) {
    // The names are decoded as UTF-8 because TALUÇENA has a character outside ASCII; read as
    // Latin-1 it would never match. Several stores share a profile, so the nome of the result can
    // differ from the store asked for: FERNAVIO gets MIRANTEL.
    for (const auto& [nome, perfil] : perfisDasLojas)
        if (loja == QString::fromUtf8(nome)) return perfil;
    return nullptr;
}

} // namespace tarifex
