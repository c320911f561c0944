// tarifex-bench: the Google Benchmark programs of bench/, or with --razoes the ratio table of the
// operations against their statements replayed warm, or with --fluxo the calculation stream's
// cost a request, or with --planos the plans of the statements run once a batch row or item.
#include "Fluxo.h"
#include "PlanosLote.h"
#include "Razoes.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--razoes") == 0) return tarifex::bench::executarRazoes(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--fluxo") == 0) return tarifex::bench::executarFluxo(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--planos") == 0) return tarifex::bench::executarPlanos(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
