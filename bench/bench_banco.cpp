// The database patterns every operation of the workbench is made of: switching the connection to
// another store's database (TrocarBanco) and one committed one-row write (ExecutarComando), on
// embedded files and over the local server (TARIFEX_SERVIDOR_TESTE=localhost with
// scripts/servidor-firebird.sh start).
#include "AcessoBanco.h"
#include "db/Conexao.h"

#include <benchmark/benchmark.h>

using namespace tarifex;

namespace {

// Two store databases with the same product, and the connection on the first one.
struct Bancos {
    QString um, outro;
    Conexao AIBQOR;

    bool preparar(benchmark::State& estado, bool servidor) {
        if (!teste::acessoDisponivel(estado, servidor)) return false;
        um = teste::novaLojaDoAcesso(servidor);
        outro = teste::novaLojaDoAcesso(servidor, QStringLiteral("outra"));
        const QStringList produto = {QStringLiteral(
            "insert into Produtos (Codigo, Codigo_Referencia, Nome, Alvora1) values (1000001, 1000001, "
            "'BICICLETA ARO 29', 10)")};
        teste::executar(um, produto);
        teste::executar(outro, produto);
        AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), teste::senhaDoAcesso(servidor));
        AIBQOR.TrocarBanco(um);
        return true;
    }
};

void TrocarBanco(benchmark::State& estado, bool servidor) {
    Bancos b;
    if (!b.preparar(estado, servidor)) return;
    bool noOutro = false;
    for (auto _ : estado) {
        noOutro = !noOutro;
        b.AIBQOR.TrocarBanco(noOutro ? b.outro : b.um);
    }
    b.AIBQOR.desconectar();
}

void ExecutarComando(benchmark::State& estado, bool servidor) {
    Bancos b;
    if (!b.preparar(estado, servidor)) return;
    Consulta Qry_Geral(b.AIBQOR, QStringLiteral("Qry_Geral"));
    const QString sql = QStringLiteral("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo");
    double preco = 10.0;
    for (auto _ : estado) {
        preco += 0.01;
        Qry_Geral.ExecutarComando(sql,
                                  {{QStringLiteral("Alvora1"), preco}, {QStringLiteral("Codigo"), 1000001}});
    }
    b.AIBQOR.desconectar();
}

void LerConsulta(benchmark::State& estado, bool servidor) {
    Bancos b;
    if (!b.preparar(estado, servidor)) return;
    Consulta Qry_Geral(b.AIBQOR, QStringLiteral("Qry_Geral"));
    for (auto _ : estado) {
        Qry_Geral.LerConsulta(
            QStringLiteral("select Codigo, Nome, Alvora1 from Produtos where Codigo = :Codigo"),
            {{QStringLiteral("Codigo"), 1000001}});
        benchmark::DoNotOptimize(Qry_Geral.real(QStringLiteral("Alvora1")));
    }
    b.AIBQOR.desconectar();
}

// Every pattern: milliseconds, five repetitions, only their aggregates.
void medicao(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(TrocarBanco, embutido, false)->Apply(medicao);
BENCHMARK_CAPTURE(TrocarBanco, servidor, true)->Apply(medicao);
BENCHMARK_CAPTURE(ExecutarComando, embutido, false)->Apply(medicao);
BENCHMARK_CAPTURE(ExecutarComando, servidor, true)->Apply(medicao);
BENCHMARK_CAPTURE(LerConsulta, embutido, false)->Apply(medicao);
BENCHMARK_CAPTURE(LerConsulta, servidor, true)->Apply(medicao);
