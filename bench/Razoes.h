#pragma once
// The ratio table of `tarifex-bench --razoes [--servidor] [--sem-historico]`; returns the exit status.
namespace tarifex::bench {
int executarRazoes(int argc, char** argv);
// The line of "Todas as lojas": the thirteen stores priced against their statements replayed warm.
void razoesTodasLojas();
} // namespace tarifex::bench
