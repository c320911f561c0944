#pragma once
// What a test of real windows needs: one Qt application, waits for a condition or for the event
// loop to catch up (never for a fixed time), and a user who answers every modal message box with
// OK and remembers its text.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace tarifex::teste {

inline QApplication& aplicacao() {
    static int argc = 1;
    static char nome[] = "testes";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Waits until the condition holds, the event loop running meanwhile; the bound is generous so that
// a busy machine only takes longer. False when the condition never held.
template <typename Condicao> [[nodiscard]] bool esperar(Condicao condicao) {
    return QTest::qWaitFor(condicao, 30000);
}

// Lets the event loop handle what is already waiting (posted events, zero-time timers such as the
// window's activation) and what that posts in turn, and returns as soon as it has: a marker timer
// queued behind them has fired, three rounds over.
inline void esvaziarEventos() {
    for (int rodada = 0; rodada < 3; ++rodada) {
        auto chegou = std::make_shared<bool>(false);
        QTimer::singleShot(0, QCoreApplication::instance(), [chegou] { *chegou = true; });
        if (!esperar([chegou] { return *chegou; })) return;
    }
}

// The object name of the widget that has the keyboard focus, "" when none has it.
inline std::string focado() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() : std::string();
}

// Shows a window and makes it the active one, as the buyer finds it; false when it never became
// active within the generous bound.
[[nodiscard]] inline bool mostrarAtiva(QWidget& janela) {
    janela.show();
    janela.activateWindow();
    return QTest::qWaitForWindowActive(&janela, 30000);
}

class FechaDialogos {
  public:
    FechaDialogos() {
        aplicacao(); // the timer needs the application's event loop
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (responder) {
                    // The test's keys and clicks need the box active: until it is (a busy
                    // machine may take longer than a tick), it waits for the next tick, so that
                    // the box is not taken for one nobody answers.
                    if (!caixa->isActiveWindow() && ++esperas_ < kEsperasMaximas) return;
                    esperas_ = 0;
                    if (responder(caixa)) return;
                }
                textos << caixa->text();
                caixa->accept();
            }
        });
        relogio_.start(20);
    }
    QStringList textos;
    // A test's own answer to a box: true when it answered it (by its keys or clicks).
    std::function<bool(QMessageBox*)> responder;

  private:
    static constexpr int kEsperasMaximas = 250; // 5 s of ticks; then the box is offered as it is
    QTimer relogio_;
    int esperas_ = 0;
};

} // namespace tarifex::teste
