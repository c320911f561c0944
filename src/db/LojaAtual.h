#pragma once
// The current store and the loaded product's classification, read by the engine and the save.
#include <QString>

namespace tarifex {

struct TLojaAtual {
    QString Loja;               // selected store, as in eLojas
    bool GrupoBike = false;     // DUNAVERO, KQT-1 or KQ-LUMIO
    int Origem = 0;             // 1 = imported
    QString Filo;               // product line
    bool BicicletaEletrica = false;
    bool Bicicleta = false;
    bool Lubrificante = false;
    bool Tinta = false;
    bool Pneu = false;
    bool Camara = false;
    bool PneuOuCamara = false;
    double ICMSEntradaPadrao = 0.0;
};

} // namespace tarifex
