/*
 * Keeps sheet cells in memory as rows that grow only as far as the cells put in them. guardar and
 * repetirLinha fill a sheet and share the running count celulas_, which is held under one limit;
 * celula and ultimaLinha read the sheet back. Callers number sheets, rows and columns from 1, and
 * a position outside what is stored reads as an empty cell.
 */
#include "batch/PlanilhaEmMemoria.h"

namespace tarifex {

namespace {
constexpr long long kMaxCelulas = 20'000'000;
}

void PlanilhaEmMemoria::guardar(Folha& folha, long long linha, long long coluna, const Celula& c) {
    if (c.tipo == Celula::Tipo::Vazia) return;
    if (linha < 1 || linha > kMaxLinhas || coluna < 1 || coluna > kMaxColunas)
        throw std::length_error("cell outside the sheet's grid");
    if (++celulas_ > kMaxCelulas) throw std::length_error("more cells than this program reads");
    if (size_t(linha) > folha.linhas.size()) folha.linhas.resize(size_t(linha));
    auto& cols = folha.linhas[size_t(linha - 1)];
    if (size_t(coluna) > cols.size()) cols.resize(size_t(coluna));
    cols[size_t(coluna - 1)] = c;
    if (linha > folha.ultima) folha.ultima = int(linha);
}

void PlanilhaEmMemoria::repetirLinha(Folha& folha, long long linha, long long linhas) {
    if (linha < 1 || size_t(linha) > folha.linhas.size() || linhas <= 1) return;
    // A repeat that runs past the grid is cut at the last row, where guardar would throw.
    const long long fim = std::min(linha + linhas - 1, kMaxLinhas);
    // A copy, not a reference: the resize below may move the rows and leave a reference dangling.
    const auto modelo = folha.linhas[size_t(linha - 1)];
    long long cheias = 0;
    for (const Celula& c : modelo)
        cheias += c.tipo != Celula::Tipo::Vazia;
    if (cheias == 0) return;
    // Row 5 with 3 filled cells and linhas = 4 ends at row 8 and adds (8 - 5) * 3 = 9, checked
    // before the rows are allocated.
    celulas_ += (fim - linha) * cheias;
    if (celulas_ > kMaxCelulas) throw std::length_error("more cells than this program reads");
    folha.linhas.resize(std::max(folha.linhas.size(), size_t(fim)));
    for (long long i = linha + 1; i <= fim; ++i)
        folha.linhas[size_t(i - 1)] = modelo;
    if (fim > folha.ultima) folha.ultima = int(fim);
}

int PlanilhaEmMemoria::ultimaLinha(int folha) const {
    return folha >= 1 && folha <= quantidadeFolhas() ? folhas[size_t(folha - 1)].ultima : 0;
}

Celula PlanilhaEmMemoria::celula(int folha, int linha, int coluna) const {
    if (folha < 1 || folha > quantidadeFolhas() || linha < 1 || coluna < 1) return {};
    const Folha& f = folhas[size_t(folha - 1)];
    if (size_t(linha) > f.linhas.size()) return {};
    const auto& cols = f.linhas[size_t(linha - 1)];
    if (size_t(coluna) > cols.size()) return {};
    return cols[size_t(coluna - 1)];
}

} // namespace tarifex
