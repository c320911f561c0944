#include "saving/Gravacao.h"

#include "plugin/Workbench.h"

namespace tarifex {

Gravacao::Gravacao(Workbench& w) : w(w) {}

void Gravacao::btGravarClick() {}
void Gravacao::GravarCalculo() {}

} // namespace tarifex
