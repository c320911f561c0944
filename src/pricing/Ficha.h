/*
 * Holds the numeric fields that the pricing engine reads and writes, so the sheet itself is the
 * working memory of a calculation. Each step takes its rates and bases from here and stores its
 * amount back, where later steps pick it up. Each field carries its own name as text, which the
 * key handler compares with the focused control and the tab order lists. campos() gives access to
 * the fields as one list, for wiring they all share.
 */
#pragma once
// The calculation sheet: every numeric field of the workbench, by its component name.
#include "pricing/Campo.h"

#include <vector>

namespace tarifex {

struct Ficha {
    // Purchase and entry side: rates 2 decimals, amounts 4, factory value 3.
    Campo eNF{"eNF", 2, true};
    // Base of the freight and starting amount of the factory value, while IPI, substitution, PIS,
    // Cofins and ICMS on entry are taken on eNF.
    Campo ePedido{"ePedido", 2, true};
    // In such pairs the e field is the rate in percent and the v field the amount: 10 here with
    // eNF at 200 puts 20 in vIPI_Entrada.
    Campo eIPI_Entrada{"eIPI_Entrada", 2, false};
    Campo vIPI_Entrada{"vIPI_Entrada", 4, true};
    // Any value other than 0 makes PassoICMSEntrada zero the entry ICMS, unless a typed ICMS rate
    // overrides it.
    Campo eSubstituicao{"eSubstituicao", 2, false};
    Campo vSubstituicao{"vSubstituicao", 4, true};
    Campo ePIS_Entrada{"ePIS_Entrada", 2, false};
    Campo vPIS_Entrada{"vPIS_Entrada", 4, true};
    Campo eCofins_Entrada{"eCofins_Entrada", 2, false};
    Campo vCofins_Entrada{"vCofins_Entrada", 4, true};
    Campo eFrete{"eFrete", 2, false};
    Campo vFrete{"vFrete", 4, true};
    Campo eICMS_Entrada{"eICMS_Entrada", 2, false};
    Campo vICMS_Entrada{"vICMS_Entrada", 4, true};
    // Written by PassoValorFabrica as a sum and locked at the start.
    Campo eValorFabrica{"eValorFabrica", 3, false};
    Campo eDolarEntrada{"eDolarEntrada", 2, true};
    Campo eDolarEntradaCalculado{"eDolarEntradaCalculado", 2, true};
    Campo eDolarNegociado{"eDolarNegociado", 2, true};
    Campo eDolarCalculado{"eDolarCalculado", 2, true};
    Campo eDolarPago{"eDolarPago", 2, true};
    Campo eDolarRecalculado{"eDolarRecalculado", 2, true};

    // Exit side.
    Campo eCAT{"eCAT", 2, false};
    Campo eIPI_Saida{"eIPI_Saida", 2, false};
    Campo vIPI_Saida{"vIPI_Saida", 4, true};
    Campo eICMS_Saida{"eICMS_Saida", 2, false};
    Campo vICMS_Saida{"vICMS_Saida", 4, true};
    Campo ePIS_Saida{"ePIS_Saida", 2, false};
    Campo vPIS_Saida{"vPIS_Saida", 4, true};
    Campo eCofins_Saida{"eCofins_Saida", 2, false};
    Campo vCofins_Saida{"vCofins_Saida", 4, true};
    Campo eIRPJ{"eIRPJ", 2, false};
    Campo vIRPJ{"vIRPJ", 4, true};
    Campo eCSLL{"eCSLL", 2, false};
    Campo vCSLL{"vCSLL", 4, true};
    Campo eDespesas{"eDespesas", 2, false};
    Campo vDespesas{"vDespesas", 4, true};
    Campo ePREVIDENCIA{"ePREVIDENCIA", 2, false};
    Campo vPrevidencia{"vPrevidencia", 4, true};
    Campo eCartaoCredito{"eCartaoCredito", 2, false};
    Campo vCartaoCredito{"vCartaoCredito", 4, true};
    // Cost side of the counter margins: a cost of 80 against a price of 100 gives 20 percent.
    Campo eCusto{"eCusto", 2, true};
    Campo eFilial{"eFilial", 2, true};
    Campo eLucro{"eLucro", 2, true};

    // Price side.
    Campo VlCalculado1{"VlCalculado1", 2, true};
    Campo VlCalculado2{"VlCalculado2", 2, true};
    Campo VlCalculado3{"VlCalculado3", 2, true};
    Campo VlCalculado4{"VlCalculado4", 2, true};
    // Outside the bike group and range R3, this and VlBalcao6 start from VlCalculado4 times 1.03
    // and 1.08, before snapping: 100 gives 103 and 108.
    Campo VlBalcao5{"VlBalcao5", 2, true};
    Campo VlBalcao6{"VlBalcao6", 2, true};
    Campo eDifBalcao1{"eDifBalcao1", 2, true};
    Campo eDifBalcao2{"eDifBalcao2", 2, true};
    Campo vlAtual1{"vlAtual1", 2, true};
    Campo vlAtual2{"vlAtual2", 2, true};
    Campo vlAtual3{"vlAtual3", 2, true};
    Campo vlAtual4{"vlAtual4", 2, true};
    Campo VlAtual5{"VlAtual5", 2, true};
    Campo VlAtual6{"VlAtual6", 2, true};
    Campo vlAlvora1{"vlAlvora1", 2, true};
    Campo vlAlvora2{"vlAlvora2", 2, true};
    Campo vlAlvora3{"vlAlvora3", 2, true};
    Campo vlAlvora4{"vlAlvora4", 2, true};
    Campo VlAlvora5{"VlAlvora5", 2, true};
    Campo VlAlvora6{"VlAlvora6", 2, true};
    // The four vlrFora fields start grey, read-only and out of the tab order.
    Campo vlrFora1{"vlrFora1", 2, true};
    Campo vlrFora2{"vlrFora2", 2, true};
    Campo vlrFora3{"vlrFora3", 2, true};
    Campo vlrFora4{"vlrFora4", 2, true};

    // Promotional panel, flags and quantities (whole numbers have 0 decimals).
    Campo eVlr50{"eVlr50", 2, true};
    Campo eVlr60{"eVlr60", 2, true};
    Campo eVlr602{"eVlr602", 2, true};
    Campo eVlr70{"eVlr70", 2, true};
    Campo eVlr80{"eVlr80", 2, true};
    Campo eVlr90{"eVlr90", 2, true};
    Campo eQde501{"eQde501", 0, false};
    Campo eQde502{"eQde502", 0, false};
    Campo eQde503{"eQde503", 0, false};
    Campo eQde60{"eQde60", 0, false};
    Campo eQde701{"eQde701", 0, false};
    Campo eQde702{"eQde702", 0, false};
    Campo eQde703{"eQde703", 0, false};
    Campo eQde704{"eQde704", 0, false};
    Campo eQde80{"eQde80", 0, false};
    Campo ePromoNumerica{"ePromoNumerica", 0, false};
    Campo ePromoComissao{"ePromoComissao", 0, false};
    Campo eQuantMaxima{"eQuantMaxima", 0, false};

    Ficha();
    // Not copyable: the list holds pointers to fields, and a copied list would still point into
    // the source object.
    Ficha(const Ficha&) = delete;
    Ficha& operator=(const Ficha&) = delete;

    // Every field, in declaration order.
    const std::vector<Campo*>& campos() const { return campos_; }

private:
    std::vector<Campo*> campos_;
};

} // namespace tarifex
