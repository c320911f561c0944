#pragma once
// Promotional rows (Tabela), product flags (N_Promocao) and minimum prices of one demo store.
#include "CatalogoDemo.h"

namespace tarifex::demo {

class CargaEmLote;

// Rows of every promotion ("50000" ... "90000"), withdrawn "NULO" rows and rows marked by a batch
// ("INDICAR").
void gravarTabela(CargaEmLote& banco, const Catalogo& c, int loja);
// N_Promocao flags (promotion numbers 10 and 20 are the protected ones of the support database).
void gravarFlags(CargaEmLote& banco, const Catalogo& c, int loja);
// produtos_preco_minimo for a few families.
void gravarPrecosMinimos(CargaEmLote& banco, const Catalogo& c, int loja);

} // namespace tarifex::demo
