// The store profiles: the dispatch, the worked examples and the rule table of each of the five
// taxes a profile sets itself.
#include "pricing/FichaAvulsa.h"

#include <optional>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// An ordinary product of line M, invoice and order 100, IPI 10 %, cash price 200.
void exemploTrabalhado(FichaAvulsa& s) {
    s.produto("SELIM CONFORT", "ACME", "M");
    s.valores({{"eNF", 100}, {"ePedido", 100}, {"eIPI_Entrada", 10}, {"VlCalculado1", 200}});
    // The inputs have to be in the sheet before this call: Recalcular takes the rates from the
    // chosen store's profile and the amounts from the fields. The same numbers therefore give a
    // cost of 162,00 at VELTRANE and 179,34 at ALVORA.
    s.w.Recalcular();
}

} // namespace

// The figures build on each other. IPI of 10 % on 100 makes the factory value 110. ICMS is 9 % of
// the price of 200, so 18, and expenses are 17 % of it, so 34. The cost is 110 + 34 + 18 = 162,
// eFilial is 110 plus half the tax, 110 + 18 / 2 = 119, and the profit is (200 − 162) / 200 = 19
// %.
TEST(Perfis, ExemploDaVeltraneAteAUltimaDecimal) {
    FichaAvulsa s("VELTRANE");
    exemploTrabalhado(s);
    EXPECT_EQ(s.t("vIPI_Entrada"), "10,0000");
    EXPECT_EQ(s.t("eValorFabrica"), "110,000");
    EXPECT_EQ(s.t("eIPI_Saida"), "0,00");
    EXPECT_EQ(s.t("vIPI_Saida"), "0,0000");
    EXPECT_EQ(s.t("eICMS_Saida"), "9,00");
    EXPECT_EQ(s.t("vICMS_Saida"), "18,0000");
    for (const char* zero : {"vPIS_Saida", "vCofins_Saida", "vIRPJ", "vCSLL", "vPrevidencia"})
        EXPECT_EQ(s.t(zero), "0,0000") << zero;
    EXPECT_EQ(s.t("eDespesas"), "17,00");
    EXPECT_EQ(s.t("vDespesas"), "34,0000");
    EXPECT_EQ(s.t("eCartaoCredito"), "3,00");
    // The card rate of 3 % is shown but its amount stays zero, so it does not enter the cost.
    // Charged on 200 it would add 6 and give 168 instead of 162.
    EXPECT_EQ(s.t("vCartaoCredito"), "0,0000");
    EXPECT_EQ(s.t("eCusto"), "162,00");
    EXPECT_EQ(s.t("eFilial"), "119,00");
    EXPECT_EQ(s.t("eLucro"), "19,00");
    EXPECT_EQ(s.w.ctl("eLucro").corFonte(), cores::azul);
}

// Here the five other taxes also apply, each as a percentage of the price of 200: 0.65 gives 1.3,
// 3 gives 6, 1.8 gives 3.6, 1.2 gives 2.4 and 1.02 gives 2.04. With the ICMS of 20 they sum to
// 35.34, half of which goes into eFilial. The profit is (200 − 179.34) / 200 = 10.33 %.
TEST(Perfis, ExemploDaAlvoraAteAUltimaDecimal) {
    FichaAvulsa s("ALVORA");
    exemploTrabalhado(s);
    EXPECT_EQ(s.t("eICMS_Saida"), "10,00");
    EXPECT_EQ(s.t("vICMS_Saida"), "20,0000");
    EXPECT_EQ(s.t("vPIS_Saida"), "1,3000");
    EXPECT_EQ(s.t("vCofins_Saida"), "6,0000");
    EXPECT_EQ(s.t("vIRPJ"), "3,6000");
    EXPECT_EQ(s.t("vCSLL"), "2,4000");
    EXPECT_EQ(s.t("vPrevidencia"), "2,0400");
    EXPECT_EQ(s.t("eValorFabrica"), "110,000");
    EXPECT_EQ(s.t("eCartaoCredito"), "0,00");
    EXPECT_EQ(s.t("eCusto"), "179,34");  // 110 + 34 + 2.04 + 3.6 + 2.4 + 20 + 1.3 + 6
    EXPECT_EQ(s.t("eFilial"), "127,67"); // 110 + 35.34 / 2
    EXPECT_EQ(s.t("eLucro"), "10,33");
}

TEST(Perfis, TirsoCobraAParcelaDaCatDoIcmsDeSaidaMenosOCreditoDeEntrada) {
    FichaAvulsa s("TIRSO");
    s.valores({{"eNF", 100}, {"ePedido", 100}, {"eICMS_Entrada", 2}, {"VlCalculado1", 100}});
    s.w.Recalcular();
    // The test never types this share. It scales the price before the 19 % is applied, so 100
    // counts as 50 and yields 9.5, from which the entry credit of 2 is taken.
    EXPECT_EQ(s.t("eCAT"), "50,00");
    EXPECT_EQ(s.t("vICMS_Entrada"), "2,0000");
    EXPECT_EQ(s.t("eICMS_Saida"), "19,00");
    EXPECT_EQ(s.t("vICMS_Saida"), "7,5000"); // 50 / 100 × 100 × 0.19 − 2
}

TEST(Perfis, TirsoCortaPelaMetadeCadaValorDeSaidaPositivoMenosIcmsEDespesasAntesDoCusto) {
    FichaAvulsa s("TIRSO");
    s.valores({{"eNF", 100}, {"ePedido", 100}, {"eICMS_Entrada", 2}, {"VlCalculado1", 100}});
    s.w.Recalcular();
    // Each of these is the full amount cut in half: 0.65 % of 100 is 0.65 and becomes 0.325, and
    // 1.08 % becomes 0.54. Expenses stay at the full 17, and ICMS stays at the 7.5 that its own
    // formula gave.
    EXPECT_EQ(s.t("vPIS_Saida"), "0,3250");
    EXPECT_EQ(s.t("vCofins_Saida"), "1,5000");
    EXPECT_EQ(s.t("vIRPJ"), "0,6000");
    EXPECT_EQ(s.t("vCSLL"), "0,5400");
    EXPECT_EQ(s.t("vPrevidencia"), "1,5000");
    EXPECT_EQ(s.t("vDespesas"), "17,0000");
    // The order value of 100 plus the entry ICMS of 2. The halved amounts are added on top of
    // this, so halving after the cost had been summed would give a higher eCusto.
    EXPECT_EQ(s.t("eValorFabrica"), "102,000");
    // 102 + 17 + 1.5 + 0.6 + 0.54 + 7.5 + 0.325 + 1.5 = 130.965, half away from zero
    EXPECT_EQ(s.t("eCusto"), "130,97");
}

// An unknown store stops the recalculation before a field is written. The seeded cost of 7 and the
// zero IPI amount show it: with a known profile, 10 % of 100 would have put 10,0000 in
// vIPI_Entrada.
TEST(Perfis, LojaDesconhecidaERelatadaUmaVezENaoMudaNada) {
    FichaAvulsa s("LOJA NOVA");
    s.valores({{"eNF", 100}, {"ePedido", 100}, {"eIPI_Entrada", 10}, {"VlCalculado1", 200}, {"eCusto", 7}});
    s.w.Recalcular();
    // ASSERT rather than EXPECT, because the next checks read registros[0], which does not exist
    // when nothing was reported.
    ASSERT_EQ(s.d.registros.size(), 1u);
    EXPECT_EQ(s.d.registros[0].tipo, "informar");
    EXPECT_EQ(
        s.d.registros[0].texto,
        QString::fromUtf8("Não foi definido cálculos para essa loja.... \rFavor entrar em contato com TI"));
    EXPECT_EQ(s.t("vIPI_Entrada"), "0,0000");
    EXPECT_EQ(s.t("eValorFabrica"), "0,000");
    EXPECT_EQ(s.t("eCusto"), "7,00");
    EXPECT_FALSE(s.travado("eCAT"));
}

// The store is deliberately an unknown one. If the code check came after the profile dispatch, the
// unknown-store message would appear, so an empty log proves that a code of zero, an empty code or
// one that is not a number ends the run earlier.
TEST(Perfis, CodigoZeroNaoFazNadaNemDaMensagem) {
    for (const char* codigo : {"0", "", "abc"}) {
        FichaAvulsa s("LOJA NOVA");
        s.w.ctl("eCodigo").setTexto(codigo);
        s.valores({{"eNF", 100}, {"eIPI_Entrada", 10}});
        s.w.Recalcular();
        EXPECT_TRUE(s.d.registros.empty()) << codigo;
        EXPECT_EQ(s.t("vIPI_Entrada"), "0,0000") << codigo;
    }
}

// Ties the store list to the dispatch: a store added to listaLojas without a profile fails here,
// because it logs the unknown-store message and leaves the factory value at zero. With no entry
// taxes filled in, the factory value is just the order value of 10.
TEST(Perfis, CadaLojaDaListaTemUmPerfil) {
    for (const QString& loja : listaLojas()) {
        FichaAvulsa s(loja);
        s.valores({{"ePedido", 10}, {"VlCalculado1", 20}});
        s.w.Recalcular();
        EXPECT_TRUE(s.d.registros.empty()) << loja.toStdString();
        EXPECT_EQ(s.t("eValorFabrica"), "10,000") << loja.toStdString();
    }
}

// Each name is one slip away from a real store: lower case, a plain C for the cedilla, a missing
// last letter and a trailing blank. One message for each shows that names are neither trimmed nor
// folded before the comparison.
TEST(Perfis, NomesDasLojasSaoComparadosExatamente) {
    for (const char* loja : {"alvora", "TALUCENA", "ROSVALE", "ALVORA "}) {
        FichaAvulsa s(QString::fromUtf8(loja));
        s.w.Recalcular();
        EXPECT_EQ(s.d.registros.size(), 1u) << loja;
    }
}

TEST(Perfis, CampoQueNaoENumeroEncerraORecalculoEmSilencio) {
    FichaAvulsa s("ALVORA");
    s.valores({{"eIPI_Entrada", 10}, {"vIPI_Entrada", 99}, {"eValorFabrica", 55}});
    // Set as raw text because valores takes numbers only. The two seeded amounts then mark how far
    // the run got: 99 is overwritten by zero, while 55 survives because the failure comes before
    // that step.
    s.f.eNF.setTexto("abc");
    s.w.Recalcular();
    EXPECT_TRUE(s.d.registros.empty());
    EXPECT_EQ(s.t("vIPI_Entrada"), "0,0000");  // written before the failure
    EXPECT_EQ(s.t("eValorFabrica"), "55,000"); // never reached
}

// ---- the rule tables ---------------------------------------------------------------------------

namespace {

// The defaults describe a product that meets none of the special conditions in the tables: not a
// tyre, tube, lubricant or paint, no substitution, not used, CST 00. A row changes only what it is
// about, so a different rate can be traced to that one change.
struct Produto {
    const char* nome = "CAPACETE ADULTO";
    const char* filo = "B";
    int origem = 0;
    const char* cst = "00";
    double substituicao = 0;
    bool bikeUsada = false;
};

// Fills the sheet from a table row, with the same amounts of 100, 100 and 200 for each row. It
// returns the caller's own sheet, so a call can be chained with Recalcular or with further
// valores, which then add to or overwrite these fields.
FichaAvulsa& preparar(FichaAvulsa& s, const Produto& p) {
    s.produto(QString::fromUtf8(p.nome), "ACME", p.filo, p.origem);
    s.w.produto.CST_ICMS = p.cst;
    s.w.produto.BikeUsada = p.bikeUsada;
    s.valores({{"eNF", 100}, {"ePedido", 100}, {"eSubstituicao", p.substituicao}, {"VlCalculado1", 200}});
    return s;
}

Produto linha(const char* filo, const char* nome = "CAPACETE ADULTO") {
    Produto p;
    p.filo = filo;
    p.nome = nome;
    return p;
}
// The modifiers below take the product by value and return the changed copy. They can be nested,
// as in comSubst(origem1(M)), and the shared M and B of a table stay as they were.
Produto comSubst(Produto p) {
    p.substituicao = 5;
    return p;
}
Produto usada(Produto p) {
    p.bikeUsada = true;
    return p;
}
Produto origem1(Produto p) {
    p.origem = 1;
    return p;
}
Produto cst60(Produto p) {
    p.cst = "60";
    return p;
}

// One row of the ICMS table: the store and product going in, the rate and the lock state expected
// out. The text in caso is used only to name the row when a check fails.
struct CasoTaxa {
    const char* loja;
    const char* caso;
    Produto produto;
    double taxa;
    bool travada;
};

} // namespace

// The same product trait counts differently by store. A tyre drops to zero at VELTRANE only in
// line M and at ALVORA in lines M and O, while in line B both keep their normal rate. Substitution
// gives zero at ALVORA but 17 at KQT-1 and KQR-1. VELTRANE is the one store here that leaves the
// rate field unlocked.
TEST(Perfis, IcmsDeSaidaPorPerfil) {
    const Produto M = linha("M", "SELIM CONFORT");
    const Produto B = linha("B");
    const CasoTaxa casos[] = {
        {"VELTRANE", "line M ordinary", M, 9, false},
        {"VELTRANE", "substitution", comSubst(M), 0, false},
        {"VELTRANE", "line M paint", linha("M", "TINTA SPRAY"), 0, false},
        {"VELTRANE", "line M lubricant", linha("M", "OLEO FINO"), 0, false},
        {"VELTRANE", "line M tyre", linha("M", "PNEU 26"), 0, false},
        {"VELTRANE", "line B tyre", linha("B", "PNEU 26"), 9, false},
        {"VELTRANE", "used bicycle", usada(M), 0, false},
        {"ALVORA", "other line", B, 7.1, true},
        {"ALVORA", "line M ordinary", M, 10, true},
        {"ALVORA", "line M tyre", linha("M", "PNEU 26"), 0, true},
        {"ALVORA", "line M tube", linha("M", "CAMARA 26"), 0, true},
        {"ALVORA", "line O tyre", linha("O", "PNEU 26"), 0, true},
        {"ALVORA", "line B tyre", linha("B", "PNEU 26"), 7.1, true},
        {"ALVORA", "lubricant", linha("B", "GRAXA BRANCA"), 0, true},
        {"ALVORA", "line M paint", linha("M", "TINTA SPRAY"), 0, true},
        {"ALVORA", "line M CST 60", cst60(M), 0, true},
        {"ALVORA", "substitution", comSubst(B), 0, true},
        {"ALVORA", "used bicycle", usada(B), 0, true},
        {"ROSVALEG", "line M imported", origem1(M), 18.91, true},
        {"ROSVALEG", "line M national", M, 0, true},
        {"ROSVALEG", "other line", B, 4, true},
        {"ROSVALEG", "other line lubricant", linha("B", "OLEO FINO"), 0, true},
        {"ROSVALEG", "imported with substitution", comSubst(origem1(M)), 0, true},
        {"KQ-ROSVALE", "any", M, 10.7, true},
        {"KQ-ROSVALE", "substitution", comSubst(M), 0, true},
        {"TALUÇENA", "any", B, 0, true},
        {"MIRANTEL", "any", B, 0, true},
        {"FERNAVIO", "any", B, 0, true},
        {"TIRSO", "any", B, 19, true},
        {"TIRSO", "CST 60", cst60(B), 0, true},
        {"TIRSO", "substitution", comSubst(B), 0, true},
        {"KQT-1", "any", B, 9.5, true},
        {"KQR-1", "any", B, 10.7, true},
        {"KQ-LUMIO", "any", B, 10.7, true},
        {"DUNAVERO", "any", B, 10.7, true},
        {"KQT-1", "substitution", comSubst(B), 17, true},
        {"KQR-1", "substitution", comSubst(B), 17, true},
        {"DUNAVERO", "used bicycle", usada(B), 17, true},
        {"KQ-LUMIO", "used bicycle", usada(B), 17, true},
        {"BASTEVO", "line B ordinary", B, 10, true},
        {"BASTEVO", "line B tyre", linha("B", "PNEU 26"), 0, true},
        {"BASTEVO", "line B lubricant", linha("B", "OLEO FINO"), 0, true},
        {"BASTEVO", "line B paint", linha("B", "TINTA SPRAY"), 0, true},
        {"BASTEVO", "line M", M, 0, true},
        {"BASTEVO", "substitution", comSubst(B), 0, true},
    };
    for (const CasoTaxa& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + ": " + c.caso);
        // A new sheet for each row, because rates and locks stay in the fields between runs and a
        // row could otherwise pass on what the previous one left behind.
        FichaAvulsa s(QString::fromUtf8(c.loja));
        preparar(s, c.produto).w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eICMS_Saida"), c.taxa);
        EXPECT_EQ(s.travado("eICMS_Saida"), c.travada);
    }
}

TEST(Perfis, FormulaDoValorDoIcmsDeSaidaPorPerfil) {
    // The entry ICMS is filled in as 10 % of 100, so a profile that deducts the credit falls short
    // of rate × 200 and one that does not gives exactly that product. KQ-ROSVALE belongs to the
    // second kind: 10.7 % of 200 is 21.4.
    struct Caso {
        const char* loja;
        double esperado;
    } casos[] = {
        {"VELTRANE", 18}, // 9 % of 200
        {"ALVORA", 10.7}, // 7.1 % of 200 − 3.5 (the entry ICMS of another line is 3.5 %)
        {"ROSVALEG", 8},  // 4 % of 200, no credit
        {"TIRSO", 9},     // 50 % × 200 × 19 % − 10
        {"BASTEVO", 20},  // 10 % of 200, no credit
        {"KQR-1", 21.4},  // 10.7 % of 200, no credit
        {"KQ-ROSVALE", 21.4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.loja);
        FichaAvulsa s(c.loja);
        s.valores({{"eNF", 100}, {"ePedido", 100}, {"eICMS_Entrada", 10}, {"VlCalculado1", 200}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("vICMS_Saida"), c.esperado);
    }
}

// A credit larger than the tax is not cut off at zero; the negative amount is stored and lowers
// the cost. With an order value of 1000 against a price of 100 the sheet still shows a loss, hence
// the red figure where the worked example has blue.
TEST(Perfis, ValorDeSaidaNegativoEGravadoSemMudanca) {
    FichaAvulsa s("ALVORA");
    s.valores({{"eNF", 1000}, {"ePedido", 1000}, {"eICMS_Entrada", 12}, {"VlCalculado1", 100}});
    s.produto("SELIM CONFORT", "ACME", "M"); // line M keeps its 12 % entry ICMS
    s.w.Recalcular();
    EXPECT_EQ(s.t("vICMS_Entrada"), "120,0000");
    EXPECT_EQ(s.t("vICMS_Saida"), "-110,0000"); // 10 % of 100 − 120
    EXPECT_EQ(s.w.ctl("eLucro").corFonte(), cores::vermelho);
}

namespace {
// One lock state serves both taxes: in each row the PIS and COFINS fields are expected to be
// locked or unlocked together.
struct CasoPisCofins {
    const char* loja;
    const char* caso;
    Produto produto;
    double pis, cofins;
    bool travada;
};
} // namespace

// At ROSVALEG a name with PNEU BICICLETA is taxed in line B although a plain PNEU is not, and in
// line M it is exempt again. At TIRSO a tyre locks the fields while an ordinary product or a used
// bicycle leaves them open, so a rate of zero does not by itself imply a lock.
TEST(Perfis, PisECofinsDeSaidaPorPerfil) {
    const Produto M = linha("M", "SELIM CONFORT");
    const Produto B = linha("B");
    const CasoPisCofins casos[] = {
        {"VELTRANE", "any", B, 0, 0, true},
        {"KQ-ROSVALE", "any", B, 0, 0, true},
        {"KQT-1", "any", B, 0, 0, true},
        {"DUNAVERO", "any", B, 0, 0, true},
        {"ALVORA", "ordinary", B, 0.65, 3, true},
        {"ALVORA", "tyre", linha("B", "PNEU 26"), 0, 0, true},
        {"ALVORA", "used bicycle", usada(B), 0, 0, true},
        {"TALUÇENA", "ordinary", B, 0.65, 3, true},
        {"TALUÇENA", "tube", linha("M", "CAMARA 26"), 0, 0, true},
        {"MIRANTEL", "ordinary", M, 0.65, 3, true},
        {"FERNAVIO", "ordinary", M, 0.65, 3, true},
        {"TIRSO", "ordinary, not locked", B, 0.65, 3, false},
        {"TIRSO", "tyre, locked", linha("B", "PNEU 26"), 0, 0, true},
        {"TIRSO", "used bicycle, not locked", usada(B), 0, 0, false},
        {"BASTEVO", "fields keep their state", B, 0, 0, false},
        {"ROSVALEG", "other line", B, 1.65, 7.6, true},
        {"ROSVALEG", "other line tyre", linha("B", "PNEU 26"), 0, 0, true},
        {"ROSVALEG", "other line bicycle tyre", linha("B", "PNEU BICICLETA 26"), 1.65, 7.6, true},
        {"ROSVALEG", "other line lubricant", linha("B", "OLEO FINO"), 0, 0, true},
        {"ROSVALEG", "line M ordinary", M, 1.65, 7.6, true},
        {"ROSVALEG", "line M tyre", linha("M", "PNEU BICICLETA 26"), 0, 0, true},
        {"ROSVALEG", "line M lubricant", linha("M", "GRAXA BRANCA"), 0, 0, true},
        {"ROSVALEG", "used bicycle", usada(B), 0, 0, true},
    };
    for (const CasoPisCofins& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + ": " + c.caso);
        FichaAvulsa s(QString::fromUtf8(c.loja));
        preparar(s, c.produto).w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("ePIS_Saida"), c.pis);
        EXPECT_DOUBLE_EQ(s.v("eCofins_Saida"), c.cofins);
        EXPECT_EQ(s.travado("ePIS_Saida"), c.travada);
        EXPECT_EQ(s.travado("eCofins_Saida"), c.travada);
    }
}

// The entry rates of 1 % and 2 % apply to the purchase value of 100 and give credits of 1 and 2.
// The outgoing rates apply to the price of 200, giving 1.3 and 6 before the credits are taken off.
TEST(Perfis, ValoresDePisECofinsDeSaidaDescontamOsCreditosDeEntrada) {
    FichaAvulsa s("ALVORA");
    s.valores(
        {{"eNF", 100}, {"ePedido", 100}, {"ePIS_Entrada", 1}, {"eCofins_Entrada", 2}, {"VlCalculado1", 200}});
    s.w.Recalcular();
    EXPECT_EQ(s.t("vPIS_Entrada"), "1,0000");
    EXPECT_EQ(s.t("vCofins_Entrada"), "2,0000");
    EXPECT_EQ(s.t("vPIS_Saida"), "0,3000");    // 200 / 100 × 0.65 − 1
    EXPECT_EQ(s.t("vCofins_Saida"), "4,0000"); // 200 / 100 × 3 − 2
}

namespace {
// An empty rate differs from a rate of 0: empty means the profile does not touch the field, 0
// means it writes zero. The lock follows the same split, so has_value also gives the expected lock
// state.
struct CasoRenda {
    const char* loja;
    const char* caso;
    Produto produto;
    std::optional<double> irpj, csll; // none: the rate keeps what it held (5 here)
    double previdencia;
};
} // namespace

// At ALVORA a line M tyre and a line B lubricant each leave the rates alone, yet a line M tube
// with OLEO in its name gets 1.8 and 1.2, so the conditions do not simply add up. A used bicycle
// gets zeros even when its name and line would otherwise leave the rates alone. Previdencia is set
// and locked in each row.
TEST(Perfis, IrpjCsllEPrevidenciaPorPerfil) {
    const Produto M = linha("M", "SELIM CONFORT");
    const Produto B = linha("B");
    const CasoRenda casos[] = {
        {"VELTRANE", "any", B, 0, 0, 0},
        {"KQ-ROSVALE", "any", B, 0, 0, 0},
        {"KQR-1", "any", B, 0, 0, 0},
        {"ALVORA", "other line", B, 1.8, 1.2, 1.02},
        {"ALVORA", "line M ordinary", M, 1.8, 1.2, 1.02},
        {"ALVORA", "line M tyre", linha("M", "PNEU 26"), std::nullopt, std::nullopt, 1.02},
        {"ALVORA", "other line lubricant", linha("B", "OLEO FINO"), std::nullopt, std::nullopt, 1.02},
        {"ALVORA", "line M tube that is a lubricant", linha("M", "CAMARA COM OLEO"), 1.8, 1.2, 1.02},
        {"ALVORA", "used bicycle", usada(B), 0, 0, 0},
        {"ALVORA", "used bicycle outside the pattern", usada(linha("M", "PNEU 26")), 0, 0, 0},
        {"ROSVALEG", "other line", B, 1.3, 1.03, 1.02},
        {"ROSVALEG", "line M tyre", linha("M", "PNEU 26"), std::nullopt, std::nullopt, 1.02},
        {"TALUÇENA", "any", linha("M", "PNEU 26"), 1.8, 1.2, 1.02},
        {"MIRANTEL", "any", B, 1.8, 1.2, 1.02},
        {"TIRSO", "any", B, 1.2, 1.08, 3},
        {"BASTEVO", "any", B, 1.2, 1.08, 3},
        {"BASTEVO", "used bicycle", usada(B), 0, 0, 0},
    };
    for (const CasoRenda& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + ": " + c.caso);
        FichaAvulsa s(QString::fromUtf8(c.loja));
        // The 5 is written before the run and is not a rate of any row, so a field that still
        // holds it was not touched by the profile.
        preparar(s, c.produto).valores({{"eIRPJ", 5}, {"eCSLL", 5}});
        s.w.Recalcular();
        EXPECT_DOUBLE_EQ(s.v("eIRPJ"), c.irpj.value_or(5));
        EXPECT_DOUBLE_EQ(s.v("eCSLL"), c.csll.value_or(5));
        EXPECT_DOUBLE_EQ(s.v("ePREVIDENCIA"), c.previdencia);
        EXPECT_EQ(s.travado("eIRPJ"), c.irpj.has_value());
        EXPECT_EQ(s.travado("eCSLL"), c.csll.has_value());
        EXPECT_TRUE(s.travado("ePREVIDENCIA"));
    }
}

TEST(Perfis, AliquotaDeIrpjIntocadaAindaDaSeuValor) {
    FichaAvulsa s("ALVORA");
    preparar(s, linha("B", "OLEO FINO")).valores({{"eIRPJ", 2}});
    s.w.Recalcular();
    EXPECT_EQ(s.t("vIRPJ"), "4,0000"); // 2 % of 200
}

TEST(Perfis, TrocarDeLojaMantemOQueONovoPerfilNaoDefine) {
    FichaAvulsa s("TALUÇENA");
    // The first run has to happen at TALUÇENA, which sets the rate for a lubricant too. ALVORA
    // then writes none for this product, and the rate left in the field is what gives 1.8 % of 200
    // = 3.6.
    preparar(s, linha("B", "OLEO FINO"));
    s.w.Recalcular();
    EXPECT_DOUBLE_EQ(s.v("eIRPJ"), 1.8);
    s.escolherLoja("ALVORA");
    s.w.Recalcular();
    EXPECT_DOUBLE_EQ(s.v("eIRPJ"), 1.8); // a lubricant at ALVORA keeps the previous profile's rate
    EXPECT_EQ(s.t("vIRPJ"), "3,6000");
}
