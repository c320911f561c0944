#pragma once
// The columns of the batch window's grid, by position: the list's 36, then the run's group (the
// reason of a "NÃO" and the six prices written), which the review shows.
#include "batch/ListaLote.h"

#include <array>
#include <optional>

namespace tarifex {

enum class AlinhamentoColuna { Esquerda, Centro, Direita };

struct ColunaGrade {
    CampoLote campo;
    QString titulo; // the field's display label where the grid gives no title of its own
    bool somenteLeitura = false;
    AlinhamentoColuna alinhamento = AlinhamentoColuna::Esquerda;
};

constexpr int QuantidadeColunasGrade = 43;
// The first column of the run's group.
constexpr int PrimeiraColunaExecucao = 36;
const std::array<ColunaGrade, QuantidadeColunasGrade>& colunasGrade();

} // namespace tarifex
