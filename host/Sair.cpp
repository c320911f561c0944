#include "Sair.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace host {

namespace {

// A modal window (the batch window over the workbench, a message box) blocks the application's
// shortcuts; the key then arrives as a plain key press, which still leaves the program.
class SairSobModal : public QObject {
  public:
    explicit SairSobModal(QAction* sair) : QObject(sair), sair_(sair) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress && sair_->isEnabled()) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            if (QKeySequence(tecla->keyCombination()) == sair_->shortcut()) {
                sair_->trigger();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

  private:
    QAction* sair_;
};

} // namespace

void sair() {
    // quit() alone ends the event loops without a close event for the modal windows in them.
    QApplication::closeAllWindows();
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible() && janela->windowType() != Qt::Popup && janela->windowType() != Qt::ToolTip)
            return;
    QCoreApplication::quit();
}

QAction* criarSair(QMenu* menu, QWidget* janela) {
    QAction* sair = menu->addAction(QStringLiteral("Sair"));
    sair->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Application-wide: the workbench is a window of its own with no close button.
    sair->setShortcutContext(Qt::ApplicationShortcut);
    janela->addAction(sair);
    QObject::connect(sair, &QAction::triggered, sair, [] { host::sair(); });
    QApplication::instance()->installEventFilter(new SairSobModal(sair));
    return sair;
}

} // namespace host
