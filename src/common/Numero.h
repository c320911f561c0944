#pragma once
// Numbers as the screens and the stored data see them: rounding on the 15-digit decimal
// form of a double, and texts with the decimal comma, independent of the machine's locale.
#include <QString>

namespace tarifex {

// Round half away from zero to `casas` decimals (1.005 -> 1.01, 2.675 -> 2.68).
double arredondar(double valor, int casas);
// Whether arredondar(v, casas) gives v back for a v that arredondar(x, casas) gave: true where
// its direct path holds (up to 9 decimals, under 10^13 units of the last decimal), which maps
// such a v onto itself. A caller that keeps rounded values skips the rounding of one it already
// holds.
bool arredondarMantem(double v, int casas);
// Round half to even on the same 15-digit decimal form (1.015 -> 1.02, 1.025 -> 1.02).
double arredondarPar(double valor, int casas);
// Digits before the decimal comma ("as a whole number").
long long parteInteira(double valor);
// A whole number as an INTEGER column (32 bits) holds it; outside that range ErroConversao, so
// that nothing is written with a value the database would wrap.
int inteiroDaColuna(long long valor);

// "#,###,##0.00"-style text: `casas` decimals, comma as decimal separator, point as
// thousands separator when `milhar`.
QString formatarNumero(double valor, int casas, bool milhar = true);
// The same text as bytes into `saida` (room for 64) and its length, for a writer of bytes; -1 for
// the few numbers only formatarNumero writes (beyond 15 digits).
int formatarNumeroAscii(double valor, int casas, bool milhar, char* saida);
// A Delphi-style format mask such as "#,###,##0.00", "#,##0.00", "###,##0.00", "#,###,##0.0",
// "#,###,##0" or "#,###,###,###".
QString formatarMascara(double valor, const QString& mascara);

// Reads a number written with the decimal comma (a point is taken as decimal separator too when
// there is no comma); thousands points are accepted when a comma is present. Empty or "-" reads as
// 0 and gives true. Returns false when the text is no number (NaN and infinities are none).
bool lerNumero(const QString& texto, double& valor);

} // namespace tarifex
