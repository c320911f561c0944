// Where the keyboard focus goes when a message box of the workbench closes: back to the window that
// was active under it and to the control that had the focus there, the batch window included.
#include "batch/JanelaLote.h"
#include "common/Bancada.h"
#include "ui/QtInteracao.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "ui/TFrmLote.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

// Presses Enter in the first message box that becomes the active modal window.
void enterNaCaixa() {
    auto* relogio = new QTimer(QCoreApplication::instance());
    relogio->setInterval(10);
    QObject::connect(relogio, &QTimer::timeout, [relogio] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isActiveWindow()) return;
        relogio->stop();
        relogio->deleteLater();
        QTest::keyClick(caixa->focusWidget() ? caixa->focusWidget() : caixa, Qt::Key_Return);
    });
    relogio->start();
}

TEST(FocoAposDialogo, VoltaAJanelaEAoControleQueTinhamOFoco) {
    aplicacao();
    Bancada b;
    b.conectar();
    TFormPrincipal bancada(*b.w);
    bancada.resize(1200, 800);
    ASSERT_TRUE(mostrarAtiva(bancada));
    // The workbench's dialogs, owned by the workbench window as it makes them.
    QtInteracao dialogos(&bancada);
    auto* codigo = bancada.findChild<QLineEdit*>(u"eCodigo"_s);
    ASSERT_NE(codigo, nullptr);

    // 1. The workbench itself is active: the focus comes back to its field.
    codigo->setFocus(Qt::MouseFocusReason);
    enterNaCaixa();
    dialogos.erro(u"Código não encontrado"_s);
    ASSERT_TRUE(esperar([&] { return bancada.isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), codigo);

    // 2. The batch window is modal over it, the insert panel's entry focused by "Inserir Item".
    JanelaLote lote(*b.w);
    lote.Loja = u"ALVORA"_s;
    TFrmLote frm(lote, &bancada);
    ASSERT_TRUE(mostrarAtiva(frm));
    QTest::mouseClick(frm.widgetDe(lote::btInserir), Qt::LeftButton);
    QWidget* entrada = frm.widgetDe(lote::eCodigoInserir);
    ASSERT_TRUE(esperar([&] { return QApplication::focusWidget() == entrada; }));
    enterNaCaixa();
    dialogos.erro(u"Código não encontrado"_s);
    EXPECT_TRUE(esperar([&] { return frm.isActiveWindow(); }));
    EXPECT_FALSE(bancada.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), entrada);
    // Keys typed next reach the batch window's entry.
    QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(entrada)->text().endsWith(u'7'));
}

} // namespace
