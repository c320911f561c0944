/*
 * Stores and looks up the cells of a workbook held in memory. guardar and repetirLinha fill the
 * sheets and share one count of cells across the whole workbook; celula and ultimaLinha read them
 * back. Lookup is a binary search, so it depends on guardar keeping each row sorted by column.
 */
#include "planilha/PlanilhaEmMemoria.h"
#include "planilha/LimitePlanilha.h"

#include <algorithm>

namespace tarifex {

namespace {
constexpr long long kMaxCelulas = 5'000'000;

[[noreturn]] void alemDoLimite() {
    throw LimitePlanilha(QStringLiteral("mais de 5.000.000 células preenchidas"));
}
} // namespace

void PlanilhaEmMemoria::guardar(Folha& folha, long long linha, long long coluna, const Celula& c) {
    if (c.tipo == Celula::Tipo::Vazia) return;
    // Checked before the resize, so a row number off the grid allocates nothing.
    if (linha < 1 || linha > kMaxLinhas || coluna < 1 || coluna > kMaxColunas)
        throw std::length_error("célula fora da grade de uma folha");
    if (++celulas_ > kMaxCelulas) alemDoLimite();
    if (size_t(linha) > folha.linhas.size()) folha.linhas.resize(size_t(linha));
    Linha& cols = folha.linhas[size_t(linha - 1)];
    if (cols.empty() || cols.back().first < coluna) {
        cols.emplace_back(int(coluna), c); // the usual case: cells come in column order
    } else {
        // With columns 1, 2 and 5 stored, column 3 is inserted before 5, while column 2 is
        // replaced and its count taken back.
        auto i = std::lower_bound(cols.begin(), cols.end(), int(coluna),
                                  [](const auto& a, int col) { return a.first < col; });
        if (i != cols.end() && i->first == coluna) {
            i->second = c;
            --celulas_;
        } else {
            cols.insert(i, {int(coluna), c});
        }
    }
    if (linha > folha.ultima) folha.ultima = int(linha);
}

// The count includes the model row: row 3 with 4 rows fills 4, 5 and 6.
void PlanilhaEmMemoria::repetirLinha(Folha& folha, long long linha, long long linhas) {
    if (linha < 1 || size_t(linha) > folha.linhas.size() || linhas <= 1) return;
    const long long fim = std::min(linha + linhas - 1, kMaxLinhas);
    // A copy, since the resize below may move the rows.
    const auto modelo = folha.linhas[size_t(linha - 1)];
    const long long cheias = (long long)modelo.size();
    if (cheias == 0) return;
    // Counted before allocating: five cells in row 1 repeated over the whole grid add 5,242,875
    // and are refused.
    celulas_ += (fim - linha) * cheias;
    if (celulas_ > kMaxCelulas) alemDoLimite();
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
    const Linha& cols = f.linhas[size_t(linha - 1)];
    auto i = std::lower_bound(cols.begin(), cols.end(), coluna,
                              [](const auto& a, int col) { return a.first < col; });
    return i != cols.end() && i->first == coluna ? i->second : Celula{};
}

} // namespace tarifex
