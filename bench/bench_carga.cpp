// The product load as a buyer runs it (Enter in eCodigo until the focus is on eData: last
// calculator, ALVORA panel, product query, last calculation, footer of the store, family panel)
// and the ten-store overview ("Rodapé Geral"), on a store database of chain size: 300 families,
// a third of them with promotional codes, a year of sales, arrivals and calculation records.
// Embedded files, and the local server when TARIFEX_SERVIDOR_TESTE=localhost
// (scripts/servidor-firebird.sh start).
#include "Cadeia.h"
#include "product/Paineis.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace tarifex;
using namespace tarifex::bench;

namespace {

void CargaInterativa(benchmark::State& estado, bool servidor) {
    Cadeia c;
    if (!c.preparar(estado, servidor)) return;
    int i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        c.digitar(1000001 + (i++ * 37) % familias);
        estado.ResumeTiming();
        c.enter();
    }
    if (c.w->focado() != QStringLiteral("eData") || c.w->ctl("lblProduto").texto().isEmpty())
        estado.SkipWithError("the product was not loaded");
    estado.counters["comandos/carga"] =
        benchmark::Counter(static_cast<double>(c.w->AIBQOR.comandos()), benchmark::Counter::kAvgIterations);
}

void RodapeGeral(benchmark::State& estado, bool servidor) {
    Cadeia c;
    if (!c.preparar(estado, servidor)) return;
    c.digitar(1000001);
    c.enter();
    for (auto _ : estado)
        c.w->clicar(QStringLiteral("Button7"));
    if (c.w->ctl("rTirso_Label28").texto() == QStringLiteral("0"))
        estado.SkipWithError("the overview is empty");
}

// Each subject: milliseconds of wall time, five repetitions, only their aggregates.
void medicao(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(CargaInterativa, embutido, false)->Apply(medicao);
BENCHMARK_CAPTURE(CargaInterativa, servidor, true)->Apply(medicao);
BENCHMARK_CAPTURE(RodapeGeral, embutido, false)->Apply(medicao);
BENCHMARK_CAPTURE(RodapeGeral, servidor, true)->Apply(medicao);
