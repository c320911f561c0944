// Entry costs and the factory value: rounding at every write, the store and product rules, and
// the typed values that win over them.
#include "pricing/FichaAvulsa.h"

using namespace tarifex;
using namespace tarifex::teste;

// The tax amount feeds the factory value, so its decimals matter downstream. 15 % of 33.33 is
// 4.9995, which just fits four decimals; the sum 33.33 + 4.9995 = 38.3295 does not fit three and
// has to be rounded.
TEST(PassosEntrada, ValoresGuardamQuatroDecimaisEOValorDeFabricaTres) {
    FichaAvulsa s("VELTRANE");
    s.valores({{"eNF", 33.33}, {"ePedido", 33.33}, {"eIPI_Entrada", 15}});
    s.w.Recalcular();
    EXPECT_EQ(s.t("vIPI_Entrada"), "4,9995");
    EXPECT_DOUBLE_EQ(s.v("vIPI_Entrada"), 4.9995);
    EXPECT_EQ(s.t("eValorFabrica"), "38,330"); // 38.3295, half away from zero
}

// Different eNF and ePedido values tell the two bases apart. Entry IPI is 10 % of the 100 in eNF,
// while freight and the factory value start from the 90 in ePedido: 90 + 10 + 5 = 105. Freight
// taken on eNF would give 5.5 instead of 5.
TEST(PassosEntrada, FreteETomadoSobreOValorDoPedido) {
    FichaAvulsa s("VELTRANE");
    s.valores({{"eNF", 100}, {"ePedido", 90}, {"eIPI_Entrada", 10}, {"eFrete", 5}});
    s.w.Recalcular();
    EXPECT_EQ(s.t("vIPI_Entrada"), "10,0000");
    EXPECT_EQ(s.t("vFrete"), "5,0000"); // 5 % of 90 + 0 + 10
    EXPECT_EQ(s.t("eValorFabrica"), "105,000");
}

// Being a lubricant is not enough, the store decides too. Where the rule applies, the typed-in 10
// is overwritten by 0 and the field locked; elsewhere the rate stays and yields 10 % of 100.
TEST(PassosEntrada, IpiDeEntradaDoLubrificanteTravaEmZeroSoEmTresLojas) {
    struct Caso {
        const char* loja;
        bool travado;
    } casos[] = {{"TALUÇENA", true}, {"ROSVALEG", true},  {"TIRSO", true},
                 {"ALVORA", false},  {"VELTRANE", false}, {"BASTEVO", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.loja);
        FichaAvulsa s(QString::fromUtf8(c.loja));
        s.produto("OLEO LUBRIFICANTE", "ACME", "B");
        s.valores({{"eNF", 100}, {"eIPI_Entrada", 10}});
        s.w.Recalcular();
        EXPECT_EQ(s.travado("eIPI_Entrada"), c.travado);
        EXPECT_DOUBLE_EQ(s.v("eIPI_Entrada"), c.travado ? 0 : 10);
        EXPECT_DOUBLE_EQ(s.v("vIPI_Entrada"), c.travado ? 0 : 10);
    }
}

// The lock is derived anew from the current product on every recalculation, so it must also be
// undone when the product no longer calls for it.
TEST(PassosEntrada, IpiTravadoEDestravadoPeloProximoRecalculo) {
    FichaAvulsa s("TIRSO");
    s.produto("OLEO LUBRIFICANTE", "ACME", "B");
    s.w.Recalcular();
    // Without this precondition the checks below would also pass on a field that was never locked.
    ASSERT_TRUE(s.travado("eIPI_Entrada"));
    s.produto("CAPACETE ADULTO", "ACME", "B");
    s.w.Recalcular();
    // Read-only state and colour are checked one by one, so that a field released in only one of
    // the two respects fails.
    EXPECT_FALSE(s.w.ctl("eIPI_Entrada").somenteLeitura());
    EXPECT_EQ(s.w.ctl("eIPI_Entrada").cor(), cores::branco);
}

// Typing a rate and leaving the field marks it as the user's, and the lubricant rule then holds
// back. The mark ends only when the field is entered and left with the same value, which hands the
// rate back to the rule.
TEST(PassosEntrada, IpiDigitadoVenceARegraAteSairSemMudanca) {
    FichaAvulsa s("TIRSO");
    s.produto("OLEO LUBRIFICANTE", "ACME", "B");
    s.valores({{"eNF", 100}});
    s.w.focar("eIPI_Entrada"); // holds 0 on entry
    s.w.digitar("5");
    s.w.focar("eSubstituicao"); // leaving recalculates
    EXPECT_DOUBLE_EQ(s.v("eIPI_Entrada"), 5);
    EXPECT_EQ(s.t("vIPI_Entrada"), "5,0000");
    EXPECT_TRUE(s.w.CalculoAlterado);
    // A further recalculation must not use up the mark: the 5 has to survive more than the one run
    // caused by leaving the field.
    s.w.Recalcular();
    EXPECT_DOUBLE_EQ(s.v("eIPI_Entrada"), 5);
    EXPECT_EQ(s.t("vIPI_Entrada"), "5,0000");

    s.w.focar("eIPI_Entrada");  // 5 on entry
    s.w.focar("eSubstituicao"); // left unchanged: the rule wins again
    EXPECT_DOUBLE_EQ(s.v("eIPI_Entrada"), 0);
    EXPECT_EQ(s.t("vIPI_Entrada"), "0,0000");
}

// For line O the rate is replaced, not capped or added to: 12 becomes 3.5, but 0 stays 0, so a
// product without entry ICMS gains no credit. Line M keeps its 12. With 100 in eNF and no IPI,
// rate and amount are the same number.
TEST(PassosEntrada, AlvoraCreditaAsOutrasLinhasATresEMeio) {
    struct Caso {
        const char* filo;
        double digitado, esperado;
    } casos[] = {{"O", 12, 3.5}, {"O", 0, 0}, {"M", 12, 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.filo) + " " + std::to_string(c.digitado));
        FichaAvulsa s("ALVORA");
        s.produto("CAPACETE ADULTO", "ACME", c.filo);
        s.valores({{"eNF", 100}, {"eICMS_Entrada", c.digitado}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eICMS_Entrada"), c.esperado);
        EXPECT_DOUBLE_EQ(s.v("vICMS_Entrada"), c.esperado);
    }
}

TEST(PassosEntrada, LubrificanteNaRosvalegNaoTemIcmsDeEntrada) {
    FichaAvulsa s("ROSVALEG");
    s.produto("GRAXA BRANCA", "ACME", "M");
    s.valores({{"eNF", 100}, {"eICMS_Entrada", 12}});
    s.w.Recalcular();
    EXPECT_DOUBLE_EQ(s.v("eICMS_Entrada"), 0);
}

// The same 12 is given in two ways. Written through valores it does not count as typed and is
// cleared in each listed store; entered through focar and digitar it is the user's and stays. The
// default product is a helmet, so the KQ-LUMIO bicycle rule leaves the substitution at 5 in the
// loop.
TEST(PassosEntrada, SubstituicaoZeraOIcmsDeEntradaSalvoSeOUsuarioODigitou) {
    for (const QString& loja : listaLojas()) {
        FichaAvulsa s(loja);
        s.valores({{"eNF", 100}, {"eSubstituicao", 5}, {"eICMS_Entrada", 12}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eICMS_Entrada"), 0) << loja.toStdString();
        EXPECT_EQ(s.t("vSubstituicao"), "5,0000") << loja.toStdString();
    }
    FichaAvulsa s("VELTRANE");
    s.valores({{"eNF", 100}, {"eSubstituicao", 5}});
    s.w.focar("eICMS_Entrada");
    s.w.digitar("12");
    // Moving the focus away is what commits the typed rate and recalculates; no Recalcular call is
    // needed here.
    s.w.focar("eNF");
    EXPECT_DOUBLE_EQ(s.v("eICMS_Entrada"), 12);
    EXPECT_EQ(s.t("vICMS_Entrada"), "12,0000");
}

// Each row after the first changes one condition and keeps the 5: an electric bicycle, a product
// that is no bicycle, and another store. KQT-1 takes the bike group's counter prices too, so this
// rule belongs to the store and not to the group.
TEST(PassosEntrada, KqLumioTiraASubstituicaoDasBicicletasNaoEletricas) {
    struct Caso {
        const char* loja;
        const char* nome;
        double esperado;
    } casos[] = {{"KQ-LUMIO", "BICICLETA ARO 26", 0},
                 {"KQ-LUMIO", "BICICLETA ELETRICA 500W", 5},
                 {"KQ-LUMIO", "CAPACETE ADULTO", 5},
                 {"KQT-1", "BICICLETA ARO 26", 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + " " + c.nome);
        FichaAvulsa s(c.loja);
        s.produto(c.nome, "ACME", "B");
        s.valores({{"eNF", 100}, {"eSubstituicao", 5}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eSubstituicao"), c.esperado);
        EXPECT_DOUBLE_EQ(s.v("vSubstituicao"), c.esperado);
    }
}

// No Recalcular is called, so the 105 (100 + 5 % substitution) can only come from entering the
// freight field. That recalculation must not leave the calculation marked as changed, since the
// user has typed nothing.
TEST(PassosEntrada, EntrarNoFreteComSubstituicaoZeraOIcmsDeEntradaERecalcula) {
    FichaAvulsa s("VELTRANE");
    s.valores({{"eNF", 100}, {"ePedido", 100}, {"eSubstituicao", 5}, {"eICMS_Entrada", 12}});
    s.w.focar("eFrete");
    EXPECT_DOUBLE_EQ(s.v("eICMS_Entrada"), 0);
    EXPECT_EQ(s.t("eValorFabrica"), "105,000");
    EXPECT_FALSE(s.w.CalculoAlterado);
}

// The used-bicycle rule clears rates and amounts alike, but rates typed afterwards win over it, as
// they do over the store rules. The flag is set by hand and the caption still names a helmet, so
// the flag alone triggers the rule.
TEST(PassosEntrada, BicicletaUsadaNaoTemImpostosDeEntradaMasAsAliquotasDigitadasVoltam) {
    FichaAvulsa s("VELTRANE");
    s.w.produto.BikeUsada = true;
    s.valores({{"eNF", 100},
               {"ePedido", 100},
               {"eIPI_Entrada", 10},
               {"eSubstituicao", 5},
               {"ePIS_Entrada", 1},
               {"eCofins_Entrada", 3},
               {"eFrete", 4},
               {"eICMS_Entrada", 12}});
    s.w.Recalcular();
    for (const char* campo :
         {"eIPI_Entrada", "eSubstituicao", "ePIS_Entrada", "eCofins_Entrada", "eFrete", "eICMS_Entrada",
          "vIPI_Entrada", "vSubstituicao", "vPIS_Entrada", "vCofins_Entrada", "vFrete", "vICMS_Entrada"})
        EXPECT_DOUBLE_EQ(s.v(campo), 0) << campo;
    EXPECT_TRUE(s.travado("eIPI_Entrada"));

    s.w.focar("eIPI_Entrada");
    // The field was locked by the recalculation above, yet a rate typed into it still has to be
    // accepted and kept.
    s.w.digitar("10");
    s.w.focar("eSubstituicao");
    s.w.digitar("5");
    s.w.focar("eICMS_Entrada");
    s.w.digitar("12");
    s.w.focar("eNF");
    EXPECT_DOUBLE_EQ(s.v("eIPI_Entrada"), 10);
    EXPECT_DOUBLE_EQ(s.v("eSubstituicao"), 5);
    // Two rules would clear this rate, the used bicycle and the substitution of 5; the typed value
    // holds against both.
    EXPECT_DOUBLE_EQ(s.v("eICMS_Entrada"), 12);
    // Freight was not typed again, so the rule still keeps it at zero.
    EXPECT_DOUBLE_EQ(s.v("eFrete"), 0);
    EXPECT_EQ(s.t("vIPI_Entrada"), "10,0000");
    EXPECT_EQ(s.t("vSubstituicao"), "5,0000");
    EXPECT_EQ(s.t("vICMS_Entrada"), "13,2000"); // 12 % of 100 + 10
}

// The two amounts are calculated the same way in each case; what varies is whether the factory
// value includes them: 100 + 1 + 3 = 104, or 100 without them. ALVORA adds them for imported goods
// (origin 1) and not for national ones, while TALUÇENA adds them for national goods as well.
TEST(PassosEntrada, ContribuicoesDeEntradaEntramNoValorDeFabricaPeloPerfil) {
    struct Caso {
        const char* loja;
        int origem;
        const char* esperado;
    } casos[] = {
        {"TALUÇENA", 0, "104,000"}, {"ALVORA", 1, "104,000"},   {"ALVORA", 0, "100,000"},
        {"ROSVALEG", 1, "104,000"}, {"VELTRANE", 1, "100,000"}, {"TIRSO", 1, "100,000"},
        {"KQT-1", 1, "100,000"},    {"BASTEVO", 1, "104,000"},  {"MIRANTEL", 0, "100,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + " " + std::to_string(c.origem));
        FichaAvulsa s(QString::fromUtf8(c.loja));
        s.produto("CAPACETE ADULTO", "ACME", "B", c.origem);
        s.valores({{"eNF", 100}, {"ePedido", 100}, {"ePIS_Entrada", 1}, {"eCofins_Entrada", 3}});
        s.w.Recalcular();
        EXPECT_EQ(s.t("vPIS_Entrada"), "1,0000");
        EXPECT_EQ(s.t("vCofins_Entrada"), "3,0000");
        EXPECT_EQ(s.t("eValorFabrica"), c.esperado);
    }
}

// A failing step is contained here, unlike a failure while deriving the prices, which reaches the
// caller. Freight replaces its old 7 with 0, so no stale amount remains, whereas the factory value
// keeps its old 55.
TEST(PassosEntrada, FreteQueNaoSeCalculaViraZeroEOsPassosSeguem) {
    FichaAvulsa s("VELTRANE");
    s.valores({{"eNF", 100}, {"eFrete", 5}, {"vFrete", 7}, {"eICMS_Entrada", 10}, {"eValorFabrica", 55}});
    s.f.ePedido.setTexto("x");
    s.w.Recalcular();
    EXPECT_EQ(s.t("vFrete"), "0,0000");
    EXPECT_EQ(s.t("vICMS_Entrada"), "10,0000"); // the entry ICMS step still ran
    EXPECT_EQ(s.t("eValorFabrica"), "55,000");  // the factory value reads the order value and stops
    EXPECT_TRUE(s.d.registros.empty());
}
