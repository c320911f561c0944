/*
 * Invents a store's sales and stock arrivals and loads them in bulk. Both functions walk the
 * catalogue's families, build rows in memory with a random source seeded from the store number,
 * and hand each table's rows to the loader in one call. Dates are counted back from today, so the
 * history stays recent whenever the store is created. Two groups of families are special: one gets
 * no movement at all, and the other gets a fixed set of sales that fills the panels.
 */
#include "HistoricoDemo.h"

#include "CargaEmLote.h"
#include "Sorteio.h"

#include <QDate>

#include <algorithm>

namespace tarifex::demo {

namespace {

// Random movements lie at most 399 days back, which is more than a year, so some can be too old
// for a yearly total.
constexpr int diasHistorico = 400;

// Sale lines a family has over the whole period, by kind.
int vendasPorFamilia(Especie e, Sorteio& s) {
    switch (e) {
    case Especie::Camara:
    case Especie::Oleo:
    case Especie::Comum:
        return s.inteiro(6, 40);
    case Especie::Pneu:
    case Especie::Graxa:
    case Especie::Tinta:
        return s.inteiro(4, 28);
    case Especie::Kit:
        return s.inteiro(2, 14);
    default:
        return s.inteiro(0, 9);
    }
}

// Families without any sale or arrival, so that the empty panels can be seen (1000005).
bool semMovimento(const ProdutoDemo& p) {
    return p.codigo == 1000005;
}

// Families whose panels show every cell: a sale of every code in every period, cash and transfers.
bool vitrineCompleta(const ProdutoDemo& p) {
    return p.codigo == 1000001 || p.codigo == 1000004;
}

// Suppliers of each kind of goods.
const char* fornecedorDe(Especie e, Sorteio& s) {
    static const char* pneus[] = {"RODAMAX IND. DE PNEUS", "DISTRIBUIDORA SERRA AZUL LTDA"};
    static const char* bicicletas[] = {"TRAVESSA BICICLETAS S/A", "IMPORTADORA MARE ALTA",
                                       "CICLO NORTE COMERCIO"};
    static const char* lubrificantes[] = {"LUBRIFICANTES CORVINA", "DISTRIBUIDORA SERRA AZUL LTDA"};
    static const char* tintas[] = {"TINTAS TAIPAVA"};
    static const char* pecas[] = {"CICLO NORTE COMERCIO", "IMPORTADORA MARE ALTA",
                                  "DISTRIBUIDORA SERRA AZUL LTDA", "PEDALLI COMPONENTES"};
    switch (e) {
    case Especie::Pneu:
    case Especie::Camara:
        return s.um(pneus);
    case Especie::Bicicleta:
    case Especie::BicicletaEletrica:
    case Especie::Kit:
        return s.um(bicicletas);
    case Especie::Oleo:
    case Especie::Graxa:
        return s.um(lubrificantes);
    case Especie::Tinta:
        return s.um(tintas);
    default:
        return s.um(pecas);
    }
}

// A supplier's code, the same in every run and store.
int codigoFornecedor(const QString& nome) {
    // The remainder keeps soma below 100000, so the next multiplication by 31 cannot overflow an
    // int. The result lies between 500 and 899: for "AB" soma goes 65, then 65 * 31 + 66 = 2081,
    // and 2081 % 400 = 81 gives 581. Two names can share a code.
    int soma = 0;
    for (QChar c : nome)
        soma = (soma * 31 + c.unicode()) % 100000;
    return 500 + soma % 400;
}

struct Venda {
    QDate data;
    QString tipo;
    int codigo, referencia, pagamento, quantidade;
    double valor, custo;
};

} // namespace

void gravarVendas(CargaEmLote& banco, const Catalogo& c, int loja) {
    // The seed depends on the store alone, so each store gets its own sequence; arrivals start
    // from another base and do not repeat the draws made here.
    Sorteio s(9001 + static_cast<std::uint64_t>(loja));
    const QDate hoje = QDate::currentDate();
    std::vector<Venda> vendas;
    auto vender = [&](const ProdutoDemo& p, int dias, const QString& tipo, int pagamento) {
        PrecosLoja pr = precosDaLoja(p, loja);
        // Payment 1 takes the first price band and the other payments draw one of the next three.
        // A transfer then replaces that price by the cost, so it shows no profit.
        double preco = pagamento == 1 ? pr.alvora[0] : pr.alvora[s.inteiro(1, 3)];
        if (tipo == "TRANSFERENCIA") preco = pr.custoSaida;
        int quantidade =
            p.especie == Especie::Bicicleta || p.especie == Especie::BicicletaEletrica ? 1 : s.inteiro(1, 6);
        vendas.push_back({hoje.addDays(-dias), tipo, p.codigo, p.codigoReferencia, pagamento, quantidade,
                          preco, pr.custoSaida});
    };
    for (const FamiliaDemo& f : c.familias) {
        const ProdutoDemo& normal = c.produtos[f.normal];
        if (semMovimento(normal)) continue;
        // The normal code stays at index 0 and promotional codes follow, which is why the random
        // choice below starts at 1. The pointers refer into the catalogue, which must outlive
        // them.
        std::vector<const ProdutoDemo*> codigos{&normal};
        for (int i : f.promocionais)
            codigos.push_back(&c.produtos[i]);
        if (vitrineCompleta(normal)) {
            for (const ProdutoDemo* p : codigos) {
                // The odd ages 3, 45 and 75 become payment 1, and the even ages 20, 150 and 300
                // become payment 3, so each code has three sales of either sort.
                for (int dias : {3, 20, 45, 75, 150, 300})
                    vender(*p, dias, "VENDA", dias % 2 ? 1 : 3);
                vender(*p, 380, "VENDA", 1); // older than a year: no period counts it
                vender(*p, 12, "TRANSFERENCIA", 2);
                vender(*p, 200, "TRANSFERENCIA", 2);
            }
            continue;
        }
        int n = vendasPorFamilia(normal.especie, s);
        for (int i = 0; i < n; ++i) {
            // Normal codes sell most; promotional copies now and then.
            const ProdutoDemo* p = codigos.size() > 1 && s.chance(0.4)
                                       ? codigos[s.inteiro(1, static_cast<int>(codigos.size()) - 1)]
                                       : &normal;
            QString tipo = s.chance(0.1) ? QStringLiteral("TRANSFERENCIA") : QStringLiteral("VENDA");
            vender(*p, s.inteiro(0, diasHistorico - 1), tipo, s.chance(0.4) ? 1 : s.inteiro(2, 4));
        }
    }
    // Order numbers are given out in this sequence, so they grow with the date. Sales of one day
    // keep no particular order among themselves, and their kinds can alternate.
    std::sort(vendas.begin(), vendas.end(), [](const Venda& a, const Venda& b) { return a.data < b.data; });

    Linhas mestres, itens;
    mestres.reserve(vendas.size());
    itens.reserve(vendas.size());
    // Each store has its own block of numbers: store 0 begins at 100001 and store 1 at 200001.
    // Blocks stay apart up to 100000 orders per store.
    int pedido = 100000 * (loja + 1);
    for (std::size_t i = 0; i < vendas.size(); ++i) {
        const Venda& v = vendas[i];
        // Sales of the same day and kind are grouped into orders of up to three lines.
        bool novoPedido =
            i == 0 || vendas[i - 1].data != v.data || vendas[i - 1].tipo != v.tipo || s.chance(0.6);
        // Otherwise pedido is unchanged and the line joins the order opened last, so every line
        // refers to an order that has a row in mestres.
        if (novoPedido) {
            ++pedido;
            mestres.push_back({pedido, v.data, v.tipo});
        }
        itens.push_back({pedido, v.codigo, v.referencia, v.pagamento, v.quantidade, v.valor, v.custo});
    }
    banco.inserir(QStringLiteral("insert into pedidos_mestre (pedido, data, tipo_pedido) values (?, ?, ?)"),
                  mestres);
    banco.inserir(
        QStringLiteral("insert into pedidos_produtos (cod_pedido, codigo, codigo_referencia, "
                       "tipo_pagamento, quantidade, valor_unitario, custo) values (?, ?, ?, ?, ?, ?, ?)"),
        itens);
}

void gravarChegadas(CargaEmLote& banco, const Catalogo& c, int loja) {
    Sorteio s(7001 + static_cast<std::uint64_t>(loja));
    const QDate hoje = QDate::currentDate();
    Linhas entradas, resumos;
    for (const FamiliaDemo& f : c.familias) {
        const ProdutoDemo& p = c.produtos[f.normal];
        if (semMovimento(p) || s.chance(0.08)) continue; // "no arrival of this code"
        int n = vitrineCompleta(p) ? 6 : s.inteiro(1, 8);
        std::vector<int> dias;
        for (int i = 0; i < n; ++i)
            dias.push_back(s.inteiro(1, diasHistorico - 1));
        std::sort(dias.begin(), dias.end(), std::greater<>());
        // unique removes only neighbouring duplicates, so it relies on the sort above. A family
        // has at most one arrival a day, and may end up with fewer than n.
        dias.erase(std::unique(dias.begin(), dias.end()), dias.end());
        int estoque = s.inteiro(0, 20);
        bool montagem = p.especie == Especie::Bicicleta || p.especie == Especie::Kit;
        Linhas resumosDaFamilia;
        for (int d : dias) { // oldest first: entry ids grow with the date
            QDate data = hoje.addDays(-d);
            int quant = p.especie == Especie::Bicicleta ? s.inteiro(1, 6) : s.inteiro(5, 60);
            // One draw picks the kind of entry. For bicycles and kits, below 0.25 is assembly, up
            // to 0.85 an invoice, up to 0.93 a stock count and the rest an adjustment; for other
            // goods the invoice range starts at 0.
            double tipo = s.real(0.0, 1.0);
            QString obs, fornecedor;
            // A null of integer type, kept for every kind of entry but the invoice.
            QVariant codFornecedor = QVariant(QMetaType(QMetaType::Int));
            if (montagem && tipo < 0.25) {
                obs = QStringLiteral("MONTAGEM - ENTRADA");
            } else if (tipo < 0.85) {
                obs = QStringLiteral("LANCAMENTO NF %1").arg(s.inteiro(10000, 99999));
                fornecedor = QString::fromLatin1(fornecedorDe(p.especie, s));
                codFornecedor = codigoFornecedor(fornecedor);
            } else if (tipo < 0.93) {
                obs = QStringLiteral("BALANCO");
            } else {
                obs = QStringLiteral("LANC. AJUSTE DE ESTOQUE"); // no supplier: not an arrival of goods
            }
            entradas.push_back({p.codigo, data, quant, obs, fornecedor, codFornecedor});
            resumosDaFamilia.push_back({p.codigo, data, quant, estoque});
            // The summary above holds the stock before the arrival, so the update must come after
            // it. Starting at 10, an arrival of 20 with 15 sold leaves 15; no more than the
            // arrival is taken off, so the stock never falls below its earlier value.
            estoque += quant - s.inteiro(0, quant);
        }
        // The summary of the latest arrival comes first, as the host keeps it.
        resumos.insert(resumos.end(), resumosDaFamilia.rbegin(), resumosDaFamilia.rend());
    }
    banco.inserir(
        QStringLiteral("insert into entradas (codpro, data, quant, obs, fornecedor, cod_fornecedor) "
                       "values (?, ?, ?, ?, ?, ?)"),
        entradas);
    banco.inserir(QStringLiteral("insert into entradaresumo (id, data, quantidade, estoque_anterior) "
                                 "values (?, ?, ?, ?)"),
                  resumos);
}

} // namespace tarifex::demo
