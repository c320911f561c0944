// A picture of the workbench as a buyer sees it, with a product of the demonstration chain loaded
// and a price typed. Runs only when asked for:
//   TARIFEX_DEMO=<folder made by `tarifex demo`> TARIFEX_CAPTURAS=<output folder>
//   xvfb-run -s "-screen 0 1600x900x24" env QT_QPA_PLATFORM=xcb testes_ui --gtest_filter='Captura*'
#include "common/Ini.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "ui/Vinculador.h"
#include "workbench/Globais.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

void digitar(TFormPrincipal& janela, const char* campo, const QString& texto) {
    auto* e = janela.findChild<QLineEdit*>(QString::fromLatin1(campo));
    ASSERT_NE(e, nullptr) << campo;
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
    esvaziarEventos();
}

TEST(Captura, WorkbenchWithADemoProductLoaded) {
    const QString destino = qEnvironmentVariable("TARIFEX_CAPTURAS");
    const QString demo = qEnvironmentVariable("TARIFEX_DEMO");
    if (destino.isEmpty() || demo.isEmpty()) GTEST_SKIP() << "set TARIFEX_DEMO and TARIFEX_CAPTURAS";
    aplicacao();
    FechaDialogos dialogos;
    qputenv("TARIFEX_HOST_DIR", demo.toLocal8Bit());
    const QString alvora = ArquivoIni(demo + "/dbconfig.ini").ler("DB", "ALVORA");
    Globais globais;
    TFormPrincipal janela(nullptr, &globais);
    IniciarWorkbench(janela.workbench(), QString::fromUtf8("Tarifex - Cálculo de Preços"), alvora, "DEMO",
                     "");
    janela.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    janela.show();
    janela.activateWindow();
    esvaziarEventos();

    auto* codigo = janela.findChild<QLineEdit*>("eCodigo");
    ASSERT_NE(codigo, nullptr);
    codigo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(codigo, qEnvironmentVariable("TARIFEX_CAPTURA_CODIGO", "1000001"));
    QTest::keyClick(codigo, Qt::Key_Return);
    esvaziarEventos();
    digitar(janela, "eNF", "42,50");
    digitar(janela, "ePedido", "42,50");
    digitar(janela, "eIPI_Entrada", "5");
    digitar(janela, "eFrete", "3");
    digitar(janela, "VlCalculado1", "89,90");
    esvaziarEventos();
    EXPECT_TRUE(janela.grab().save(destino + "/workbench.png"));

    janela.vinculador().despachar(
        [&] { janela.workbench().MostrarStatus(QString::fromUtf8("Obtendo informações do produto")); });
    esvaziarEventos();
    EXPECT_TRUE(janela.grab().save(destino + "/workbench-banner.png"));
    janela.vinculador().despachar([&] { janela.workbench().ctl("Panel1").setVisivel(false); });

    if (auto* geral = janela.findChild<QPushButton*>("Button7")) {
        QTest::mouseClick(geral, Qt::LeftButton);
        esvaziarEventos();
        EXPECT_TRUE(janela.grab().save(destino + "/visao-geral.png"));
    }
    std::fprintf(stderr, "dialogs: %s\n", dialogos.textos.join(" | ").toUtf8().constData());
}

} // namespace
