#include "Sair.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace host {

QAction* criarSair(QMenu* menu, QWidget* janela) {
    QAction* sair = menu->addAction(QStringLiteral("Sair"));
    sair->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Application-wide: the workbench is a window of its own with no close button.
    sair->setShortcutContext(Qt::ApplicationShortcut);
    janela->addAction(sair);
    return sair;
}

} // namespace host
