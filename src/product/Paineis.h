#pragma once
// Sales, arrivals and stock panels, the ALVORA price panel and the overview.
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tarifex {

class Campo;
class Controle;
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
    // The product load's own PreencherFamilia: when the footer of this load read the family a
    // moment ago on the same database, that read serves again instead of a second one.
    void PreencherFamiliaDaCarga();
    // Forgets the family read so far (the start of a load).
    void EsquecerFamilia() { familiaLida_.reset(); }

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

    // One code of the family as PreencherFamilia read it; naTabela -1 until Tabela was asked.
    struct CodigoFamilia {
        long long codigo = 0;
        double alvora[4] = {};
        long long quant[4] = {};
        double estoque = 0;
        int naTabela = -1;
    };
    struct FamiliaLida {
        QString banco;
        long long familia = 0;
        std::vector<CodigoFamilia> codigos;
    };
    void MostrarFamilia(FamiliaLida& lida);

    // The controls LimparPaineis clears, in its order, looked up once (it runs several times a
    // load; the controls live as long as the workbench).
    struct ControlesLimpeza {
        std::vector<Controle*> vazios, zeros, codigos, caixas;
        std::vector<Campo*> promocao;
    };
    const ControlesLimpeza& controlesLimpeza();

    // The footer grid's cells by row (30, 90, 366 days, transfers), looked up once as well.
    struct CelulasRodape {
        Controle* banda[5] = {};
        Controle* vista = nullptr;
        Controle* total = nullptr;
        Controle* valor = nullptr;      // none for transfers
        Controle* lucro = nullptr;      // none for transfers
        Controle* percentual = nullptr; // none for transfers
        int dias = 0;
    };
    const std::array<CelulasRodape, 4>& celulasRodape();
    // The stores' radio buttons of the footer, in the order of radiosLojas().
    const std::vector<Controle*>& radiosRodape();

    Workbench& w;
    std::optional<FamiliaLida> familiaLida_;
    std::optional<ControlesLimpeza> limpeza_;
    std::optional<std::array<CelulasRodape, 4>> rodape_;
    std::vector<Controle*> radios_;
};

} // namespace tarifex
