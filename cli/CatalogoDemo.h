#pragma once
// The demo chain's catalogue: the same products in every store (families of a normal code and
// its promotional copies), each store with prices of its own.
#include <QString>
#include <QVariant>

#include <vector>

namespace tarifex::demo {

class CargaEmLote;

enum class Especie {
    Pneu,
    Camara,
    Bicicleta,
    BicicletaEletrica,
    BicicletaUsada,
    Kit,
    Oleo,
    Graxa,
    Tinta,
    CarroMao,
    Comum
};

struct ProdutoDemo {
    int codigo = 0;
    int codigoReferencia = 0; // the family's normal code (its own code for a normal product)
    int banda = 0;            // 0 normal, 5..9 for the tables 50000..90000
    Especie especie = Especie::Comum;
    QString nome, tipo, cor, classe, filo, fabricante, embalagem, unidade;
    int corId = 0, classeId = 0, fabricanteId = 0, origem = 0;
    QString cstIcms, cstPis, ncm;
    double ipi = 0, pis = 0, cofins = 0, despesa = 0;
    QVariant cat;             // null, 0, 100 or another share
    QVariant calcAuto;        // "SIM", "NAO" or null
    double precoBase = 0;     // cash price of the normal product before the store's own factor
    double custoRelativo = 0; // exit cost as a share of the cash price
    int quantMaxima = 0;
    double dolar = 0;
};

struct FamiliaDemo {
    int normal = 0;                // index of the normal product in Catalogo::produtos
    std::vector<int> promocionais; // indexes of its promotional copies
};

struct Catalogo {
    std::vector<ProdutoDemo> produtos;
    std::vector<FamiliaDemo> familias;
};

// The fixed catalogue (same seed, same products).
Catalogo gerarCatalogo();

// The prices a store gives one product: the six price levels rounded to ,90 steps.
struct PrecosLoja {
    double alvora[6];
    double quintelha[4];
    double custoSaida, custoFilial, precoFabrica;
    int quant[4];
    int estoque, estoqueMaximo;
};
PrecosLoja precosDaLoja(const ProdutoDemo& p, int loja);

// Writes every product with the prices of store number `loja` (0 = ALVORA).
void gravarCatalogo(CargaEmLote& banco, const Catalogo& c, int loja);

// Rounds a price to the chain's usual endings (,90 or ,99 for small values).
double finalComercial(double valor);

} // namespace tarifex::demo
