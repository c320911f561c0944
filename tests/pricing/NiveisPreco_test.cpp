// Price levels from the cash price, the snapping to standard prices and the counter prices.
#include "common/Erro.h"
#include "pricing/FichaAvulsa.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {
void listaPadrao(FichaAvulsa& s, std::initializer_list<double> valores) {
    for (double v : valores)
        s.m.tbPrecosPadrao.acrescentar(v);
}
} // namespace

TEST(AjustarPrecoPadrao, AjustaAoPrecoPadraoMaisProximoENuncaTerminaNoPiso) {
    FichaAvulsa s;
    listaPadrao(s, {12.90, 9.90, 10.90});
    struct Caso {
        double piso, valor, esperado;
    } casos[] = {
        {0, 10.20, 9.90},      {0, 10.40, 10.90}, // exactly between goes up
        {10.90, 10.20, 12.90},                    // raised to the floor, which is the result: the next one
        {0, 13.50, 13.50},     {0, 9.00, 9.00},   {13.00, 11.00, 13.00}, // outside the list, floor above it
        {10.00, 10.20, 9.90},                   // a floor that is no standard price may be undercut
        {0, 12.90, 12.90},     {0, 9.90, 9.90}, // the ends of the list are kept as typed
        {12.90, 11.00, 12.90},                  // floor at the largest value: no value above it
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(s.m.AjustarPrecoPadrao(c.piso, c.valor), c.esperado) << c.piso << " " << c.valor;
}

TEST(AjustarPrecoPadrao, DevolveOValorQuandoDesligadoOuSemPrecosPadrao) {
    FichaAvulsa s;
    EXPECT_DOUBLE_EQ(s.m.AjustarPrecoPadrao(10.90, 10.20), 10.20); // empty list
    listaPadrao(s, {9.90, 10.90, 12.90});
    s.w.ctl("chPrecoPadrao").setMarcado(false);
    EXPECT_DOUBLE_EQ(s.m.AjustarPrecoPadrao(10.90, 10.20), 10.20);
}

TEST(DerivarPrecos, ProdutoComumEmR1SemAjuste) {
    FichaAvulsa s("ALVORA", 1000001);
    s.valores({{"VlCalculado1", 100}});
    s.m.DerivarPrecos();
    EXPECT_EQ(s.t("VlCalculado1"), "100,00");
    EXPECT_EQ(s.t("VlCalculado2"), "103,09");
    EXPECT_EQ(s.t("VlCalculado3"), "108,52");
    EXPECT_EQ(s.t("VlCalculado4"), "108,52"); // also from level 2: 103.09 / 0.95
    EXPECT_EQ(s.t("VlBalcao5"), "111,78");
    EXPECT_EQ(s.t("VlBalcao6"), "117,20");
}

TEST(DerivarPrecos, PneuEmR2UsaATabelaK) {
    FichaAvulsa s("ALVORA", 5000001);
    s.produto("PNEU 26", "ACME", "M");
    s.valores({{"VlCalculado1", 100}});
    s.m.DerivarPrecos();
    EXPECT_EQ(s.t("VlCalculado2"), "101,01");
    EXPECT_EQ(s.t("VlCalculado3"), "102,55");
    EXPECT_EQ(s.t("VlCalculado4"), "103,07");
    EXPECT_EQ(s.t("VlBalcao5"), "106,16");
    EXPECT_EQ(s.t("VlBalcao6"), "111,32");
}

TEST(DerivarPrecos, DivisoresPorFaixaETabela) {
    struct Caso {
        long long codigo;
        const char* nome;
        const char* p2;
        const char* p3;
        const char* p4;
    } casos[] = {
        {7000001, "CAPACETE ADULTO", "103,09", "108,52", "108,52"},  // R4, table O
        {9500000, "CAPACETE ADULTO", "103,09", "108,52", "108,52"},  // R6, table O
        {9999999, "CAPACETE ADULTO", "103,09", "108,52", "108,52"},  // R6 has no upper end here
        {8000001, "CAPACETE ADULTO", "103,09", "105,73", "108,52"},  // R5, table O
        {1000001, "OLEO FINO", "103,09", "105,73", "108,52"},        // R1, table K (lubricant)
        {8000001, "KIT MONTAGEM", "101,01", "102,55", "103,07"},     // R5, table K (bicycle)
        {5000001, "BICICLETA ARO 26", "101,01", "102,55", "103,07"}, // R2, table K
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + " " + c.nome);
        FichaAvulsa s("ALVORA", c.codigo);
        s.produto(c.nome, "ACME", "B");
        s.valores({{"VlCalculado1", 100}});
        s.m.DerivarPrecos();
        EXPECT_EQ(s.t("VlCalculado2"), c.p2);
        EXPECT_EQ(s.t("VlCalculado3"), c.p3);
        EXPECT_EQ(s.t("VlCalculado4"), c.p4);
    }
}

TEST(DerivarPrecos, R3RecebeOPrecoAVistaNosSeisCampos) {
    FichaAvulsa s("DUNAVERO", 6000001);
    listaPadrao(s, {9.90, 49.90, 59.90});
    s.valores({{"VlCalculado1", 50.10}});
    s.m.DerivarPrecos();
    for (const char* campo :
         {"VlCalculado1", "VlCalculado2", "VlCalculado3", "VlCalculado4", "VlBalcao5", "VlBalcao6"})
        EXPECT_EQ(s.t(campo), "49,90") << campo;
}

TEST(DerivarPrecos, CodigoForaDasFaixasMantemSeusNiveisMasRecebePrecosDeBalcao) {
    FichaAvulsa s("ALVORA", 999999);
    listaPadrao(s, {9.90, 99.90, 199.90});
    s.valores({{"VlCalculado1", 100.3}, {"VlCalculado2", 7}, {"VlCalculado3", 8}, {"VlCalculado4", 100}});
    s.m.DerivarPrecos();
    EXPECT_EQ(s.t("VlCalculado1"), "100,30"); // not even snapped
    EXPECT_EQ(s.t("VlCalculado2"), "7,00");
    EXPECT_EQ(s.t("VlCalculado3"), "8,00");
    EXPECT_EQ(s.t("VlCalculado4"), "100,00");
    EXPECT_EQ(s.t("VlBalcao5"), "99,90");  // 103 snapped, equal to no floor
    EXPECT_EQ(s.t("VlBalcao6"), "199,90"); // 108 snaps to 99.90, the floor: pushed to the next
}

TEST(DerivarPrecos, NiveisSaoAjustadosAcimaDoNivelAnterior) {
    FichaAvulsa s("ALVORA", 1000001);
    listaPadrao(s, {9.90, 10.90, 11.90, 12.90, 13.90, 14.90});
    s.valores({{"VlCalculado1", 10.95}});
    s.m.DerivarPrecos();
    EXPECT_EQ(s.t("VlCalculado1"), "10,90");
    EXPECT_EQ(s.t("VlCalculado2"), "11,90"); // 11.24 would snap back to the cash price
    EXPECT_EQ(s.t("VlCalculado3"), "12,90"); // 12.53 snaps to 12.90
    EXPECT_EQ(s.t("VlCalculado4"), "13,90"); // 12.53 snaps to 12.90, the floor: the next one
    EXPECT_EQ(s.t("VlBalcao5"), "14,90");    // 14.32 snaps to 13.90, the floor: the next one
    EXPECT_EQ(s.t("VlBalcao6"), "15,01");    // 13.90 × 1.08 lies above the list: kept
}

TEST(DerivarPrecos, PrecosDeBalcaoDoGrupoBikeSeguemOFatorDoPrecoAVista) {
    FichaAvulsa s("DUNAVERO", 1000001);
    s.valores({{"VlCalculado1", 20}});
    s.m.DerivarPrecos();
    EXPECT_EQ(s.t("VlBalcao5"), "22,60"); // 20 × 1.13, table O
    EXPECT_EQ(s.t("VlBalcao6"), "25,54"); // 22.60 × 1.13

    FichaAvulsa k("KQ-LUMIO", 1000001);
    k.produto("PNEU 26", "ACME", "B");
    k.valores({{"VlCalculado1", 20}});
    k.m.DerivarPrecos();
    EXPECT_EQ(k.t("VlCalculado4"), "21,71"); // 20.62 / 0.95
    EXPECT_EQ(k.t("VlBalcao5"), "22,60");    // 20 × 1.13, table K
    EXPECT_EQ(k.t("VlBalcao6"), "24,53");    // level 4 × 1.13
}

TEST(DerivarPrecos, TabelaDeFatoresDoGrupoBike) {
    // An ordinary product (table O) at KQT-1, no standard list: counter I = P1 x factor.
    struct Caso {
        double p1;
        const char* balcao5;
    } casos[] = {{0.5, "1,00"},    // x 2
                 {1, "1,50"},      // x 1,5
                 {4.99, "7,49"},   // x 1,5 = 7,485, half away from zero
                 {5, "6,50"},      // x 1,3
                 {10, "12,00"},    // x 1,2
                 {18, "20,34"},    // x 1,13
                 {25, "27,50"},    // x 1,1
                 {35, "36,75"},    // x 1,05
                 {55, "56,65"},    // x 1,03
                 {70, "71,40"},    // x 1,02
                 {80, "80,80"},    // x 1,01
                 {90, "90,00"},    // x 1
                 {500, "500,00"}}; // x 1
    for (const Caso& c : casos) {
        FichaAvulsa s("KQT-1", 1000001);
        s.valores({{"VlCalculado1", c.p1}});
        s.m.DerivarPrecos();
        EXPECT_EQ(s.t("VlBalcao5"), QString::fromLatin1(c.balcao5)) << c.p1;
    }
}

TEST(DerivarPrecos, ForaDoGrupoBikePrecosDeBalcaoSeguemONivelQuatro) {
    FichaAvulsa s("KQR-1", 1000001);
    s.valores({{"VlCalculado1", 20}});
    s.m.DerivarPrecos();
    EXPECT_EQ(s.t("VlCalculado4"), "21,71"); // 20 / 0,97 = 20,62; / 0,95 = 21,705
    EXPECT_EQ(s.t("VlBalcao5"), "22,36");    // 21,71 x 1,03 = 22,3613
    EXPECT_EQ(s.t("VlBalcao6"), "23,45");    // 21,71 x 1,08 = 23,4468
}

TEST(NiveisPreco, SegundoPrecoDeBalcaoAoEntrarNele) {
    struct Caso {
        const char* loja;
        const char* campo;
        const char* esperado;
    } casos[] = {{"KQ-LUMIO", "VlBalcao6", "110,00"},
                 {"ALVORA", "VlBalcao6", "105,00"},
                 {"ALVORA", "eDifBalcao2", "105,00"}};
    for (const Caso& c : casos) {
        FichaAvulsa s(c.loja);
        s.valores({{"VlBalcao5", 100}, {"eCusto", 50}});
        s.w.focar(c.campo);
        EXPECT_EQ(s.t("VlBalcao6"), c.esperado) << c.loja << " " << c.campo;
        EXPECT_EQ(s.t("eDifBalcao2"), c.loja == std::string("KQ-LUMIO") ? "54,55" : "52,38");
    }
}

TEST(NiveisPreco, MargensDoBalcaoSeguemSeuPrecoEOCusto) {
    FichaAvulsa s;
    s.valores({{"eCusto", 80}, {"VlBalcao5", 100}, {"VlBalcao6", 120}});
    EXPECT_EQ(s.t("eDifBalcao1"), "20,00");
    EXPECT_EQ(s.t("eDifBalcao2"), "33,33");
    s.valores({{"VlBalcao6", 0}});
    EXPECT_EQ(s.t("eDifBalcao2"), "0,00"); // no price, no margin
}

TEST(NiveisPreco, SairDoPrecoAVistaDerivaERecalcula) {
    FichaAvulsa s("VELTRANE", 1000001);
    s.produto("SELIM CONFORT", "ACME", "M");
    s.valores({{"eNF", 100}, {"ePedido", 100}, {"eIPI_Entrada", 10}});
    s.w.focar("VlCalculado1");
    s.w.digitar("200");
    s.w.focar("VlCalculado2");
    EXPECT_EQ(s.t("VlCalculado2"), "206,19");
    EXPECT_EQ(s.t("eLucro"), "19,00");
    EXPECT_FALSE(s.w.CalculoAlterado);
}

TEST(NiveisPreco, SairDeUmNivelOAjustaAcimaDoAnterior) {
    FichaAvulsa s;
    listaPadrao(s, {9.90, 10.90, 11.90, 12.90, 13.90});
    s.valores({{"VlCalculado1", 10.90}, {"VlCalculado2", 10.95}, {"VlCalculado3", 11}, {"VlCalculado4", 11}});
    s.w.focar("VlCalculado3");
    EXPECT_FALSE(s.w.CalculoAlterado);
    s.w.focar("VlCalculado4"); // leaving level 3: 11 snaps to 10.90, below the floor 10.95
    EXPECT_EQ(s.t("VlCalculado3"), "10,90");
    s.w.focar("VlCalculado2"); // leaving level 4: floor 10.90, 11 snaps to the floor: next
    EXPECT_EQ(s.t("VlCalculado4"), "11,90");
    EXPECT_FALSE(s.w.CalculoAlterado);
    s.w.focar("VlCalculado1"); // leaving level 2 marks the change
    EXPECT_EQ(s.t("VlCalculado2"), "11,90");
    EXPECT_TRUE(s.w.CalculoAlterado);
}

TEST(NiveisPreco, FalhaAoDerivarChegaAoTratadorDeErrosEmVezDeSerEngolida) {
    FichaAvulsa s("VELTRANE");
    s.valores({{"ePedido", 10}});
    s.w.focar("VlCalculado1");
    s.f.VlCalculado1.setTexto("abc");
    EXPECT_THROW(s.w.focar("VlCalculado2"), ErroConversao);
    EXPECT_EQ(s.t("eValorFabrica"), "0,000"); // no recalculation after the failure
}
