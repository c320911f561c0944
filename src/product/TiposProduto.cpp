/*
 * Sets the product-kind flags from two texts: most kinds are searched anywhere in the caption,
 * Pneu and Camara only at the start of the name. Matching is case-sensitive, and BICICLETA with
 * ELETRICA sets both bicycle flags.
 */
#include "product/TiposProduto.h"

namespace tarifex {

void DefinirTiposProduto(TLojaAtual& l, const QString& legenda, const QString& nome) {
    // Latin-1 needles: no text is made for a search.
    auto tem = [&legenda](const char* palavra) { return legenda.contains(QLatin1StringView(palavra)); };
    l.Lubrificante = tem("GRAXA") || tem("OLEO");
    l.BicicletaEletrica = tem("BICICLETA") && tem("ELETRICA");
    l.Bicicleta = tem("BICICLETA") || tem("KIT MONT");
    l.Tinta = tem("TINTA");
    l.Pneu = nome.startsWith(QLatin1StringView("PNEU"));
    l.Camara = nome.startsWith(QLatin1StringView("CAMARA"));
    l.PneuOuCamara = l.Pneu || l.Camara;
}

} // namespace tarifex
