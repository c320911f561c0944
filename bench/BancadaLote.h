#pragma once
// A workbench on a copy of the demo chain (embedded files, or files the local server opens) with
// one batch item for every product of the head store, its cash price raised by 5 %, and the
// automatic run of a list of them with the batch windows replaced by a list already filled.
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

#include <functional>
#include <memory>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace tarifex::bench {

using namespace Qt::StringLiterals;

// A copy of the demo chain: embedded files, or files the local server opens ("localhost:path")
// in a folder of that name.
inline QString cadeia(bool servidor, const QString& nome = u"bench-lote"_s) {
    const QString pasta = teste::copiaDemo();
    if (!servidor) return pasta;
    const QString raiz = u"/tmp/tarifex-servidor/%1-%2"_s.arg(nome).arg(QCoreApplication::applicationPid());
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

    // How "Automático" is clicked: by default through the workbench's own handler.
    std::function<void(const std::function<void()>&)> despacho;

    explicit Bancada(bool servidor, const QString& nome = u"bench-lote"_s)
        : pasta(cadeia(servidor, nome)), senha(teste::senhaDoAcesso(servidor)) {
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
        const auto clique = [&] { w->clicar(u"Button5"_s); };
        despacho ? despacho(clique) : void(w->despachar(clique));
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

} // namespace tarifex::bench
