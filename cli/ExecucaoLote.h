#pragma once
// `tarifex lote --executar`: after the import, the automatic command's run of the list.
#include "Lote.h"

namespace tarifex {
class Workbench;
class InteracaoRegistrada;
} // namespace tarifex

namespace tarifex::cli {

// The workbench is started on the store of `a`. Prints the run table as JSON lines and the
// summary; returns 0 when the run went through every item, 1 otherwise (a message on stderr).
int executarCalculoLote(const ArgumentosLote& a, Workbench& w, InteracaoRegistrada& dialogos);

} // namespace tarifex::cli
