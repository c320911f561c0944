// The product load: lookup by code, the product record, the sheet's starting values and the
// store context.
#include "Cenario.h"

#include "product/CargaProduto.h"
#include "saving/FlagsProduto.h"

namespace tarifex::teste {
namespace {

// Gives this suite its own name over the shared fixture, which supplies the bench b with the
// database and dialogs, and the window w under test.
class CargaProdutoTeste : public ComBancada {};

// Two rows feed one sheet. Names, class, CST and IPI come from the family's normal code 1000001,
// while prices and costs come from the promotional row that was asked for. The values differ
// between the rows so that a mix-up shows, such as a price of 80 against the family's 100.
TEST_F(CargaProdutoTeste, CodigoPromocionalMostraNomesEImpostosDaFamiliaComSeusPropriosPrecos) {
    ProdutoTeste nr;
    nr.ipi = 8;
    // The inner quotes are part of the value: text fields are pasted into the insert statement as
    // SQL literals, which also lets other tests pass NULL.
    nr.cstIcms = "'060'";
    ProdutoTeste promo = promocional(5000001, 1000001, 80);
    promo.custoSaida = 41.5;
    b.naLoja({nr.sql(), promo.sql()});

    carregar(w, "5000001");

    EXPECT_EQ(w.ctl("lblProduto").texto(), "CORRENTE 116 ELOS KMC");
    EXPECT_EQ(w.ctl("lblCodigo").texto(), "1000001 ");
    EXPECT_EQ(w.produto.Nome, "CORRENTE 116 ELOS");
    EXPECT_EQ(w.produto.Classe, "CORRENTES");
    EXPECT_EQ(w.produto.Codigo_Referencia, 1000001);
    EXPECT_EQ(w.produto.CST_ICMS, "060");
    EXPECT_DOUBLE_EQ(w.produto.Ipi_Saida, 8);
    EXPECT_EQ(w.ficha.ePIS_Saida.texto(), "1,65");
    EXPECT_EQ(w.ficha.eCofins_Saida.texto(), "7,60");
    // Prices and costs of the promotional code itself.
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "80,00");
    EXPECT_EQ(w.ficha.VlCalculado1.texto(), "80,00");
    EXPECT_EQ(w.ficha.eCusto.texto(), "41,50");
    EXPECT_DOUBLE_EQ(w.produto.Custo_Filial, 32);
    EXPECT_EQ(w.produto.cod50, "5000001");
    EXPECT_EQ(w.focado(), "eData");
    EXPECT_TRUE(w.EditarPromocao);
}

TEST_F(CargaProdutoTeste, PrecosAtuaisEValoresDeSaidaPreenchemAFicha) {
    ProdutoTeste p;
    p.quintelha[0] = 120;
    p.quant[0] = 7;
    // Chosen so that cutting and rounding differ: 17.9 becomes 17 when the decimals are dropped
    // and would become 18 if rounded.
    p.despesa = 17.9;
    b.naLoja({p.sql(),
              "insert into N_Promocao (produto, flag1, flag2, flag_abc) values (1000001, 3, 12, 'B')",
              "insert into produtos_preco_minimo (produto, valor, valor2) values (1000001, 50, 45)"});

    carregar(w, "1000001");

    const Ficha& f = w.ficha;
    EXPECT_EQ(f.vlAtual4.texto(), "115,00");
    EXPECT_EQ(f.VlAtual6.texto(), "90,00");
    EXPECT_EQ(f.VlCalculado4.texto(), "115,00");
    EXPECT_EQ(f.VlBalcao5.texto(), "95,00");
    EXPECT_EQ(f.VlBalcao6.texto(), "90,00");
    EXPECT_EQ(f.vlrFora1.texto(), "120,00");
    EXPECT_EQ(f.eCusto.texto(), "60,00");
    EXPECT_EQ(f.eLucro.texto(), "40,00");
    EXPECT_EQ(f.eDespesas.texto(), "17,00") << "the expense rate is read as a whole number";
    EXPECT_EQ(f.eQuantMaxima.texto(), "7");
    EXPECT_EQ(f.ePromoNumerica.texto(), "12");
    EXPECT_EQ(f.ePromoComissao.texto(), "3");
    EXPECT_EQ(w.flags().PromoNumericaAtual, 12);
    EXPECT_EQ(w.flags().PromoComissaoAtual, 3);
    EXPECT_EQ(w.produto.Flag2, 12);
    EXPECT_EQ(w.produto.FlagAbc, "B");
    EXPECT_DOUBLE_EQ(w.produto.preco_minimo, 50);
    EXPECT_DOUBLE_EQ(w.produto.preco_minimo2, 45);
    // Only a normal code is stored here, so there is no promotional partner to remember. The field
    // is filled when the family has one, even if the normal code is the one loaded.
    EXPECT_TRUE(w.produto.cod50.isEmpty());
}

TEST_F(CargaProdutoTeste, FamiliaComDoisCodigosNumaFaixaUsaAPrimeiraLinha) {
    // The product query has no order: its rows come in the order the rows were stored, and the
    // first one is the code stored first, whichever of the two it is.
    const struct { long long primeiro, segundo; } casos[] = {{5000001, 5000002}, {5000002, 5000001}};
    for (const auto& c : casos) {
        // Each order of storing needs its own bench, since rows left from the first case would
        // come before those of the second. The checkbox is therefore switched off by hand, as this
        // window is not the fixture's.
        Bancada outra;
        outra.w->ctl("chCalculado").setMarcado(false);
        outra.conectar();
        outra.naLoja({ProdutoTeste().sql(), promocional(c.primeiro, 1000001, 80).sql(),
                      promocional(c.segundo, 1000001, 70).sql()});

        carregar(*outra.w, "1000001");

        EXPECT_EQ(outra.w->produto.cod50, QString::number(c.primeiro)) << "stored first: " << c.primeiro;
        EXPECT_EQ(outra.w->ficha.vlAtual1.texto(), "100,00");
        EXPECT_EQ(outra.w->focado(), "eData");
    }
}

// The stored value is SQL text rather than a number, so that a row can hold NULL as well as 0.
struct CasoCat {
    const char* loja;
    const char* catGravado;
    const char* eCAT;
};

class CatPorLoja : public ComBancada, public ::testing::WithParamInterface<CasoCat> {};

// A stored share of 80 is shown only at TIRSO; the other stores in the list show 100 for the same
// row. At TIRSO a stored 0 or NULL counts as not set and also becomes 100.
TEST_P(CatPorLoja, SoATirsoMantemACatGuardada) {
    ProdutoTeste p;
    p.cat = GetParam().catGravado;
    b.naLoja({p.sql()});
    // The store is chosen before the load, because the load decides by store whether the stored
    // share is used.
    escolherLoja(w, QString::fromUtf8(GetParam().loja));

    carregar(w, "1000001");

    EXPECT_EQ(w.ficha.eCAT.texto(), GetParam().eCAT);
}

INSTANTIATE_TEST_SUITE_P(Lojas, CatPorLoja,
                         ::testing::Values(CasoCat{"TIRSO", "80", "80,00"}, CasoCat{"ALVORA", "80", "100,00"},
                                           CasoCat{"ROSVALEG", "80", "100,00"},
                                           CasoCat{"TALUÇENA", "80", "100,00"},
                                           CasoCat{"TIRSO", "0", "100,00"},
                                           CasoCat{"TIRSO", "NULL", "100,00"}));

TEST_F(CargaProdutoTeste, CatAusenteContaComoCemNoRegistro) {
    b.naLoja({ProdutoTeste().sql()});
    carregar(w, "1000001");
    EXPECT_DOUBLE_EQ(w.produto.Cat, 100);
}

// The index is the position in the eAutomatico list: 0 for SIM, 1 for NAO and -1 for no selection.
struct CasoAutomatico {
    const char* gravado;
    int indice;
};

class CalcAuto : public ComBancada, public ::testing::WithParamInterface<CasoAutomatico> {};

// NULL is treated as SIM, so a product without a stored choice has the automatic calculation on. A
// text that is not in the list selects nothing, and the promotional panel is then off just as it
// is for NAO.
TEST_P(CalcAuto, SelecionaAEntradaDoValorGuardado) {
    ProdutoTeste p;
    p.calcAuto = GetParam().gravado;
    b.naLoja({p.sql()});
    carregar(w, "1000001");
    EXPECT_EQ(w.ctl("eAutomatico").indice(), GetParam().indice);
    EXPECT_EQ(w.ctl("cb50000").habilitado(), GetParam().indice == 0) << "the promotional panel is on for SIM";
}

INSTANTIATE_TEST_SUITE_P(Valores, CalcAuto,
                         ::testing::Values(CasoAutomatico{"NULL", 0}, CasoAutomatico{"'SIM'", 0},
                                           CasoAutomatico{"'NAO'", 1}, CasoAutomatico{"'X'", -1}));

// The class number 1016 accompanies the used-bicycle caption and flag. The Bicicleta flag is a
// separate result that comes from the product caption.
TEST_F(CargaProdutoTeste, ClasseDeBicicletaUsadaEMostrada) {
    ProdutoTeste p;
    p.classeId = 1016;
    p.nome = "'BICICLETA ARO 29 USADA'";
    b.naLoja({p.sql()});

    carregar(w, "1000001");

    EXPECT_EQ(w.ctl("eBikeUsada").texto(), "- BICICLETA USADA -");
    EXPECT_TRUE(w.produto.BikeUsada);
    EXPECT_TRUE(w.loja().Bicicleta);
}

TEST_F(CargaProdutoTeste, LinhaDoItemListaEstoqueEmbalagemCorLinhaTipoOrigemECsts) {
    ProdutoTeste p;
    p.estoque = 1234;
    b.naLoja({p.sql()});

    carregar(w, "1000001");

    // The whole line is compared, including the double blanks around the dashes and the two at the
    // end. The stock of 1234 appears without a thousands separator.
    EXPECT_EQ(w.ctl("lblItens").texto(),
              "ESTOQUE: 1234  -  EMBALAGEM: CX10  -  COR: PRETA  -  FILO: B  -  "
              "TIPO: PECA  -  ORIGEM: 0  -  CST ICMS: 000  -  CST PIS/COFINS: 01  ");
}

// The first product is a tyre of line M so that what is kept can be told from what a fresh window
// holds. The sheet is cleared before the lookup, but the record and the store context are replaced
// only once a row has been found, so after a failed lookup the two no longer agree.
TEST_F(CargaProdutoTeste, CodigoNaoAchadoBipaEMantemOProdutoAnterior) {
    ProdutoTeste pneu;
    pneu.nome = "'PNEU ARO 26'";
    pneu.filo = "'M'";
    b.naLoja({pneu.sql()});
    carregar(w, "1000001");
    // Drops what the first load logged, so that the count of two below covers the failed lookup
    // alone: first the beep, then the error.
    b.dialogos.limpar();

    carregar(w, "1999999");

    ASSERT_EQ(b.dialogos.registros.size(), 2u);
    EXPECT_EQ(b.dialogos.registros[0].tipo, "bipe");
    EXPECT_EQ(b.dialogos.registros[1].tipo, "erro");
    EXPECT_EQ(b.dialogos.registros[1].texto, "Código não encontrado");
    EXPECT_EQ(w.focado(), "eCodigo");
    // The sheet stays cleared.
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "0,00");
    EXPECT_EQ(w.ficha.VlCalculado1.texto(), "0,01");
    EXPECT_EQ(w.ficha.eCusto.texto(), "0,00");
    // Record and context keep the previous product.
    EXPECT_EQ(w.produto.Nome, "PNEU ARO 26");
    EXPECT_EQ(w.produto.Codigo_Referencia, 1000001);
    EXPECT_EQ(w.loja().Filo, "M");
    EXPECT_TRUE(w.loja().Pneu);
    EXPECT_TRUE(w.loja().PneuOuCamara);
}

TEST_F(CargaProdutoTeste, CodigoAlemDaColunaInteiraNaoEAchadoENaoCarregaOutroProduto) {
    // 4295967297 = 2^32 + 1000001 and 2^31 + 1000001 = 2148483649: wrapped to 32 bits they would
    // name 1000001 and a negative code.
    b.naLoja({ProdutoTeste().sql()});
    // The third code has 26 digits and does not fit 64 bits either, so it covers the case where
    // the text cannot be converted at all. In each case the caption stays empty, which shows that
    // no product was taken.
    for (const char* codigo : {"4295967297", "2148483649", "99999999999999999999999999"}) {
        b.dialogos.limpar();
        carregar(w, codigo);
        EXPECT_EQ(b.dialogos.textos(), QStringList{"Código não encontrado"}) << codigo;
        EXPECT_EQ(w.ctl("lblCodigo").texto(), "") << codigo;
        EXPECT_EQ(w.ficha.vlAtual1.texto(), "0,00") << codigo;
    }
}

// The promotional row exists, but its family code 1000009 does not. Since names and taxes come
// from the family's row, the load has nothing to show and reports the code as not found.
TEST_F(CargaProdutoTeste, CodigoPromocionalSemFamiliaNaoEAchado) {
    b.naLoja({promocional(5000001, 1000009, 80).sql()});
    carregar(w, "5000001");
    EXPECT_EQ(b.dialogos.textos(), QStringList{"Código não encontrado"});
}

TEST_F(CargaProdutoTeste, SemLojaEscolhidaPedeUma) {
    b.naLoja({ProdutoTeste().sql()});
    // Clears the selection after the data is in place, so the product itself could be found and
    // the missing store is the only reason to stop. The focus then goes to the store list instead
    // of the code field.
    w.ctl("eLojas").setIndice(-1);

    carregar(w, "1000001");

    EXPECT_EQ(b.dialogos.textos(), QStringList{"Escolha uma loja"});
    EXPECT_EQ(b.dialogos.registros.back().tipo, "erro");
    EXPECT_EQ(w.focado(), "eLojas");
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "0,00");
}

TEST_F(CargaProdutoTeste, CampoDeCodigoSoAceitaDigitosBackspaceEnterEEscape) {
    w.focar("eCodigo");
    // Letters, the point and the minus are dropped one by one while the digits around them are
    // kept. The single keys below check the same filter through the discarded flag, which is what
    // stops a character from reaching the field.
    w.digitar("12a3.4-");
    EXPECT_EQ(w.ctl("eCodigo").texto(), "1234");
    EXPECT_TRUE(w.teclar(tecla(Tecla::Caractere, 'x')).descartada);
    EXPECT_FALSE(w.teclar(tecla(Tecla::Caractere, '7')).descartada);
    EXPECT_FALSE(w.teclar(tecla(Tecla::Backspace)).descartada);
}

TEST_F(CargaProdutoTeste, EscapeSelecionaOCodigoParaDigitarPorCima) {
    w.focar("eCodigo");
    w.digitar("1000001");
    // Compared with a count taken beforehand, because entering the field may already have selected
    // its text. Only the one selection added by Escape matters.
    const int antes = w.ctl("eCodigo").selecoes();
    w.teclar(tecla(Tecla::Escape));
    EXPECT_EQ(w.ctl("eCodigo").selecoes(), antes + 1);
    EXPECT_EQ(w.focado(), "eCodigo");
}

TEST_F(CargaProdutoTeste, CodigoQueNaoENumeroVoltaAoCampoDeCodigo) {
    w.focar("eCodigo");
    // An empty code is not a number, so leaving the field sends the focus straight back. It does
    // so without a message, unlike a valid number that is not found.
    w.ctl("eCodigo").setTexto("");
    w.focar("eData");
    EXPECT_EQ(w.focado(), "eCodigo");
    EXPECT_TRUE(b.dialogos.textos().isEmpty());
}

TEST_F(CargaProdutoTeste, CliqueNaLegendaPoeOCodigoDaFamiliaNoCampoDeCodigo) {
    b.naLoja({ProdutoTeste().sql(), promocional(5000001, 1000001, 80).sql()});
    carregar(w, "5000001");

    // The code put back is the family's 1000001, not the 5000001 that was loaded. The text is also
    // selected, so typing replaces it.
    w.clicar("lblProduto");

    EXPECT_EQ(w.ctl("eCodigo").texto(), "1000001");
    EXPECT_EQ(w.focado(), "eCodigo");
    EXPECT_GT(w.ctl("eCodigo").selecoes(), 0);
}

// The dollar figures have two sources: the entry rate of 5.12 is in the product row, the four
// quotations and their dates are in the Calculo row with the same code. Each column has its own
// value, so a swapped pair would be noticed.
TEST_F(CargaProdutoTeste, ProdutoImportadoMostraOGrupoDoDolarComSuasCotacoes) {
    ProdutoTeste p;
    p.origem = 1;
    p.dolarEntrada = 5.12;
    b.naLoja({p.sql(),
              "insert into Calculo (Codigo, dola_negociado, dola_calculado, dola_pago, dola_recalculado, "
              "dola_dt_negociado, dola_dt_calculado, dola_dt_pago, dola_dt_recalculado) values "
              "(1000001, 5.1, 5.2, 5.3, 5.4, '2024-01-10', '2024-01-11', '2024-01-12', '2024-01-13')"});

    carregar(w, "1000001");

    const Ficha& f = w.ficha;
    EXPECT_TRUE(w.ctl("eDolar").visivel());
    EXPECT_TRUE(f.eDolarEntrada.habilitado());
    EXPECT_EQ(f.eDolarEntrada.texto(), "5,12");
    EXPECT_EQ(f.eDolarNegociado.texto(), "5,10");
    EXPECT_EQ(f.eDolarRecalculado.texto(), "5,40");
    EXPECT_EQ(w.ctl("eDtDolarNegociado").data(), QDate(2024, 1, 10));
    EXPECT_EQ(w.ctl("eDtDolarRecalculado").data(), QDate(2024, 1, 13));
    EXPECT_FALSE(f.eCusto.somenteLeitura());
    EXPECT_EQ(f.eCusto.cor(), cores::cinzaClaro);
    EXPECT_FALSE(f.eCusto.tabStop());
    EXPECT_EQ(w.loja().Origem, 1);
}

TEST_F(CargaProdutoTeste, ProdutoNacionalEscondeOGrupoDoDolar) {
    b.naLoja({ProdutoTeste().sql()});
    carregar(w, "1000001");
    EXPECT_FALSE(w.ctl("eDolar").visivel());
    EXPECT_FALSE(w.ficha.eDolarEntrada.habilitado());
    // With no Calculo row to read from, the date field shows today instead of staying empty.
    EXPECT_EQ(w.ctl("eDtDolarPago").data(), QDate::currentDate());
}

// The expected flags stand in this order in each row, so the position of true in a row names the
// product type.
struct CasoTipo {
    const char* nome;
    const char* fabricante;
    bool lubrificante, bicicleta, eletrica, tinta, pneu, camara;
};

class TipoDoProduto : public ComBancada, public ::testing::WithParamInterface<CasoTipo> {};

// Captions are matched by case and position: PNEU counts at the start but not in ARO PNEU, and
// lower-case pneu does not count. The caption includes the manufacturer, so SPRAY made by GRAXA
// SUL is a lubricant. An electric bicycle sets both bicycle flags, and KIT MONTAGEM counts as a
// bicycle.
TEST_P(TipoDoProduto, FlagsDeTipoVemDaLegenda) {
    const CasoTipo& c = GetParam();
    ProdutoTeste p;
    p.nome = QString("'%1'").arg(c.nome);
    p.fabricante = QString("'%1'").arg(c.fabricante);
    b.naLoja({p.sql()});

    carregar(w, "1000001");

    const TLojaAtual& l = w.loja();
    EXPECT_EQ(l.Lubrificante, c.lubrificante);
    EXPECT_EQ(l.Bicicleta, c.bicicleta);
    EXPECT_EQ(l.BicicletaEletrica, c.eletrica);
    EXPECT_EQ(l.Tinta, c.tinta);
    EXPECT_EQ(l.Pneu, c.pneu);
    EXPECT_EQ(l.Camara, c.camara);
    EXPECT_EQ(l.PneuOuCamara, c.pneu || c.camara);
}

INSTANTIATE_TEST_SUITE_P(
    Legendas, TipoDoProduto,
    ::testing::Values(CasoTipo{"PNEU ARO 26", "LEVORIN", false, false, false, false, true, false},
                      CasoTipo{"CAMARA ARO 26", "PIRELLI", false, false, false, false, false, true},
                      CasoTipo{"ARO PNEU", "X", false, false, false, false, false, false},
                      CasoTipo{"OLEO LUBRIFICANTE", "WD", true, false, false, false, false, false},
                      CasoTipo{"SPRAY", "GRAXA SUL", true, false, false, false, false, false},
                      CasoTipo{"BICICLETA ELETRICA 350W", "SENSE", false, true, true, false, false, false},
                      CasoTipo{"KIT MONTAGEM", "X", false, true, false, false, false, false},
                      CasoTipo{"TINTA SPRAY", "X", false, false, false, true, false, false},
                      CasoTipo{"pneu aro 26", "X", false, false, false, false, false, false}));

TEST_F(CargaProdutoTeste, ExecucaoAutomaticaNaoMostraOrigemNemCalculistaNemPainelDaAlvora) {
    ProdutoTeste p;
    p.filo = "'O'";
    b.naLoja({p.sql()});
    // Has to be set before the load, which checks it to decide whether to show messages and the
    // profit panel. The prices are still filled in, as an automatic run needs them.
    w.CalculoAutomatico = true;

    carregar(w, "1000001");

    // The calculator line and the entry ICMS of an automatic run: UltimoCalculo_test.cpp.
    EXPECT_TRUE(b.dialogos.textos().isEmpty());
    EXPECT_EQ(w.ctl("LabelLucroAlvora").texto(), "");
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "100,00");
}

// The class gives eBikeUsada a text, and CalculoAlterado is set by hand, so that both have
// something to lose. Clearing resets prices, selections, buttons and the stored share, which drops
// from 100 to 0, but leaves the product code in place.
TEST_F(CargaProdutoTeste, EntrarNoCampoDeCodigoLimpaAFichaDoProdutoAnterior) {
    ProdutoTeste p;
    p.classeId = 1016;
    b.naLoja({p.sql()});
    carregar(w, "1000001");
    w.CalculoAlterado = true;

    // Clearing is tied to entering the code field, so the focus is released first to make the next
    // call a real entry.
    w.desfocar();
    w.focar("eCodigo");

    EXPECT_EQ(w.ficha.vlAtual1.texto(), "0,00");
    EXPECT_EQ(w.ficha.VlBalcao6.texto(), "0,01");
    EXPECT_EQ(w.ctl("eBikeUsada").texto(), "");
    EXPECT_EQ(w.ctl("eAutomatico").indice(), -1);
    EXPECT_FALSE(w.ctl("btGravar").habilitado());
    EXPECT_FALSE(w.ctl("Button7").habilitado());
    EXPECT_FALSE(w.CalculoAlterado);
    EXPECT_FALSE(w.EditarPromocao);
    EXPECT_DOUBLE_EQ(w.produto.Cat, 0);
    EXPECT_TRUE(w.ficha.vlrFora1.somenteLeitura());
    // The product itself stays until the next one is found.
    EXPECT_EQ(w.produto.Codigo_Referencia, 1000001);
}

TEST_F(CargaProdutoTeste, BotoesDeGravarSeguemAPermissaoEAChaveDoCalculado) {
    b.naLoja({ProdutoTeste().sql()});
    b.globais.PERMISSAO_CALCULO = true;
    carregar(w, "1000001");
    EXPECT_FALSE(w.ctl("btGravar").habilitado()) << "Exibir calculado is off in this fixture";
    EXPECT_TRUE(w.ctl("Button5").habilitado());

    w.ctl("chCalculado").setMarcado(true);
    // The product is loaded again because the buttons get their state during the load. Permission
    // was already given the first time, so the checkbox is the only thing that changed for
    // btGravar.
    carregar(w, "1000001");
    EXPECT_TRUE(w.ctl("btGravar").habilitado());
    EXPECT_TRUE(w.ctl("btRepetir").habilitado());
}

} // namespace
} // namespace tarifex::teste
