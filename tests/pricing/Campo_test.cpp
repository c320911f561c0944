#include "common/Erro.h"
#include "pricing/Campo.h"

#include <gtest/gtest.h>

using namespace tarifex;

namespace {
// A field with its text-changed handler and its observer counted, and the text the observer saw.
struct CampoObservado {
    Campo c{"eNF", 2, true};
    int mudancas = 0;
    int avisos = 0;
    QString visto;
    CampoObservado() {
        c.aoMudarTexto = [this] { ++mudancas; };
        c.aoAlterar = [this](const Controle& x) {
            ++avisos;
            visto = x.texto();
        };
    }
};
} // namespace

TEST(Campo, NumeroEscritoApareceArredondadoNoFormatoDoCampo) {
    struct Caso {
        int casas;
        bool moeda;
        double v;
        const char* texto;
        double lido;
    };
    const Caso casos[] = {
        {2, true, 1250.505, "1.250,51", 1250.51}, // 15 digits 1250.50500000000: away from zero
        {4, true, 33.33 * 0.15, "4,9995", 4.9995},
        {3, false, 1234.5675, "1234,568", 1234.568},
        {2, false, -2.675, "-2,68", -2.68},
        {2, true, -0.001, "0,00", 0.0},
        {0, false, 2.5, "3", 3.0},
    };
    for (const auto& k : casos) {
        Campo c("x", k.casas, k.moeda);
        EXPECT_EQ(c.texto(),
                  k.casas == 0 ? "0" : (k.casas == 2 ? "0,00" : (k.casas == 3 ? "0,000" : "0,0000")));
        c.setValor(k.v);
        EXPECT_EQ(c.texto(), k.texto) << k.v;
        EXPECT_EQ(c.valor(), k.lido) << k.v;
    }
}

TEST(Campo, EscritaSoDisparaOsTratadoresQuandoOTextoMostradoMuda) {
    CampoObservado o;
    o.c.setValor(10.004); // shows 10,00
    EXPECT_EQ(o.mudancas, 1);
    EXPECT_EQ(o.visto, "10,00");
    o.c.setValor(9.996); // also 10,00: nothing changes on screen
    o.c.setValor(10.0);
    EXPECT_EQ(o.mudancas, 1);
    EXPECT_EQ(o.avisos, 1);
    o.c.setValor(10.005); // 10,01
    EXPECT_EQ(o.mudancas, 2);
    EXPECT_EQ(o.visto, "10,01");
}

TEST(Campo, TextoDigitadoFicaComoFoiDigitadoELeSeuValorArredondado) {
    CampoObservado o;
    o.c.setTexto("1,655");
    EXPECT_EQ(o.c.texto(), "1,655");
    EXPECT_EQ(o.c.valor(), 1.66);
    EXPECT_EQ(o.mudancas, 1);
    // Writing the same rounded value shows the field's format: the text changes.
    o.c.setValor(1.66);
    EXPECT_EQ(o.c.texto(), "1,66");
    EXPECT_EQ(o.mudancas, 2);
    // Typed in the field's own format, a write of that value changes nothing.
    o.c.setTexto("2,50");
    o.c.setValor(2.5);
    EXPECT_EQ(o.mudancas, 3);
    EXPECT_EQ(o.c.texto(), "2,50");
    o.c.setTexto("1.250,5");
    EXPECT_EQ(o.c.valor(), 1250.5);
    o.c.normalizar();
    EXPECT_EQ(o.c.texto(), "1.250,50");
}

TEST(Campo, VazioOuTracoLeZeroETextoQueNaoENumeroFalhaNaLeitura) {
    Campo c("eFrete", 2, false);
    c.setValor(7);
    c.setTexto("");
    EXPECT_EQ(c.valor(), 0.0);
    c.setTexto("-");
    EXPECT_EQ(c.valor(), 0.0);
    c.setTexto("abc");
    EXPECT_THROW(c.valor(), ErroConversao);
    c.normalizar();
    EXPECT_EQ(c.texto(), "abc");
    c.setValor(3); // a write replaces the text that was no number
    EXPECT_EQ(c.texto(), "3,00");
    EXPECT_EQ(c.valor(), 3.0);
    EXPECT_EQ(c.inteiro(), 3);
}
