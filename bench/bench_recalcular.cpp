// The pricing engine on a filled sheet, without a database: one Recalcular at the ALVORA and TIRSO
// profiles, and DerivarPrecos with a list of 200 standard prices.
#include "common/Interacao.h"
#include "pricing/MotorPrecos.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <benchmark/benchmark.h>

using namespace tarifex;

namespace {

void preencher(Workbench& w, Globais& g, const QString& loja) {
    Controle& lojas = w.ctl("eLojas");
    lojas.setIndice(lojas.itens().indexOf(loja));
    g.LojaAtual.Loja = loja;
    g.LojaAtual.Filo = "M";
    g.LojaAtual.Origem = 1;
    w.ctl("eCodigo").setTexto("1000001");
    w.ctl("lblProduto").setTexto("SELIM CONFORT ACME");
    w.produto.Ipi_Saida = 10;
    Ficha& f = w.ficha;
    f.eNF.setValor(123.45);
    f.ePedido.setValor(120.10);
    f.eIPI_Entrada.setValor(10);
    f.ePIS_Entrada.setValor(1.65);
    f.eCofins_Entrada.setValor(7.6);
    f.eFrete.setValor(3);
    f.eICMS_Entrada.setValor(12);
    f.VlCalculado1.setValor(259.90);
    f.VlBalcao5.setValor(279.90);
    f.VlBalcao6.setValor(289.90);
}

void Recalcular(benchmark::State& estado, const char* loja) {
    InteracaoRegistrada d;
    Globais g;
    Workbench w(d, &g);
    preencher(w, g, QString::fromUtf8(loja));
    for (auto _ : estado)
        w.Recalcular();
    if (!d.registros.empty()) estado.SkipWithError("the profile reported a message");
}

void DerivarPrecos(benchmark::State& estado) {
    InteracaoRegistrada d;
    Globais g;
    Workbench w(d, &g);
    preencher(w, g, QStringLiteral("DUNAVERO"));
    g.LojaAtual.GrupoBike = true;
    MotorPrecos& m = w.precos();
    for (int i = 0; i < 200; ++i)
        m.tbPrecosPadrao.acrescentar(4.90 + i * 5.0); // 4.90 ... 999.90
    for (auto _ : estado) {
        w.ficha.VlCalculado1.setValor(259.90);
        m.DerivarPrecos();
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
