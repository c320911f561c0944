#pragma once
// The nine store pricing profiles: the factory value each builds and the rules by which each
// sets its five own taxes (exit ICMS, exit PIS and Cofins, IRPJ, CSLL, social security).
#include "db/LojaAtual.h"
#include "pricing/Ficha.h"
#include "product/ProdutoAtual.h"

#include <QString>

#include <optional>

namespace tarifex {

enum class VarianteFabrica {
    Basica,           // ePedido + vIPI + vICMS + vSubstituicao + vFrete
    ComContribuicoes, // the same with the entry PIS and Cofins
    PorOrigem         // with the contributions for imported products (Origem 1) only
};

// How the exit ICMS amount follows from its rate r.
enum class FormaICMS {
    Simples,         // r × VlCalculado1 ÷ 100
    MenosEntrada,    // r × (VlCalculado1 ÷ 100) − vICMS_Entrada
    CATMenosEntrada, // eCAT ÷ 100 × VlCalculado1 × (r ÷ 100) − vICMS_Entrada
};

// What a profile's rules decide for one rate, rule after rule: a later rule overrides an earlier
// one, and a rule that locks leaves the field locked. Without a value the step keeps the rate.
struct Taxa {
    std::optional<double> valor;
    bool travar = false;

    Taxa& vale(double v, bool trava = true) {
        valor = v;
        travar = travar || trava;
        return *this;
    }
    Taxa& se(bool condicao, double v, bool trava = true) {
        if (condicao) vale(v, trava);
        return *this;
    }
};

struct TaxasPisCofins {
    Taxa pis, cofins;

    TaxasPisCofins& vale(double p, double c, bool trava = true) {
        pis.vale(p, trava);
        cofins.vale(c, trava);
        return *this;
    }
    TaxasPisCofins& se(bool condicao, double p, double c, bool trava = true) {
        if (condicao) vale(p, c, trava);
        return *this;
    }
};

// What the rules read: the store context, the product, its caption and the sheet.
struct Contexto {
    const Ficha& ficha;
    const TLojaAtual& loja;
    const TProdutoAtual& produto;
    const QString& legenda; // lblProduto: name, a blank, manufacturer

    bool filo(const char* f) const { return loja.Filo == QLatin1String(f); }
    bool filoM() const { return filo("M"); }
    bool legendaContem(const char* texto) const { return legenda.contains(QLatin1String(texto)); }
    bool bikeUsada() const { return produto.BikeUsada; }
    // "Subst.": a used bicycle, or a substitution rate other than 0.
    bool subst() const { return produto.BikeUsada || ficha.eSubstituicao.valor() != 0; }
};

struct Perfil {
    const char* nome;
    VarianteFabrica fabrica;
    FormaICMS formaICMS;
    Taxa (*icmsSaida)(const Contexto&);
    TaxasPisCofins (*pisCofins)(const Contexto&);
    Taxa (*irpj)(const Contexto&);
    Taxa (*csll)(const Contexto&);
    Taxa (*previdencia)(const Contexto&);
    bool reducaoAntesDoCartao; // KQ runs the CAT reduction before the card fee
};

// The profile of a store of the list, matched exactly in the dispatch order; nullptr when the
// store has none.
const Perfil* perfilDaLoja(const QString& loja);

} // namespace tarifex
