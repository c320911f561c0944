// The engine's reads of real databases: the standard prices from the support database and the
// family's promotional prices for the out-of-state switch.
#include "common/Bancada.h"
#include "pricing/MotorPrecos.h"

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

TEST(CarregarPrecosPadrao, LeOsValoresDistintosEmOrdemEVoltaAoBancoDaLoja) {
    Bancada b;
    // The rows go in out of order and with 9.90 twice, so the expected list of three ascending
    // prices shows both the sorting and the removal of duplicates.
    b.noSuporte({"INSERT INTO VALORES_PADRAO (VALOR) VALUES (12.90)",
                 "INSERT INTO VALORES_PADRAO (VALOR) VALUES (9.90)",
                 "INSERT INTO VALORES_PADRAO (VALOR) VALUES (10.90)",
                 "INSERT INTO VALORES_PADRAO (VALOR) VALUES (9.90)"});
    b.conectar();
    MotorPrecos& m = b.w->precos();
    m.tbPrecosPadrao.acrescentar(1234); // an earlier activation's list is replaced
    m.CarregarPrecosPadrao();
    EXPECT_EQ(m.tbPrecosPadrao.valores(), (std::vector<double>{9.90, 10.90, 12.90}));
    // The read borrows the workbench's own connection for the support database. Afterwards the
    // connection's database, its open state and the global BancoAtual must all agree on the store
    // again, or later queries would run against the wrong database.
    EXPECT_EQ(b.w->AIBQOR.banco(), b.loja);
    EXPECT_TRUE(b.w->AIBQOR.conectado());
    EXPECT_EQ(b.globais.BancoAtual, b.loja);
    // The list just loaded is the one used for rounding: 10.40 lies between 9.90 and 10.90 and
    // becomes 10.90.
    EXPECT_DOUBLE_EQ(m.AjustarPrecoPadrao(0, 10.40), 10.90);
}

// No row is put in the support table, so the load must end with an empty list and no error. With
// nothing to adjust to, the second argument comes back as it was: 10.20, not the 10.90 given
// first.
TEST(CarregarPrecosPadrao, TabelaVaziaDeixaOsPrecosComoCalculados) {
    Bancada b;
    b.conectar();
    MotorPrecos& m = b.w->precos();
    m.CarregarPrecosPadrao();
    EXPECT_TRUE(m.tbPrecosPadrao.vazia());
    EXPECT_DOUBLE_EQ(m.AjustarPrecoPadrao(10.90, 10.20), 10.20);
}

TEST(CarregarPrecosPadrao, LeituraQueFalhaAindaVoltaAoBancoDaLojaEChegaAQuemChamou) {
    Bancada b;
    b.conectar();
    // The support entry is pointed at a file that does not exist only after the store connection
    // is open, so it is the switch to the support database that fails and not the setup.
    b.globais.RegistroLojas["SUPORTE"] = b.pastaHost + "/nao-existe.fdb";
    // The two duties of the failure path are checked together: the exception must leave the
    // method, and the store connection must already be restored when it does. Code that restores
    // it only after a successful read would fail the checks below.
    EXPECT_ANY_THROW(b.w->precos().CarregarPrecosPadrao());
    EXPECT_EQ(b.w->AIBQOR.banco(), b.loja);
    EXPECT_TRUE(b.w->AIBQOR.conectado());
}

namespace {
// Four products share the reference 1000100 and differ in their leading digit. 6000200 belongs to
// another reference and costs 1 everywhere, so a lookup that ignored the reference would show up
// in the prices. The Alvora columns hold what the sheet shows with the switch off, the Quintelha
// columns what it shows with it on.
void familia(Bancada& b) {
    b.naLoja({
        "INSERT INTO Produtos (Codigo, Codigo_Referencia, Nome, Alvora1, Alvora2, Quintelha1, Quintelha2) "
        "VALUES (1000100, 1000100, 'CAPACETE', 20, 21, 22, 23)",
        "INSERT INTO Produtos (Codigo, Codigo_Referencia, Nome, Alvora1, Alvora2, Quintelha1, Quintelha2) "
        "VALUES (5000100, 1000100, 'CAPACETE', 10, 10.5, 11, 11.5)",
        "INSERT INTO Produtos (Codigo, Codigo_Referencia, Nome, Alvora1, Alvora2, Quintelha1, Quintelha2) "
        "VALUES (6000100, 1000100, 'CAPACETE', 9, 9.5, 12, 11.5)",
        "INSERT INTO Produtos (Codigo, Codigo_Referencia, Nome, Alvora1, Alvora2, Quintelha1, Quintelha2) "
        "VALUES (9000100, 1000100, 'CAPACETE', 8, 8.5, 7, 7.5)",
        "INSERT INTO Produtos (Codigo, Codigo_Referencia, Nome, Alvora1, Alvora2, Quintelha1, Quintelha2) "
        "VALUES (6000200, 1000200, 'OUTRO', 1, 1, 1, 1)",
    });
}
} // namespace

TEST(chForaClick, MostraOsPrecosForaDoEstadoDaFamiliaEVoltaAosNormais) {
    Bancada b;
    familia(b);
    b.conectar();
    Workbench& w = *b.w;
    // The label's text ends in a blank, and the family must be found all the same.
    w.ctl("lblCodigo").setTexto("1000100 ");
    w.clicar("chFora");
    ASSERT_TRUE(w.ctl("chFora").marcado());
    EXPECT_EQ(w.ctl("Label84").texto(), "5000100");
    EXPECT_EQ(w.ctl("Label90").texto(), "6000100");
    EXPECT_EQ(w.ctl("Label121").texto(), "9000100");
    // With the switch on, the values come from the Quintelha columns: 11 from 5000100, 12 and 11.5
    // from the two prices of 6000100, and 7 from 9000100.
    EXPECT_EQ(w.ficha.eVlr50.texto(), "11,00");
    EXPECT_EQ(w.ficha.eVlr60.texto(), "12,00");
    EXPECT_EQ(w.ficha.eVlr602.texto(), "11,50");
    EXPECT_EQ(w.ficha.eVlr90.texto(), "7,00");

    // The second click clears the switch, and the same members now give their Alvora prices: 10,
    // 9, 9.5 and 8.
    w.clicar("chFora");
    EXPECT_EQ(w.ficha.eVlr50.texto(), "10,00");
    EXPECT_EQ(w.ficha.eVlr60.texto(), "9,00");
    EXPECT_EQ(w.ficha.eVlr602.texto(), "9,50");
    EXPECT_EQ(w.ficha.eVlr90.texto(), "8,00");
}

TEST(chForaClick, FamiliaSemMembrosPromocionaisNaoMudaNada) {
    Bancada b;
    familia(b);
    b.conectar();
    Workbench& w = *b.w;
    // No product has the reference 1000300. The label and the price are given recognisable values
    // first, so both a cleared field and one filled from another family would be noticed.
    w.ctl("lblCodigo").setTexto("1000300 ");
    w.ctl("Label84").setTexto("0");
    w.ficha.eVlr50.setValor(3);
    w.clicar("chFora");
    EXPECT_EQ(w.ctl("Label84").texto(), "0");
    EXPECT_EQ(w.ficha.eVlr50.texto(), "3,00");
    EXPECT_EQ(w.ficha.eVlr70.texto(), "0,00");
}
