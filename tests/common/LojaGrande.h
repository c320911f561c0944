#pragma once
// A store database of the chain's size for the plans of the statements that run once a row or an
// item: `familias` families (a normal product 1000001 + i and copies in the promotional tables:
// 50000 every family, 60000 every third, 70000 every second, 80000 every fifth, 90000 every
// seventh; every eleventh family a second normal product 4000001 + i), previous prices of every
// fourth copy, minimum prices of every sixth family, promotional rows of half the 50000 copies,
// and a few 90000 and NULO rows. Generated inside the database, one committed block a slice.
#include <QString>

namespace tarifex::teste {

void gerarFamilias(const QString& banco, int familias);

} // namespace tarifex::teste
