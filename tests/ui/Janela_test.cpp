// The workbench window driven as a buyer drives it: keys and clicks on real widgets, the model
// behind them on real databases.
#include "common/Bancada.h"
#include "product/Cenario.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "ui/Vinculador.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Drives the real main window over a test bench that holds the workbench model, then compares what
// the widgets show with what the model holds. SetUp prepares the store data, builds the window on
// the bench's workbench and waits until it is active. The tests then send keys and clicks to
// widgets found by object name, and that name is also the control's name in the model. Focus is
// kept on both sides, so some tests read it from Qt and from the workbench. The bench is declared
// before the window, so the window, which was built on the bench's workbench, is destroyed first.
class Janela : public testing::Test {
  protected:
    void SetUp() override {
        aplicacao();
        b.conectar();
        b.naLoja({ProdutoTeste{}.sql()});
        janela = std::make_unique<TFormPrincipal>(*b.w);
        janela->resize(1400, 860);
        janela->show();
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // focus checks depend on this wait. A failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), 30000));
        esvaziarEventos();
    }
    template <typename T = QWidget> T* widget(const char* nome) {
        T* w = janela->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Qt's own view of the focus, as opposed to b.w->focado(), which is the model's. It gives an
    // empty name when no widget has the focus.
    QString focado() const {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    Bancada b;
    std::unique_ptr<TFormPrincipal> janela;
};

TEST_F(Janela, CadaControleDoWorkbenchTemUmWidgetComSeuNome) {
    for (const Controle* c : b.w->controles()) {
        const auto achados = janela->findChildren<QWidget*>(c->nome());
        // Exactly one match is required: zero means a control without a widget, and two would
        // leave findChild, used by the other tests, choosing between them.
        EXPECT_EQ(achados.size(), 1) << c->nome().toStdString();
    }
}

TEST_F(Janela, DigitarUmCodigoEEnterCarregaOProdutoELevaOFocoAData) {
    ASSERT_EQ(focado(), "eCodigo");
    auto* codigo = widget<QLineEdit>("eCodigo");
    // The "x" is dropped on the way in: "10x00001" leaves the seven digits 1000001.
    QTest::keyClicks(codigo, "10x00001");
    EXPECT_EQ(codigo->text(), "1000001") << "only digits reach the code field";
    QTest::keyClick(codigo, Qt::Key_Return);
    esvaziarEventos();
    EXPECT_EQ(focado(), "eData");
    EXPECT_EQ(widget<QLabel>("lblProduto")->text(), "CORRENTE 116 ELOS KMC");
    EXPECT_EQ(widget<QLineEdit>("vlAtual1")->text(), "100,00");
    // Compared with the model's text and not with a fixed price, so this checks that view and
    // model agree, whatever the calculation gives.
    EXPECT_EQ(widget<QLineEdit>("VlCalculado1")->text(), b.w->ficha.VlCalculado1.texto());
}

TEST_F(Janela, CampoTravadoESomenteLeituraCinzaEFicaForaDaOrdemDoTab) {
    auto* valor = widget<QLineEdit>("vIPI_Entrada");
    EXPECT_TRUE(valor->isReadOnly());
    EXPECT_TRUE(valor->styleSheet().contains("#dddddd")) << valor->styleSheet().toStdString();
    const QString antes = b.w->ficha.vIPI_Entrada.texto();
    // Focus is set by the program, which works even for a field left out of the tab order; the key
    // must then leave the model's text as it was.
    valor->setFocus();
    QTest::keyClicks(valor, "5");
    EXPECT_EQ(b.w->ficha.vIPI_Entrada.texto(), antes);

    widget<QLineEdit>("eIPI_Entrada")->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(b.w->focado(), "eIPI_Entrada");
    QTest::keyClick(widget("eIPI_Entrada"), Qt::Key_Tab);
    EXPECT_EQ(b.w->focado(), "eSubstituicao");
    EXPECT_EQ(focado(), "eSubstituicao");
}

TEST_F(Janela, PontoDigitadoNaFichaViraAVirgulaDecimal) {
    auto* nf = widget<QLineEdit>("eNF");
    nf->setFocus(Qt::MouseFocusReason);
    // With the old text selected the typed keys replace it, so the result is "12,5" whatever the
    // field held before.
    nf->selectAll();
    QTest::keyClicks(nf, "12.5");
    EXPECT_EQ(nf->text(), "12,5");
    EXPECT_EQ(b.w->ficha.eNF.texto(), "12,5");
}

TEST_F(Janela, OBannerDeStatusMostraOTextoAoLongoDoTopo) {
    auto* banner = widget<QLabel>("Panel1");
    EXPECT_FALSE(banner->isVisible());
    janela->vinculador().despachar(
        [&] { b.w->MostrarStatus(QStringLiteral("Obtendo informações do produto")); });
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), QStringLiteral("Obtendo informações do produto"));
    EXPECT_EQ(banner->geometry().left(), 5);
    EXPECT_GT(b.dialogos.pinturas, 0) << "the banner is painted at once";
}

TEST_F(Janela, EscolherUmaLojaNoSeletorTrocaALojaEFocaOCodigo) {
    // The window starts with the focus in eCodigo, so it is moved away first; otherwise the last
    // check would pass without any focus change.
    b.w->focar("eNF");
    auto* lojas = widget<QComboBox>("eLojas");
    const int tirso = lojas->findText("TIRSO");
    lojas->setCurrentIndex(tirso);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit lojas->activated(tirso);
    EXPECT_EQ(b.globais.LojaAtual.Loja, "TIRSO");
    EXPECT_EQ(focado(), "eCodigo");
}

TEST_F(Janela, LojaEscolhidaPeloTecladoDisparaOCliqueDoSeletorUmaVez) {
    Controle& lojas = b.w->ctl("eLojas");
    int cliques = 0;
    // The init-capture copies the current handler before the assignment replaces it. Calling
    // lojas.aoClicar from inside the wrapper instead would call the wrapper itself without end.
    lojas.aoClicar = [&, clique = lojas.aoClicar] {
        ++cliques;
        clique();
    };
    auto* combo = widget<QComboBox>("eLojas");
    combo->setFocus(Qt::MouseFocusReason);
    // On a closed combo box Down picks the next entry without opening the list. One key press must
    // count as one click, even though Qt signals both an index change and an activation.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(b.globais.LojaAtual.Loja, "VELTRANE");
    EXPECT_EQ(focado(), "eCodigo");
}

TEST_F(Janela, CaixaClicadaOuTrocadaComEspacoDisparaSeuCliqueUmaVezEOModeloAcompanha) {
    Controle& caixa = b.w->ctl("ePrecoMinimo");
    int cliques = 0;
    caixa.aoClicar = [&, clique = caixa.aoClicar] {
        ++cliques;
        // The box may have no handler of its own, and calling an empty std::function throws.
        if (clique) clique();
    };
    auto* widgetCaixa = widget<QAbstractButton>("ePrecoMinimo");
    const bool antes = caixa.marcado();
    // Seven pixels from the left edge falls on the box itself; the default click position is the
    // widget's centre, which may lie beyond the caption.
    QTest::mouseClick(widgetCaixa, Qt::LeftButton, {}, QPoint(7, widgetCaixa->height() / 2));
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(caixa.marcado(), !antes);
    EXPECT_EQ(widgetCaixa->isChecked(), !antes);
    widgetCaixa->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(widgetCaixa, Qt::Key_Space);
    EXPECT_EQ(cliques, 2);
    // Two toggles bring the box back: if it began unchecked, the click checks it and Space
    // unchecks it.
    EXPECT_EQ(caixa.marcado(), antes);
    EXPECT_EQ(widgetCaixa->isChecked(), antes);
    caixa.setMarcado(!antes); // by the program: the widget follows, no click of the user
    EXPECT_EQ(widgetCaixa->isChecked(), !antes);
    EXPECT_EQ(cliques, 3) << "a programmatic change runs the click handler once, in the model";
}

TEST_F(Janela, ClicarNumaLojaDoRodapeMarcaSoEssaLoja) {
    auto* tirso = widget<QRadioButton>("cTirso");
    auto* alvora = widget<QRadioButton>("cAlvora");
    // On the round button itself: a radio button takes clicks on its indicator and caption only.
    const auto clicar = [](QRadioButton* r) {
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(7, r->height() / 2));
    };
    // Alvora is clicked first so that the click on Tirso has a mark to take away.
    clicar(alvora);
    clicar(tirso);
    EXPECT_TRUE(b.w->ctl("cTirso").marcado());
    EXPECT_FALSE(b.w->ctl("cAlvora").marcado());
    EXPECT_TRUE(tirso->isChecked());
    EXPECT_FALSE(alvora->isChecked());
    clicar(tirso);
    EXPECT_TRUE(tirso->isChecked()) << "clicking the checked store keeps it checked";
}

TEST_F(Janela, FalhaNumTratadorChegaAoTratadorDeErrosEAJanelaSegue) {
    // Drops earlier dialogs, because the check below compares the whole list of texts and expects
    // a single message.
    b.dialogos.limpar();
    EXPECT_FALSE(janela->vinculador().despachar([] { throw Erro("falha de teste"); }));
    EXPECT_EQ(b.dialogos.textos(),
              QStringList{QStringLiteral(
                  "falha de teste\r\rPara mais informações fale com o Administrador do Sistema")});
    EXPECT_TRUE(janela->isVisible());
}

TEST_F(Janela, EscapeNoCampoDeCodigoSelecionaOCodigoParaOProximoSubstituiLo) {
    auto* codigo = widget<QLineEdit>("eCodigo");
    ASSERT_EQ(focado(), "eCodigo");
    QTest::keyClicks(codigo, "1000001");
    QTest::keyClick(codigo, Qt::Key_Escape);
    EXPECT_EQ(codigo->selectedText(), "1000001");
    // The selected code is replaced by the key; without the selection the field would hold
    // "10000012".
    QTest::keyClicks(codigo, "2");
    EXPECT_EQ(b.w->ctl("eCodigo").texto(), "2");
}

TEST_F(Janela, CampoAlcancadoComTabTemOTextoSelecionadoParaADigitacaoSubstituiLo) {
    // Set through the model, so the field holds text before Tab reaches it. Unselected, that text
    // would survive next to the typed 7.
    b.w->ficha.eSubstituicao.setTexto("5,00");
    widget<QLineEdit>("eIPI_Entrada")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(widget("eIPI_Entrada"), Qt::Key_Tab);
    ASSERT_EQ(focado(), "eSubstituicao");
    QTest::keyClicks(widget("eSubstituicao"), "7");
    EXPECT_EQ(b.w->ficha.eSubstituicao.texto(), "7");
}

TEST_F(Janela, RodapeGeralAbreOResumoEmLeft1Top2EEscapeFazOQueSuaLegendaDiz) {
    auto* codigo = widget<QLineEdit>("eCodigo");
    QTest::keyClicks(codigo, "1000001");
    QTest::keyClick(codigo, Qt::Key_Return);
    // The focus reaching eData is the sign that the product was loaded, and the later steps need
    // that product on the sheet.
    ASSERT_TRUE(esperar([&] { return focado() == "eData"; }));
    auto* compras = widget("panCompras");
    auto* corpo = widget("rolagemPrincipal");
    ASSERT_FALSE(compras->isVisible());
    QTest::mouseClick(widget("Button7"), Qt::LeftButton);
    ASSERT_TRUE(esperar([&] { return compras->isVisible(); }));
    // Left 1 and top 2 of the sheet, below the title bar.
    EXPECT_EQ(compras->geometry().left(), 1);
    EXPECT_EQ(compras->geometry().top(), corpo->geometry().top() + 2);

    const auto legendas = compras->findChildren<QLabel*>();
    const bool legenda = std::any_of(legendas.begin(), legendas.end(), [](QLabel* l) {
        return l->text() ==
               QStringLiteral("Esc fecha o Rodapé Geral, limpa o cálculo e vai para a data de entrada");
    });
    EXPECT_TRUE(legenda);
    // Escape goes to whichever widget holds the focus after the overview opens, as a real key
    // press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(compras->isVisible()) << "closes the overview";
    EXPECT_EQ(widget<QLabel>("lblProduto")->text(), "CORRENTE 116 ELOS KMC") << "the product record stays";
    EXPECT_EQ(widget<QLineEdit>("vlAtual1")->text(), "0,00") << "the sheet is cleared";
    // A cleared sheet shows 0,01 as the calculated price, while the current price beside it goes
    // from 100,00 to 0,00.
    EXPECT_EQ(widget<QLineEdit>("VlCalculado1")->text(), "0,01");
    EXPECT_EQ(focado(), "eDataEntrada");
}

} // namespace

TEST_F(Janela, BackspaceNaPromocaoDeComissaoVoltaOFocoUmaVez) {
    // The promotion fields follow each other in the tab order; one Backspace, one control back.
    auto* comissao = widget<QLineEdit>("ePromoComissao");
    // A disabled widget cannot take the focus, so the test stops here instead of failing later for
    // a less obvious reason.
    ASSERT_TRUE(comissao->isEnabled());
    comissao->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(focado(), "ePromoComissao");
    QTest::keyClick(comissao, Qt::Key_Backspace);
    esvaziarEventos();
    EXPECT_EQ(focado(), "ePromoNumerica");
    // If the key were handled twice, the focus would end up one control further back; model and Qt
    // must both stop at the same field.
    EXPECT_EQ(b.w->focado(), "ePromoNumerica");
}
