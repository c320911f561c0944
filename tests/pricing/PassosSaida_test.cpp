// The exit steps every profile shares: CAT, exit IPI, expenses, card fee, CAT reduction, exit
// cost, branch value and margin.
#include "pricing/FichaAvulsa.h"

using namespace tarifex;
using namespace tarifex::teste;

// The 80 set beforehand must be overwritten in each case. BASTEVO's exception needs manufacturer
// and line M together: with a tyre, changing only the line or only the manufacturer brings the
// share back from 100 to 50.
TEST(PassosSaida, ParcelaDaCatPorLoja) {
    struct Caso {
        const char* loja;
        const char* nome;
        const char* fabricante;
        const char* filo;
        double cat;
    } casos[] = {
        {"ALVORA", "CAPACETE ADULTO", "ACME", "B", 100}, {"TIRSO", "CAPACETE ADULTO", "ACME", "B", 50},
        {"BASTEVO", "CAPACETE ADULTO", "ACME", "B", 50}, {"BASTEVO", "PNEU 26", "VIPAL", "M", 100},
        {"BASTEVO", "CAMARA 26", "VIPAL", "M", 100},     {"BASTEVO", "PNEU 26", "VIPAL", "B", 50},
        {"BASTEVO", "PNEU 26", "ACME", "M", 50},         {"VELTRANE", "PNEU 26", "VIPAL", "M", 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + " " + c.nome + " " + c.fabricante + " " + c.filo);
        FichaAvulsa s(c.loja);
        s.produto(c.nome, c.fabricante, c.filo);
        s.valores({{"eCAT", 80}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eCAT"), c.cat);
        EXPECT_TRUE(s.travado("eCAT"));
    }
}

// One recalculation has to supply all the inputs in order: the entry IPI of 4 (10 % of 40) and the
// CAT share of 50 must be ready before the exit IPI amount is worked out. The rate shown is
// already the halved one, 5 out of the product's 10.
TEST(PassosSaida, TirsoCobraMetadeDoIpiDeSaidaDosImportadosMenosOIpiDeEntrada) {
    FichaAvulsa s("TIRSO");
    s.produto("CAPACETE ADULTO", "ACME", "B", 1);
    s.w.produto.Ipi_Saida = 10;
    s.valores({{"eNF", 40}, {"eIPI_Entrada", 10}, {"VlCalculado1", 200}});
    s.w.Recalcular();
    EXPECT_EQ(s.t("eIPI_Saida"), "5,00");
    EXPECT_EQ(s.t("vIPI_Saida"), "3,0000"); // (200 × 5 % − 4) × CAT 50 %
    EXPECT_TRUE(s.travado("eIPI_Saida"));
}

// The charge needs both the store and an imported product, and each case lacks one of them. The
// old 7s must be cleared, because a leftover amount would look like a real charge.
TEST(PassosSaida, IpiDeSaidaEZeroNasOutras) {
    for (auto [loja, origem] : {std::pair{"TIRSO", 0}, std::pair{"ALVORA", 1}}) {
        FichaAvulsa s(loja);
        s.produto("CAPACETE ADULTO", "ACME", "B", origem);
        s.w.produto.Ipi_Saida = 10;
        s.valores({{"eIPI_Saida", 7}, {"vIPI_Saida", 7}, {"VlCalculado1", 200}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eIPI_Saida"), 0) << loja;
        EXPECT_DOUBLE_EQ(s.v("vIPI_Saida"), 0) << loja;
    }
}

// Codes at both ends of the ranges pin the limits, for example 4999999 in R1 and 5000000 in R2.
// Kinds count differently per range: an inner tube has a rate of its own in R6 (14 against 15),
// and the used-bicycle rate of 5 holds in R1 but not in R2. Code 9999999 lies outside R6 here,
// although the price levels treat it as R6.
TEST(PassosSaida, TaxaDeDespesaPorFaixaDeCodigoETipo) {
    struct Caso {
        const char* caso;
        long long codigo;
        const char* nome;
        bool bikeUsada;
        double taxa;
    } casos[] = {
        {"R1 ordinary", 1000000, "CAPACETE ADULTO", false, 17},
        {"R1 oil", 4999999, "OLEO FINO", false, 15},
        {"R1 grease is ordinary here", 1000001, "GRAXA BRANCA", false, 17},
        {"R1 tyre", 1000001, "PNEU 26", false, 15},
        {"R1 bicycle", 1000001, "BICICLETA ARO 26", false, 15},
        {"R1 assembly kit is ordinary here", 1000001, "KIT MONTAGEM", false, 17},
        {"R1 caption only containing OLEO", 1000001, "FILTRO OLEO", false, 17},
        {"R1 inner tube", 1000001, "CAMARA 26", false, 15},
        {"R1 used bicycle", 1000001, "BICICLETA USADA", true, 5},
        {"R2 ordinary", 5000000, "CAPACETE ADULTO", false, 13},
        {"R2 special", 5999999, "PNEU 26", false, 10},
        {"R2 used bicycle", 5000001, "CAPACETE ADULTO", true, 13},
        {"R2 tube", 5000001, "CAMARA 26", false, 10},
        {"R3 ordinary", 6000000, "CAPACETE ADULTO", false, 14},
        {"R3 special", 6999999, "OLEO FINO", false, 12},
        {"R3 tube", 6000001, "CAMARA 26", false, 12},
        {"R4 ordinary", 7000001, "CAPACETE ADULTO", false, 15},
        {"R4 special", 7999999, "PNEU 26", false, 13},
        {"R4 tube", 7000001, "CAMARA 26", false, 13},
        {"R5 ordinary", 8000000, "CAPACETE ADULTO", false, 15},
        {"R5 special", 8999999, "PNEU 26", false, 13},
        {"R5 tube", 8000001, "CAMARA 26", false, 13},
        {"R6 ordinary", 9000001, "CAPACETE ADULTO", false, 17},
        {"R6 special", 9999998, "BICICLETA ARO 26", false, 15},
        {"R6 tube", 9000001, "CAMARA 26", false, 14},
        {"9999999 keeps the loaded rate", 9999999, "CAPACETE ADULTO", false, 8},
        {"below R1 keeps the loaded rate", 999999, "CAMARA 26", false, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        FichaAvulsa s("ALVORA", c.codigo);
        s.produto(c.nome, "ACME", "B");
        s.w.produto.BikeUsada = c.bikeUsada;
        // The 8 stands for the loaded rate; it must survive only for codes outside the ranges.
        s.valores({{"eDespesas", 8}, {"VlCalculado1", 200}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eDespesas"), c.taxa);
        // The amount is the rate in percent of the cash price 200, so 17 gives 34. A kept rate is
        // applied as well: 8 gives 16.
        EXPECT_DOUBLE_EQ(s.v("vDespesas"), c.taxa * 2);
        EXPECT_TRUE(s.travado("eDespesas"));
    }
}

// The rate is set per store and replaces the old 9. The store's name does not tell which: KQR-1
// and KQ-ROSVALE show 0 although KQT-1 and KQ-LUMIO show 3.
TEST(PassosSaida, TaxaDoCartaoSoApareceNoGrupoBikeNaTirsoENaVeltrane) {
    struct Caso {
        const char* loja;
        double taxa;
    } casos[] = {{"DUNAVERO", 3}, {"KQT-1", 3},      {"KQ-LUMIO", 3}, {"TIRSO", 3},  {"VELTRANE", 3},
                 {"KQR-1", 0},    {"KQ-ROSVALE", 0}, {"ALVORA", 0},   {"BASTEVO", 0}};
    for (const Caso& c : casos) {
        FichaAvulsa s(c.loja);
        s.valores({{"eCartaoCredito", 9}, {"vCartaoCredito", 9}, {"ePedido", 50}, {"VlCalculado1", 100}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eCartaoCredito"), c.taxa) << c.loja;
        // The amount is 0 even where the rate is 3; 3 % of the cash price would have been 3. The
        // old 9 must not remain either.
        EXPECT_DOUBLE_EQ(s.v("vCartaoCredito"), 0) << c.loja;
    }
}

// The branch value is the order value plus half of the exit charges. For line B the 4 % ICMS adds
// 2 to the 106.30. For imported line M the ICMS is calculated and shown but skipped in this sum;
// counting it would add about 9.46.
TEST(PassosSaida, ValorDaFilialNaRosvalegDeixaDeForaOIcmsDaLinhaMImportada) {
    struct Caso {
        const char* filo;
        int origem;
        const char* filial;
    } casos[] = {
        {"M", 1, "106,30"}, // 100 + (1.65 + 7.6 + 1.02 + 1.03 + 1.3) / 2; its 18.91 % ICMS left out
        {"M", 0, "106,30"}, // national line M pays no exit ICMS
        {"B", 1, "108,30"}, // the 4 % ICMS counts
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.filo) + std::to_string(c.origem));
        FichaAvulsa s("ROSVALEG");
        s.produto("SELIM CONFORT", "ACME", c.filo, c.origem);
        s.valores({{"ePedido", 100}, {"eNF", 100}, {"VlCalculado1", 100}});
        s.w.Recalcular();
        EXPECT_EQ(s.t("eFilial"), c.filial);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_DOUBLE_EQ(s.v("vICMS_Saida"), c.filo == std::string("B") ? 4 : c.origem == 1 ? 18.91 : 0);
        EXPECT_TRUE(s.travado("eFilial"));
    }
}

// The charges on a price of 200 come to 52 in all three cases, so only the order value moves the
// margin. 110 + 52 = 162 leaves 38, or 19 % of the price; 148 + 52 = 200 leaves nothing; 200 + 52
// = 252 gives -26 %.
TEST(PassosSaida, CorDaMargemSegueSeuSinal) {
    struct Caso {
        double pedido;
        const char* lucro;
        int cor;
    } casos[] = {{110, "19,00", cores::azul}, {148, "0,00", cores::preto}, {200, "-26,00", cores::vermelho}};
    for (const Caso& c : casos) {
        FichaAvulsa s("VELTRANE");
        s.produto("SELIM CONFORT", "ACME", "M");
        s.valores({{"eNF", c.pedido}, {"ePedido", c.pedido}, {"VlCalculado1", 200}});
        s.w.Recalcular();
        EXPECT_EQ(s.t("eLucro"), c.lucro);
        EXPECT_EQ(s.w.ctl("eLucro").corFonte(), c.cor) << c.lucro;
        EXPECT_TRUE(s.travado("eLucro"));
        EXPECT_TRUE(s.travado("eCusto"));
    }
}

// The margin is a share of the cash price, so a price of zero leaves nothing to divide by and must
// show 0, in the neutral colour, and not a loss. The cost is still worked out: the order value of
// 10, as charges on a zero price are zero.
TEST(PassosSaida, PrecoAVistaZeroMostraMargemZero) {
    FichaAvulsa s("VELTRANE");
    s.valores({{"ePedido", 10}, {"VlCalculado1", 0}});
    s.w.Recalcular();
    EXPECT_EQ(s.t("eCusto"), "10,00");
    EXPECT_EQ(s.t("eLucro"), "0,00");
    EXPECT_EQ(s.w.ctl("eLucro").corFonte(), cores::preto);
}

// The counter prices are written before there is a cost, so the margins expected below can only
// come from the recalculation writing eCusto: (200 - 162) / 200 = 19 % and (324 - 162) / 324 = 50
// %. They also show that recalculating leaves the counter prices as set and does not derive them
// again.
TEST(PassosSaida, OCustoDeSaidaAtualizaAsMargensDoBalcao) {
    FichaAvulsa s("VELTRANE");
    s.produto("SELIM CONFORT", "ACME", "M");
    s.valores(
        {{"eNF", 110}, {"ePedido", 110}, {"VlCalculado1", 200}, {"VlBalcao5", 200}, {"VlBalcao6", 324}});
    s.w.Recalcular();
    EXPECT_EQ(s.t("eCusto"), "162,00");
    EXPECT_EQ(s.t("eDifBalcao1"), "19,00");
    EXPECT_EQ(s.t("eDifBalcao2"), "50,00");
}
