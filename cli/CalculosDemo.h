#pragma once
// Saved calculations (Calculo) and the host's calculation history (log_calculo) of one demo store.
#include "CatalogoDemo.h"

namespace tarifex::demo {

class CargaEmLote;

void gravarCalculos(CargaEmLote& banco, const Catalogo& c, int loja);

} // namespace tarifex::demo
