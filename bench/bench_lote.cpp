// The automatic run of a batch list on the demo chain's head store: 1,000 items with the full
// calculation and 1,000 with "Não calcular", embedded and over the local server. Beside each run,
// in the same process, the cost of one committed one-row statement, of one one-row read and of one
// TrocarBanco, so that the time per item can be read against what it runs: "razao" = time per item
// / (committed statements per item x statement cost + switches per item x switch cost), and
// "razao_com_leituras" adds the reads per item x read cost. The memory run reports the process's
// peak resident size after 1,000 and after 10,000 items, beside what the list copies alone cost.
#include "BancadaLote.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <malloc.h>

using namespace tarifex;
using namespace tarifex::bench;
using namespace Qt::StringLiterals;

namespace {

void rodarLote(benchmark::State& estado, bool servidor, bool naoCalcular) {
    if (!teste::acessoDisponivel(estado, servidor)) return;
    Bancada b(servidor);
    const int itens = 1000;
    Bancada::Contagem n;
    b.rodar(50, naoCalcular, n); // warm: attachments, prepared statements, pages
    double segundos = 0;
    for (auto _ : estado) {
        segundos = b.rodar(itens, naoCalcular, n);
        estado.SetIterationTime(segundos);
    }
    const Bancada::Custos custo = b.custos();
    const double porItem = segundos / itens;
    const double escritas = static_cast<double>(n.escritas) / itens;
    const double leituras = static_cast<double>(n.leituras) / itens;
    const double trocas = static_cast<double>(n.trocas) / itens;
    estado.counters["ms_item"] = porItem * 1e3;
    estado.counters["escritas_item"] = escritas;
    estado.counters["leituras_item"] = leituras;
    estado.counters["trocas_item"] = trocas;
    estado.counters["ms_escrita"] = custo.escrita * 1e3;
    estado.counters["ms_leitura"] = custo.leitura * 1e3;
    estado.counters["ms_troca"] = custo.troca * 1e3;
    // Against the committed statements and switches alone, and with the reads counted too.
    estado.counters["razao"] = porItem / (escritas * custo.escrita + trocas * custo.troca);
    estado.counters["razao_com_leituras"] =
        porItem / (escritas * custo.escrita + leituras * custo.leitura + trocas * custo.troca);
}

// The process's peak resident size in KB (VmHWM). The peak can be reset (Linux 4.0 and later), so
// the memory run measures its own peak and not that of the benchmarks before it.
long picoResidenteKb() {
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:")) return linha.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
void zerarPicoResidente() {
    QFile f(u"/proc/self/clear_refs"_s);
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

void memoriaLote(benchmark::State& estado, bool naoCalcular) {
    Bancada b(false);
    Bancada::Contagem n;
    b.rodar(50, naoCalcular, n); // warm, as the timed runs
    for (auto _ : estado) {
        // What the data alone costs: the run holds the batch window's list and its own run table,
        // two copies of the list, whatever it does per item.
        zerarPicoResidente();
        const long antesListas = picoResidenteKb();
        {
            const ListaLote janela = b.lista(10000);
            ListaLote tabela;
            tabela.substituir(janela.itens());
            estado.counters["kb_duas_listas_10000"] = static_cast<double>(picoResidenteKb() - antesListas);
        }
        malloc_trim(0);
        zerarPicoResidente();
        const long inicio = picoResidenteKb();
        b.rodar(1000, naoCalcular, n);
        const long mil = picoResidenteKb();
        b.rodar(10000, naoCalcular, n);
        const long dezMil = picoResidenteKb();
        estado.counters["kb_inicio"] = static_cast<double>(inicio);
        estado.counters["pico_kb_1000"] = static_cast<double>(mil);
        estado.counters["pico_kb_10000"] = static_cast<double>(dezMil);
        estado.counters["kb_a_mais_10000"] = static_cast<double>(dezMil - mil);
        // A second run of the same size, measured from scratch: what a run leaves behind would
        // show here. The one-item run lets go of the report of the last 10,000 items first.
        b.rodar(1, naoCalcular, n);
        malloc_trim(0);
        zerarPicoResidente();
        b.rodar(10000, naoCalcular, n);
        estado.counters["pico_kb_10000_de_novo"] = static_cast<double>(picoResidenteKb());
        estado.counters["produtos_da_loja"] = static_cast<double>(b.produtos.size());
    }
}

void BM_Lote_Calculo_Embutido(benchmark::State& e) {
    rodarLote(e, false, false);
}
void BM_Lote_NaoCalcular_Embutido(benchmark::State& e) {
    rodarLote(e, false, true);
}
void BM_Lote_Calculo_Servidor(benchmark::State& e) {
    rodarLote(e, true, false);
}
void BM_Lote_NaoCalcular_Servidor(benchmark::State& e) {
    rodarLote(e, true, true);
}
void BM_Lote_Memoria_Calculo(benchmark::State& e) {
    memoriaLote(e, false);
}
void BM_Lote_Memoria_NaoCalcular(benchmark::State& e) {
    memoriaLote(e, true);
}

} // namespace

BENCHMARK(BM_Lote_Calculo_Embutido)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Lote_NaoCalcular_Embutido)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Lote_Calculo_Servidor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Lote_NaoCalcular_Servidor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Lote_Memoria_NaoCalcular)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Lote_Memoria_Calculo)->Unit(benchmark::kMillisecond)->Iterations(1);
