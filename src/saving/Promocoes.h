#pragma once
// The promotional panel and the rows of the promotional price tables.
#include <QString>

#include <vector>

namespace tarifex {

class Controle;

class Workbench;

class Promocoes {
  public:
    explicit Promocoes(Workbench& w);

    // ---- the panel -------------------------------------------------------------------------
    void cb50000Click();
    void cb60000Click();
    void cb70000Click();
    void cb80000Click();
    void cb90000Click();
    // A mouse press on any of the five boxes: the next clicks write.
    void cbMouseDown();
    void DesligarPromocoes();
    void LigarPromocoes();
    // A click on a code label (Label84, Label90, Label106, Label118, Label121, or the overview
    // panel's copies): load that code.
    void LabelCodigoClick(const QString& rotulo);
    // Enter in a quantity field moves the focus on.
    void QuantidadeEnter(const QString& campo);

    // ---- rows of Tabela ------------------------------------------------------------------------
    bool CodigoEmTabela(long long codigo);
    void IncluirNaTabela(long long codigo, long long codigoFamilia);
    void ExcluirDaTabela(long long codigo);

  private:
    // `tabela`: 0 for 50000 ... 4 for 90000.
    void cliqueCaixa(int tabela);
    void habilitarCampos(int tabela, bool habilitado);
    Workbench& w;
    // The value and quantity fields of each table, looked up once (every load enables and
    // disables them; the controls live as long as the workbench).
    std::vector<std::vector<Controle*>> camposDasTabelas_;
};

} // namespace tarifex
