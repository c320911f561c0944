#pragma once
// The named controls of a small window (the batch window, the column map dialog), in creation
// order, as the rules see them; the window's view mirrors them.
#include "common/Controle.h"

#include <map>
#include <memory>
#include <vector>

namespace tarifex {

class ConjuntoControles {
  public:
    // Adds a control with its caption or initial text; returns the existing one when the name is taken.
    Controle& criar(const QString& nome, TipoControle tipo, const QString& texto = {});
    // Throws std::out_of_range for an unknown name.
    Controle& ctl(const QString& nome);
    const Controle& ctl(const QString& nome) const;
    bool existe(const QString& nome) const { return porNome_.count(nome.toLower()) > 0; }
    const std::vector<Controle*>& controles() const { return ordem_; }

  private:
    std::map<QString, std::unique_ptr<Controle>> porNome_;
    std::vector<Controle*> ordem_;
};

} // namespace tarifex
