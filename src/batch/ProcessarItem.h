#pragma once
// One item of the automatic run through the workbench: the direct updates the item carries, then
// either the full calculation (its prices typed into the sheet, the save) or the price update
// only. The item's prices are priced by the workbench's own events; nothing here prices.
#include "batch/ListaLote.h"

namespace tarifex {

class Workbench;

// Fixed for the whole run, taken from the batch window when it closes.
struct OpcoesExecucao {
    bool ListaTemPrecos = false;
    bool NaoCalcular = false;          // "Não calcular"
    bool GuardarPrecoAnterior = false; // "Guardar Preço Anterior"
    bool PermitirLucroNegativo = true; // "Permitir Lucro Negavito"
    bool MaiorValor = false;           // "Considerar o maior valor (P3 / P4)"
};

// `item` is the item open for editing; the run posts it afterwards. `posicao` is its 1-based
// place in the run table of `quantidade` items. A failure leaves by exception, with the item's
// edits to be discarded: an item is marked "SIM" only after all its writes have committed.
void ProcessarItem(Workbench& w, ItemLote& item, const OpcoesExecucao& opcoes, int posicao, int quantidade);

} // namespace tarifex
