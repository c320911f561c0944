#pragma once
// What the windows show while an operation runs: the workbench's pintar (a batch run's progress, a
// load's banner) paints through here.
#include <chrono>
#include <functional>

namespace tarifex {

// The interval of a batch run's paints: 10 a second.
inline constexpr std::chrono::milliseconds kIntervaloPinturaLote{100};

// Paints what changed; keys and clicks wait until the running operation has ended. A paint asked
// for `espacado` is left out while the last paint through here is younger than `intervalo`: a
// batch run asks for one several times an item, and painting every field it changed each time
// cost more than the item's own work. What a paint leaves out is shown by the next one, or by the
// event loop once the operation has ended. Widget updates held back for the paint (a binder's
// during a batch run) are made first.
void pintarJanelas(bool espacado = false, std::chrono::milliseconds intervalo = kIntervaloPinturaLote);

// Makes every widget update held back for the next paint now (before a dialog opens over the
// windows, for instance).
void mostrarAtualizacoesRetidas();

// While it lives, `mostrar` runs before every paint of pintarJanelas and in
// mostrarAtualizacoesRetidas.
class MostrarAntesDePintar {
  public:
    explicit MostrarAntesDePintar(std::function<void()> mostrar);
    ~MostrarAntesDePintar();
    MostrarAntesDePintar(const MostrarAntesDePintar&) = delete;
    MostrarAntesDePintar& operator=(const MostrarAntesDePintar&) = delete;

  private:
    std::function<void()> mostrar_;
};

} // namespace tarifex
