/*
 * Checks how TextoParaValor turns grid text into a double: points group thousands, a comma starts
 * the decimals, outer blanks are dropped, and text that is no number gives 0.
 */
#include "common/Textos.h"

#include <gtest/gtest.h>

using namespace tarifex;

TEST(Textos, TextoParaValorLeOsNumerosDaGradeComPontosDeMilhar) {
    struct Caso {
        const char* texto;
        double esperado;
    };
    const Caso casos[] = {
        {"0", 0.0},
        {"12", 12.0},
        {"1.234", 1234.0},
        {" 1.234.567 ", 1234567.0},
        {"-12", -12.0},
        {"1.250,50", 1250.5},
        {"0,0", 0.0},
        {"33,3", 33.3},
        {"", 0.0},
        {"-", 0.0},
        {"abc", 0.0},
        {"12a", 0.0},
        // Decimals as the value and profit cells show them, and texts that are no such number.
        {"1.234,56", 1234.56},
        {"-0,10", -0.1},
        {"0,07", 0.07},
        {"999.999.999.999,99", 999999999999.99},
        {"1,2,3", 0.0},
        {"1,2a", 0.0},
        {"-1.250,005", -1250.005},
    };
    // The comparison is exact, with no tolerance: "0,07" must give the same double as the literal
    // 0.07.
    for (const auto& c : casos)
        EXPECT_EQ(TextoParaValor(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}
