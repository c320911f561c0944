#include "saving/Promocoes.h"

#include "plugin/Workbench.h"

namespace tarifex {

Promocoes::Promocoes(Workbench& w) : w(w) {}

void Promocoes::DesligarPromocoes() {}
void Promocoes::LigarPromocoes() {}
bool Promocoes::CodigoEmTabela(long long) { return false; }
void Promocoes::IncluirNaTabela(long long, long long) {}
void Promocoes::ExcluirDaTabela(long long) {}

} // namespace tarifex
