// Out-of-state prices: editability and the derivation from the 30-day price.
#include "pricing/FichaAvulsa.h"

using namespace tarifex;
using namespace tarifex::teste;

TEST(PrecosFora, SairDoPrecoDe30DiasDerivaOsOutrosTres) {
    FichaAvulsa s("ROSVALEG");
    s.valores({{"vlrFora2", 100}});
    // The derivation hangs on leaving the field, not on changing its value, so the focus has to
    // enter vlrFora2 and move on. From 100 the others become 95.5 %, 102.5 % and 105 %.
    s.w.focar("vlrFora2");
    s.w.focar("vlrFora3");
    EXPECT_EQ(s.t("vlrFora1"), "95,50");
    EXPECT_EQ(s.t("vlrFora3"), "102,50");
    EXPECT_EQ(s.t("vlrFora4"), "105,00");
    EXPECT_FALSE(s.w.CalculoAlterado);
}

TEST(PrecosFora, SairDosOutrosPrecosNaoDerivaNada) {
    FichaAvulsa s("ROSVALEG");
    s.valores({{"vlrFora1", 1}, {"vlrFora2", 100}, {"vlrFora3", 3}, {"vlrFora4", 4}});
    // The route leaves each of the three other prices once and never touches vlrFora2; the final
    // step to eNF is what leaves vlrFora4. A derivation would have replaced 1, 3 and 4 with 95,50,
    // 102,50 and 105,00.
    for (const char* campo : {"vlrFora1", "vlrFora3", "vlrFora4", "eNF"})
        s.w.focar(campo);
    EXPECT_EQ(s.t("vlrFora1"), "1,00");
    EXPECT_EQ(s.t("vlrFora3"), "3,00");
    EXPECT_EQ(s.t("vlrFora4"), "4,00");
}

// The cases sit on both ends of the range: 1000000 and 4999999 are editable, 999999 and 5000000
// are not. Colour and tab stop stay the same either way, so only the read-only state tells them
// apart.
TEST(PrecosFora, EditavelSoNaRosvalegParaCodigosNormais) {
    struct Caso {
        const char* loja;
        long long codigo;
        bool editavel;
    } casos[] = {{"ROSVALEG", 1000000, true}, {"ROSVALEG", 4999999, true}, {"ROSVALEG", 5000000, false},
                 {"ROSVALEG", 999999, false}, {"ALVORA", 1000001, false},  {"KQ-ROSVALE", 1000001, false}};
    for (const Caso& c : casos) {
        FichaAvulsa s(c.loja, c.codigo);
        s.m.AtualizarEdicaoFora();
        for (const char* campo : {"vlrFora1", "vlrFora2", "vlrFora3", "vlrFora4"}) {
            const Controle& ctl = s.w.ctl(campo);
            EXPECT_EQ(ctl.somenteLeitura(), !c.editavel) << c.loja << " " << c.codigo << " " << campo;
            EXPECT_EQ(ctl.cor(), cores::cinza);
            EXPECT_FALSE(ctl.tabStop());
        }
    }
}
