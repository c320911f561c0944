// Commission, table expenses, the exit cost of a table price and the minimum-price check.
#include "common/Numero.h"
#include "pricing/FichaAvulsa.h"

using namespace tarifex;
using namespace tarifex::teste;

// The rows sit on both edges of the code ranges (4999999 and 5000000, 5999999 and 6000000, 9999998
// and 9999999), because the same name earns a different rate on each side: CAPACETE ADULTO gives 1
// at 5999999 and 3 at 6500000. The class decides only for the bicycle rows: the same name and code
// give 3 with KIT or BICICLETAS and 5 with ACESSORIOS.
TEST(ComissaoProduto, PelaFaixaDoCodigoEPelaLinhaFixa) {
    struct Caso {
        long long codigo;
        const char* nome;
        const char* classe;
        double esperado;
    } casos[] = {
        {3000000, "PNEU 26 X 1.95", "QUALQUER", 3},
        {3000000, "CAPACETE ADULTO", "ACESSORIOS", 5},
        {0, "CAPACETE ADULTO", "ACESSORIOS", 5},
        {4999999, "BICICLETA ARO 26", "KIT", 3},
        {4999999, "BICICLETA ARO 26", "BICICLETAS", 3},
        {4999999, "BICICLETA ARO 26", "ACESSORIOS", 5},
        {4999999, "SUPORTE", "BICICLETA", 5}, // the name must say BICICLETA too
        {5000000, "PNEU 26", "", 0.5},
        {5999999, "CAPACETE ADULTO", "", 1},
        {5500000, "CAMARA 26", "", 0.5},
        {6000000, "PNEU 26", "", 1},
        {6500000, "CAPACETE ADULTO", "", 3},
        {6500000, "CAMARA 26", "", 1},
        {7500000, "CAMARA 26", "", 2},
        {7500000, "PNEU 26", "", 1},
        {7999999, "CAPACETE ADULTO", "", 3},
        {8000000, "PNEU 26", "", 3},
        {9999998, "CAPACETE ADULTO", "", 5},
        {9999998, "CAMARA 26", "", 2},
        {9999999, "CAPACETE ADULTO", "", 0}, // no commission is defined from 9999999 on
        {-1, "CAPACETE ADULTO", "", 0},
        {3000000, "pneu 26", "", 5}, // case-sensitive
    };
    // One sheet serves all rows, so the result must follow from the three arguments alone, with
    // nothing carried over from the row before.
    FichaAvulsa s;
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(s.m.ComissaoProduto(c.codigo, c.nome, c.classe), c.esperado)
            << c.codigo << " " << c.nome;
}

// The table name must match exactly: "50.000" is not "50000" and gets 17 instead of 13. An unknown
// table also ignores the lower rate of a tyre, so PNEU 26 gives 17 under XYZ but 15 under NORMAL.
// The last three rows cover used goods, where a used bicycle in 80000 gives 13 and another used
// product 10.
TEST(DespesaTabela, PelaTabelaEPeloTipoETravaOCampoDaDespesa) {
    struct Caso {
        const char* tabela;
        const char* nome;
        bool bikeUsada;
        double esperado;
    } casos[] = {
        {"NORMAL", "CAPACETE ADULTO", false, 17}, {"50000", "CAPACETE ADULTO", false, 13},
        {"60000", "CAPACETE ADULTO", false, 14},  {"70000", "CAPACETE ADULTO", false, 15},
        {"80000", "CAPACETE ADULTO", false, 16},  {"90000", "CAPACETE ADULTO", false, 17},
        {"50.000", "CAPACETE ADULTO", false, 17}, {"NORMAL", "PNEU 26", false, 15},
        {"50000", "CAMARA 26", false, 10},        {"60000", "GRAXA BRANCA", false, 12},
        {"70000", "KIT MONTAGEM", false, 13},     {"80000", "PNEU 26", false, 13},
        {"90000", "PNEU 26", false, 14},          {"XYZ", "PNEU 26", false, 17},
        {"80000", "CAPACETE USADO", true, 10},    {"80000", "BICICLETA USADA", true, 13},
        {"XYZ", "BICICLETA USADA", true, 10},
    };
    for (const Caso& c : casos) {
        // A new sheet for each row, because the call locks eDespesas: on a shared sheet the lock
        // left by the first row would hide a later row that failed to set it.
        FichaAvulsa s;
        s.produto(c.nome, "ACME", "B");
        s.w.produto.BikeUsada = c.bikeUsada;
        EXPECT_DOUBLE_EQ(s.m.DespesaTabela(c.tabela), c.esperado) << c.tabela << " " << c.nome;
        EXPECT_TRUE(s.travado("eDespesas"));
    }
}

namespace {
// The sheet as a profile leaves it: factory value 60 and the exit rates of the example.
void fichaDoExemplo(FichaAvulsa& s) {
    // The rates are percentages of the price, so at the price of 100 used by the tests each rate
    // is also its amount, and the sums can be followed by eye. An eCAT of 100 leaves the taxes
    // unscaled.
    s.valores({{"eValorFabrica", 60},
               {"eICMS_Saida", 18},
               {"ePIS_Saida", 0.65},
               {"eCofins_Saida", 3},
               {"eIRPJ", 1.8},
               {"eCSLL", 1.2},
               {"ePREVIDENCIA", 1.02},
               {"eCAT", 100}});
}
} // namespace

// The 13 is the expense DespesaTabela gives for table 50000, not a value of the sheet, and the 0
// is the exit IPI, which the example leaves unset. The lock on eDespesas is a side effect of
// asking for that expense.
TEST(CustoTabela, SomaOValorDeFabricaECadaImpostoDoPreco) {
    FichaAvulsa s;
    fichaDoExemplo(s);
    // 60 + 13 + 1.02 + 1.8 + 1.2 + 0 + 18 + 0.65 + 3
    EXPECT_NEAR(s.m.CustoTabela("50000", 100), 98.67, 1e-9);
    EXPECT_TRUE(s.travado("eDespesas"));
}

TEST(CustoTabela, DescontaOsCreditosDeEntradaESomaOIpiDeSaidaDaFicha) {
    FichaAvulsa s;
    fichaDoExemplo(s);
    s.valores({{"vICMS_Entrada", 5}, {"vPIS_Entrada", 0.5}, {"vCofins_Entrada", 1}, {"vIPI_Saida", 2}});
    // The entry amounts are credits and come off the cost, while the exit IPI is added: 98.67 −
    // 6.5 + 2 = 94.17.
    EXPECT_NEAR(s.m.CustoTabela("50000", 100), 98.67 - 5 - 0.5 - 1 + 2, 1e-9);
}

TEST(CustoTabela, CatAbaixoDeCemEscalaOsImpostos) {
    // Order equal to invoice: half of every tax (the expenses stay whole).
    FichaAvulsa s;
    fichaDoExemplo(s);
    s.valores({{"eCAT", 50}, {"eNF", 40}, {"ePedido", 40}, {"vIPI_Saida", 2}});
    // The taxes come to 27.67, with the exit IPI included. The factory value and the expense stay
    // outside this sum because eCAT does not scale them.
    double impostos = 18 + 0.65 + 3 + 1.8 + 1.2 + 1.02 + 2;
    // The factor is 0.5, so the cost is 73 + 13.835 = 86.835.
    EXPECT_NEAR(s.m.CustoTabela("50000", 100), 60 + 13 + impostos * 0.5, 1e-9);

    // Otherwise invoice × 1.4 ÷ price.
    s.valores({{"ePedido", 30}});
    // Only the order has changed, from 40 to 30, and it no longer equals the invoice. The factor
    // becomes 40 × 1.4 ÷ 100 = 0.56 although eCAT still says 50, and the cost is 73 + 15.4952 =
    // 88.4952.
    EXPECT_NEAR(s.m.CustoTabela("50000", 100), 60 + 13 + impostos * 0.56, 1e-9);
}

// The cost is a return value only. Callers that want it on the sheet have to write it themselves:
// eCusto keeps 11, and eDespesas keeps the 4 it had although the calculation used the table's own
// expense.
TEST(CustoTabela, SoGravaATravaDaDespesa) {
    FichaAvulsa s;
    fichaDoExemplo(s);
    s.valores({{"eCusto", 11}, {"eDespesas", 4}});
    s.m.CustoTabela("NORMAL", 100);
    EXPECT_EQ(s.t("eCusto"), "11,00");
    EXPECT_EQ(s.t("eDespesas"), "4,00");
}

TEST(ValidarPrecoMinimo, OPrimeiroNivelAbaixoDoSeuMinimoERelatadoComSeusNumeros) {
    FichaAvulsa s;
    s.w.produto.preco_minimo = 50;
    s.w.produto.preco_minimo2 = 0; // the second minimum becomes the first
    // Level 1 passes with 60 against 50 and level 2 fails with 45. The check stops there, so
    // exactly one message is expected, and it names the level, the table and both numbers.
    EXPECT_FALSE(s.m.ValidarPrecoMinimo("NORMAL", 60, 45, 70, 80));
    ASSERT_EQ(s.d.registros.size(), 1u);
    EXPECT_EQ(s.d.registros[0].tipo, "mensagem");
    EXPECT_EQ(
        s.d.registros[0].texto,
        QString::fromUtf8("O preço 2 da tabela NORMAL não pode ser menor que o preço mínimo: 45,00 < 50,00"));
}

// The first minimum guards price 1 and the second guards prices 2 to 4. A price equal to its
// minimum passes, as the last row shows. In the second row prices 3 and 4 are 0 and would fail
// too, yet only price 2 is reported.
TEST(ValidarPrecoMinimo, NiveisSaoConferidosEmOrdemContraSeuMinimo) {
    struct Caso {
        double p1, p2, p3, p4;
        const char* mensagem; // empty: passes
    } casos[] = {
        {999, 2000, 2000, 2000,
         "O preço 1 da tabela 50.000 não pode ser menor que o preço mínimo: 999,00 < 1.000,00"},
        {1000, 1999.99, 0, 0,
         "O preço 2 da tabela 50.000 não pode ser menor que o preço mínimo: 1.999,99 < 2.000,00"},
        {1000, 2000, 1500, 0,
         "O preço 3 da tabela 50.000 não pode ser menor que o preço mínimo: 1.500,00 < 2.000,00"},
        {1000, 2000, 2000, 12.5,
         "O preço 4 da tabela 50.000 não pode ser menor que o preço mínimo: 12,50 < 2.000,00"},
        {1000, 2000, 2000, 2000, ""},
    };
    for (const Caso& c : casos) {
        FichaAvulsa s;
        s.w.produto.preco_minimo = 1000;
        s.w.produto.preco_minimo2 = 2000;
        // An empty message marks the row that passes. It sets both the expected result and which
        // check follows: no dialog at all, or exactly the one message.
        bool esperado = std::string(c.mensagem).empty();
        EXPECT_EQ(s.m.ValidarPrecoMinimo("50.000", c.p1, c.p2, c.p3, c.p4), esperado) << c.mensagem;
        if (esperado)
            EXPECT_TRUE(s.d.registros.empty());
        else
            EXPECT_EQ(s.d.textos(), QStringList{QString::fromUtf8(c.mensagem)});
    }
}

TEST(ValidarPrecoMinimo, PassaSemMinimosOuComAConferenciaDesligada) {
    FichaAvulsa s;
    // With no minimum set, a price of 0 passes, since 0 is not below 0.
    EXPECT_TRUE(s.m.ValidarPrecoMinimo("NORMAL", 0, 0, 0, 0));
    s.w.produto.preco_minimo = 50;
    // The box starts marked, so the check is on unless it is cleared. With it cleared, prices of 1
    // against a minimum of 50 pass without a message.
    s.w.ctl("ePrecoMinimo").setMarcado(false);
    EXPECT_TRUE(s.m.ValidarPrecoMinimo("NORMAL", 1, 1, 1, 1));
    EXPECT_TRUE(s.d.registros.empty());
}
