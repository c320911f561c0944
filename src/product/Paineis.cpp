#include "product/Paineis.h"

#include "plugin/Workbench.h"

namespace tarifex {

Paineis::Paineis(Workbench& w) : w(w) {}

void Paineis::LimparPaineis() {}
void Paineis::PreencherRodape() {}
void Paineis::RodapeDaLoja() {}
void Paineis::PainelAlvora() {}
void Paineis::PreencherFamilia() {}

} // namespace tarifex
