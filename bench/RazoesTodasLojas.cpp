// Ratio lines of "Todas as lojas" and of the family's history chart, printed with the ratio
// table of `tarifex-bench --razoes`:
//   RAZAO todas_lojas <median ms> <warm replay median ms> <ratio>
//   RAZAO grafico <median ms> <warm replay median ms> <ratio>          (the footer's one store)
//   RAZAO grafico_13_lojas <median ms> <warm replay median ms> <ratio> ("TOTAL GERAL")
// The chart's lines time the read of its series (24 months of the demo family 1000001); the window
// opened from the footer's button, drawn and painted, is RazoesGraficoJanela.cpp's line.
// The comparison runs on the demo chain (13 store databases, embedded) from a workbench with the
// product loaded and a purchase typed; both sides are warm: the hidden workbench and its
// attachments are made by an untimed first comparison, a pass with the recorder takes the
// statements, the recordings are replayed once untimed, then comparison and replay alternate over
// 11 timed rounds.
#include "BancadaDemo.h"
#include "Razoes.h"
#include "RazoesGraficoJanela.h"
#include "Reproducao.h"
#include "cli/ProgramaTarifex.h"
#include "product/HistoricoFamilia.h"
#include "workbench/TodasLojas.h"
#include "workbench/Workbench.h"

#include <cstdio>

namespace tarifex::bench {

namespace {

void linhaRazao(const char* operacao, double medida, double reproducao, size_t comandos) {
    std::printf("# %s: %zu statements a run, embedded demo chain\n", operacao, comandos);
    std::printf("RAZAO %s %.3f %.3f %.2f\n", operacao, medida, reproducao,
                reproducao > 0 ? medida / reproducao : 0);
    std::fflush(stdout);
}

void todasLojas() {
    BancadaDemo b;
    TodasLojas modelo(b.w);
    const CompraDaFicha compra = compraDaFicha(b.w);
    modelo.comparar(compra); // the hidden workbench, its attachments and statements
    const int vezes = 11;
    std::vector<Comandos> gravados;
    for (int i = 0; i < vezes; ++i) {
        Gravador g;
        modelo.comparar(compra);
        gravados.push_back(std::move(g.comandos));
    }
    size_t precificadas = 0;
    for (const PrecoLoja& p : modelo.comparar(compra))
        precificadas += p.precificado();
    if (precificadas != 13) std::printf("# todas_lojas: only %zu of 13 stores priced\n", precificadas);
    Reprodutor r{QString()};
    for (const Comandos& c : gravados)
        r.reproduzir(c);
    // The comparison and its replay alternate, one of each a round, so that a change of the
    // shared machine's load between rounds falls on both sides alike.
    std::vector<double> medidas, reproducoes;
    for (int i = 0; i < vezes; ++i) {
        medidas.push_back(medianaDe(1, [&](int) { modelo.comparar(compra); }));
        reproducoes.push_back(medianaDe(1, [&](int) { r.reproduzir(gravados[i]); }));
    }
    r.fechar();
    linhaRazao("todas_lojas", mediana(medidas), mediana(reproducoes), gravados.front().size());
}

template <typename F> void medirLeitura(const char* nome, F operacao) {
    operacao(); // attachments and statements
    const int vezes = 21;
    std::vector<Comandos> gravados;
    for (int i = 0; i < vezes; ++i) {
        Gravador g;
        operacao();
        gravados.push_back(std::move(g.comandos));
    }
    const double medida = medianaDe(vezes, [&](int) { operacao(); });
    Reprodutor r{QString()};
    for (const Comandos& c : gravados)
        r.reproduzir(c);
    const double reproducao = medianaDe(vezes, [&](int i) { r.reproduzir(gravados[i]); });
    r.fechar();
    linhaRazao(nome, medida, reproducao, gravados.front().size());
}

void grafico() {
    BancadaDemo b;
    long long unidades = 0;
    medirLeitura("grafico", [&] {
        for (const SerieLoja& s : HistoricoDoWorkbench(b.w, lojasDoRodape(b.w)).lojas)
            for (long long u : s.unidades)
                unidades += u;
    });
    medirLeitura("grafico_13_lojas", [&] {
        for (const SerieLoja& s : HistoricoDoWorkbench(b.w, listaLojas()).lojas)
            for (long long u : s.unidades)
                unidades += u;
    });
    if (unidades == 0) std::printf("# grafico: the demo family sold nothing\n");
}

} // namespace

void razoesGrafico() {
    grafico();
    razoesGraficoJanela();
}

void razoesTodasLojas() {
    todasLojas();
    razoesGrafico();
}

} // namespace tarifex::bench
