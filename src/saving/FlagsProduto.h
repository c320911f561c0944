#pragma once
// Product flags, promotion numbers and purchase notes.
#include "common/Controle.h"

#include <QString>

namespace tarifex {

class Workbench;

class FlagsProduto {
  public:
    explicit FlagsProduto(Workbench& w);
    void ePromoNumericaExit();
    void ePromoComissaoExit();
    void ePromoComissaoKeyPress(EventoTecla& evento);
    void btFlagsClick();
    void AplicarTravaPromocao();
    // All arguments as texts; an empty flag and the ABC flag "-" are left out.
    void GravarFlags(const QString& codigo, const QString& f1, const QString& f2, const QString& f3,
                     const QString& f4, const QString& f5, const QString& f6, const QString& abc);
    void GravarCompras(const QString& codigo, const QString& c1, const QString& c2, const QString& c3,
                       const QString& obs);
    // Also the click of chPrecoPadrao.
    void chCalculadoClick();

    // Last written promotion numbers, against which leaving the two fields is compared.
    int PromoNumericaAtual = 0;
    int PromoComissaoAtual = 0;

  private:
    Workbench& w;
};

} // namespace tarifex
