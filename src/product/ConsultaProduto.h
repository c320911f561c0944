#pragma once
// The product query: one code with its family's normal product, flags, dollar quotations,
// promotional codes and minimum prices. Parameter :Codigo (integer).
#include <QString>

namespace tarifex {

const QString& consultaProduto();

} // namespace tarifex
