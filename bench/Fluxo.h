#pragma once
// `tarifex-bench --fluxo`: the marginal cost of one request of `tarifex calcular --entrada`
// against its statements replayed warm; returns the exit status.
namespace tarifex::bench {
int executarFluxo(int argc, char** argv);
}
