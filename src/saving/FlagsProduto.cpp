#include "saving/FlagsProduto.h"

#include "plugin/Workbench.h"

namespace tarifex {

FlagsProduto::FlagsProduto(Workbench& w) : w(w) {}

void FlagsProduto::AplicarTravaPromocao() {}

} // namespace tarifex
