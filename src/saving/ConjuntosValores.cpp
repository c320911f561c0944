/*
 * Derives the price sets of the linked tables by arithmetic on a BaseDerivacao and writes nothing.
 * Where b.S is used, the floor is normally a price computed just before, so the assignments depend
 * on their order. The precosTermo functions stop at P4 and never call b.custo; the conjunto
 * functions complete the set. Results can carry fractions of a cent until the caller applies
 * aoCentavo.
 */
#include "saving/ConjuntosValores.h"

#include "common/Numero.h"

namespace tarifex {

ConjuntoValores aoCentavo(ConjuntoValores v) {
    for (double* p : {&v.P1, &v.P2, &v.P3, &v.P4, &v.P5, &v.P6})
        *p = arredondar(*p, 2);
    return v;
}

namespace {
// Cash price less the 7 % of every promotional table.
double base93(const BaseDerivacao& b) {
    return b.V1 - 0.07 * b.V1;
}
} // namespace

ConjuntoValores precosTermo50000(const BaseDerivacao& b) {
    const double d = base93(b);
    ConjuntoValores v;
    // Before snapping, V1 = 100 gives d = 93 and P1 = 93 - 2.79 = 90.21.
    v.P1 = b.S(0, d - 0.03 * d);
    v.P2 = b.S(v.P1, v.P1 / (b.K ? 0.99 : 0.97));
    // P3 and P4 both divide P2.
    v.P3 = b.S(v.P2, v.P2 / (b.K ? 0.985 : 0.975));
    // P3 is only the floor. With P2 = 100 and K false, P3 is 102.56 and P4 is 105.26 before
    // snapping.
    v.P4 = b.S(v.P3, v.P2 / (b.K ? 0.98 : 0.95));
    return v;
}

ConjuntoValores conjunto50000(const BaseDerivacao& b) {
    ConjuntoValores v = precosTermo50000(b);
    v.P5 = b.S(v.P4, 1.03 * v.P4);
    v.P6 = b.S(v.P4, v.P4 * (b.GrupoBike ? 1.13 : 1.08));
    v.P7 = b.custo(QStringLiteral("50000"), v.P1);
    return v;
}

double precoF60(const BaseDerivacao& b) {
    return b.S(0, 0.99 * base93(b));
}

ConjuntoValores conjunto60000(const BaseDerivacao& b) {
    ConjuntoValores v;
    v.P1 = precoF60(b);
    v.P2 = v.P3 = v.P4 = v.P5 = v.P6 = v.P1;
    v.P7 = b.custo(QStringLiteral("60000"), v.P1);
    return v;
}

ConjuntoValores precosTermo70000(const BaseDerivacao& b, double f60) {
    ConjuntoValores v;
    // f60 keeps this price from falling below table 60000; a floor of 0 sets no such limit.
    v.P1 = b.S(f60, base93(b));
    v.P2 = b.S(v.P1, 1.01 * v.P1);
    v.P3 = b.S(v.P2, 1.01 * v.P2);
    v.P4 = b.S(v.P3, 1.01 * v.P3);
    return v;
}

ConjuntoValores conjunto70000(const BaseDerivacao& b, double f60) {
    ConjuntoValores v = precosTermo70000(b, f60);
    v.P5 = b.S(v.P4, 1.03 * v.P4);
    // The floor of the second counter price is P5 here, where table 50000 uses P4.
    v.P6 = b.S(v.P5, v.P4 * (b.GrupoBike ? 1.13 : 1.08));
    v.P7 = b.custo(QStringLiteral("70000"), v.P1);
    return v;
}

ConjuntoValores conjunto80000(const BaseDerivacao& b) {
    const double d = base93(b);
    ConjuntoValores v;
    v.P1 = d - 0.03 * d;
    v.P2 = 1.01 * v.P1;
    v.P3 = 1.01 * v.P2;
    v.P4 = 1.01 * v.P3;
    v.P5 = v.P4;
    v.P6 = 1.1 * v.P4;
    v.P7 = b.custo(QStringLiteral("80000"), v.P2);
    return v;
}

ConjuntoValores conjunto90000(const BaseDerivacao& b) {
    ConjuntoValores v;
    // The sheet's prices are taken without the 7 % deduction, each with the one before it as
    // floor.
    v.P1 = b.S(0, b.V1);
    v.P2 = b.S(v.P1, b.V2);
    v.P3 = b.S(v.P2, b.V3);
    v.P4 = b.S(v.P3, b.V4);
    v.P5 = b.S(v.P4, b.B5);
    v.P6 = b.S(v.P5, b.B6);
    v.P7 = b.custo(QStringLiteral("90000"), v.P1);
    return v;
}

} // namespace tarifex
