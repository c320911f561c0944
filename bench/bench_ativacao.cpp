// One activation of the workbench as the focus comes back to it: dbconfig.ini from the host
// folder, the standard prices and the four permission reads in the support database, the action
// buttons and "Preço Mínimo". Embedded files, and the local server when
// TARIFEX_SERVIDOR_TESTE=localhost. `ini_recente`: a dbconfig.ini written within the last two
// seconds, which every activation parses again (otherwise the file is as a host's, written long
// before).
#include "PastaHost.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

using namespace tarifex;

namespace {

void Ativacao(benchmark::State& estado, bool servidor, bool iniRecente) {
    if (!teste::acessoDisponivel(estado, servidor)) return;
    const QString loja = teste::novaLojaDoAcesso(servidor, QStringLiteral("ativacao"));
    const QString suporte = servidor ? teste::novoSuporteNoServidor() : teste::novoSuporte();
    teste::executar(suporte,
                    {"insert into Propriedade (ID, NOME, VALOR) values (1, 'PERMISSAO_CALCULO', 'DEMO')",
                     "insert into VALORES_PADRAO (VALOR) values (9.9)",
                     "insert into VALORES_PADRAO (VALOR) values (19.9)"});
    const QString caminhoIni = bench::escreverPastaHost(QStringLiteral("host-bench-ativacao"), suporte, loja);
    if (!iniRecente) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const QByteArray antes = qgetenv("TARIFEX_HOST_DIR");
    qputenv("TARIFEX_HOST_DIR", QFileInfo(caminhoIni).path().toLocal8Bit());
    {
        bench::WorkbenchAtivado a(loja, servidor);
        Workbench& w = a.w;
        for (auto _ : estado) {
            if (iniRecente) {
                estado.PauseTiming();
                // Kept recent: its times are set to now.
                ::utimensat(AT_FDCWD, QFile::encodeName(caminhoIni).constData(), nullptr, 0);
                estado.ResumeTiming();
            }
            w.ProcessarAtivacao();
        }
        if (!a.globais.PERMISSAO_CALCULO || w.AIBQOR.banco() != loja)
            estado.SkipWithError("the activation did not read the permissions or left the store");
    }
    qputenv("TARIFEX_HOST_DIR", antes);
}

void medicao(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(Ativacao, embutido, false, false)->Apply(medicao);
BENCHMARK_CAPTURE(Ativacao, embutido_ini_recente, false, true)->Apply(medicao);
BENCHMARK_CAPTURE(Ativacao, servidor, true, false)->Apply(medicao);
