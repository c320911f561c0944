#pragma once
// The promotional panel and the rows of the promotional price tables.
#include <QString>

namespace tarifex {

class Workbench;

class Promocoes {
public:
    explicit Promocoes(Workbench& w);
    void DesligarPromocoes();
    void LigarPromocoes();
    bool CodigoEmTabela(long long codigo);
    void IncluirNaTabela(long long codigo, long long codigoFamilia);
    void ExcluirDaTabela(long long codigo);

private:
    Workbench& w;
};

} // namespace tarifex
