#pragma once
// `tarifex calcular`: one calculation on the workbench without a window, as a buyer would do it.
#include <QStringList>

namespace tarifex::cli {

// Returns the exit status: 0 with the JSON object on stdout, 1 with a message on stderr when the
// database, the store, the code or the user is unusable, 2 for a malformed command line.
int executarCalcular(const QStringList& argumentos);

} // namespace tarifex::cli
