// The tab order of the workbench, as a buyer reads the pricing sheet: store and product, the
// purchase side, the exit side, the price levels, the comparison columns, then the switches, the
// product's promotion fields and the buttons. Fields that are locked (read-only, no tab stop) are
// skipped when the focus moves.
#include "pricing/MotorPrecos.h"
#include "workbench/Workbench.h"

namespace tarifex {

void MotorPrecos::DefinirOrdemTab() {
    w.ordemTab = {
        "eLojas", "eCodigo", "eData", "eDataEntrada",
        // purchase and entry side
        "eNF", "ePedido", "eIPI_Entrada", "vIPI_Entrada", "eSubstituicao", "vSubstituicao", "ePIS_Entrada",
        "vPIS_Entrada", "eCofins_Entrada", "vCofins_Entrada", "eFrete", "vFrete", "eICMS_Entrada",
        "vICMS_Entrada", "eValorFabrica", "eDolarEntrada", "eDolarEntradaCalculado",
        // exit side
        "eCAT", "eIPI_Saida", "vIPI_Saida", "eICMS_Saida", "vICMS_Saida", "ePIS_Saida", "vPIS_Saida",
        "eCofins_Saida", "vCofins_Saida", "eIRPJ", "vIRPJ", "eCSLL", "vCSLL", "eDespesas", "vDespesas",
        "ePREVIDENCIA", "vPrevidencia", "eCartaoCredito", "vCartaoCredito", "eCusto", "eFilial", "eLucro",
        // price levels; the margins of the counter prices come before the second counter price, whose
        // entry derives it from the first
        "VlCalculado1", "VlCalculado2", "VlCalculado3", "VlCalculado4", "VlBalcao5", "eDifBalcao1",
        "eDifBalcao2", "VlBalcao6", "vlrFora1", "vlrFora2", "vlrFora3", "vlrFora4",
        // comparison columns
        "vlAtual1", "vlAtual2", "vlAtual3", "vlAtual4", "VlAtual5", "VlAtual6", "vlAlvora1", "vlAlvora2",
        "vlAlvora3", "vlAlvora4", "VlAlvora5", "VlAlvora6",
        // switches and the product's promotion fields
        "chCalculado", "chPrecoPadrao", "ePrecoMinimo", "btCalcular", "ePromoNumerica", "ePromoComissao",
        "eQuantMaxima", "eAutomatico", "cb50000", "eVlr50", "eQde501", "eQde502", "eQde503", "cb60000",
        "eVlr60", "eVlr602", "eQde60", "cb70000", "eVlr70", "eQde701", "eQde702", "eQde703", "eQde704",
        "cb80000", "eVlr80", "eQde80", "cb90000", "eVlr90", "chFora", "eRodape",
        // the dollar quotations (shown for imported products only), each followed by its date
        "eDolarNegociado", "eDtDolarNegociado", "eDolarCalculado", "eDtDolarCalculado", "eDolarPago",
        "eDtDolarPago", "eDolarRecalculado", "eDtDolarRecalculado",
        // commands
        "btGravar", "btRepetir", "Button5", "Button7", "btFlags"};
}

} // namespace tarifex
