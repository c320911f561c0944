#pragma once
// The value sets of a save: the seven numbers every price write carries, and the sets that the
// linked promotional tables 50000 to 90000 derive from the sheet's prices.
#include <QString>

#include <functional>

namespace tarifex {

// P1-P4 term prices (cash, 30, 30/60, 30/60/90 days), P5 and P6 counter prices, P7 exit cost.
struct ConjuntoValores {
    double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0, P7 = 0;
};

// The four whole-number quantities of a table write.
// The six prices of a derived set in cents, as they are stored: without snapping, or beyond the
// standard list, the derivations leave fractions of a cent. The exit cost stays as computed.
ConjuntoValores aoCentavo(ConjuntoValores v);

struct Quantidades {
    long long Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0;
};

// What the derivations read: the sheet's prices V1-V4, B5, B6, the product-kind flag K, the
// store group, the standard-price snapping S(floor, value) and the exit cost of a table price.
struct BaseDerivacao {
    double V1 = 0, V2 = 0, V3 = 0, V4 = 0, B5 = 0, B6 = 0;
    bool K = false;
    bool GrupoBike = false;
    std::function<double(double, double)> S;
    std::function<double(const QString&, double)> custo;
};

// Term prices P1-P4 of table 50000 (the minimum-price check uses them alone).
ConjuntoValores precosTermo50000(const BaseDerivacao& b);
ConjuntoValores conjunto50000(const BaseDerivacao& b);
// S(0, 0.99 x (V1 - 0.07 x V1)): the single price of table 60000, also the floor of table 70000.
double precoF60(const BaseDerivacao& b);
ConjuntoValores conjunto60000(const BaseDerivacao& b);
ConjuntoValores precosTermo70000(const BaseDerivacao& b, double f60);
ConjuntoValores conjunto70000(const BaseDerivacao& b, double f60);
// No standard-price snapping in table 80000; its exit cost is that of the 30-day price.
ConjuntoValores conjunto80000(const BaseDerivacao& b);
ConjuntoValores conjunto90000(const BaseDerivacao& b);

} // namespace tarifex
