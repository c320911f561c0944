#pragma once
// The product-kind flags of the store context, as the product load sets them.
#include "db/LojaAtual.h"

#include <QString>

namespace tarifex {

// From the product caption (`legenda`, as in lblProduto) and the product's `nome`: Lubrificante,
// BicicletaEletrica, Bicicleta, Tinta, Pneu, Camara and PneuOuCamara, in that order.
void DefinirTiposProduto(TLojaAtual& l, const QString& legenda, const QString& nome);

} // namespace tarifex
