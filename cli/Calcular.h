#pragma once
// `tarifex calcular`: one calculation on the workbench without a window, as a buyer would do it.
#include <QStringList>

namespace tarifex::cli {

// Returns the exit status: 0 with the JSON object on stdout when everything asked for was done;
// 2 for a malformed command line or a value that is none for its field (store, code, number,
// date, list entry), refused before anything runs; 1 with the reason on stderr (the dialog texts
// the window would show) when the database, the store, the code, the user, the product load or an
// input failed, when an input could not be done, or when --gravar did not save (the JSON object is
// still printed in the last two cases).
// With --entrada, the stream of requests (FluxoCalculo.h).
int executarCalcular(const QStringList& argumentos);

// The reasons of a run on standard error, one "tarifex calcular: " line each.
void avisarCalcular(const QStringList& avisos);

} // namespace tarifex::cli
