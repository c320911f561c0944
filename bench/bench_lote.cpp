// The automatic run of a batch list on the demo chain's head store: 1,000 items with the full
// calculation and 1,000 with "Não calcular", embedded and over the local server. Beside each run,
// in the same process, the cost of one committed one-row statement, of one one-row read and of one
// TrocarBanco, so that the time per item can be read against what it runs: "razao" = time per item
// / (committed statements per item x statement cost + switches per item x switch cost), and
// "razao_com_leituras" adds the reads per item x read cost. The memory run reports the process's
// peak resident size after 1,000 and after 10,000 items, beside what the list copies alone cost.
#include "AcessoBanco.h"
#include "batch/ComandoAutomatico.h"
#include "cli/ProgramaTarifex.h"
#include "common/Ini.h"
#include "db/Conexao.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <malloc.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

using namespace tarifex;
using namespace Qt::StringLiterals;

namespace {

// A copy of the demo chain: embedded files, or files the local server opens ("localhost:path").
QString cadeia(bool servidor) {
    const QString pasta = teste::copiaDemo();
    if (!servidor) return pasta;
    const QString raiz = u"/tmp/tarifex-servidor/bench-lote-%1"_s.arg(QCoreApplication::applicationPid());
    QDir().mkpath(raiz);
    const passwd* fb = getpwnam("firebird");
    ArquivoIni ini(pasta + u"/dbconfig.ini"_s);
    for (const QString& arquivo : QDir(pasta).entryList({u"*.fdb"_s}, QDir::Files)) {
        const QString destino = raiz + u"/"_s + arquivo;
        QFile::remove(destino);
        QFile::copy(pasta + u"/"_s + arquivo, destino);
        if (fb) {
            [[maybe_unused]] int r = ::chown(QFile::encodeName(destino).constData(), fb->pw_uid, fb->pw_gid);
        }
    }
    if (fb) [[maybe_unused]]
        int r = ::chown(QFile::encodeName(raiz).constData(), fb->pw_uid, fb->pw_gid);
    // dbconfig.ini: every database on the server.
    QFile f(pasta + u"/dbconfig.ini"_s);
    f.open(QIODevice::ReadOnly);
    QByteArray texto = f.readAll();
    f.close();
    texto.replace((pasta + u"/"_s).toUtf8(), (u"localhost:"_s + raiz + u"/"_s).toUtf8());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(texto);
    return pasta;
}

// A batch window already filled, closed with "Executar".
class ListaPronta : public VisaoLote {
  public:
    ListaPronta(const ListaLote* lista, OpcoesExecucao o, bool& listaTemPrecos)
        : lista_(lista), opcoes_(o), listaTemPrecos_(listaTemPrecos) {}
    void definirLoja(const QString&) override {}
    void habilitarExecutar(bool) override {}
    bool executarLote() const override { return lista_ != nullptr; }
    void limparExecutarLote() override {}
    // The import: the list carries prices.
    void exibirModal() override {
        if (lista_) listaTemPrecos_ = true;
    }
    const ListaLote& lista() const override { return lista_ ? *lista_ : vazia_; }
    OpcoesExecucao opcoes() const override { return opcoes_; }
    void OcultarColunas(bool) override {}
    void carregarArquivoLista() override {}

  private:
    const ListaLote* lista_;
    ListaLote vazia_;
    OpcoesExecucao opcoes_;
    bool& listaTemPrecos_;
};

struct Bancada {
    QString pasta;
    QString alvora;
    QString veltrane;
    QString senha;
    InteracaoRegistrada dialogos;
    std::unique_ptr<Workbench> w;
    std::vector<ItemLote> produtos; // one item per product of the store

    explicit Bancada(bool servidor) : pasta(cadeia(servidor)), senha(teste::senhaDoAcesso(servidor)) {
        qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
        ArquivoIni ini(pasta + u"/dbconfig.ini"_s);
        alvora = ini.ler(u"DB"_s, u"ALVORA"_s);
        veltrane = ini.ler(u"DB"_s, u"VELTRANE"_s);
        dialogos.respostaPadrao = true; // "Sim" to the run's question
        w = std::make_unique<Workbench>(dialogos);
        w->despachar([&] { w->FormCreate(); });
        // The database login is SYSDBA's; the user the permissions know is DEMO.
        IniciarWorkbench(*w, u"Tarifex"_s, alvora, u"SYSDBA"_s, senha);
        w->UsuarioSessao = u"DEMO"_s;
        w->despachar([&] { w->ProcessarAtivacao(); });
        // Every product of the head store, its price raised by 5 %.
        Conexao c;
        c.definirBanco(alvora);
        c.definirCredenciais(u"SYSDBA"_s, senha);
        c.conectar();
        Consulta q(c, u"produtos"_s);
        q.LerConsulta(u"select codigo, codigo_referencia, alvora1, alvora2, alvora3, alvora4, alvora5, "
                      "alvora6 from produtos where codigo between 1000000 and 9999999 order by codigo"_s);
        for (; !q.fim(); q.proxima()) {
            ItemLote i;
            i.definir(CampoLote::Codigo, q.inteiro(u"codigo"_s));
            i.definir(CampoLote::CodRef, q.inteiro(u"codigo_referencia"_s));
            i.definir(CampoLote::Empresa, u"ALVORA"_s);
            i.definir(CampoLote::ABC, u"-"_s);
            i.definir(CampoLote::Obs, u"-"_s);
            i.definir(CampoLote::RegraPrecoCalculo, 0);
            for (int n = 1; n <= 6; ++n) {
                const double p = q.real(u"alvora%1"_s.arg(n));
                i.definir(campoPreco(n), p);
                i.definir(campoNovoPreco(n), n == 1 ? std::max(1.0, p * 1.05) : 0.0);
            }
            produtos.push_back(i);
        }
    }
    ~Bancada() { w->AIBQOR.desconectar(); }

    ListaLote lista(int itens) const {
        ListaLote l;
        for (int i = 0; i < itens; ++i)
            l.adicionar(produtos[static_cast<size_t>(i) % produtos.size()]);
        return l;
    }

    // What a run sent to the database: committed statements, reads and database switches.
    struct Contagem {
        long long escritas = 0;
        long long leituras = 0;
        long long trocas = 0;
    };

    // One automatic run; returns its seconds and counts its statements and database switches.
    double rodar(int itens, bool naoCalcular, Contagem& contagem) {
        const ListaLote l = lista(itens);
        OpcoesExecucao o;
        o.NaoCalcular = naoCalcular;
        bool primeira = true;
        ComandoAutomatico& a = w->automatico();
        a.novaJanela = [&]() -> std::unique_ptr<VisaoLote> {
            auto j = std::make_unique<ListaPronta>(primeira ? &l : nullptr, o, w->g.ListaTemPrecos);
            primeira = false;
            return j;
        };
        a.escreverArquivoLista = [](const ListaLote&) {};
        QString ultimo = w->AIBQOR.banco();
        contagem = Contagem{};
        w->AIBQOR.aoExecutar = [&](const QString& banco, const QString&, const Parametros&, bool leitura) {
            ++(leitura ? contagem.leituras : contagem.escritas);
            if (banco != ultimo) ++contagem.trocas;
            ultimo = banco;
        };
        dialogos.limpar();
        QElapsedTimer t;
        t.start();
        w->despachar([&] { w->clicar(u"Button5"_s); });
        const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
        w->AIBQOR.aoExecutar = nullptr;
        if (!a.resultado().executado || a.resultado().tabela.quantidade() != itens)
            throw std::runtime_error("the run did not complete: " +
                                     dialogos.textos().join(u" | "_s).toStdString());
        for (const ItemLote& i : a.resultado().tabela.itens())
            if (i.texto(CampoLote::Calculado) != u"SIM"_s)
                throw std::runtime_error(
                    "an item was not processed: " + i.texto(CampoLote::Codigo).toStdString() + " " +
                    dialogos.textos().join(u" | "_s).toStdString());
        return s;
    }

    struct Custos {
        double escrita = 0; // one committed one-row update
        double leitura = 0; // one one-row read by key
        double troca = 0;   // one TrocarBanco
    };
    // Seconds of each, on a connection of their own.
    Custos custos() const {
        Conexao c;
        c.definirCredenciais(u"SYSDBA"_s, senha);
        c.TrocarBanco(alvora);
        Consulta q(c, u"custo"_s);
        const int n = 200;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i)
            q.ExecutarComando(u"Update Produtos Set Alvora1 = Alvora1 Where Codigo = :Codigo"_s,
                              {{u"Codigo"_s, produtos.front().inteiro(CampoLote::Codigo)}});
        Custos r;
        r.escrita = static_cast<double>(t.nsecsElapsed()) / 1e9 / n;
        t.restart();
        for (int i = 0; i < n; ++i) {
            q.LerConsulta(u"Select Alvora1 From Produtos Where Codigo = :Codigo"_s,
                          {{u"Codigo"_s, produtos.front().inteiro(CampoLote::Codigo)}});
            benchmark::DoNotOptimize(q.fim());
        }
        r.leitura = static_cast<double>(t.nsecsElapsed()) / 1e9 / n;
        t.restart();
        for (int i = 0; i < n; ++i)
            c.TrocarBanco(i % 2 ? alvora : veltrane);
        r.troca = static_cast<double>(t.nsecsElapsed()) / 1e9 / n;
        c.desconectar();
        return r;
    }
};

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
