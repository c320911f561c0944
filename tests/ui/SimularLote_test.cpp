// "Simular" in the real batch window: a click runs the list as "Executar" would and writes
// nothing; the grid shows the prices the run would save, the margin in its colour, the mark and
// its reason; an edit drops the simulation, a second click simulates the edited list.
#include "batch/AmbienteLote.h"
#include "batch/GradeLote.h"
#include "batch/JanelaLote.h"
#include "common/BancoTeste.h"
#include "ui/QtTeste.h"
#include "ui/TFrmLote.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

using C = CampoLote;

int colunaDe(C campo) {
    for (int c = 0; c < QuantidadeColunasGrade; ++c)
        if (colunasGrade()[static_cast<size_t>(c)].campo == campo) return c;
    return -1;
}

QStringList todasAsLinhas(const QString& banco) {
    QStringList r;
    for (const char* t : {"Produtos", "Calculo", "Tabela", "preco_anterior", "n_promocao", "n_compras"}) {
        r << QString::fromLatin1(t);
        for (const QVariantList& l : lerLinhas(banco, u"select * from "_s + QString::fromLatin1(t)))
            r << mostrarLinha(l);
    }
    return r;
}

class SimularNaJanela : public AmbienteLote {
  protected:
    void SetUp() override {
        aplicacao();
        AmbienteLote::SetUp();
        w->CalculoAutomatico = false; // the window is open: no run goes on
        b->globais.ListaTemPrecos = true;
        janela = std::make_unique<JanelaLote>(*w);
        janela->Loja = u"ALVORA"_s;
        ItemLote normal = item(1000001);
        novosPrecos(normal, {120, 0, 0, 0, 0, 0});
        ItemLote semPreco = item(5000001);
        janela->csDados.substituir({normal, semPreco});
        janela->ctl(lote::btSimular).setHabilitado(true);
        janela->ctl(lote::btExecutar).setHabilitado(true);
        frm = std::make_unique<TFrmLote>(*janela);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get(), 30000));
        esvaziarEventos();
    }
    void TearDown() override {
        frm.reset();
        janela.reset();
        AmbienteLote::TearDown();
    }
    QString celula(int linha, C campo) {
        return frm->grade()->model()->index(linha, colunaDe(campo)).data().toString();
    }
    void clicarSimular() {
        auto* botao = qobject_cast<QPushButton*>(frm->widgetDe(lote::btSimular));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isVisible() && botao->isEnabled());
        QTest::mouseClick(botao, Qt::LeftButton);
        esvaziarEventos();
    }
    std::unique_ptr<JanelaLote> janela;
    std::unique_ptr<TFrmLote> frm;
};

} // namespace

TEST_F(SimularNaJanela, UmCliqueMostraOResultadoDaExecucaoENaoGravaNada) {
    const QStringList antes = todasAsLinhas(b->loja);
    clicarSimular();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(todasAsLinhas(b->loja), antes);

    // The first item: priced, its saved prices shown beside the current ones, the margin coloured.
    ASSERT_TRUE(janela->Simulada.has_value()) << b->dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(celula(0, C::Calculado), u"SIM"_s);
    EXPECT_EQ(celula(0, C::PrecoGravado1), janela->Simulada->item(0).textoExibicao(C::PrecoGravado1));
    EXPECT_FALSE(celula(0, C::PrecoGravado1).isEmpty());
    EXPECT_EQ(celula(0, C::Preco1), janela->csDados.item(0).textoExibicao(C::Preco1));
    const double lucro = janela->Simulada->item(0).real(C::Lucro);
    const QVariant cor = frm->grade()->model()->index(0, colunaDe(C::Lucro)).data(Qt::ForegroundRole);
    EXPECT_EQ(cor.value<QColor>(), lucro > 0 ? QColor(Qt::blue) : QColor(Qt::red));
    EXPECT_FALSE(frm->grade()->isColumnHidden(colunaDe(C::PrecoGravado1)));
    // The second: no new cash price, "NÃO" with its reason.
    EXPECT_EQ(celula(1, C::Calculado), u"NÃO"_s);
    EXPECT_EQ(celula(1, C::Motivo), u"Sem novo preço 1"_s);
    EXPECT_TRUE(qobject_cast<QLabel*>(frm->widgetDe(lote::lblResumo))->text().startsWith(u"Simulação: "_s));
    // The list itself carries no mark: "Executar" runs every item, the list file says nothing run.
    EXPECT_TRUE(janela->csDados.item(0).texto(C::Calculado).isEmpty());

    // An edit drops the simulation; "Simular" again prices the edited list.
    const QString antesDaEdicao = celula(0, C::PrecoGravado1);
    const QModelIndex novo = frm->grade()->model()->index(0, colunaDe(C::NovoPreco1));
    frm->grade()->setCurrentIndex(novo);
    frm->grade()->edit(novo);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, u"150"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    esvaziarEventos();
    EXPECT_FALSE(janela->Simulada.has_value());
    EXPECT_TRUE(celula(0, C::Calculado).isEmpty());
    clicarSimular();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(celula(0, C::Calculado), u"SIM"_s);
    EXPECT_NE(celula(0, C::PrecoGravado1), antesDaEdicao);
    EXPECT_EQ(todasAsLinhas(b->loja), antes);
}
