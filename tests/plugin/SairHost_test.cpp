// The stand-in host's "Sair" as Ctrl+Q while the borderless workbench, a window of its own owned by
// the host's main window, has the focus.
#include "Sair.h"
#include "common/Bancada.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

TEST(SairHost, CtrlQInTheWorkbenchTriggersTheHostsSair) {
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
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela, 30000));
    auto* codigo = janela.findChild<QLineEdit*>("eCodigo");
    ASSERT_NE(codigo, nullptr);
    codigo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(codigo, "12");
    QTest::keyClick(codigo, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(codigo->text(), "12") << "the key reaches no field";
}

} // namespace
