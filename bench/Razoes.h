#pragma once
// The ratio table of `tarifex-bench --razoes [--servidor] [--sem-historico]`; returns the exit status.
namespace tarifex::bench {
int executarRazoes(int argc, char** argv);
}
