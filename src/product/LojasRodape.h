#pragma once
// The footer's store radio buttons: which store each one stands for and, for the five stores of
// the overview, the prefix of its block.
#include <QString>

#include <vector>

namespace tarifex {

struct RadioLoja {
    QString radio; // cAlvora, cZarvenia, ...
    QString loja;  // selector text
    QString bloco; // prefix of the overview block; empty for stores without one
};

// The thirteen stores in registry order (ALVORA ... BASTEVO).
const std::vector<RadioLoja>& radiosLojas();
// The entry of a store by selector text; nullptr when none.
const RadioLoja* radioDaLoja(const QString& loja);
// The name of a control in an overview block: "<bloco>_<base>"; the base itself for the main
// panel (empty prefix).
QString nomeNoBloco(const QString& bloco, const QString& base);

} // namespace tarifex
