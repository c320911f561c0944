/*
 * Maps each store's selector text to its radio button and overview prefix, and builds control
 * names from that prefix.
 */
#include "product/LojasRodape.h"

namespace tarifex {

const std::vector<RadioLoja>& radiosLojas() {
    // Look stores up by selector text, not by radio name: in the second entry the two differ.
    static const std::vector<RadioLoja> lojas{
        {"cAlvora", "ALVORA", "rAlvora"},
        {"cZarvenia", "VELTRANE", ""},
        {"cTalucena", "TALUÇENA", "rTalucena"},
        {"cMirantel", "MIRANTEL", "rMirantel"},
        {"cRosvale", "ROSVALEG", "rRosvale"},
        {"cTirso", "TIRSO", "rTirso"},
        {"cDunavero", "DUNAVERO", ""},
        {"cKqRosvale", "KQ-ROSVALE", ""},
        {"cKqLumio", "KQ-LUMIO", ""},
        {"cKQT1", "KQT-1", ""},
        {"cKqr1", "KQR-1", ""},
        {"cFernavio", "FERNAVIO", ""},
        {"cBastevo", "BASTEVO", ""},
    };
    return lojas;
}

// The comparison is exact, including case and cedilla. The pointer leads into the static list and
// stays valid.
const RadioLoja* radioDaLoja(const QString& loja) {
    for (const RadioLoja& r : radiosLojas())
        if (r.loja == loja) return &r;
    return nullptr;
}

// For example, rTirso and Label12 give rTirso_Label12, while an empty prefix gives Label12.
QString nomeNoBloco(const QString& bloco, const QString& base) {
    return bloco.isEmpty() ? base : bloco + QLatin1Char('_') + base;
}

} // namespace tarifex
