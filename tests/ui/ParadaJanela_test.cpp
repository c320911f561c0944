// "Parar" beside the run's progress bar, clicked while a run goes on in the window: the item in
// progress finishes, the list file and the review hold the marks; then "Abrir" and "Executar" run
// the rest, and the items done before are not run again.
#include "ui/ListaParada.h"

#include <QProgressBar>

namespace tarifex::teste {

namespace {

TEST(ParadaJanela, PararParaDepoisDoItemAtualEAbrirRetomaORestante) {
    aplicacao();
    ListaParada c(40);
    TFormPrincipal janela(*c.b.w);
    janela.resize(1200, 800);
    ASSERT_TRUE(mostrarAtiva(janela));
    esvaziarEventos();
    auto* barra = qobject_cast<QProgressBar*>(janela.widgetDe(QStringLiteral("eProgressBar")));
    auto* parar = qobject_cast<QPushButton*>(janela.widgetDe(QStringLiteral("btParar")));
    ASSERT_NE(barra, nullptr);
    ASSERT_NE(parar, nullptr);
    EXPECT_FALSE(parar->isVisible());
    EXPECT_EQ(parar->text(), QStringLiteral("Parar"));

    // The buyer clicks "Parar" once the bar shows the third item.
    QObject espera;
    int posicaoNoClique = -1;
    bool pararAoLadoDaBarra = false;
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (posicaoNoClique < 0 && barra->isVisible() && barra->value() >= 3 && parar->isVisible()) {
            posicaoNoClique = barra->value();
            pararAoLadoDaBarra = parar->parentWidget() == barra->parentWidget();
            QTest::mouseClick(parar, Qt::LeftButton);
        }
    });
    relogio.start();
    QStringList revisao;
    naProximaJanelaLote(&espera, [&](TFrmLote* frm) {
        naProximaJanelaLote(&espera, [&](TFrmLote* r) { revisao = ListaParada::revisar(r); });
        c.abrirEExecutar(frm, false);
    });
    clicarBotao(janela.widgetDe(QStringLiteral("Button5")));
    ASSERT_TRUE(esperar([] { return QApplication::activeModalWidget() == nullptr; }));
    esvaziarEventos();
    relogio.stop();

    ASSERT_GE(posicaoNoClique, 3);
    EXPECT_TRUE(pararAoLadoDaBarra);
    const QStringList marcas = c.marcasDoArquivo();
    EXPECT_EQ(c.conferir(marcas), posicaoNoClique) << "the item in progress finished, no other ran";
    EXPECT_EQ(revisao, marcas) << "the review shows the list file's marks";
    EXPECT_FALSE(parar->isVisible());
    EXPECT_FALSE(barra->isVisible());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(c.anteriores(), 0);

    // "Abrir" and "Executar" again, now with "Guardar Preço Anterior": only the rest runs.
    naProximaJanelaLote(&espera, [&](TFrmLote* frm) {
        naProximaJanelaLote(&espera, [&](TFrmLote* r) { revisao = ListaParada::revisar(r); });
        c.abrirEExecutar(frm, true);
    });
    clicarBotao(janela.widgetDe(QStringLiteral("Button5")));
    ASSERT_TRUE(esperar([] { return QApplication::activeModalWidget() == nullptr; }));
    esvaziarEventos();
    EXPECT_EQ(c.conferir(c.marcasDoArquivo()), 40);
    EXPECT_EQ(revisao, QStringList(40, QStringLiteral("SIM")));
    EXPECT_EQ(c.anteriores(), 40 - posicaoNoClique) << "the items done before were not run again";
    janela.close();
    esvaziarEventos();
}

} // namespace
} // namespace tarifex::teste
