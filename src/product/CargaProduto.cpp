#include "product/CargaProduto.h"

#include "plugin/Workbench.h"

namespace tarifex {

CargaProduto::CargaProduto(Workbench& w) : w(w) {}

void CargaProduto::LimparFicha() {}
bool CargaProduto::CarregarProduto() { return false; }
void CargaProduto::MostrarOrigem() {}
void CargaProduto::UltimoCalculista() {}
void CargaProduto::RecuperarCalculo() {}

} // namespace tarifex
