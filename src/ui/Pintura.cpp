/*
 * Keeps one list of callbacks for the whole program, which MostrarAntesDePintar objects join and
 * leave with their lifetime, and runs them before each paint that is not skipped.
 */
#include "ui/Pintura.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace tarifex {

namespace {

std::vector<const std::function<void()>*>& antesDePintar() {
    static std::vector<const std::function<void()>*> lista;
    return lista;
}

} // namespace

MostrarAntesDePintar::MostrarAntesDePintar(std::function<void()> mostrar) : mostrar_(std::move(mostrar)) {
    antesDePintar().push_back(&mostrar_);
}

MostrarAntesDePintar::~MostrarAntesDePintar() {
    auto& lista = antesDePintar();
    lista.erase(std::remove(lista.begin(), lista.end(), &mostrar_), lista.end());
}

void mostrarAtualizacoesRetidas() {
    // A copy: showing may bind or unbind widgets.
    const auto lista = antesDePintar();
    // Each entry is looked up again in the live list, since an earlier callback may have destroyed
    // its owner.
    for (const auto* mostrar : lista)
        if (std::find(antesDePintar().begin(), antesDePintar().end(), mostrar) != antesDePintar().end())
            (*mostrar)();
}

void pintarJanelas(bool espacado, std::chrono::milliseconds intervalo) {
    static QElapsedTimer ultima;
    if (espacado && ultima.isValid() && ultima.elapsed() < intervalo.count()) return;
    mostrarAtualizacoesRetidas();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restarted after the events are processed, by unspaced paints too, so the interval runs from
    // the end of the last paint.
    ultima.start();
}

} // namespace tarifex
