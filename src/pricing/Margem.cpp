#include "pricing/Margem.h"

#include <cmath>

namespace tarifex {

double PercentualLucro(double custo, double preco) {
    if (preco == 0.0) return 0.0;
    double v = 100.0 - custo * 100.0 / preco;
    return std::nearbyint(v / 0.01) * 0.01; // the default rounding mode is to nearest, ties to even
}

} // namespace tarifex
