#include "db/CriacaoBanco.h"

#include "common/Erro.h"

namespace tarifex {

void criarBanco(const QString&, const QString&) { throw Erro("criarBanco: not built yet"); }

} // namespace tarifex
