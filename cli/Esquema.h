#pragma once
// Where the schema scripts (loja.sql, suporte.sql) are found.
#include <QString>

namespace tarifex::demo {

// The first folder holding both scripts, of: $TARIFEX_SCHEMA_DIR; the installed copy beside the
// program (<bin>/../share/tarifex/schema); the source tree the program was built from. Empty
// when none holds them.
QString pastaEsquema();

} // namespace tarifex::demo
