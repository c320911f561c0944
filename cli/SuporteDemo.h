#pragma once
// The demo chain's support database: the calculation permissions and the standard price points.
#include <vector>

namespace tarifex::demo {

class CargaEmLote;

// Propriedade: the demo user DEMO holds all four permissions; ANA the general one and the
// protected promotions 10 and 20.
void gravarPermissoes(CargaEmLote& banco);
// VALORES_PADRAO: price points ending in ,90 and ,99 from 0,99 up to 9.999,90.
void gravarPrecosPadrao(CargaEmLote& banco);
std::vector<double> precosPadrao();

} // namespace tarifex::demo
