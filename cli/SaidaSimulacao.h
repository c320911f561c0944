#pragma once
// `tarifex lote --simular`: what the run would do, item by item.
#include "Lote.h"

#include "batch/ListaLote.h"

#include <optional>
#include <vector>

namespace tarifex {
class InteracaoRegistrada;
}

namespace tarifex::cli {

// Prints one line {"simulado": {...}} per item (code, product, current prices, the prices the run
// would save, the margin and its colour, the mark and its reason), then {"resumo": {...}}.
// Returns 0 when the simulation went through every item; 1 otherwise (a message on stderr).
int imprimirSimulacao(const ArgumentosLote& a, bool simulou, const std::optional<ListaLote>& simulada,
                      const std::vector<ItemLote>& importados, const InteracaoRegistrada& dialogos);

} // namespace tarifex::cli
