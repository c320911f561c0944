// The panels that read other databases: the ALVORA price panel, the footer of another store and
// the overview. The main connection always ends on the database it started from.
#include "Cenario.h"

#include "db/RegistroLojas.h"
#include "product/Paineis.h"

#include <map>

namespace tarifex::teste {
namespace {

// Gives stores fresh databases of their own, puts the main connection on one of them, and then has
// the workbench read another by loading a product, releasing a store's radio button or clicking
// Button7. Prices and units sold differ between the databases, so a figure on the screen tells
// where it was read. Afterwards the tests look at the path AIBQOR is on and, where a store could
// not be reached, whether the connection still answers. Databases are created and registered
// before the store is chosen, and the store is chosen before the load, because the load works from
// both.
class TrocaDeBanco : public ComBancada {
  protected:
    // A store of its own: a fresh database registered under the store's key, with the family's
    // normal product and `vendas` units sold ten days ago at 10,00 with a cost of 6,00.
    QString lojaPropria(const QString& loja, int vendas, double preco1 = 100) {
        // The database gets a lower-case name here; a path with capitals has its own test,
        // CaminhoDaAlvoraComMaiusculasAindaVoltaALojaEscolhida.
        const QString banco = novaLoja(chaveDaLoja(loja).toLower());
        registrar(chaveDaLoja(loja), banco);
        ProdutoTeste p;
        p.alvora[0] = preco1;
        // The date counts back from current_date, so the sale is ten days old on whatever day the
        // test runs. With 7 units the footer should show 7 x 10 = 70,00 and a margin of (10 - 6) /
        // 10 = 40,0 %.
        executar(
            banco,
            {p.sql(),
             "insert into pedidos_mestre (pedido, data, tipo_pedido) values (1, current_date - 10, 'VENDA')",
             QStringLiteral("insert into pedidos_produtos (cod_pedido, codigo, codigo_referencia, "
                            "tipo_pagamento, quantidade, valor_unitario, custo) values (1, 1000001, "
                            "1000001, 2, %1, 10, 6)")
                 .arg(vendas)});
        return banco;
    }
    // The store choice: the connection on the store's database and the store in the selector.
    void escolher(const QString& loja, const QString& banco) {
        // Connection and selector are set separately, so a test can pair a store with a path other
        // than its registered one.
        w.AIBQOR.TrocarBanco(banco);
        escolherLoja(w, loja);
    }
    // The click moves the mark within the group; the mouse-release handler is then called
    // directly, so tests of the footer figures go through both steps.
    void soltarRadio(const QString& radio) {
        w.clicar(radio);
        w.ctl(radio).aoSoltarMouse();
    }
    // The folder itself is missing, so no database can be opened at this path.
    QString inexistente() { return pastaTemporaria() + "/nao-existe/qor.fdb"; }
    // Shows that the connection still answers queries after a failure. Every lojaPropria database
    // holds one product, so the count cannot tell stores apart; the callers compare banco() for
    // that.
    long long produtosNoBanco() {
        w.Qry_Geral.LerConsulta("select count(*) as n from Produtos");
        return w.Qry_Geral.inteiro("n");
    }
};

TEST_F(TrocaDeBanco, PainelDaAlvoraMostraOsPrecosDaMatrizEVoltaALojaEscolhida) {
    // 200 here against the default 100 at TIRSO: vlAlvora1 and vlAtual1 can only both be right if
    // each was read from its own database.
    const QString alvora = lojaPropria("ALVORA", 1, 200);
    // Only ALVORA gets a calculation record, so the profit in the label cannot come from TIRSO.
    executar(alvora, {"insert into Calculo (Codigo, Lucro) values (1000001, 25.5)"});
    const QString tirso = lojaPropria("TIRSO", 2);
    escolher("TIRSO", tirso);

    carregar(w, "1000001");

    EXPECT_EQ(w.ficha.vlAlvora1.texto(), "200,00");
    EXPECT_EQ(w.ficha.VlAlvora6.texto(), "90,00");
    EXPECT_EQ(w.ctl("LabelLucroAlvora").texto(), "Lucro Alvora: 25,50");
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "100,00");
    EXPECT_EQ(w.AIBQOR.banco(), tirso);
    EXPECT_TRUE(w.AIBQOR.conectado());
    // The global path must agree with the connection again, not just the connection itself.
    EXPECT_EQ(b.globais.BancoAtual, tirso);
}

TEST_F(TrocaDeBanco, ProdutoNaoCalculadoNaAlvoraDizIsso) {
    lojaPropria("ALVORA", 1, 200);
    const QString tirso = lojaPropria("TIRSO", 2);
    escolher("TIRSO", tirso);
    carregar(w, "1000001");
    EXPECT_EQ(w.ctl("LabelLucroAlvora").texto(), "Produtos não calculado na Alvora");
    // ALVORA does store a price of 200, but without a row in Calculo the panel shows zero instead
    // of that price.
    EXPECT_EQ(w.ficha.vlAlvora1.texto(), "0,00");
}

TEST_F(TrocaDeBanco, AlvoraInalcancavelEncerraACargaComAConexaoDeVoltaNaLoja) {
    registrar("ALVORA", inexistente());
    const QString tirso = lojaPropria("TIRSO", 2);
    escolher("TIRSO", tirso);

    // The failed connection ends the whole load, not just the ALVORA panel, which is why the
    // product label below stays empty.
    EXPECT_FALSE(w.despachar([&] { carregar(w, "1000001"); }));

    EXPECT_EQ(w.ctl("lblProduto").texto(), "");
    EXPECT_EQ(w.AIBQOR.banco(), tirso);
    EXPECT_TRUE(w.AIBQOR.conectado());
    EXPECT_EQ(produtosNoBanco(), 1);
}

TEST_F(TrocaDeBanco, CaminhoDaAlvoraComMaiusculasAindaVoltaALojaEscolhida) {
    const QString alvora = novaLoja("ALVORA");
    // Guards the premise: with a path already in lower case the test would pass without proving
    // anything.
    ASSERT_NE(alvora, alvora.toLower());
    registrar("ALVORA", alvora);
    const QString tirso = lojaPropria("TIRSO", 2);
    escolher("TIRSO", tirso);

    carregar(w, "1000001");

    EXPECT_EQ(w.AIBQOR.banco(), tirso);
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "100,00");
}

TEST_F(TrocaDeBanco, AlvoraEscolhidaNoutroCaminhoPassaAoCaminhoDoRegistroEFica) {
    const QString alvora = lojaPropria("ALVORA", 1, 200);
    escolher("ALVORA", b.loja); // the host's path, not the registry's
    // The same product also exists in the host's database, at 100. A load that stayed there would
    // succeed too, and only the price 200,00 shows that the registry's database was used.
    b.naLoja({ProdutoTeste().sql()});

    carregar(w, "1000001");

    EXPECT_EQ(w.AIBQOR.banco(), alvora);
    EXPECT_EQ(w.ficha.vlAtual1.texto(), "200,00");
}

TEST_F(TrocaDeBanco, BotaoDeOpcaoDaLojaMostraAsVendasDelaEVolta) {
    lojaPropria("TIRSO", 7);
    lojaPropria("ALVORA", 1);
    escolher("ALVORA", b.globais.RegistroLojas["ALVORA"]);
    const QString inicio = w.AIBQOR.banco();
    carregar(w, "1000001");
    // The footer starts with ALVORA's single unit, so the 7 after the release must come from a new
    // read.
    EXPECT_EQ(w.ctl("Label32").texto(), "1");
    EXPECT_TRUE(w.ctl("cAlvora").marcado());

    soltarRadio("cTirso");

    EXPECT_EQ(w.ctl("Label32").texto(), "7");
    EXPECT_EQ(w.ctl("Label45").texto(), "70,00");
    EXPECT_EQ(w.ctl("Label55").texto(), "40,0");
    EXPECT_EQ(w.AIBQOR.banco(), inicio);
    // The busy cursor has to be released on success as well as on failure; the tests of an
    // unreachable store check the same flag.
    EXPECT_FALSE(b.dialogos.cursorOcupado);
}

TEST_F(TrocaDeBanco, LojaInalcancavelNoRodapeDeixaAConexaoNaLoja) {
    registrar("TIRSO", inexistente());
    lojaPropria("ALVORA", 1);
    escolher("ALVORA", b.globais.RegistroLojas["ALVORA"]);
    const QString inicio = w.AIBQOR.banco();
    carregar(w, "1000001");

    EXPECT_FALSE(w.despachar([&] { soltarRadio("cTirso"); }));

    EXPECT_EQ(w.AIBQOR.banco(), inicio);
    EXPECT_TRUE(w.AIBQOR.conectado());
    EXPECT_FALSE(b.dialogos.cursorOcupado);
    // Runs a real query, since a matching path alone would not show that the connection is usable.
    EXPECT_EQ(produtosNoBanco(), 1);
}

TEST_F(TrocaDeBanco, CargaPreencheORodapeDaLojaEscolhida) {
    const QString tirso = lojaPropria("TIRSO", 6);
    escolher("TIRSO", tirso);
    carregar(w, "1000001");
    EXPECT_TRUE(w.ctl("cTirso").marcado());
    EXPECT_FALSE(w.ctl("cAlvora").marcado());
    EXPECT_EQ(w.ctl("Label32").texto(), "6");
    EXPECT_EQ(w.AIBQOR.banco(), tirso);
}

// Needs no store database: only the marks are checked, including that cTotal shares the group with
// the store buttons.
TEST_F(TrocaDeBanco, BotoesDeOpcaoFormamUmGrupo) {
    w.clicar("cTirso");
    w.clicar("cMirantel");
    EXPECT_TRUE(w.ctl("cMirantel").marcado());
    EXPECT_FALSE(w.ctl("cTirso").marcado());
    w.clicar("cTotal");
    EXPECT_FALSE(w.ctl("cMirantel").marcado());
    w.clicar("cZarvenia");
    EXPECT_FALSE(w.ctl("cTotal").marcado());
    EXPECT_TRUE(w.ctl("cZarvenia").marcado());
}

class Resumo : public TrocaDeBanco {
  protected:
    void SetUp() override {
        // The base set-up goes first because lojaPropria and escolher work on the workbench it
        // prepares.
        TrocaDeBanco::SetUp();
        // Store number i sells i units, so every figure tells which database it came from.
        for (int i = 0; i < listaLojas().size(); ++i)
            bancos[listaLojas()[i]] = lojaPropria(listaLojas()[i], i + 1);
        // The connection starts at ALVORA, so bancos["ALVORA"] is the path the tests below expect
        // to return to.
        escolher("ALVORA", bancos["ALVORA"]);
        carregar(w, "1000001");
    }
    std::map<QString, QString> bancos;
};

TEST_F(Resumo, ResumoPreencheCincoBlocosETerminaNaKqt1) {
    w.clicar("Button7");

    EXPECT_TRUE(w.ctl("panCompras").visivel());
    // The expected units are positions in listaLojas(): TALUCENA is third and sells 3. Adding or
    // moving a store in that list shifts these figures and the 10 and 13 expected elsewhere.
    const std::pair<const char*, const char*> blocos[] = {
        {"rAlvora", "1"}, {"rTalucena", "3"}, {"rMirantel", "4"}, {"rRosvale", "5"}, {"rTirso", "6"}};
    for (const auto& [prefixo, vendas] : blocos) {
        const QString p = QString::fromLatin1(prefixo);
        EXPECT_EQ(w.ctl(p + "_Label32").texto(), vendas) << prefixo;
        EXPECT_EQ(w.ctl(p + "_Label53").texto(), vendas) << prefixo;
        // The margin is the same in every block because price and cost do not depend on the units
        // sold.
        EXPECT_EQ(w.ctl(p + "_Label55").texto(), "40,0") << prefixo;
        EXPECT_EQ(w.ctl(p + "_LblUltimaChegada").texto(), "Não houve lançamentos desse código") << prefixo;
    }
    EXPECT_EQ(w.ctl("rTalucena_Titulo").texto(), "TALUÇENA");
    EXPECT_EQ(w.ctl("rAlvora_Label45").texto(), "10,00");
    // The overview also passes through the ordinary footer, which keeps the last store's figures
    // and mark although the connection is back at ALVORA.
    EXPECT_EQ(w.ctl("Label32").texto(), "10") << "KQT-1 is the last store of the overview";
    EXPECT_TRUE(w.ctl("cKQT1").marcado());
    EXPECT_EQ(w.AIBQOR.banco(), bancos["ALVORA"]);
    EXPECT_FALSE(b.dialogos.cursorOcupado);
}

TEST_F(Resumo, RotuloDeCodigoDeUmBlocoCarregaEsseCodigo) {
    executar(bancos["ALVORA"], {promocional(5000001, 1000001, 80).sql()});
    carregar(w, "1000001");
    w.clicar("Button7");
    // Stops the test here if the label is wrong, since the click below loads whatever code it
    // shows.
    ASSERT_EQ(w.ctl("rAlvora_Label84").texto(), "5000001");
    // Focus is dropped first so that focusing the code field counts as entering it, even if it
    // already had the focus.
    w.desfocar();
    w.focar("eCodigo"); // closes the overview; the focus goes to the entry date
    w.clicar("rAlvora_Label84");
    EXPECT_EQ(w.ctl("eCodigo").texto(), "5000001");
    EXPECT_EQ(w.focado(), "eCodigo");
}

TEST_F(Resumo, LojaInalcancavelEncerraOResumoAli) {
    // Replaces the path registered in SetUp. MIRANTEL comes after TALUCENA and before ROSVALE, so
    // the first block is filled with 3 and the later one stays at 0.
    registrar("MIRANTEL", inexistente());

    EXPECT_FALSE(w.despachar([&] { w.clicar("Button7"); }));

    EXPECT_EQ(w.ctl("rTalucena_Label32").texto(), "3");
    EXPECT_EQ(w.ctl("rRosvale_Label32").texto(), "0");
    EXPECT_EQ(w.AIBQOR.banco(), bancos["ALVORA"]);
    EXPECT_TRUE(w.AIBQOR.conectado());
    EXPECT_FALSE(b.dialogos.cursorOcupado);
}

TEST_F(Resumo, EntrarNoCampoDeCodigoFechaOResumo) {
    w.clicar("Button7");
    w.desfocar();
    w.focar("eCodigo");
    EXPECT_FALSE(w.ctl("panCompras").visivel());
    EXPECT_EQ(w.focado(), "eDataEntrada");
}

TEST_F(Resumo, OpcaoTotalVisitaCadaLojaEMostraAUltima) {
    soltarRadio("cTotal");
    // The stores are not added up: units of 1 to 13 would total 91, while the footer holds just
    // the last store's 13.
    EXPECT_EQ(w.ctl("Label32").texto(), "13") << "BASTEVO is the last store of the registry";
    EXPECT_EQ(w.AIBQOR.banco(), bancos["ALVORA"]);
}

TEST_F(Resumo, EnterNoBotaoDoResumoVaiParaAData) {
    w.focar("Button7");
    w.teclar(tecla(Tecla::Enter));
    EXPECT_EQ(w.focado(), "eData");
}

TEST_F(Resumo, ResumoSemCodigoNaoFazNada) {
    // SetUp has already loaded a product, so this shows that the overview goes by the code field
    // and not by the loaded product.
    w.ctl("eCodigo").setTexto("");
    w.clicar("Button7");
    EXPECT_FALSE(w.ctl("panCompras").visivel());
}

} // namespace
} // namespace tarifex::teste
