#pragma once
// The 36 columns of the batch window's grid, by position.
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

constexpr int QuantidadeColunasGrade = 36;
const std::array<ColunaGrade, QuantidadeColunasGrade>& colunasGrade();

} // namespace tarifex
