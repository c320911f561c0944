#include "common/Numero.h"

#include <gtest/gtest.h>

using namespace tarifex;

TEST(Numero, ArredondaMeioParaLongeDoZeroNaFormaDecimal) {
    struct Caso { double v; int casas; double esperado; };
    const Caso casos[] = {
        {1.005, 2, 1.01}, {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {4.99995, 4, 5.0}, {0.5, 0, 1.0},
        {0.004, 2, 0.0},  {0.0049, 2, 0.0}, {33.33 * 0.15, 4, 4.9995}, {99.995, 2, 100.0}, {123.4565, 3, 123.457},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(arredondar(c.v, c.casas), c.esperado) << c.v << " " << c.casas;
}

TEST(Numero, ArredondaMeioParaParQuandoPedido) {
    EXPECT_DOUBLE_EQ(arredondarPar(1.015, 2), 1.02);
    EXPECT_DOUBLE_EQ(arredondarPar(1.025, 2), 1.02);
    EXPECT_DOUBLE_EQ(arredondarPar(1.0251, 2), 1.03);
    EXPECT_DOUBLE_EQ(arredondarPar(0.5, 0), 0.0);
}

TEST(Numero, FormataComVirgulaEPontoDeMilhar) {
    EXPECT_EQ(formatarNumero(1250.5, 2), "1.250,50");
    EXPECT_EQ(formatarNumero(-0.001, 2), "0,00");
    EXPECT_EQ(formatarNumero(1234567.891, 3, false), "1234567,891");
    EXPECT_EQ(formatarMascara(1234.56, "#,###,##0.0"), "1.234,6");
    EXPECT_EQ(formatarMascara(1234567, "#,###,###,###"), "1.234.567");
    EXPECT_EQ(formatarMascara(0, "#,###,###,###"), "");
    EXPECT_EQ(formatarMascara(0, "#,###,##0"), "0");
}

TEST(Numero, LeTextoDaTela) {
    double v = -1;
    EXPECT_TRUE(lerNumero("1.250,50", v));
    EXPECT_DOUBLE_EQ(v, 1250.5);
    EXPECT_TRUE(lerNumero("-", v));
    EXPECT_DOUBLE_EQ(v, 0);
    EXPECT_TRUE(lerNumero("1.65", v));
    EXPECT_DOUBLE_EQ(v, 1.65);
    EXPECT_FALSE(lerNumero("abc", v));
}
