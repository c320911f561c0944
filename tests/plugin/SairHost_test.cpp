// The stand-in host's "Sair" as Ctrl+Q while the borderless workbench, a window of its own owned by
// the host's main window, has the focus.
#include "Sair.h"
#include "batch/JanelaLote.h"
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "ui/TFrmLote.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

TEST(SairHost, CtrlQNoWorkbenchDisparaOSairDoHost) {
    aplicacao();
    Bancada b;
    b.conectar();
    QMainWindow host;
    QAction* sair = host::criarSair(host.menuBar()->addMenu(QStringLiteral("Cálculos")), &host);
    int saidas = 0;
    QObject::connect(sair, &QAction::triggered, [&] { ++saidas; });
    host.show();
    TFormPrincipal janela(*b.w, &host);
    janela.resize(1200, 800);
    ASSERT_TRUE(mostrarAtiva(janela));
    auto* codigo = janela.findChild<QLineEdit*>("eCodigo");
    ASSERT_NE(codigo, nullptr);
    codigo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(codigo, "12");
    QTest::keyClick(codigo, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(codigo->text(), "12") << "the key reaches no field";
}

// "Sair" closes every window through its own close path before the program ends: the batch
// window, modal over the workbench, writes its working list file as any close of it does.
TEST(SairHost, CtrlQNaJanelaDoLoteAFechaEElaGravaSeuArquivoDeLista) {
    aplicacao();
    Bancada b;
    b.conectar();
    const QString pasta = pastaTemporaria() + QStringLiteral("/lista");
    qputenv("TARIFEX_LISTA_DIR", pasta.toLocal8Bit());
    QMainWindow host;
    host::criarSair(host.menuBar()->addMenu(QStringLiteral("Cálculos")), &host);
    host.show();
    TFormPrincipal janela(*b.w, &host);
    janela.resize(1200, 800);
    janela.show();
    JanelaLote lote(*b.w);
    lote.Loja = QStringLiteral("ALVORA");
    ItemLote item;
    item.definir(CampoLote::Codigo, 1000001);
    lote.csDados.adicionar(item);
    TFrmLote frm(lote, &janela);
    ASSERT_TRUE(mostrarAtiva(frm));
    ASSERT_FALSE(QFile::exists(JanelaLote::caminhoArquivoTrabalho()));
    frm.grade()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(frm.grade(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(esperar([&] { return !frm.isVisible(); }));
    EXPECT_TRUE(QFile::exists(JanelaLote::caminhoArquivoTrabalho()));
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(host.isVisible());
    qunsetenv("TARIFEX_LISTA_DIR");
}

} // namespace
