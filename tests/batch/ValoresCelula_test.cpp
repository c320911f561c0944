/*
 * Checks how one spreadsheet cell is judged empty and converted to text, an integer or money, and
 * which cells make a conversion throw ErroConversao. Four small builders produce the cells, and
 * tables of them are fed to the functions under test.
 */
#include "batch/ValoresCelula.h"
#include "common/Erro.h"

#include <gtest/gtest.h>

using namespace tarifex;
using namespace Qt::StringLiterals;

namespace {
Celula texto(const QString& t) {
    return {Celula::Tipo::Texto, t, 0};
}
Celula numero(double n) {
    return {Celula::Tipo::Numero, {}, n};
}
Celula vazia() {
    return {};
}
Celula outro(const QString& t) {
    return {Celula::Tipo::Outro, t, 0};
}
} // namespace

TEST(ValoresCelula, CelulaVaziaEVaziaTextoVazioOuZero) {
    // Zero counts as empty when it is a number but not when it is the text "0", and a single space
    // is already content.
    const std::pair<Celula, bool> casos[] = {
        {vazia(), true},        {texto(u""_s), true},   {numero(0), true},          {texto(u" "_s), false},
        {texto(u"0"_s), false}, {numero(0.001), false}, {outro(u"FALSO"_s), false},
    };
    for (const auto& [c, esperado] : casos)
        EXPECT_EQ(CelulaVazia(c), esperado) << c.texto.toStdString() << " " << c.numero;
}

TEST(ValoresCelula, ConversoesDoTextoDoInteiroEDoDinheiro) {
    EXPECT_EQ(comoTexto(numero(1234.5)), u"1234,5"_s);
    EXPECT_EQ(comoTexto(numero(0.1 + 0.2)), u"0,3"_s);                      // 15 significant digits
    EXPECT_EQ(comoTextoMaiusculo(texto(u"  taluçena\t"_s)), u"TALUçENA"_s); // only a to z
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A comma marks the decimals
    // in text, and 1000001,6 rounds up.
    const std::pair<Celula, int> inteiros[] = {
        {numero(2.5), 2},
        {numero(3.5), 4},
        {numero(-2.5), -2},
        {texto(u" 1000001 "_s), 1000001},
        {texto(u"1000001,6"_s), 1000002},
        {vazia(), 0},
    };
    for (const auto& [c, esperado] : inteiros)
        EXPECT_EQ(comoInteiro(c), esperado);
    // Empty text is refused although an empty cell gives 0. 1e12 is a number but exceeds a 32-bit
    // int.
    for (const Celula& c :
         {texto(u"ABC"_s), texto(u""_s), texto(u"1.000"_s), outro(u"01/02/2024"_s), numero(1e12)})
        EXPECT_THROW(comoInteiro(c), ErroConversao) << c.texto.toStdString();
    EXPECT_DOUBLE_EQ(comoDinheiro(texto(u" 12,50 "_s)), 12.5);
    EXPECT_DOUBLE_EQ(comoDinheiro(numero(7.25)), 7.25);
    // A point is no decimal separator here: "1.234" would be read as a thousand by one buyer
    // and as one by another.
    for (const Celula& c : {texto(u"1.5"_s), texto(u"dez"_s), texto(u"1.234,50"_s), outro(u"VERDADEIRO"_s)})
        EXPECT_THROW(comoDinheiro(c), ErroConversao) << c.texto.toStdString();
}
