// The command line as a user runs it: one `tarifex calcular` process on the demo chain (start,
// connection, activation, store choice, product load, inputs, JSON; wall time of the whole
// process), with and without the save, and one `tarifex demo` that builds the whole chain.
#include "cli/ProgramaTarifex.h"

#include <benchmark/benchmark.h>

using namespace tarifex::teste;

namespace {

const QStringList entradas{"eNF=30", "ePedido=30", "eIPI_Entrada=10", "eFrete=3", "VlCalculado1=59,90"};

void executar(benchmark::State& estado, const QStringList& argumentos, const QString& pasta) {
    for (auto _ : estado) {
        Execucao r = executarTarifex(argumentos, ambiente(pasta));
        if (r.status != 0) {
            estado.SkipWithError(r.erros.constData());
            return;
        }
    }
}

void TarifexCalcular(benchmark::State& estado) {
    executar(estado, QStringList{"calcular", "--loja", "ALVORA", "--codigo", "1000001"} + entradas,
             pastaDemo());
}

void TarifexCalcularGravar(benchmark::State& estado) {
    static const QString copia = copiaDemo();
    executar(estado,
             QStringList{"calcular", "--loja", "ALVORA", "--codigo", "1000001", "--gravar"} + entradas,
             copia);
}

void TarifexDemo(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        const QString pasta = novaPasta() + "/demo";
        estado.ResumeTiming();
        Execucao r = executarTarifex({"demo", "--pasta", pasta}, QProcessEnvironment::systemEnvironment());
        if (r.status != 0) {
            estado.SkipWithError(r.erros.constData());
            return;
        }
    }
}

} // namespace

BENCHMARK(TarifexCalcular)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);
BENCHMARK(TarifexCalcularGravar)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);
BENCHMARK(TarifexDemo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
