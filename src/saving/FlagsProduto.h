#pragma once
// Product flags, promotion numbers and purchase notes.
#include <QString>

namespace tarifex {

class Workbench;

class FlagsProduto {
public:
    explicit FlagsProduto(Workbench& w);
    void AplicarTravaPromocao();
    // Last written promotion numbers, against which leaving the two fields is compared.
    int PromoNumericaAtual = 0;
    int PromoComissaoAtual = 0;

private:
    Workbench& w;
};

} // namespace tarifex
