#pragma once
// The save sequence, the product write-back and the calculation record.
#include <QString>

namespace tarifex {

class Workbench;

class Gravacao {
public:
    explicit Gravacao(Workbench& w);
    void btGravarClick();
    void GravarCalculo();

private:
    Workbench& w;
};

} // namespace tarifex
