#pragma once
// One item of the automatic run through the workbench: the direct updates the item carries, then
// either the full calculation (its prices typed into the sheet, the save) or the price update
// only. The item's prices are priced by the workbench's own events; nothing here prices.
#include "batch/ListaLote.h"

#include <optional>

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

// What became of an item's writes.
struct DesfechoItem {
    // The item wrote and its writes are committed, all in one transaction; false when it wrote
    // nothing (a product that cannot be loaded, an item with nothing to write).
    bool gravou = false;
};

// `item` is the item open for editing; the run posts it afterwards. `posicao` is its 1-based
// place in the run table of `quantidade` items. Every write of the item, its save's included,
// commits in one transaction before it returns. A failure leaves by exception with none of them
// committed and the item's edits to be discarded; the items before it keep theirs. `carregavel`
// is whether the product load finds the item's code, when the caller has just read it (with the
// journal's signature); otherwise the item reads it itself.
DesfechoItem ProcessarItem(Workbench& w, ItemLote& item, const OpcoesExecucao& opcoes, int posicao,
                           int quantidade, std::optional<bool> carregavel = std::nullopt);

} // namespace tarifex
