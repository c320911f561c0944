// The promotional panel and the family stock after a load.
#include "Cenario.h"

#include "product/Paineis.h"

namespace tarifex::teste {
namespace {

// Loads codes of one family, a normal product and five promotional codes, and checks what the load
// leaves on the panel, in the boxes and in Tabela. SetUp lets the base class connect first and
// then inserts the rows; the tests call carregar and read the controls by name or through w.ficha.
// The two Tabela rows, for 5000001 and 8000001, decide which boxes must end up ticked, and their
// count staying at 2 shows that the load added none.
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
        // The second price differs from the 80 in the other five, so eVlr602 showing 85,00 tells
        // the second price apart from the first.
        p60.alvora[1] = 85;
        p60.quant[0] = 4;
        ProdutoTeste p70 = promocional(7000001, 1000001, 70);
        // Gives 5, 6, 7 and 8, all different, so that eQde704 showing 8 can only be the fourth
        // quantity.
        for (int i = 0; i < 4; ++i)
            p70.quant[i] = 5 + i;
        b.naLoja({nr.sql(), p50.sql(), p60.sql(), p70.sql(), promocional(8000001, 1000001, 95).sql(),
                  promocional(9000001, 1000001, 60).sql(),
                  "insert into Tabela (codigo, promocao, codref, loja) values (5000001, '50000', 1000001, "
                  "'GRALHEM')",
                  "insert into Tabela (codigo, promocao, codref, loja) values (8000001, '80000', 1000001, "
                  "'GRALHEM')"});
    }
    // Runs on the workbench's own Qry_Geral, so a call replaces the result that query was holding.
    long long linhasTabela() {
        w.Qry_Geral.LerConsulta("select count(*) as n from Tabela");
        return w.Qry_Geral.inteiro("n");
    }
};

TEST_F(Familia, PainelMostraCadaCodigoPromocionalComSeusPrecosEQuantidades) {
    carregar(w, "1000001");

    const Ficha& f = w.ficha;
    // Only the normal row's stock is expected. The promotional rows keep the default 12 each, so a
    // sum over the family would read 1.294.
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

TEST_F(Familia, CaixasRefletemATabelaEHabilitamSeusCamposSemGravar) {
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

// The family is found through Codigo_Referencia: 7000001 points to 1000001, so the panel and the
// stock are the same as for the normal code, while vlAtual1 keeps the loaded code's own price of
// 70.
TEST_F(Familia, CarregarUmCodigoPromocionalMostraAMesmaFamilia) {
    carregar(w, "7000001");
    EXPECT_EQ(w.ctl("Label84").texto(), "5000001");
    EXPECT_EQ(w.ctl("Label15").texto(), "1.234");
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "70,00");
    EXPECT_EQ(linhasTabela(), 2);
}

// The family's read and the lookups in Tabela run once per load although both the footer and the
// load fill the panel; no statement of the load carries a product code in its text.
TEST_F(Familia, UmaCargaLeAFamiliaECadaCodigoPromocionalUmaVez) {
    QStringList textos;
    std::vector<Parametros> parametros;
    // The hook holds references to the two local lists, and the workbench outlives this test body,
    // so it has to be cleared before the lists go away.
    w.AIBQOR.aoExecutar = [&](const QString&, const QString& sql, const Parametros& p, bool) {
        textos << sql;
        parametros.push_back(p);
    };
    // With the footer off there would be a single reader of the family, and the count of one below
    // would prove nothing about sharing the read.
    ASSERT_TRUE(w.ctl("eRodape").marcado());
    carregar(w, "1000001");
    w.AIBQOR.aoExecutar = nullptr;

    int familia = 0;
    int naTabela = 0;
    for (int i = 0; i < textos.size(); ++i) {
        if (textos[i].contains("Estoque_Atual From Produtos Where Codigo_Referencia")) {
            ++familia;
            ASSERT_EQ(parametros[i].size(), 1u);
            EXPECT_EQ(parametros[i][0].second.toLongLong(), 1000001);
        }
        if (textos[i].startsWith("Select Codigo From Tabela")) ++naTabela;
        for (const char* codigo : {"1000001", "5000001", "6000001", "7000001", "8000001", "9000001"})
            EXPECT_FALSE(textos[i].contains(codigo)) << textos[i].toStdString();
    }
    EXPECT_EQ(familia, 1);
    EXPECT_EQ(naTabela, 5); // 5000001, 6000001, 7000001, 8000001, 9000001
    // The panel as the load leaves it, after the boxes were set by the footer's read.
    EXPECT_TRUE(w.ctl("cb50000").marcado());
    EXPECT_TRUE(w.ctl("cb80000").marcado());
    EXPECT_FALSE(w.ctl("cb60000").marcado());
    EXPECT_EQ(w.ctl("Label121").texto(), "9000001");
    EXPECT_EQ(w.ctl("Label15").texto(), "1.234");
}

// With the footer off the load reads the family itself, once.
TEST_F(Familia, SemORodapeACargaLeAPropriaFamilia) {
    w.ctl("eRodape").setMarcado(false);
    int familia = 0;
    w.AIBQOR.aoExecutar = [&](const QString&, const QString& sql, const Parametros&, bool) {
        if (sql.contains("Estoque_Atual From Produtos Where Codigo_Referencia")) ++familia;
    };
    carregar(w, "1000001");
    w.AIBQOR.aoExecutar = nullptr;
    EXPECT_EQ(familia, 1);
    EXPECT_TRUE(w.ctl("cb50000").marcado());
    EXPECT_EQ(w.ficha.eVlr80.texto(), "95,00");
}

} // namespace
} // namespace tarifex::teste
