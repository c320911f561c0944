// Benchmarks connect to this machine only: before any benchmark runs, a database name that leads
// elsewhere is set to stop the program (and the programs it starts) before the attempt.
#include <cstdlib>

namespace {
const bool somenteLocal = [] { return setenv("TARIFEX_SOMENTE_LOCAL", "1", 0) == 0; }();
} // namespace
