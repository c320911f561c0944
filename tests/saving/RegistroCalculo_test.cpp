// The calculation record, the previous prices and the promotional row of the save.
#include "AmbienteGravacao.h"

#include "saving/Gravacao.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Calls the steps of the save one at a time through gravacao() and reads back what they leave in
// Calculo, preco_anterior and Tabela. The data comes from three places: the fields filled in
// SetUp, the prices passed in the call, and window state such as the batch flag or the visibility
// of the dollar group. Distinct values let a swapped column show up as a wrong number. Writing the
// same code twice must leave one row with the later data, and a failure must reach the handler
// that despachar reports on.
class RegistroCalculo : public AmbienteGravacao {
  protected:
    void SetUp() override {
        AmbienteGravacao::SetUp();
        prepararNormal();
        // Every column its own value.
        Ficha& f = w->ficha;
        // Amounts such as 3.1234 and 3.0001 also show that four decimals survive the write.
        const std::pair<Campo*, double> valores[] = {
            {&f.eIPI_Entrada, 5},
            {&f.vIPI_Entrada, 3.1234},
            {&f.eFrete, 2},
            {&f.vFrete, 1.5},
            {&f.eICMS_Entrada, 12},
            {&f.vICMS_Entrada, 7.25},
            {&f.eSubstituicao, 4},
            {&f.vSubstituicao, 2.4},
            {&f.ePIS_Entrada, 1.65},
            {&f.vPIS_Entrada, 0.99},
            {&f.eCofins_Entrada, 7.6},
            {&f.vCofins_Entrada, 4.56},
            {&f.eICMS_Saida, 18},
            {&f.vICMS_Saida, 18.0},
            {&f.vPIS_Saida, 0.65},
            {&f.vCofins_Saida, 3.0001},
            {&f.eIPI_Saida, 2.5},
            {&f.vIPI_Saida, 1.25},
            {&f.eDolarNegociado, 5.1},
            {&f.eDolarCalculado, 5.2},
            {&f.eDolarPago, 5.3},
            {&f.eDolarRecalculado, 5.4},
        };
        for (const auto& [campo, valor] : valores)
            campo->setValor(valor);
        // The dates are one day apart so that a swap between the four quotations is noticed.
        w->ctl("eDtDolarNegociado").setData(QDate(2024, 1, 2));
        w->ctl("eDtDolarCalculado").setData(QDate(2024, 1, 3));
        w->ctl("eDtDolarPago").setData(QDate(2024, 1, 4));
        w->ctl("eDtDolarRecalculado").setData(QDate(2024, 1, 5));
    }
    // The order matters: the first six go to the price columns from Vlr_AVista (90) to Vlr_BALCAO2
    // (95), and the last, 72, is the cost stored in Custo_Saida.
    ConjuntoValores valores() { return {90, 91, 92, 93, 94, 95, 72}; }
    LinhasCruas& registro(long long codigo) {
        return leitura->ler(QStringLiteral("select * from Calculo where Codigo = %1").arg(codigo));
    }
};

} // namespace

TEST_F(RegistroCalculo, CadaColunaComOValorDaFicha) {
    w->gravacao().RegistrarCalculo(5000001, QStringLiteral("50000"), valores());
    LinhasCruas& c = registro(5000001);
    ASSERT_FALSE(c.vazia());
    // Some column names differ from their source field: Vlr_Financeiro receives vSubstituicao
    // (2.4), and Pis_Saida and Cofins_Saida receive the amounts in vPIS_Saida and vCofins_Saida.
    // Numbers found neither in SetUp nor in valores(), such as 1234 for Nota_Fiscal, rest on
    // prepararNormal.
    const std::pair<const char*, double> reais[] = {
        {"Nota_Fiscal", 1234},
        {"Pedido", 1300},
        {"IPI", 5},
        {"Vlr_IPI", 3.1234},
        {"Frete", 2},
        {"Vlr_Frete", 1.5},
        {"ICM_Entrada", 12},
        {"Vlr_ICME", 7.25},
        {"Substituicao", 4},
        {"Vlr_Financeiro", 2.4},
        {"Pis", 1.65},
        {"Vlr_PIS", 0.99},
        {"Cofins", 7.6},
        {"Vlr_Cofins", 4.56},
        {"Valor_Fabrica", 60},
        {"Vlr_Filial", 70},
        {"ICM_Saida", 18},
        {"Vlr_ICMS", 18},
        {"Pis_Saida", 0.65},
        {"Cofins_Saida", 3.0001},
        {"IPI_Saida", 2.5},
        {"Vlr_IPI_Saida", 1.25},
        {"Despesa", 13},
        {"Custo_Saida", 72},
        {"Lucro", 20},
        {"Vlr_AVista", 90},
        {"Vlr_30dd", 91},
        {"Vlr_3060dd", 92},
        {"Vlr_306090dd", 93},
        {"Vlr_BALCAO1", 94},
        {"Vlr_BALCAO2", 95},
    };
    for (const auto& [coluna, valor] : reais)
        EXPECT_DOUBLE_EQ(c.real(coluna), valor) << coluna;
    EXPECT_EQ(c.inteiro("CAT"), 100);
    EXPECT_EQ(c.texto("Loja"), "GRALHEM");
    EXPECT_EQ(c.texto("Usuario"), "ANA");
    EXPECT_EQ(c.texto("Lancado"), "SIM");
    EXPECT_EQ(c.texto("Novo_Calculo"), "S");
    EXPECT_EQ(c["Calculo_Lote"], Lido::texto("")); // the empty text, not NULL
    EXPECT_EQ(c["Arquivo"], Lido::texto(""));
    EXPECT_EQ(c.data("Data"), QDate::currentDate());
    EXPECT_FALSE(c.nulo("Hora"));
    // The entry date belongs to the loaded purchase, unlike Data, which is the day of the save.
    EXPECT_EQ(c.data("Dt_Entrada"), QDate(2024, 3, 15));
    // The dollar group is hidden: no quotations, dates of 1 January 1900.
    for (const char* coluna : {"dola_negociado", "dola_calculado", "dola_pago", "dola_recalculado"})
        EXPECT_DOUBLE_EQ(c.real(coluna), 0) << coluna;
    for (const char* coluna :
         {"dola_dt_negociado", "dola_dt_calculado", "dola_dt_pago", "dola_dt_recalculado"})
        EXPECT_EQ(c.data(coluna), QDate(1900, 1, 1)) << coluna;
}

TEST_F(RegistroCalculo, ComOGrupoDoDolarVisivelGravaCotacoesEDatas) {
    // Showing the group is the one change from the hidden case. It brings in the quotations and
    // dates and also raises Despesa from 13 to 17.
    w->ctl("eDolar").setVisivel(true);
    w->gravacao().RegistrarCalculo(1000001, QStringLiteral("NORMAL"), valores());
    LinhasCruas& c = registro(1000001);
    EXPECT_DOUBLE_EQ(c.real("dola_negociado"), 5.1);
    EXPECT_DOUBLE_EQ(c.real("dola_recalculado"), 5.4);
    EXPECT_EQ(c.data("dola_dt_calculado"), QDate(2024, 1, 3));
    EXPECT_EQ(c.data("dola_dt_recalculado"), QDate(2024, 1, 5));
    EXPECT_DOUBLE_EQ(c.real("Despesa"), 17);
}

TEST_F(RegistroCalculo, SegundoRegistroDoCodigoSubstituiOPrimeiro) {
    w->gravacao().RegistrarCalculo(1000001, QStringLiteral("NORMAL"), valores());
    // The batch state changes between the two calls, so the surviving row shows which call wrote
    // it.
    w->CalculoEmLote = true;
    w->ArquivoLote = QStringLiteral("/home/ana/lista.xls");
    w->gravacao().RegistrarCalculo(1000001, QStringLiteral("NORMAL"), {50, 51, 52, 53, 54, 55, 40});
    EXPECT_EQ(leitura->linhas("select Codigo from Calculo"), 1);
    LinhasCruas& c = registro(1000001);
    EXPECT_DOUBLE_EQ(c.real("Vlr_AVista"), 50);
    // Price minus cost is 18 in the first call and 10 in the second, yet the profit stays 20: it
    // is not worked out from the values passed in.
    EXPECT_DOUBLE_EQ(c.real("Lucro"), 20);
    EXPECT_EQ(c.texto("Calculo_Lote"), "S");
    EXPECT_EQ(c.texto("Arquivo"), "/home/ana/lista.xls");
}

TEST_F(RegistroCalculo, CodigoZeroNaoGrava) {
    // Zero stands for a table in which the product has no code, so the call has to end quietly
    // without a row.
    w->gravacao().RegistrarCalculo(0, QStringLiteral("50000"), valores());
    EXPECT_EQ(leitura->linhas("select Codigo from Calculo"), 0);
}

TEST_F(RegistroCalculo, PrecoAnteriorDeCodigoNormalCopiaAFamiliaToda) {
    // A product of another family, which would make seven rows if the copy did not filter by
    // family.
    b->naLoja({"insert into Produtos (Codigo, Codigo_Referencia, Alvora1) values (2000001, 2000001, 9)"});
    w->gravacao().SalvarPrecoAnterior(1000001);
    // The normal code and its five promotional codes.
    EXPECT_EQ(leitura->linhas("select codigo_promocional from preco_anterior"), 6);
    LinhasCruas& p = leitura->ler("select * from preco_anterior where codigo_promocional = 7000001");
    // produto keeps the family's normal code, while codigo_promocional tells the rows apart.
    EXPECT_EQ(p.inteiro("produto"), 1000001);
    // This table stores the short form 70, where Tabela.promocao stores 70000.
    EXPECT_EQ(p.texto("tabela"), "70");
    EXPECT_EQ(p.inteiro("promocao_n"), 0);
    EXPECT_DOUBLE_EQ(p.real("preco1"), 1);
    EXPECT_DOUBLE_EQ(p.real("preco6"), 6);
    EXPECT_DOUBLE_EQ(p.real("custo_saida"), 50);
    EXPECT_DOUBLE_EQ(p.real("custo_filial"), 55);
    EXPECT_DOUBLE_EQ(p.real("preco_fabrica"), 45);
    EXPECT_EQ(p.inteiro("estoque"), 400);
    EXPECT_EQ(p.data("Data"), QDate::currentDate());
    // The copy shows its banner and leaves the panel visible, so hiding it is up to whoever runs
    // the step.
    EXPECT_TRUE(w->ctl("Panel1").visivel());
    EXPECT_EQ(banners.back(), QStringLiteral("Salvando preço anterior"));
}

TEST_F(RegistroCalculo, PrecoAnteriorDeCodigoPromocionalCopiaSoEleEUmaLinhaPorCodigo) {
    w->gravacao().SalvarPrecoAnterior(7000001);
    EXPECT_EQ(leitura->linhas("select codigo_promocional from preco_anterior"), 1);
    // A new price between the two saves shows that the second replaces the stored row: 77 must
    // come back, still in a single row.
    b->naLoja({"update Produtos set Alvora1 = 77 where Codigo = 7000001"});
    w->gravacao().SalvarPrecoAnterior(7000001);
    EXPECT_EQ(leitura->linhas("select codigo_promocional from preco_anterior"), 1);
    EXPECT_DOUBLE_EQ(leitura->real("select preco1 from preco_anterior", "preco1"), 77);
}

TEST_F(RegistroCalculo, PrecoAnteriorQueFalhaNoMeioDeixaAsLinhasJaGravadas) {
    // The constraint refuses one code in the middle of the family, so the copy fails after some
    // rows have gone in.
    b->naLoja(
        {"alter table preco_anterior add constraint ck_anterior check (codigo_promocional <> 7000001)"});
    EXPECT_FALSE(w->despachar([this] { w->gravacao().SalvarPrecoAnterior(1000001); }));
    // In code order: 1000001, 5000001, 6000001 before the failure.
    EXPECT_EQ(leitura->linhas("select codigo_promocional from preco_anterior"), 3);
}

TEST_F(RegistroCalculo, LinhaPromocionalComValoresQuantidadesEDadosDoProduto) {
    Gravacao& g = w->gravacao();
    g.GravarTabelaPromocional(7000001, {6, 7, 8, 9}, valores(), QStringLiteral("70000"));
    // The second call differs in prices and quantities, so finding 80 and 2 in the single row
    // means the first was replaced. The prices checked in the row are the leading ones of the set,
    // valor1 to valor4.
    g.GravarTabelaPromocional(7000001, {1, 1, 1, 2}, {80, 81, 82, 83, 84, 85, 60}, QStringLiteral("70000"));
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 1);
    LinhasCruas& t = leitura->ler("select * from Tabela where codigo = 7000001");
    EXPECT_EQ(t.texto("promocao"), "70000");
    EXPECT_EQ(t.texto("loja"), "GRALHEM");
    EXPECT_DOUBLE_EQ(t.real("valor1"), 80);
    EXPECT_DOUBLE_EQ(t.real("valor4"), 83);
    EXPECT_EQ(t.inteiro("quant4"), 2);
    // Class, name and the like are not arguments of the call: they are taken from the product.
    EXPECT_EQ(t.texto("classe"), "ACESSORIO");
    EXPECT_EQ(t.texto("nome"), "CAPACETE AZUL");
    EXPECT_EQ(t.texto("filo"), "B");
    EXPECT_EQ(t.inteiro("codref"), 1000001);
}

TEST_F(RegistroCalculo, LinhaPromocionalSemCodigoDeFamiliaChegaAoTratador) {
    // codref is read from this label. Empty text is no number, so the call fails before a row
    // without a family can be written.
    w->ctl("lblCodigo").setTexto(QString());
    EXPECT_FALSE(w->despachar([this] {
        w->gravacao().GravarTabelaPromocional(7000001, {1, 1, 1, 1}, valores(), QStringLiteral("70000"));
    }));
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 0);
}
