#pragma once
// `tarifex demo --pasta DIR`: a demonstration chain of thirteen store databases and the support
// database in DIR, and DIR/dbconfig.ini pointing at them.
#include <QStringList>

namespace tarifex::demo {

// Returns the exit status. Databases that already exist in DIR are left as they are, and so is
// an existing dbconfig.ini.
int executarDemo(const QStringList& argumentos);

} // namespace tarifex::demo
