#pragma once
// The message of a failed first connection, the one to the head store's database that the command
// line opens before the workbench starts.
#include "db/RegistroLojas.h"

#include <QString>

#include <exception>

namespace tarifex::cli {

// The database's own words, then the store, the path and where the path came from (dbconfig.ini or
// the built-in default), as a failed store switch names them; no text of megabytes is echoed whole.
QString falhaPrimeiraConexao(const Registro& registro, const QString& caminho, const std::exception& e);

} // namespace tarifex::cli
