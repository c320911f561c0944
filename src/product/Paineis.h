#pragma once
// Sales, arrivals and stock panels, the ALVORA price panel and the overview.
#include <QString>

namespace tarifex {

class Workbench;

class Paineis {
public:
    explicit Paineis(Workbench& w);
    void LimparPaineis();
    void PreencherRodape();
    void RodapeDaLoja();
    void PainelAlvora();
    void PreencherFamilia();

private:
    Workbench& w;
};

} // namespace tarifex
