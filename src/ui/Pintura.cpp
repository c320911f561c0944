#include "ui/Pintura.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tarifex {

void pintarJanelas(bool espacado, std::chrono::milliseconds intervalo) {
    static QElapsedTimer ultima;
    if (espacado && ultima.isValid() && ultima.elapsed() < intervalo.count()) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ultima.start();
}

} // namespace tarifex
