// Pictures of "Todas as lojas" and of the family's chart over the demonstration chain, as a buyer
// opens them (F8, the footer's "Gráfico"). Runs only when asked for:
//   TARIFEX_DEMO=<folder made by `tarifex demo`> TARIFEX_CAPTURAS=<output folder>
//   xvfb-run -a -s "-screen 0 1600x900x24" env QT_QPA_PLATFORM=xcb testes_ui
//   --gtest_filter='CapturaJanelasNovas*'
#include "common/Ini.h"
#include "ui/JanelaGrafico.h"
#include "ui/JanelaTodasLojas.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "workbench/Globais.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Runs `acao` on the modal window of type T once it is active, without a nested event loop.
template <typename T> void quandoAtiva(const std::function<void(T&)>& acao) {
    auto* relogio = new QTimer(QCoreApplication::instance());
    relogio->setInterval(20);
    QObject::connect(relogio, &QTimer::timeout, [relogio, acao] {
        auto* j = qobject_cast<T*>(QApplication::activeModalWidget());
        // A modal window that isn't active yet is left for the next tick, 20 ms later, so the
        // picture shows it as the active one.
        if (!j || !j->isActiveWindow()) return;
        // Stopped before the action, which delivers events itself, so the window is handled once.
        relogio->stop();
        relogio->deleteLater();
        acao(*j);
        // Closing the window here lets the key press or click that opened it return; the action
        // need not close it.
        j->accept();
    });
    relogio->start();
}

TEST(CapturaJanelasNovas, TodasAsLojasEGrafico) {
    const QString destino = qEnvironmentVariable("TARIFEX_CAPTURAS");
    const QString demo = qEnvironmentVariable("TARIFEX_DEMO");
    if (destino.isEmpty() || demo.isEmpty()) GTEST_SKIP() << "set TARIFEX_DEMO and TARIFEX_CAPTURAS";
    // Made before any widget because it starts the application.
    FechaDialogos dialogos;
    Globais globais;
    qputenv("TARIFEX_HOST_DIR", demo.toLocal8Bit());
    // Declared after globais, whose address it is given, so it is destroyed first.
    auto janela = std::make_unique<TFormPrincipal>(nullptr, &globais);
    IniciarWorkbench(janela->workbench(), QString::fromUtf8("Tarifex - Cálculo de Preços"),
                     ArquivoIni(demo + "/dbconfig.ini").ler("DB", "ALVORA"), "DEMO", "");
    janela->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    janela->show();
    janela->activateWindow();
    esvaziarEventos();
    // Activation is run directly, so it has happened before the code is typed even if the window
    // system has not activated the window.
    janela->workbench().ProcessarAtivacao();
    auto* codigo = janela->findChild<QLineEdit*>("eCodigo");
    codigo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(codigo, "1000001");
    QTest::keyClick(codigo, Qt::Key_Return);
    esvaziarEventos();
    // The first element spells out the pair type for the whole list. Tab leaves each field with
    // its value complete before the next one is filled.
    for (const auto& [campo, valor] :
         {std::pair{"eNF", "42,50"}, {"ePedido", "42,50"}, {"eIPI_Entrada", "5"}}) {
        auto* e = janela->findChild<QLineEdit*>(QString::fromLatin1(campo));
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(valor));
        QTest::keyClick(e, Qt::Key_Tab);
        esvaziarEventos();
    }

    // Each flag turns true only when its window opened and the picture was saved. It is checked
    // right after the key press or click, which has to return only once the modal window has
    // closed.
    bool todas = false, grafico = false;
    quandoAtiva<JanelaTodasLojas>([&](JanelaTodasLojas& j) {
        j.resize(1560, 760);
        esvaziarEventos();
        todas = j.grab().save(destino + "/todas-lojas.png");
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    EXPECT_TRUE(todas);
    esvaziarEventos();

    quandoAtiva<JanelaGrafico>([&](JanelaGrafico& g) {
        for (const char* loja : {"MIRANTEL", "TIRSO"})
            g.findChild<QCheckBox*>(QStringLiteral("chGrafico_") + QString::fromLatin1(loja))
                ->setChecked(true);
        // Events are delivered after the new size so that the picture is taken with the layout
        // already settled.
        g.resize(1200, 700);
        esvaziarEventos();
        grafico = g.grab().save(destino + "/grafico.png");
    });
    QTest::mouseClick(janela->findChild<QPushButton*>("btGrafico"), Qt::LeftButton);
    EXPECT_TRUE(grafico);
}

} // namespace
