#pragma once
// Sales and stock arrivals of the last 400 days for one demo store.
#include "CatalogoDemo.h"

namespace tarifex::demo {

class CargaEmLote;

// Orders (pedidos_mestre / pedidos_produtos) of every price band, cash and other payments,
// and transfers between stores.
void gravarVendas(CargaEmLote& banco, const Catalogo& c, int loja);
// Arrivals (entradas) and their summaries (entradaresumo) of each family's normal code.
void gravarChegadas(CargaEmLote& banco, const Catalogo& c, int loja);

} // namespace tarifex::demo
