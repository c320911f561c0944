#pragma once
// Product code ranges of the price levels and of the expense step.
namespace tarifex {

// (The save has its own bands by price table, saving/Codigos.h.)
enum class FaixaPreco { Nenhuma, R1, R2, R3, R4, R5, R6 };

// R1 1000000-4999999, R2 5000000-5999999, ... R5 8000000-8999999; R6 from 9000000 upwards, or
// up to 9999998 only when `r6Ateh9999998` (the expense step).
inline FaixaPreco faixaDePreco(long long codigo, bool r6Ateh9999998 = false) {
    if (codigo < 1000000) return FaixaPreco::Nenhuma;
    if (codigo <= 4999999) return FaixaPreco::R1;
    if (codigo <= 5999999) return FaixaPreco::R2;
    if (codigo <= 6999999) return FaixaPreco::R3;
    if (codigo <= 7999999) return FaixaPreco::R4;
    if (codigo <= 8999999) return FaixaPreco::R5;
    if (r6Ateh9999998 && codigo > 9999998) return FaixaPreco::Nenhuma;
    return FaixaPreco::R6;
}

} // namespace tarifex
