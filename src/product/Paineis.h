#pragma once
// Sales, arrivals and stock panels, the ALVORA price panel and the overview.
#include <QString>

namespace tarifex {

class Workbench;

class Paineis {
  public:
    // Creates the overview blocks and wires the footer's events (store radio buttons, eRodape,
    // Grupo, Button7).
    explicit Paineis(Workbench& w);

    // ---- operations -----------------------------------------------------------------------
    void LimparPaineis();
    void PreencherRodape();
    void RodapeDaLoja();
    void PainelAlvora();
    void PreencherFamilia();

    // ---- events -------------------------------------------------------------------------
    // A store radio button became checked: the others of the group are unchecked.
    void cLojaClick(const QString& radio);
    void eRodapeClick();
    void GrupoClick();
    void Button7Click();

    // Checks the footer's radio button of a store (selector text); false when it has none.
    bool MarcarLojaDoRodape(const QString& loja);

  private:
    // The five blocks of the overview panel, named "<prefix>_<control>".
    void CriarBlocos();
    // Steps of PreencherRodape.
    void VendasDoRodape(long long familia);
    void UltimaChegada(long long familia);
    void UltimasChegadas();
    void CopiarParaBloco();
    void PercentuaisDoRodape();
    // Switches the main connection to the checked store's database (cTotal: every store in turn).
    void ConectarLojaMarcada();
    Workbench& w;
};

} // namespace tarifex
