/*
 * Plain record whose members start at zero, empty or false, so a fresh one carries nothing over
 * from an earlier product.
 */
#pragma once
// The last product found by the product load.
#include <QString>

namespace tarifex {

struct TProdutoAtual {
    long long Codigo_Referencia = 0;
    QString Nome;
    QString Classe;
    double Cat = 0.0;
    double Custo_Filial = 0.0;
    double Ipi_Saida = 0.0;
    QString CST_ICMS;
    QString CST_PIS;
    int Flag1 = 0, Flag2 = 0, Flag3 = 0, Flag4 = 0, Flag5 = 0, Flag6 = 0;
    QString FlagAbc;
    QString cod50, cod60, cod70, cod80, cod90;
    double preco_minimo = 0.0;
    double preco_minimo2 = 0.0;
    bool BikeUsada = false;
};

} // namespace tarifex
