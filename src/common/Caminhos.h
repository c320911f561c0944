#pragma once
// Folders the system reads and writes besides the databases.
#include <QString>

namespace tarifex {

// Folder of the host executable, ending in a separator: the running program's folder, unless
// TARIFEX_HOST_DIR names another. The ini files and the error log live here.
QString pastaHost();
// Folder of the batch list file: ~/ListaCalculo/ unless TARIFEX_LISTA_DIR names another.
QString pastaLista();

} // namespace tarifex
