#pragma once
// Product code ranges of the price levels and of the expense step.
namespace tarifex {

enum class Faixa { Nenhuma, R1, R2, R3, R4, R5, R6 };

// R1 1000000-4999999, R2 5000000-5999999, ... R5 8000000-8999999; R6 from 9000000 upwards, or
// up to 9999998 only when `r6Ateh9999998` (the expense step).
inline Faixa faixaDoCodigo(long long codigo, bool r6Ateh9999998 = false) {
    if (codigo < 1000000) return Faixa::Nenhuma;
    if (codigo <= 4999999) return Faixa::R1;
    if (codigo <= 5999999) return Faixa::R2;
    if (codigo <= 6999999) return Faixa::R3;
    if (codigo <= 7999999) return Faixa::R4;
    if (codigo <= 8999999) return Faixa::R5;
    if (r6Ateh9999998 && codigo > 9999998) return Faixa::Nenhuma;
    return Faixa::R6;
}

} // namespace tarifex
