#pragma once
namespace tarifex {
// Margin in percent: 0 when preco is 0; otherwise 100 - custo * 100 / preco, divided by 0.01,
// rounded half to even as a double, times 0.01.
double PercentualLucro(double custo, double preco);
} // namespace tarifex
