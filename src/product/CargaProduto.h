#pragma once
// Product lookup and load, and the recall of the last calculation.
#include <QString>

namespace tarifex {

class Workbench;

class CargaProduto {
public:
    explicit CargaProduto(Workbench& w);
    void LimparFicha();
    bool CarregarProduto();
    void MostrarOrigem();
    void UltimoCalculista();
    void RecuperarCalculo();

private:
    Workbench& w;
};

} // namespace tarifex
