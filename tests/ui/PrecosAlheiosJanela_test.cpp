// In the window: another user's save after the buyer loaded the product makes F5 ask, the real
// question box with No as its default; Enter writes nothing; the button and Yes save the buyer's
// prices.
#include "ui/GravacaoJanela.h"

#include "common/BancoTeste.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

const QString pergunta = QStringLiteral("Os preços deste produto foram alterados por BRUNO em 30/12/2026 "
                                        "14:05:09 depois que você o carregou. Gravar assim mesmo?");

TEST(PrecosAlheiosJanela, F5PerguntaEEnterMantemAGravacaoDoOutroCompradorSimGravaADoComprador) {
    JanelaNaCopia c;
    JanelaDoPlugin& j = c.j();
    ASSERT_NE(j.janela(), nullptr);
    j.escolherLoja(QStringLiteral("ALVORA"));
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    j.digitarCodigo(QStringLiteral("1000001"));
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // Bruno's save commits through an attachment of its own after the load.
    executar(c.banco(), {"update Produtos set Alvora1 = 333 where Codigo = 1000001",
                         "update or insert into Calculo (Codigo, Usuario, Data, Hora) values "
                         "(1000001, 'BRUNO', '2026-12-30', '14:05:09') matching (Codigo)"});
    const auto antes = c.ler("select * from produtos order by codigo");
    const auto calculosAntes = c.ler("select * from calculo order by codigo");

    j.preencher({{"eNF", "98,5"}, {"ePedido", "96,4"}, {"VlCalculado1", "200"}});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    j.clicar(j.widget(QStringLiteral("eQuantMaxima")));

    // Enter on the question: its default button.
    QStringList perguntas;
    bool padraoNao = false;
    j.responderCaixas([&](QMessageBox* caixa) {
        if (!caixa->text().startsWith(QStringLiteral("Os preços deste produto"))) return false;
        perguntas << caixa->text();
        padraoNao = caixa->defaultButton() == caixa->button(QMessageBox::No);
        QTest::keyClick(caixa->focusWidget() ? caixa->focusWidget() : caixa, Qt::Key_Return);
        return true;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    esvaziarEventos();
    EXPECT_EQ(perguntas, QStringList{pergunta});
    EXPECT_TRUE(padraoNao);
    EXPECT_EQ(c.ler("select * from produtos order by codigo"), antes);
    EXPECT_EQ(c.ler("select * from calculo order by codigo"), calculosAntes);

    // "Gravar (F5)" clicked, Yes clicked: the prices the window shows are saved, and the record is the
    // buyer's.
    const double mostrado = numeroMostrado(j, QStringLiteral("VlCalculado1"));
    j.responderCaixas([&](QMessageBox* caixa) {
        if (!caixa->text().startsWith(QStringLiteral("Os preços deste produto"))) return false;
        perguntas << caixa->text();
        j.clicar(caixa->button(QMessageBox::Yes));
        return true;
    });
    j.clicar(j.widget<QPushButton>(QStringLiteral("btGravar")));
    esvaziarEventos();
    EXPECT_EQ(perguntas.size(), 2);
    EXPECT_DOUBLE_EQ(c.ler("select alvora1 from produtos where codigo = 1000001").at(0).at(0).toDouble(),
                     mostrado);
    EXPECT_EQ(c.ler("select usuario from calculo where codigo = 1000001").at(0).at(0).toString().trimmed(),
              QStringLiteral("DEMO"));
}

} // namespace
