#pragma once
// The ratio table of `tarifex-bench --razoes [--servidor] [--sem-historico]`; returns the exit status.
namespace tarifex::bench {
int executarRazoes(int argc, char** argv);
// The line of "Todas as lojas": the thirteen stores priced against their statements replayed warm.
// Then the family's chart: its series read, and the window opened from the footer (needs the
// QApplication).
void razoesTodasLojas();
// The chart's lines alone (`--grafico`).
void razoesGrafico();
} // namespace tarifex::bench
