// `tarifex-bench --razoes [--servidor] [--sem-historico | --historico | --lote]`: each operation's
// median time beside the median of the same statements replayed on warm attachments kept open, in
// one run on the same databases, as plain lines a script can read:
//   BASE <pattern> <median ms>
//   RAZAO <operation> <median ms> <limit median ms> <ratio>
//   TEMPO <operation> <median ms>                  (no statements to measure it against)
//   HISTORICO reproducao <its statements replayed warm at 16 x, ms> <at 1 x, ms> <ratio>
//   HISTORICO carga <load at 16 x the sales history, ms> <load at 1 x, ms> <ratio>
// The chain is fourteen files (CadeiaReal.h): the load, the ten-store overview, the activation and
// a thousand pricings run on it. Each operation and its replay alternate over 7 rounds. The save's
// replay is its committed statements alone. With --servidor every line goes over the local server,
// `tarifex calcular` included. Lines starting with '#' say what was measured. The loads at 1 x and
// 16 x the sales history alternate, one product at a time; `--historico` runs that part alone,
// `--lote` the batch lines alone (RazoesLote.cpp), `--grafico` the chart's (RazoesTodasLojas.cpp,
// RazoesGraficoJanela.cpp); the import's line is RazoesImportacao.cpp's.
#include "Razoes.h"

#include "AcessoBanco.h"
#include "BancadaGravacao.h"
#include "BancadaLote.h"
#include "Cadeia.h"
#include "CadeiaReal.h"
#include "FichaPreenchida.h"
#include "GeradorCadeia.h"
#include "PastaHost.h"
#include "RazoesImportacao.h"
#include "RazoesLote.h"
#include "Reproducao.h"
#include "Saida.h"
#include "cli/Calcular.h"
#include "cli/ProgramaTarifex.h"
#include "saving/Gravacao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tarifex::bench {

namespace {

// ---- baselines: one switch, one committed one-row update, one one-row read by key --------------

void bases(bool servidor) {
    const QString um = teste::novaLojaDoAcesso(servidor, QStringLiteral("base"));
    const QString outro = teste::novaLojaDoAcesso(servidor, QStringLiteral("base-outra"));
    const QStringList produto{
        QStringLiteral("insert into Produtos (Codigo, Codigo_Referencia, Nome, Alvora1) "
                       "values (1000001, 1000001, 'BICICLETA ARO 29', 10)")};
    teste::executar(um, produto);
    teste::executar(outro, produto);
    Conexao AIBQOR;
    AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), teste::senhaDoAcesso(servidor));
    AIBQOR.TrocarBanco(um);
    Consulta q(AIBQOR, QStringLiteral("Qry_Geral"));
    AIBQOR.TrocarBanco(outro);
    AIBQOR.TrocarBanco(um);
    linha("BASE troca " + ms(medianaDe(41, [&](int i) { AIBQOR.TrocarBanco(i % 2 ? um : outro); })));
    AIBQOR.TrocarBanco(um);
    double preco = 10;
    linha("BASE atualizacao " + ms(medianaDe(101, [&](int) {
              q.ExecutarComando(
                  QStringLiteral("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo"),
                  {{QStringLiteral("Alvora1"), preco += 0.01}, {QStringLiteral("Codigo"), 1000001}});
          })));
    linha("BASE leitura " + ms(medianaDe(101, [&](int) {
              q.LerConsulta(
                  QStringLiteral("select Codigo, Nome, Alvora1 from Produtos where Codigo = :Codigo"),
                  {{QStringLiteral("Codigo"), 1000001}});
          })));
    AIBQOR.fecharAnexos();
}

// ---- operations on the chain ---------------------------------------------------------------------

constexpr int kRodadas = 7;

// Both sides are timed warm and alike: a first pass of the runs records their statements (and
// brings their pages into the cache) and the recordings are replayed once untimed; then, for each
// of kRodadas rounds, the runs without the recorder and their replays, one after the other. The
// medians over the rounds of each round's median are returned. `soEscritas`: the replay is the
// committed writes alone; `primeiro` receives the first run's statements.
template <typename F>
std::pair<double, double> medirComReproducao(int vezes, const QString& senha, F operacao,
                                             bool soEscritas = false, Comandos* primeiro = nullptr) {
    std::vector<Comandos> gravados;
    for (int i = 0; i < vezes; ++i) {
        Gravador g;
        operacao(i);
        gravados.push_back(std::move(g.comandos));
    }
    if (primeiro) *primeiro = gravados.front();
    Reprodutor r(senha);
    for (const Comandos& c : gravados)
        r.reproduzir(c, soEscritas); // warm: attachments, metadata, pages
    std::vector<double> medidas, reproducoes;
    for (int k = 0; k < kRodadas; ++k) {
        medidas.push_back(medianaDe(vezes, [&](int i) { operacao(i); }));
        reproducoes.push_back(medianaDe(vezes, [&](int i) { r.reproduzir(gravados[i], soEscritas); }));
    }
    r.fechar();
    return {mediana(medidas), mediana(reproducoes)};
}

void carga(CadeiaReal& c, const QString& senha) {
    c.digitar(1000001);
    c.enter(); // warm
    const auto [medida, reproducao] = medirComReproducao(21, senha, [&](int i) {
        c.digitar(1000001 + (i * 7919 + 11) % familiasCadeia);
        c.enter();
    });
    if (c.w->focado() != QStringLiteral("eData"))
        linha(QStringLiteral("# carga: the product was not loaded"));
    razao("carga", medida, reproducao);
}

void resumo(CadeiaReal& c, const QString& senha) {
    c.digitar(1000001);
    c.enter();
    c.w->clicar(QStringLiteral("Button7")); // warm
    const auto [medida, reproducao] =
        medirComReproducao(3, senha, [&](int) { c.w->clicar(QStringLiteral("Button7")); });
    razao("resumo", medida, reproducao);
}

// A buyer's pricing of one product: load, purchase values, cash price.
void precificar(CadeiaReal& c, long long codigo) {
    c.digitar(codigo);
    c.enter();
    Workbench& w = *c.w;
    const std::pair<const char*, const char*> entradas[] = {
        {"eNF", "30"}, {"ePedido", "30"}, {"eIPI_Entrada", "10"}, {"eFrete", "3"}, {"VlCalculado1", "59,90"}};
    for (const auto& [campo, valor] : entradas) {
        w.focar(QString::fromLatin1(campo));
        w.ctl(QString::fromLatin1(campo)).setTexto(QString::fromLatin1(valor));
    }
    w.focar(QStringLiteral("eCodigo"));
}

void milProdutos(CadeiaReal& c, const QString& senha) {
    // As in medirComReproducao, with one run of the thousand a round.
    auto mil = [&] {
        for (int i = 0; i < 1000; ++i)
            precificar(c, 1000001 + (i * 7919) % familiasCadeia);
    };
    Comandos gravados;
    {
        Gravador g;
        mil();
        gravados = std::move(g.comandos);
    }
    Reprodutor r(senha);
    r.reproduzir(gravados);
    std::vector<double> medidas, reproducoes;
    for (int k = 0; k < kRodadas; ++k) {
        medidas.push_back(medianaDe(1, [&](int) { mil(); }));
        reproducoes.push_back(medianaDe(1, [&](int) { r.reproduzir(gravados); }));
    }
    r.fechar();
    linha(QStringLiteral("# mil_produtos: %1 statements").arg(gravados.size()));
    razao("mil_produtos", mediana(medidas), mediana(reproducoes));
}

// ---- activation: store registry, standard prices and permissions from a host folder ------------

void ativacao(const CadeiaReal& c, bool servidor) {
    const QString pasta =
        QFileInfo(escreverPastaHost(QStringLiteral("host-razoes"), c.suporte, c.lojas)).path();
    // A host's dbconfig.ini was written long before the workbench opens; one written within the
    // last two seconds is parsed again at every activation (a later write in the same tick of the
    // file system's clock would not show).
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const QByteArray antes = qgetenv("TARIFEX_HOST_DIR");
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    {
        WorkbenchAtivado a(c.banco, servidor); // warm
        const auto [medida, reproducao] =
            medirComReproducao(31, teste::senhaDoAcesso(servidor), [&](int) { a.w.ProcessarAtivacao(); });
        razao("ativacao", medida, reproducao);
    }
    qputenv("TARIFEX_HOST_DIR", antes);
}

// ---- the save with five copies ----------------------------------------------------------------

void gravacao(bool servidor) {
    const QString senha = teste::senhaDoAcesso(servidor);
    BancadaGravacao b(teste::novaLojaDoAcesso(servidor, QStringLiteral("razoes-gravacao")), senha);
    Gravacao& g = b.w->gravacao();
    g.GravarCalculo(); // warm
    b.dialogos.registros.clear();
    Comandos primeiro;
    const auto [medida, reproducao] = medirComReproducao(
        5, senha, [&](int) { g.GravarCalculo(); }, true, &primeiro);
    if (!b.dialogos.registros.empty())
        linha("# gravacao: the save showed " + b.dialogos.registros.front().texto);
    long long escritas = 0;
    for (const Comando& c : primeiro)
        escritas += c.leitura ? 0 : 1;
    linha(QStringLiteral("# gravacao: %1 statements, %2 of them committed writes (the replay)")
              .arg(primeiro.size())
              .arg(escritas));
    razao("gravacao", medida, reproducao);
}

// ---- one `tarifex calcular` process ------------------------------------------------------------

const QStringList argumentosCalcular{
    "calcular", "--loja",     "ALVORA",          "--codigo", "1000001",
    "eNF=30",   "ePedido=30", "eIPI_Entrada=10", "eFrete=3", "VlCalculado1=59,90"};

// The command on a copy of the demo chain: embedded, or every database over the local server.
void calcular(bool servidor) {
    const QString senha = teste::senhaDoAcesso(servidor);
    const QString demo = servidor ? cadeia(true, QStringLiteral("bench-calcular")) : teste::pastaDemo();
    // The user is also the database login: over the server SYSDBA, given the demo user's
    // permissions in the copy's support database.
    const QString usuario = servidor ? QStringLiteral("SYSDBA") : QStringLiteral("DEMO");
    if (servidor)
        teste::executar(
            ArquivoIni(demo + QStringLiteral("/dbconfig.ini"))
                .ler(QStringLiteral("DB"), QStringLiteral("SUPORTE")),
            {QStringLiteral(
                 "update Propriedade set VALOR = VALOR || ';SYSDBA' where NOME in ('PERMISSAO_CALCULO', "
                 "'PERMISSAO_CALCULO_50000', 'PERMISSAO_CALCULO_NEGATIVO')"),
             QStringLiteral(
                 "update Propriedade set VALOR = replace(VALOR, 'DEMO;ANA\"', 'DEMO;ANA;SYSDBA\"') "
                 "where NOME = 'PERMISSAO_CALCULO_PROMOCOES'")});
    QProcessEnvironment ambiente = teste::ambiente(demo, usuario);
    if (servidor) ambiente.insert(QStringLiteral("TARIFEX_SENHA"), senha);
    auto processo = [&] {
        const teste::Execucao e = teste::executarTarifex(argumentosCalcular, ambiente);
        if (e.status != 0) throw Erro(QStringLiteral("calcular: ") + QString::fromUtf8(e.erros).left(300));
    };
    // The same command in this process, its statements recorded (its JSON goes nowhere).
    const QByteArray antes = qgetenv("TARIFEX_HOST_DIR");
    const QByteArray senhaAntes = qgetenv("TARIFEX_SENHA");
    qputenv("TARIFEX_HOST_DIR", demo.toLocal8Bit());
    qputenv("TARIFEX_USUARIO", usuario.toLocal8Bit());
    if (servidor) qputenv("TARIFEX_SENHA", senha.toLocal8Bit());
    Comandos gravados;
    {
        std::fflush(stdout);
        const int saida = dup(1);
        const int nada = open("/dev/null", O_WRONLY);
        dup2(nada, 1);
        {
            Gravador g;
            cli::executarCalcular(argumentosCalcular.mid(1));
            gravados = std::move(g.comandos);
        }
        std::fflush(stdout);
        dup2(saida, 1);
        close(saida);
        close(nada);
    }
    qputenv("TARIFEX_HOST_DIR", antes);
    qputenv("TARIFEX_SENHA", senhaAntes);
    if (gravados.empty()) throw Erro(QStringLiteral("calcular: the command ran no statement"));
    Reprodutor r{senha};
    r.reproduzir(gravados);
    processo(); // warm: the program's files in the page cache
    std::vector<double> medidas, reproducoes;
    for (int k = 0; k < kRodadas; ++k) {
        medidas.push_back(medianaDe(3, [&](int) { processo(); }));
        reproducoes.push_back(medianaDe(3, [&](int) { r.reproduzir(gravados); }));
    }
    r.fechar();
    linha(QStringLiteral("# calcular: %1 statements, demo chain %2")
              .arg(gravados.size())
              .arg(servidor ? QStringLiteral("over the local server") : QStringLiteral("embedded")));
    razao("calcular", mediana(medidas), mediana(reproducoes));
}

// ---- Recalcular without a database --------------------------------------------------------------

void recalcular() {
    InteracaoRegistrada d;
    Globais g;
    Workbench w(d, &g);
    preencherFicha(w, g, QStringLiteral("TIRSO"));
    const double lote = medianaDe(9, [&](int) {
        for (int i = 0; i < 2000; ++i)
            w.Recalcular();
    });
    tempo("recalcular", lote / 2000);
}

// ---- how the load grows with the sales history ---------------------------------------------------

void historico(bool servidor) {
    const QString senha = teste::senhaDoAcesso(servidor);
    auto preparar = [&](Cadeia& c, long long linhas) {
        const auto inicio = Relogio::now();
        // At 16 x, the chain's generated store (generated now if the chain did not run before).
        if (linhas == kLinhasVendaCadeia) {
            c.banco = copiaNoAcesso(servidor, lojaGerada(), QStringLiteral("historico"));
        } else {
            c.banco = teste::novaLojaDoAcesso(servidor, QStringLiteral("historico"));
            gerarCadeia(c.banco, linhas);
        }
        linha(QStringLiteral("# historico: %1 sale lines, 50,000 products laid in %2 s")
                  .arg(linhas)
                  .arg(milissegundos(inicio) / 1000, 0, 'f', 1));
        for (const char* chave :
             {"SUPORTE", "ALVORA", "VELTRANE", "TALUCENA", "MIRANTEL", "ROSVALE", "TIRSO", "DUNAVERO",
              "KQ-ROSVALE", "KQ-LUMIO", "KQT-1", "KQR-1", "FERNAVIO", "BASTEVO"})
            c.globais.RegistroLojas[QString::fromLatin1(chave)] = c.banco;
        c.w = std::make_unique<Workbench>(c.dialogos, &c.globais);
        c.w->AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), senha);
        c.w->AIBQOR.TrocarBanco(c.banco);
        c.globais.BancoAtual = c.banco;
        c.w->ctl(QStringLiteral("eLojas")).setIndice(0);
        c.globais.LojaAtual.Loja = c.w->ctl(QStringLiteral("eLojas")).texto();
        c.w->focar(QStringLiteral("eCodigo"));
        c.digitar(1000001);
        c.enter();
    };
    Cadeia um, dezesseis;
    preparar(um, 125000);
    preparar(dezesseis, kLinhasVendaCadeia);
    // The two loads alternate, product by product, so that both see the machine as it is then. A
    // first pass records their statements; the recordings replayed warm show how much of the
    // growth is the database's own work.
    std::vector<double> tempoUm, tempoDezesseis;
    auto carregar = [](Cadeia& c, long long codigo) {
        const auto inicio = Relogio::now();
        c.digitar(codigo);
        c.enter();
        return milissegundos(inicio);
    };
    constexpr int vezes = 21;
    auto codigoDe = [](int i) { return 1000001 + (i * 7919 + 13) % familiasCadeia; };
    std::vector<Comandos> gravadosUm, gravadosDezesseis;
    for (int i = 0; i < vezes; ++i) {
        Gravador g;
        carregar(um, codigoDe(i));
        gravadosUm.push_back(std::exchange(g.comandos, {}));
        carregar(dezesseis, codigoDe(i));
        gravadosDezesseis.push_back(std::exchange(g.comandos, {}));
    }
    for (int i = 0; i < vezes; ++i) {
        tempoUm.push_back(carregar(um, codigoDe(i)));
        tempoDezesseis.push_back(carregar(dezesseis, codigoDe(i)));
    }
    um.w->AIBQOR.fecharAnexos();
    dezesseis.w->AIBQOR.fecharAnexos();
    Reprodutor reproducaoUm(senha), reproducaoDezesseis(senha);
    std::vector<double> replayUm, replayDezesseis;
    for (int i = 0; i < vezes; ++i) {
        reproducaoUm.reproduzir(gravadosUm[i]);
        reproducaoDezesseis.reproduzir(gravadosDezesseis[i]);
    }
    for (int i = 0; i < vezes; ++i) {
        replayUm.push_back(medianaDe(1, [&](int) { reproducaoUm.reproduzir(gravadosUm[i]); }));
        replayDezesseis.push_back(
            medianaDe(1, [&](int) { reproducaoDezesseis.reproduzir(gravadosDezesseis[i]); }));
    }
    reproducaoUm.fechar();
    reproducaoDezesseis.fechar();
    const double m1 = mediana(tempoUm), m16 = mediana(tempoDezesseis);
    const double r1 = mediana(replayUm), r16 = mediana(replayDezesseis);
    linha(QStringLiteral("# historico: the loads' statements replayed warm, 16 x and 1 x"));
    linha(QStringLiteral("HISTORICO reproducao %1 %2 %3")
              .arg(ms(r16), ms(r1), QString::number(r16 / r1, 'f', 2)));
    linha(QStringLiteral("# historico: growth of the load %1 ms, of its statements %2 ms")
              .arg(ms(m16 - m1), ms(r16 - r1)));
    linha(QStringLiteral("HISTORICO carga %1 %2 %3").arg(ms(m16), ms(m1), QString::number(m16 / m1, 'f', 2)));
}

} // namespace

int executarRazoes(int argc, char** argv) {
    bool servidor = false;
    bool comHistorico = true;
    bool soHistorico = false;
    bool soLote = false;
    bool soImportacao = false;
    bool soCalcular = false;
    bool soTodasLojas = false;
    bool soGrafico = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--servidor") servidor = true;
        if (a == "--sem-historico") comHistorico = false;
        if (a == "--historico") soHistorico = true;
        if (a == "--lote") soLote = true;
        if (a == "--importacao") soImportacao = true;
        if (a == "--calcular") soCalcular = true;
        if (a == "--todas-lojas") soTodasLojas = true;
        if (a == "--grafico") soGrafico = true;
    }
    // The batch window's run is painted on the offscreen platform, whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argcApp = 1;
    static char nomeApp[] = "tarifex-bench";
    static char* argvApp[] = {nomeApp, nullptr};
    QApplication app(argcApp, argvApp);
    teste::garantirAplicacao();
    if (servidor && !teste::servidorDisponivel()) {
        std::fprintf(stderr, "no local Firebird server (TARIFEX_SERVIDOR_TESTE=localhost)\n");
        return 1;
    }
    try {
        linha(servidor ? QStringLiteral("# over the local server") : QStringLiteral("# embedded"));
        if (soHistorico) {
            historico(servidor);
            return 0;
        }
        if (soCalcular) {
            calcular(servidor);
            return 0;
        }
        if (soTodasLojas) {
            razoesTodasLojas();
            return 0;
        }
        if (soGrafico) {
            razoesGrafico();
            return 0;
        }
        if (soImportacao) {
            importacao(servidor);
            return 0;
        }
        if (soLote) {
            razoesLote(servidor);
            return 0;
        }
        bases(servidor);
        {
            CadeiaReal c(servidor);
            const QString senha = teste::senhaDoAcesso(servidor);
            carga(c, senha);
            resumo(c, senha);
            ativacao(c, servidor);
            milProdutos(c, senha);
        }
        gravacao(servidor);
        calcular(servidor);
        importacao(servidor);
        razoesTodasLojas();
        recalcular();
        razoesLote(servidor);
        if (comHistorico) historico(servidor);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace tarifex::bench
