#pragma once
// The product query of the batch import: a reference code's product and its copies in the
// promotional tables the column map uses.
#include "batch/MapaColunas.h"

namespace tarifex {

// The statement, line by line; the reference code travels as the parameter :Codigo.
QString consultaProdutosLote(const MapaColunas& mapa);

} // namespace tarifex
