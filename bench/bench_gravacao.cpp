// The save of a NORMAL product with its five linked promotional codes: six product rows, six
// calculation records, the 70000 promotional row and the removal of withdrawn rows. Embedded,
// and over the local Firebird server when TARIFEX_SERVIDOR_TESTE names it. The counter
// "comandos" is the number of statements one save runs.
#include "common/BancoTeste.h"
#include "common/Interacao.h"
#include "saving/Gravacao.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>

using namespace tarifex;

namespace {

QStringList familia() {
    QStringList s;
    for (const char* codigo : {"1000001", "5000001", "6000001", "7000001", "8000001", "9000001"})
        s << QStringLiteral("insert into Produtos (Codigo, Codigo_Referencia, Nome, Classe, Alvora1, Cat) "
                            "values (%1, 1000001, 'CAPACETE AZUL', 'ACESSORIO', 1, 100)")
                 .arg(QString::fromLatin1(codigo));
    return s;
}

// The sheet of a loaded NORMAL product, snapping off.
void prepararNormal(Workbench& w) {
    w.ctl("chCalculado").setMarcado(true);
    w.ctl("chPrecoPadrao").setMarcado(false);
    w.ctl("btGravar").setHabilitado(true);
    w.ctl("eCodigo").setTexto("1000001");
    w.ctl("lblCodigo").setTexto("1000001 ");
    w.ctl("eAutomatico").setIndice(0);
    w.ctl("eDolar").setVisivel(false);
    w.ctl("eDataEntrada").setData(QDate(2024, 3, 15));
    TProdutoAtual& p = w.produto;
    p.Codigo_Referencia = 1000001;
    p.Nome = "CAPACETE AZUL";
    p.Classe = "ACESSORIO";
    p.Cat = 100;
    p.cod50 = "5000001";
    p.cod60 = "6000001";
    p.cod70 = "7000001";
    p.cod80 = "8000001";
    p.cod90 = "9000001";
    Ficha& f = w.ficha;
    f.eCAT.setValor(100);
    f.eValorFabrica.setValor(60);
    f.VlCalculado1.setValor(100);
    f.VlCalculado2.setValor(103.09);
    f.VlCalculado3.setValor(108.52);
    f.VlCalculado4.setValor(108.52);
    f.VlBalcao5.setValor(111.78);
    f.VlBalcao6.setValor(117.20);
    f.eCusto.setValor(80);
    f.eLucro.setValor(20);
    f.eQuantMaxima.setValor(3);
    w.g.PERMISSAO_CALCULO_50000 = true;
}

struct BancadaGravacao {
    InteracaoRegistrada dialogos;
    Globais globais;
    std::unique_ptr<Workbench> w;

    BancadaGravacao(const QString& banco, const QString& senha) {
        qputenv("TARIFEX_HOST_DIR", QDir::tempPath().toLocal8Bit());
        teste::executar(banco, familia());
        w = std::make_unique<Workbench>(dialogos, &globais);
        w->UsuarioSessao = "BENCH";
        w->AIBQOR.definirBanco(banco);
        w->AIBQOR.definirCredenciais("SYSDBA", senha);
        w->AIBQOR.conectar();
        globais.BancoAtual = banco;
        w->ctl("eLojas").setIndice(0);
        globais.LojaAtual.Loja = w->ctl("eLojas").texto();
        w->focar("eCodigo");
        prepararNormal(*w);
    }
    ~BancadaGravacao() { w->AIBQOR.desconectar(); }
};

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
