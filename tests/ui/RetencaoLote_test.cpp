// During a batch run the workbench window's widgets follow their controls at the run's paints: a
// change waits for the next paint, which shows every change before it; a dialog and the end of
// the run show them too. At every paint of a real run and once it has ended, every widget shows
// exactly the state of its control.
#include "ui/QtTeste.h"

#include "batch/ComandoAutomatico.h"
#include "cli/ProgramaTarifex.h"
#include "common/Bancada.h"
#include "common/Ini.h"
#include "ui/ChamadaPlugin.h"
#include "ui/Pintura.h"
#include "ui/TFormPrincipal.h"
#include "ui/Vinculador.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

// What of a control's state its widget does not show ("" when it shows all of it).
QString diferenca(const Controle& c, const QWidget* wd) {
    QStringList r;
    if (wd->isHidden() == c.visivel()) r << u"visible"_s;
    if (wd->testAttribute(Qt::WA_ForceDisabled) == c.habilitado()) r << u"enabled"_s;
    if (auto* e = qobject_cast<const QLineEdit*>(wd)) {
        if (e->text() != c.texto()) r << u"text '%1' for '%2'"_s.arg(e->text(), c.texto());
        if (e->isReadOnly() != c.somenteLeitura()) r << u"read-only"_s;
        if (!e->styleSheet().contains(corDoSistema(c.cor()).name())) r << u"colour"_s;
        if (!e->styleSheet().contains(corDoSistema(c.corFonte()).name())) r << u"font colour"_s;
    } else if (auto* l = qobject_cast<const QLabel*>(wd)) {
        if (!c.texto().isEmpty() && l->text() != c.texto())
            r << u"caption '%1' for '%2'"_s.arg(l->text(), c.texto());
    } else if (auto* b = qobject_cast<const QAbstractButton*>(wd)) {
        if (b->isCheckable() && b->isChecked() != c.marcado()) r << u"checked"_s;
    }
    return r.join(u", "_s);
}

// Every control of the workbench whose widget does not show its state, with what differs.
QStringList diferencas(Workbench& w, const TFormPrincipal& janela) {
    QStringList r;
    for (const Controle* c : w.controles())
        if (const QWidget* wd = janela.widgetDe(c->nome()))
            if (const QString d = diferenca(*c, wd); !d.isEmpty()) r << c->nome() + u": "_s + d;
    return r;
}

// The batch window already filled and closed with "Executar"; the review is left out.
class ListaPronta : public VisaoLote {
  public:
    ListaPronta(const ListaLote* lista, bool& listaTemPrecos)
        : lista_(lista), listaTemPrecos_(listaTemPrecos) {}
    void definirLoja(const QString&) override {}
    void habilitarExecutar(bool) override {}
    bool executarLote() const override { return lista_ != nullptr; }
    void limparExecutarLote() override {}
    void exibirModal() override {
        if (lista_) listaTemPrecos_ = true;
    }
    const ListaLote& lista() const override { return lista_ ? *lista_ : vazia_; }
    OpcoesExecucao opcoes() const override { return {}; }
    void OcultarColunas(bool) override {}
    void carregarArquivoLista() override {}

  private:
    const ListaLote* lista_;
    ListaLote vazia_;
    bool& listaTemPrecos_;
};

TEST(RetencaoLote, DuranteUmaExecucaoUmaMudancaEsperaAProximaPinturaUmDialogoOuOFimDaExecucao) {
    aplicacao();
    Bancada b;
    TFormPrincipal janela(nullptr, &b.globais);
    IniciarWorkbench(janela.workbench(), u"Tarifex"_s, b.loja, u"SYSDBA"_s, QString());
    janela.resize(1000, 700);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela, 30000));
    esvaziarEventos();
    Workbench& w = janela.workbench();
    auto* nf = qobject_cast<QLineEdit*>(janela.widgetDe(u"eNF"_s));
    ASSERT_NE(nf, nullptr);
    struct Caso {
        const char* porque;
        bool emLote;
        std::function<void()> mostrar; // what should show the change (nothing: at once)
    };
    const Caso casos[] = {
        {"no run: at once", false, nullptr},
        {"a paint", true, [] { pintarJanelas(); }},
        {"a dialog over the window", true, [] { mostrarAtualizacoesRetidas(); }},
        {"the end of the outermost dispatch", true,
         [&] { janela.vinculador().despachar([&] { w.CalculoEmLote = false; }); }},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        w.CalculoEmLote = caso.emLote;
        const QString texto = QString::number(++n) + u",00"_s;
        w.ctl(u"eNF"_s).setTexto(texto);
        w.ctl(u"eNF"_s).setCor(n % 2 ? cores::cinzaClaro : cores::branco);
        w.ctl(u"eNF"_s).setVisivel(n % 2 == 0);
        if (caso.mostrar) {
            EXPECT_NE(nf->text(), texto) << "held until it is shown";
            caso.mostrar();
        }
        EXPECT_EQ(nf->text(), texto);
        EXPECT_EQ(diferencas(w, janela), QStringList());
        w.CalculoEmLote = false;
    }
}

TEST(RetencaoLote, CadaPinturaDeUmaExecucaoESeuFimMostramCadaControleComoEle) {
    aplicacao();
    const QString pasta = copiaDemo();
    const QString banco = ArquivoIni(pasta + u"/dbconfig.ini"_s).ler(u"DB"_s, u"ALVORA"_s);
    const QString listas = novaPasta();
    const QByteArray hostAnterior = qgetenv("TARIFEX_HOST_DIR");
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    qputenv("TARIFEX_LISTA_DIR", listas.toLocal8Bit());

    auto dono = std::make_unique<QWidget>();
    AbrirWorkbench(u"Tarifex"_s, dono.get(), 1, banco, u"DEMO"_s, QString());
    TFormPrincipal* janela = dono->findChild<TFormPrincipal*>();
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(esperar([janela] { return janela->isActiveWindow(); }));
    esvaziarEventos();
    Workbench& w = janela->workbench();

    // Products of several kinds, each with a new cash price: the run changes texts, colours and
    // which fields are shown from one item to the next.
    ListaLote lista;
    for (const long long codigo : {1000001, 1000012, 1000005, 1000006, 1000007, 1000004, 1000001}) {
        ItemLote i;
        i.definir(CampoLote::Codigo, codigo);
        i.definir(CampoLote::CodRef, codigo);
        i.definir(CampoLote::Empresa, u"ALVORA"_s);
        i.definir(CampoLote::ABC, u"-"_s);
        i.definir(CampoLote::Obs, u"-"_s);
        i.definir(CampoLote::RegraPrecoCalculo, 0);
        i.definir(CampoLote::NovoPreco1, 150.0 + static_cast<double>(codigo % 100));
        lista.adicionar(i);
    }
    bool primeira = true;
    w.automatico().novaJanela = [&]() -> std::unique_ptr<VisaoLote> {
        auto j = std::make_unique<ListaPronta>(primeira ? &lista : nullptr, w.g.ListaTemPrecos);
        primeira = false;
        return j;
    };

    // Items slow enough for the run to paint several times.
    const auto entreItens = w.automatico().entreItens;
    w.automatico().entreItens = [&] {
        entreItens();
        QTest::qSleep(static_cast<int>(kIntervaloPinturaLote.count()) / 2);
    };
    // At every paint of the run, after the window's own updates were made.
    int pinturas = 0;
    QStringList naPintura;
    MostrarAntesDePintar conferir([&] {
        if (!w.CalculoEmLote) return;
        ++pinturas;
        for (const QString& d : diferencas(w, *janela))
            naPintura << u"paint %1: "_s.arg(pinturas) + d;
    });
    // "Deseja calcular todos os 7 itens?": Yes.
    auto* relogio = new QTimer(janela);
    QObject::connect(relogio, &QTimer::timeout, [relogio] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            relogio->stop();
            QTest::mouseClick(caixa->button(QMessageBox::Yes), Qt::LeftButton);
        }
    });
    relogio->start(10);
    QTest::mouseClick(janela->widgetDe(u"Button5"_s), Qt::LeftButton);
    ASSERT_TRUE(esperar([&] { return !w.automatico().executando() && !w.CalculoEmLote; }));
    ASSERT_TRUE(w.automatico().resultado().executado);
    for (const ItemLote& i : w.automatico().resultado().tabela.itens())
        EXPECT_EQ(i.texto(CampoLote::Calculado), u"SIM"_s) << i.texto(CampoLote::Codigo).toStdString();

    EXPECT_GT(pinturas, 0);
    EXPECT_EQ(naPintura, QStringList());
    // Once the run has ended, before the event loop has had a turn.
    EXPECT_EQ(diferencas(w, *janela), QStringList());
    esvaziarEventos();
    EXPECT_EQ(diferencas(w, *janela), QStringList());

    janela->close();
    esvaziarEventos();
    dono.reset();
    esvaziarEventos();
    qputenv("TARIFEX_HOST_DIR", hostAnterior);
    qunsetenv("TARIFEX_LISTA_DIR");
}

} // namespace
} // namespace tarifex::teste
