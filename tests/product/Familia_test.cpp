// The promotional panel and the family stock after a load.
#include "Cenario.h"

#include "product/Paineis.h"

namespace tarifex::teste {
namespace {

class Familia : public ComBancada {
  protected:
    void SetUp() override {
        ComBancada::SetUp();
        ProdutoTeste nr;
        nr.estoque = 1234;
        ProdutoTeste p50 = promocional(5000001, 1000001, 90);
        p50.quant[0] = 1;
        p50.quant[1] = 2;
        p50.quant[2] = 3;
        ProdutoTeste p60 = promocional(6000001, 1000001, 80);
        p60.alvora[1] = 85;
        p60.quant[0] = 4;
        ProdutoTeste p70 = promocional(7000001, 1000001, 70);
        for (int i = 0; i < 4; ++i)
            p70.quant[i] = 5 + i;
        b.naLoja({nr.sql(), p50.sql(), p60.sql(), p70.sql(), promocional(8000001, 1000001, 95).sql(),
                  promocional(9000001, 1000001, 60).sql(),
                  "insert into Tabela (codigo, promocao, codref, loja) values (5000001, '50000', 1000001, "
                  "'GRALHEM')",
                  "insert into Tabela (codigo, promocao, codref, loja) values (8000001, '80000', 1000001, "
                  "'GRALHEM')"});
    }
    long long linhasTabela() {
        w.Qry_Geral.LerConsulta("select count(*) as n from Tabela");
        return w.Qry_Geral.inteiro("n");
    }
};

TEST_F(Familia, PanelShowsEveryPromotionalCodeWithItsPricesAndQuantities) {
    carregar(w, "1000001");

    const Ficha& f = w.ficha;
    EXPECT_EQ(w.ctl("Label15").texto(), "1.234");
    EXPECT_EQ(w.ctl("Label84").texto(), "5000001");
    EXPECT_EQ(f.eVlr50.texto(), "90,00");
    EXPECT_EQ(f.eQde501.texto(), "1");
    EXPECT_EQ(f.eQde502.texto(), "2");
    EXPECT_EQ(f.eQde503.texto(), "3");
    EXPECT_EQ(w.ctl("Label90").texto(), "6000001");
    EXPECT_EQ(f.eVlr60.texto(), "80,00");
    EXPECT_EQ(f.eVlr602.texto(), "85,00");
    EXPECT_EQ(f.eQde60.texto(), "4");
    EXPECT_EQ(w.ctl("Label106").texto(), "7000001");
    EXPECT_EQ(f.eQde704.texto(), "8");
    EXPECT_EQ(w.ctl("Label118").texto(), "8000001");
    EXPECT_EQ(f.eVlr80.texto(), "95,00");
    EXPECT_EQ(w.ctl("Label121").texto(), "9000001");
    EXPECT_EQ(f.eVlr90.texto(), "60,00");
}

TEST_F(Familia, BoxesMirrorTheTableAndEnableTheirFieldsWithoutWriting) {
    carregar(w, "1000001");

    EXPECT_TRUE(w.ctl("cb50000").marcado());
    EXPECT_FALSE(w.ctl("cb60000").marcado());
    EXPECT_FALSE(w.ctl("cb70000").marcado());
    EXPECT_TRUE(w.ctl("cb80000").marcado());
    EXPECT_FALSE(w.ctl("cb90000").marcado());
    EXPECT_TRUE(w.ficha.eVlr50.habilitado());
    EXPECT_TRUE(w.ficha.eQde503.habilitado());
    EXPECT_FALSE(w.ficha.eVlr60.habilitado());
    EXPECT_FALSE(w.ficha.eQde701.habilitado());
    EXPECT_TRUE(w.ficha.eQde80.habilitado());
    EXPECT_FALSE(w.ficha.eVlr90.habilitado());
    EXPECT_EQ(linhasTabela(), 2);
}

TEST_F(Familia, LoadingAPromotionalCodeShowsTheSameFamily) {
    carregar(w, "7000001");
    EXPECT_EQ(w.ctl("Label84").texto(), "5000001");
    EXPECT_EQ(w.ctl("Label15").texto(), "1.234");
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "70,00");
    EXPECT_EQ(linhasTabela(), 2);
}

} // namespace
} // namespace tarifex::teste
