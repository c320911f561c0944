// tarifex-bench: the Google Benchmark programs of bench/, or with --razoes the ratio table of the
// operations against their statements replayed warm, or with --fluxo the calculation stream's
// cost a request.
#include "Fluxo.h"
#include "Razoes.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--razoes") == 0) return tarifex::bench::executarRazoes(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--fluxo") == 0) return tarifex::bench::executarFluxo(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
