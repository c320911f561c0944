/*
 * Runs the events already queued, without waiting for new ones, while an application-wide filter
 * discards unwanted input. The filter is installed only around that one processEvents call, so at
 * any other time input flows normally.
 */
#include "ui/AtendimentoExecucao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QWidget>

namespace tarifex {

namespace {

const QKeyCombination kSair(Qt::ControlModifier, Qt::Key_Q);

} // namespace

void AtendimentoExecucao::atender(QWidget* parar) {
    parar_ = parar;
    qApp->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(this);
    parar_ = nullptr;
}

bool AtendimentoExecucao::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // Returning true drops the event. The modifiers must match exactly: Ctrl+Q passes, while Q
        // alone or Ctrl+Shift+Q is dropped.
        return static_cast<QKeyEvent*>(evento)->keyCombination() != kSair;
    case QEvent::Shortcut:
        return static_cast<QShortcutEvent*>(evento)->key() != QKeySequence(kSair);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu: {
        // A window passes the mouse on to its widgets, where it is judged.
        auto* widget = qobject_cast<QWidget*>(objeto);
        if (!widget) return false;
        // Children of parar_ count as part of it; with a null parar_ every mouse event on a widget
        // is dropped.
        return !(parar_ && (widget == parar_ || parar_->isAncestorOf(widget)));
    }
    default:
        return false;
    }
}

} // namespace tarifex
