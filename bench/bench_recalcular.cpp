// The pricing engine on a filled sheet, without a database: one Recalcular at the ALVORA and TIRSO
// profiles, and DerivarPrecos with a list of 200 standard prices.
#include "FichaPreenchida.h"
#include "common/Interacao.h"
#include "pricing/MotorPrecos.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <benchmark/benchmark.h>

using namespace tarifex;

namespace {

// The sheet is filled once, before the timed loop, so each iteration recalculates the same
// workbench and the filling stays out of the measured time.
void Recalcular(benchmark::State& estado, const char* loja) {
    InteracaoRegistrada d;
    Globais g;
    Workbench w(d, &g);
    bench::preencherFicha(w, g, QString::fromUtf8(loja));
    for (auto _ : estado)
        w.Recalcular();
    // Checked after the loop, so a message recorded while filling or in any iteration marks the
    // run as failed.
    if (!d.registros.empty()) estado.SkipWithError("the profile reported a message");
}

void DerivarPrecos(benchmark::State& estado) {
    InteracaoRegistrada d;
    Globais g;
    Workbench w(d, &g);
    bench::preencherFicha(w, g, QStringLiteral("DUNAVERO"));
    g.LojaAtual.GrupoBike = true;
    MotorPrecos& m = w.precos();
    for (int i = 0; i < 200; ++i)
        m.tbPrecosPadrao.acrescentar(4.90 + i * 5.0); // 4.90 ... 999.90
    for (auto _ : estado) {
        // Set again on each pass, so every derivation starts from 259.90, which is also the list
        // entry for i = 51 (4.90 + 51 * 5.0).
        w.ficha.VlCalculado1.setValor(259.90);
        m.DerivarPrecos();
        // Reading the text is part of the measured time.
        benchmark::DoNotOptimize(w.ficha.VlBalcao6.texto());
    }
}

} // namespace

BENCHMARK_CAPTURE(Recalcular, ALVORA, "ALVORA")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Recalcular, TIRSO, "TIRSO")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(DerivarPrecos)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
