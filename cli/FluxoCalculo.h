#pragma once
// `tarifex calcular --entrada ARQUIVO|-`: many calculations on one workbench. Each line of the
// file (or of standard input) is one request (PedidoJson.h); each gets one answer line on
// standard output, in the same order and written out before the next line is read: the object
// the single command prints, with "ok": true, or with "ok": false, "erro" (what the single command
// writes on standard error) and "status" (its exit status) when it failed. A line that is no
// request gets "ok": false, its reason and status 2, and the stream goes on.
#include "Argumentos.h"
#include "SessaoCalculo.h"

#include <QByteArray>

namespace tarifex::cli {

// One line (without its end) read and run; `usuario` as --usuario gave it.
RespostaCalculo atenderLinha(SessaoCalculo& sessao, const QByteArray& linha, const QString& usuario);
// The answer line, its end included.
QByteArray linhaDeResposta(const RespostaCalculo& r);

// 0 when every line succeeded; 1 when a line failed or the file could not be read.
int executarFluxo(const ArgumentosCalculo& opcoes);

} // namespace tarifex::cli
