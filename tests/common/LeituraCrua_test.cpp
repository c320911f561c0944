// The raw reader of the tests tells a missing row, NULL and the empty text apart.
#include "common/BancoTeste.h"
#include "common/LeituraCrua.h"

#include <gtest/gtest.h>

using namespace tarifex::teste;

TEST(LeituraCrua, NuloTextoVazioELinhaAusenteSaoTresRespostas) {
    const QString banco = novaLoja();
    // No row has code 5, and row 3 names no valor1, so that column reads NULL while row 4 holds a
    // stored 0.
    executar(banco, {QStringLiteral("insert into Tabela (codigo, promocao) values (1, NULL)"),
                     QStringLiteral("insert into Tabela (codigo, promocao) values (2, '')"),
                     QStringLiteral("insert into Tabela (codigo, promocao) values (3, '50000')"),
                     QStringLiteral("insert into Tabela (codigo, promocao, valor1) values (4, '0', 0)")});
    LeituraCrua leitura(banco);
    const struct {
        int codigo;
        const char* coluna;
        Lido esperado;
    } casos[] = {
        {1, "promocao", Lido::nulo()},         {2, "promocao", Lido::texto("")},
        {3, "promocao", Lido::texto("50000")}, {5, "promocao", Lido::semLinha()},
        {3, "valor1", Lido::nulo()},           {4, "valor1", Lido::numero(0)},
    };
    // Every case runs its own query and takes the first row; for code 5 the result is empty, so
    // celula gives semLinha().
    for (const auto& c : casos)
        EXPECT_EQ(leitura.celula(QStringLiteral("select * from Tabela where codigo = %1").arg(c.codigo),
                                 QString::fromLatin1(c.coluna)),
                  c.esperado)
            << c.codigo << " " << c.coluna;
    // None of them equals another.
    EXPECT_NE(Lido::nulo(), Lido::texto(""));
    EXPECT_NE(Lido::semLinha(), Lido::nulo());
    // Both sides are in the state Valor, so the kind of value has to decide: text and number
    // differ here, though a QVariant can convert one to the other.
    EXPECT_NE(Lido::texto("0"), Lido::numero(0));
    EXPECT_NE(Lido::semLinha(), Lido::texto(""));
}
