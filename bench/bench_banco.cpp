// The database patterns every operation of the workbench is made of: switching the connection to
// another store's database (TrocarBanco) and one committed one-row write (ExecutarComando), on
// embedded files and over the local server (TARIFEX_SERVIDOR_TESTE=localhost with
// scripts/servidor-firebird.sh start).
#include "common/BancoTeste.h"
#include "db/Conexao.h"

#include <benchmark/benchmark.h>

using namespace tarifex;

namespace {

struct Bancos {
    QString um, outro;
    QString senha;
};

bool prepararBancos(benchmark::State& estado, bool servidor, Bancos& b) {
    if (servidor && !teste::servidorDisponivel()) {
        estado.SkipWithError(
            "no local Firebird server (TARIFEX_SERVIDOR_TESTE=localhost, servidor-firebird.sh start)");
        return false;
    }
    b.um = servidor ? teste::novaLojaNoServidor() : teste::novaLoja();
    b.outro = servidor ? teste::novaLojaNoServidor(QStringLiteral("outra"))
                       : teste::novaLoja(QStringLiteral("outra"));
    b.senha = servidor ? teste::senhaServidor() : QString();
    const QStringList produto = {QStringLiteral(
        "insert into Produtos (Codigo, Codigo_Referencia, Nome, Alvora1) values (1000001, 1000001, "
        "'BICICLETA ARO 29', 10)")};
    teste::executar(b.um, produto);
    teste::executar(b.outro, produto);
    return true;
}

void TrocarBanco(benchmark::State& estado, bool servidor) {
    Bancos b;
    if (!prepararBancos(estado, servidor, b)) return;
    Conexao AIBQOR;
    AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), b.senha);
    AIBQOR.TrocarBanco(b.um);
    bool noOutro = false;
    for (auto _ : estado) {
        noOutro = !noOutro;
        AIBQOR.TrocarBanco(noOutro ? b.outro : b.um);
    }
    AIBQOR.desconectar();
}

void ExecutarComando(benchmark::State& estado, bool servidor) {
    Bancos b;
    if (!prepararBancos(estado, servidor, b)) return;
    Conexao AIBQOR;
    AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), b.senha);
    AIBQOR.TrocarBanco(b.um);
    Consulta Qry_Geral(AIBQOR, QStringLiteral("Qry_Geral"));
    const QString sql = QStringLiteral("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo");
    double preco = 10.0;
    for (auto _ : estado) {
        preco += 0.01;
        Qry_Geral.ExecutarComando(sql,
                                  {{QStringLiteral("Alvora1"), preco}, {QStringLiteral("Codigo"), 1000001}});
    }
    AIBQOR.desconectar();
}

void LerConsulta(benchmark::State& estado, bool servidor) {
    Bancos b;
    if (!prepararBancos(estado, servidor, b)) return;
    Conexao AIBQOR;
    AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), b.senha);
    AIBQOR.TrocarBanco(b.um);
    Consulta Qry_Geral(AIBQOR, QStringLiteral("Qry_Geral"));
    for (auto _ : estado) {
        Qry_Geral.LerConsulta(
            QStringLiteral("select Codigo, Nome, Alvora1 from Produtos where Codigo = :Codigo"),
            {{QStringLiteral("Codigo"), 1000001}});
        benchmark::DoNotOptimize(Qry_Geral.real(QStringLiteral("Alvora1")));
    }
    AIBQOR.desconectar();
}

} // namespace

BENCHMARK_CAPTURE(TrocarBanco, embutido, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(TrocarBanco, servidor, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ExecutarComando, embutido, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ExecutarComando, servidor, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(LerConsulta, embutido, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(LerConsulta, servidor, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
