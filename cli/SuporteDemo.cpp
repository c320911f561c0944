/*
 * Fills two tables of the support database through CargaEmLote: fixed permission rows in
 * Propriedade and computed price points in VALORES_PADRAO. precosPadrao touches no database, so
 * the price points can also be had on their own.
 */
#include "SuporteDemo.h"

#include "CargaEmLote.h"

namespace tarifex::demo {

void gravarPermissoes(CargaEmLote& banco) {
    // The protected promotions are the first field's value; the users follow in later text.
    const Linhas linhas{
        {1, QStringLiteral("PERMISSAO_CALCULO"), QStringLiteral("DEMO;ANA;BRUNO")},
        {2, QStringLiteral("PERMISSAO_CALCULO_50000"), QStringLiteral("DEMO;ANA")},
        {3, QStringLiteral("PERMISSAO_CALCULO_PROMOCOES"),
         QStringLiteral("\"promocoes\": \"10;20\", \"usuarios\": \"DEMO;ANA\"")},
        {4, QStringLiteral("PERMISSAO_CALCULO_NEGATIVO"), QStringLiteral("DEMO")},
        {5, QStringLiteral("EMPRESA"), QStringLiteral("REDE DEMONSTRACAO")},
    };
    banco.inserir(QStringLiteral("insert into Propriedade (ID, NOME, VALOR) values (?, ?, ?)"), linhas);
    banco.executar(QStringLiteral("alter sequence gen_propriedade restart with 5"));
}

// Builds the points in ascending order without repeats, in three ranges whose steps widen as
// prices grow.
std::vector<double> precosPadrao() {
    std::vector<double> v;
    for (int n = 0; n < 100; ++n) {
        // Zero gets only 0.99; from 1 on each whole number gives two points, such as 1.90 and
        // 1.99.
        if (n > 0) v.push_back(n + 0.90);
        v.push_back(n + 0.99);
    }
    for (int n = 100; n < 1000; n += 5) {
        // Steps of 5 give 104.90, 109.90, 114.90 and so on; only an n ending in 5 adds the ,99
        // point, so 105 gives 109.90 and 109.99.
        v.push_back(n + 4.90);
        if (n % 10 == 5) v.push_back(n + 4.99);
    }
    // The last n is 9950, which gives 9999.90.
    for (int n = 1000; n < 10000; n += 50)
        v.push_back(n + 49.90);
    return v;
}

void gravarPrecosPadrao(CargaEmLote& banco) {
    Linhas linhas;
    for (double p : precosPadrao())
        linhas.push_back({p});
    // The host's table holds a few points twice; the workbench reads the distinct values.
    for (double p : {9.90, 19.90, 99.90})
        linhas.push_back({p});
    banco.inserir(QStringLiteral("insert into VALORES_PADRAO (VALOR) values (?)"), linhas);
}

} // namespace tarifex::demo
