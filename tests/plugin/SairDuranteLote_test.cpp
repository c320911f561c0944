// The host's "Sair" (Ctrl+Q) while a batch run goes on in the workbench: the run ends after the
// item in progress, the list file holds the marks, no review is shown, and the windows close as
// "Sair" closes them.
#include "Sair.h"
#include "ui/ListaParada.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>

namespace tarifex::teste {

namespace {

TEST(SairDuranteLote, CtrlQParaDepoisDoItemAtualEFechaAsJanelas) {
    aplicacao();
    ListaParada c(40);
    QMainWindow host;
    QAction* sair = host::criarSair(host.menuBar()->addMenu(QStringLiteral("Cálculos")), &host);
    int saidas = 0;
    QObject::connect(sair, &QAction::triggered, [&] { ++saidas; });
    host.show();
    TFormPrincipal janela(*c.b.w, &host);
    janela.resize(1200, 800);
    ASSERT_TRUE(mostrarAtiva(janela));
    esvaziarEventos();
    auto* barra = qobject_cast<QProgressBar*>(janela.widgetDe(QStringLiteral("eProgressBar")));
    ASSERT_NE(barra, nullptr);

    QObject espera;
    int posicaoNaTecla = -1;
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (posicaoNaTecla < 0 && barra->isVisible() && barra->value() >= 3) {
            posicaoNaTecla = barra->value();
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco ? foco : &janela, Qt::Key_Q, Qt::ControlModifier);
        }
    });
    relogio.start();
    bool revisaoMostrada = false;
    naProximaJanelaLote(&espera, [&](TFrmLote* frm) {
        naProximaJanelaLote(&espera, [&](TFrmLote* r) {
            revisaoMostrada = true;
            ListaParada::revisar(r);
        });
        c.abrirEExecutar(frm, false);
    });
    clicarBotao(janela.widgetDe(QStringLiteral("Button5")));
    EXPECT_TRUE(esperar([&] { return !janela.isVisible(); }));
    relogio.stop();

    ASSERT_GE(posicaoNaTecla, 3);
    EXPECT_EQ(saidas, 1);
    EXPECT_FALSE(host.isVisible());
    EXPECT_FALSE(revisaoMostrada) << "the program is closing";
    EXPECT_EQ(c.conferir(c.marcasDoArquivo()), posicaoNaTecla)
        << "the item in progress finished, no other ran";
    EXPECT_FALSE(c.b.w->AIBQOR.conectado()) << "closed as the workbench closes";
}

} // namespace
} // namespace tarifex::teste
