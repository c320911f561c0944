#pragma once
// Product lookup and load, and the recall of the last calculation.
#include <QString>

namespace tarifex {

class Workbench;
struct EventoTecla;

class CargaProduto {
  public:
    // Wires the events of eCodigo, eData, lblCodigo and lblProduto.
    explicit CargaProduto(Workbench& w);

    // ---- events -------------------------------------------------------------------------
    void eCodigoEnter();
    void eCodigoKeyPress(EventoTecla& evento);
    void eCodigoExit();
    void eDataEnter();
    void lblCodigoClick();

    // ---- operations -----------------------------------------------------------------------
    void LimparFicha();
    bool CarregarProduto();
    void MostrarOrigem();
    void UltimoCalculista();
    void RecuperarCalculo();

  private:
    // Enter in the code field: the default entry ICMS, today's date, then the load by focus.
    void BuscarCodigo();
    // Steps of CarregarProduto after the query found the product.
    void TransferirProduto();
    void MostrarDolar();
    void DefinirContextoLoja();
    Workbench& w;
};

} // namespace tarifex
