#pragma once
// What a test of real windows needs: one Qt application, time for the event loop, and a user who
// answers every modal message box with OK and remembers its text.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace tarifex::teste {

inline QApplication& aplicacao() {
    static int argc = 1;
    static char nome[] = "testes";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Lets the event loop run for a while (activation, painting, queued calls).
inline void processar(int ms = 200) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class FechaDialogos {
  public:
    FechaDialogos() {
        aplicacao(); // the timer needs the application's event loop
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                textos << caixa->text();
                caixa->accept();
            }
        });
        relogio_.start(20);
    }
    QStringList textos;

  private:
    QTimer relogio_;
};

} // namespace tarifex::teste
