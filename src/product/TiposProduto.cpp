#include "product/TiposProduto.h"

namespace tarifex {

void DefinirTiposProduto(TLojaAtual& l, const QString& legenda, const QString& nome) {
    l.Lubrificante = legenda.contains("GRAXA") || legenda.contains("OLEO");
    l.BicicletaEletrica = legenda.contains("BICICLETA") && legenda.contains("ELETRICA");
    l.Bicicleta = legenda.contains("BICICLETA") || legenda.contains("KIT MONT");
    l.Tinta = legenda.contains("TINTA");
    l.Pneu = nome.left(4) == "PNEU";
    l.Camara = nome.left(6) == "CAMARA";
    l.PneuOuCamara = l.Pneu || l.Camara;
}

} // namespace tarifex
