// The workbench window's paints while an operation runs: a batch run's are spaced (what a left-out
// paint would have shown comes with the next one), every other operation's paint shows at once.
#include "ui/QtTeste.h"

#include "common/Bancada.h"
#include "ui/Pintura.h"
#include "ui/TFormPrincipal.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>

#include <chrono>

using namespace std::chrono_literals;

namespace tarifex::teste {

namespace {

// Counts the paint events a widget gets.
class ContaPinturas : public QObject {
  public:
    explicit ContaPinturas(QWidget* w) { w->installEventFilter(this); }
    int pinturas = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++pinturas;
        return false;
    }
};

TEST(Pintura, UmaPinturaEspacadaDentroDoIntervaloFicaParaAProximaQuePinta) {
    aplicacao();
    QLabel rotulo(QStringLiteral("0"));
    rotulo.resize(120, 30);
    rotulo.show();
    ASSERT_TRUE(esperar([&] { return rotulo.isVisible(); }));
    esvaziarEventos();
    ContaPinturas conta(&rotulo);
    struct Passo {
        bool espacado;
        std::chrono::milliseconds intervalo;
        int pinturasDepois;
        const char* porque;
    };
    const Passo passos[] = {
        {false, kIntervaloPinturaLote, 1, "a paint not spaced always paints"},
        {true, 1h, 1, "within the interval of the last paint: left out"},
        {true, 1h, 1, "still within it: left out again"},
        {false, 1h, 2, "the next paint not spaced shows what was left out"},
        {true, 0ms, 3, "past the interval: painted"},
    };
    int n = 0;
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.porque);
        rotulo.setText(QString::number(++n));
        pintarJanelas(p.espacado, p.intervalo);
        EXPECT_EQ(conta.pinturas, p.pinturasDepois);
    }
}

// The window's own dialogs space the paints while a batch run goes, and only then.
TEST(Pintura, AJanelaEspacaAsPinturasSoDuranteOLote) {
    aplicacao();
    Bancada b;
    FechaDialogos dialogos;
    TFormPrincipal janela(nullptr, &b.globais);
    // SYSDBA: the embedded engine checks the rights of the user it connects as.
    IniciarWorkbench(janela.workbench(), QStringLiteral("Tarifex"), b.loja, QStringLiteral("SYSDBA"),
                     QString());
    janela.resize(1000, 700);
    ASSERT_TRUE(mostrarAtiva(janela));
    esvaziarEventos();
    Workbench& w = janela.workbench();
    QWidget* label8 = janela.widgetDe(QStringLiteral("Label8"));
    ASSERT_NE(label8, nullptr);
    ContaPinturas conta(label8);
    for (const bool emLote : {false, true}) {
        SCOPED_TRACE(emLote ? "batch run" : "no batch run");
        w.CalculoEmLote = emLote;
        QElapsedTimer antesDaPrimeira;
        antesDaPrimeira.start();
        w.ctl(QStringLiteral("Label8")).setTexto(QStringLiteral("Atualizando o Código:  1000001"));
        w.interacao.pintar(); // paints: the last paint is older than the interval, or not spaced
        QElapsedTimer depoisDaPrimeira;
        depoisDaPrimeira.start();
        const int antes = conta.pinturas;
        EXPECT_GT(antes, 0);
        w.ctl(QStringLiteral("Label8")).setTexto(QStringLiteral("Atualizando o Código:  1000002"));
        const qint64 minimo = depoisDaPrimeira.elapsed();
        w.interacao.pintar();
        const qint64 maximo = antesDaPrimeira.elapsed();
        // Spaced: left out while the interval since the first paint has not passed. A machine so
        // busy that the two paints straddle the interval's end decides nothing.
        const qint64 intervalo = kIntervaloPinturaLote.count();
        if (emLote && minimo < intervalo && maximo >= intervalo) continue;
        const bool deixada = emLote && maximo < intervalo;
        EXPECT_EQ(conta.pinturas, deixada ? antes : antes + 1);
        // What was left out is painted by the event loop.
        EXPECT_TRUE(esperar([&] { return conta.pinturas > antes; }));
        QTest::qWait(static_cast<int>(intervalo) + 10);
        esvaziarEventos();
        conta.pinturas = 0;
    }
    w.CalculoEmLote = false;
}

} // namespace
} // namespace tarifex::teste
