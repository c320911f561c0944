// The save of a NORMAL product with its five linked promotional codes: six product rows, six
// calculation records, the 70000 promotional row and the removal of withdrawn rows. Embedded,
// and over the local Firebird server when TARIFEX_SERVIDOR_TESTE names it. The counter
// "comandos" is the number of statements one save runs.
#include "BancadaGravacao.h"
#include "saving/Gravacao.h"

#include <benchmark/benchmark.h>

using namespace tarifex;
using namespace tarifex::bench;

namespace {

void medirGravacao(benchmark::State& estado, BancadaGravacao& b) {
    Gravacao& g = b.w->gravacao();
    g.GravarCalculo(); // warm: prepared metadata, first pages
    const long long antes = b.w->AIBQOR.comandos();
    long long gravacoes = 0;
    for (auto _ : estado) {
        g.GravarCalculo();
        b.dialogos.registros.clear();
        ++gravacoes;
    }
    estado.counters["comandos"] =
        static_cast<double>(b.w->AIBQOR.comandos() - antes) / static_cast<double>(gravacoes);
}

void BM_GravarCalculo_Embutido(benchmark::State& estado) {
    BancadaGravacao b(teste::novaLoja(QStringLiteral("bench-gravacao")), QString());
    medirGravacao(estado, b);
}

void BM_GravarCalculo_Servidor(benchmark::State& estado) {
    if (!teste::servidorDisponivel()) {
        estado.SkipWithError("TARIFEX_SERVIDOR_TESTE=localhost and a server on port 3050 are needed");
        return;
    }
    BancadaGravacao b(teste::novaLojaNoServidor(QStringLiteral("bench-gravacao")), teste::senhaServidor());
    medirGravacao(estado, b);
}

} // namespace

BENCHMARK(BM_GravarCalculo_Embutido)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GravarCalculo_Servidor)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
