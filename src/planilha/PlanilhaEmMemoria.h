#pragma once
// A workbook read whole into memory: the cells of each sheet, row by row.
#include "planilha/Planilha.h"

#include <stdexcept>
#include <vector>

namespace tarifex {

class PlanilhaEmMemoria : public Planilha {
  public:
    // A row keeps only its cells that hold something, in column order: memory follows the cells
    // stored, not the columns they sit in.
    using Linha = std::vector<std::pair<int, Celula>>;
    struct Folha {
        std::vector<Linha> linhas; // from row 1
        int ultima = 0;            // last row that holds a cell
    };
    std::vector<Folha> folhas;

    // A workbook's grid: 1,048,576 rows of 16,384 columns.
    static constexpr long long kMaxLinhas = 1048576;
    static constexpr long long kMaxColunas = 16384;

    // Stores a cell (1-based); an empty one is not stored. Throws std::length_error past the grid,
    // LimitePlanilha past the bound on stored cells (5 million: 100,000 rows of 50 columns fit, a
    // file that repeats one cell over the whole grid does not).
    void guardar(Folha& folha, long long linha, long long coluna, const Celula& c);
    // The same cell over `linhas` rows from `linha` (rows an .ods repeats).
    void repetirLinha(Folha& folha, long long linha, long long linhas);

    int quantidadeFolhas() const override { return int(folhas.size()); }
    int ultimaLinha(int folha) const override;
    Celula celula(int folha, int linha, int coluna) const override;

  private:
    long long celulas_ = 0;
};

} // namespace tarifex
