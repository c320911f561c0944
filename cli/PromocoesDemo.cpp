/*
 * Generates one demo store's rows for three tables, walking the catalogue family by family and
 * handing each table's rows to inserir in one call. Each writer seeds its own Sorteio with a base
 * plus the store number, so a change to the draws for one table leaves the other two alone. Within
 * a table the order of draws matters: one more or one fewer shifts the draws of the families after
 * it.
 */
#include "PromocoesDemo.h"

#include "CargaEmLote.h"
#include "Sorteio.h"

#include <cmath>

namespace tarifex::demo {

namespace {
// Sixteen columns but fifteen placeholders, since loja is a literal; linhaTabela has to append its
// values in this column order.
const QString sqlTabela = QStringLiteral(
    "insert into Tabela (codigo, promocao, loja, codref, valor1, valor2, valor3, valor4, quant1, quant2, "
    "quant3, quant4, classe, nome, filo, titulo) values (?, ?, 'GRALHEM', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?)");

QVariantList linhaTabela(const ProdutoDemo& p, const QString& promocao, const QVariant& titulo, int loja) {
    PrecosLoja pr = precosDaLoja(p, loja);
    QVariantList l{p.codigo, promocao, p.codigoReferencia};
    for (int i = 0; i < 4; ++i)
        l << pr.alvora[i];
    for (int i = 0; i < 4; ++i)
        l << pr.quant[i];
    l << p.classe << p.nome << p.filo << titulo;
    return l;
}
} // namespace

void gravarTabela(CargaEmLote& banco, const Catalogo& c, int loja) {
    Sorteio s(5001 + static_cast<std::uint64_t>(loja));
    Linhas linhas;
    for (const FamiliaDemo& f : c.familias) {
        const ProdutoDemo& normal = c.produtos[f.normal];
        // For this family the test below stops at `todas`, so every promotional product gets its
        // row and no draw is used up.
        bool todas = normal.codigo == 1000001;
        for (int i : f.promocionais) {
            const ProdutoDemo& p = c.produtos[i];
            // In the other families about 70% of the products get a normal row, a quarter of the
            // remaining 30% (7.5% overall) a NULO row, and the rest none. A banda of 5 is written
            // as "50000".
            if (todas || s.chance(0.7))
                linhas.push_back(linhaTabela(p, QString::number(p.banda * 10000), nulo(), loja));
            else if (s.chance(0.25))
                linhas.push_back(linhaTabela(p, QStringLiteral("NULO"), nulo(), loja));
        }
        if (!todas && s.chance(0.04))
            linhas.push_back(
                linhaTabela(normal, QStringLiteral("INDICAR"), QStringLiteral("CALCULO EM LOTE"), loja));
    }
    banco.inserir(sqlTabela, linhas);
}

void gravarFlags(CargaEmLote& banco, const Catalogo& c, int loja) {
    Sorteio s(4001 + static_cast<std::uint64_t>(loja));
    // The repeated zeros are weights: three picks in seven give 0.
    const int promocoes[] = {0, 0, 0, 5, 10, 20, 30};
    const char* abc[] = {"A", "B", "C"};
    Linhas linhas;
    for (const FamiliaDemo& f : c.familias) {
        const ProdutoDemo& p = c.produtos[f.normal];
        // 1000002 carries a protected promotion number in every store.
        bool protegido = p.codigo == 1000002;
        if (!protegido && !s.chance(0.4)) continue;
        // A braced list is evaluated left to right, so the draws follow the column order; the
        // protected product skips the promotion draw.
        linhas.push_back({p.codigo, s.inteiro(0, 3), protegido ? 10 : s.um(promocoes), s.inteiro(0, 1),
                          s.inteiro(0, 1), s.inteiro(0, 1), s.inteiro(0, 1), QString::fromLatin1(s.um(abc))});
    }
    banco.inserir(QStringLiteral("insert into N_Promocao (produto, flag1, flag2, flag3, flag4, flag5, flag6, "
                                 "flag_abc) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                  linhas);
}

void gravarPrecosMinimos(CargaEmLote& banco, const Catalogo& c, int loja) {
    Sorteio s(3001 + static_cast<std::uint64_t>(loja));
    Linhas linhas;
    for (const FamiliaDemo& f : c.familias) {
        const ProdutoDemo& p = c.produtos[f.normal];
        if (p.codigo != 1000003 && !s.chance(0.06)) continue;
        PrecosLoja pr = precosDaLoja(p, loja);
        // 90% of the first price and 88% of the second, rounded to cents: 49.90 gives 4491 / 100 =
        // 44.91 and 4391.2, rounded to 4391, gives 43.91.
        linhas.push_back(
            {p.codigo, std::round(pr.alvora[0] * 90) / 100, std::round(pr.alvora[1] * 88) / 100});
    }
    banco.inserir(
        QStringLiteral("insert into produtos_preco_minimo (produto, valor, valor2) values (?, ?, ?)"),
        linhas);
}

} // namespace tarifex::demo
