#pragma once
// The states of every control of a workbench (enabled, visible, read-only, tab stop, colours,
// position) and its calculation flags at one moment, to put back later. A profile leaves locks
// and rates it does not set as it found them, so a run that prices several stores on one
// workbench starts each store from the same picture instead of from the last store's sheet.
#include <QString>

#include <vector>

namespace tarifex {

class Controle;
class Workbench;

class RetratoControles {
  public:
    explicit RetratoControles(Workbench& w);
    // Puts every state back through the controls' setters (only those that changed).
    void restaurar(Workbench& w) const;

  private:
    struct Estado {
        Controle* controle;
        bool habilitado, visivel, somenteLeitura, tabStop;
        int cor, corFonte, esquerda, topo;
    };
    std::vector<Estado> estados_;
    bool calculoAlterado_, calculoAutomatico_, calculoEmLote_, precosDefinidos_, editarPromocao_,
        foraUFFeito_;
};

} // namespace tarifex
