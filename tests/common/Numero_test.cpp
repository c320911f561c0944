#include "common/Erro.h"
#include "common/Numero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

using namespace tarifex;

TEST(Numero, ArredondaMeioParaLongeDoZeroNaFormaDecimal) {
    struct Caso {
        double v;
        int casas;
        double esperado;
    };
    const Caso casos[] = {
        {1.005, 2, 1.01},   {2.675, 2, 2.68},       {-2.675, 2, -2.68}, {4.99995, 4, 5.0},
        {0.5, 0, 1.0},      {0.004, 2, 0.0},        {0.0049, 2, 0.0},   {33.33 * 0.15, 4, 4.9995},
        {99.995, 2, 100.0}, {123.4565, 3, 123.457},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(arredondar(c.v, c.casas), c.esperado) << c.v << " " << c.casas;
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

// Every rounded value shows the digits the C library's fixed notation gives it, for values of
// every size up to 15 digits and every number of decimals, grouped or not.
TEST(Numero, FormataOsDigitosQueANotacaoFixaMostra) {
    std::mt19937_64 gerador(20261224);
    std::uniform_real_distribution<double> expoente(-6, 15);
    for (int i = 0; i < 200000; ++i) {
        const int casas = 1 + static_cast<int>(gerador() % 9);
        const double sinal = gerador() % 2 ? -1.0 : 1.0;
        const double valor = sinal * std::pow(10.0, expoente(gerador)) / std::pow(10.0, casas % 5);
        const double r = arredondar(valor, casas);
        if (!(std::fabs(r) * std::pow(10.0, casas) < 1e15)) continue;
        char esperado[400];
        std::snprintf(esperado, sizeof esperado, "%s%.*f", r < 0 ? "-" : "", casas, std::fabs(r));
        QString texto = QString::fromLatin1(esperado).replace(QLatin1Char('.'), QLatin1Char(','));
        ASSERT_EQ(formatarNumero(valor, casas, false), texto) << valor << " " << casas;
    }
}

namespace {

// The rounding by the 15-digit decimal text, written with the C library's printer and reader.
double arredondadoPeloTexto(double valor, int casas, bool meioPar) {
    if (!std::isfinite(valor) || valor == 0.0) return valor;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", valor);
    std::string s(buf);
    const bool negativo = s[0] == '-';
    if (negativo) s.erase(0, 1);
    const auto e = s.find('e');
    const int expoente = std::atoi(s.c_str() + e + 1);
    const std::string digitos = s.substr(0, 1) + s.substr(2, e - 2);
    const int manter = expoente + 1 + casas;
    if (manter >= static_cast<int>(digitos.size())) return std::strtod(buf, nullptr);
    if (manter < 0) return 0.0;
    const char proximo = digitos[manter];
    bool subir = proximo >= '5';
    if (meioPar && proximo == '5' && digitos.find_first_not_of('0', manter + 1) == std::string::npos)
        subir = manter > 0 && (digitos[manter - 1] - '0') % 2 == 1;
    std::string mantidos = manter > 0 ? digitos.substr(0, manter) : std::string("0");
    if (subir) {
        int i = static_cast<int>(mantidos.size()) - 1;
        while (i >= 0 && mantidos[i] == '9')
            mantidos[i--] = '0';
        if (i >= 0)
            ++mantidos[i];
        else
            mantidos.insert(0, "1");
    }
    const std::string texto =
        std::string(negativo ? "-" : "") + mantidos + "e" + std::to_string(expoente - manter + 1);
    return std::strtod(texto.c_str(), nullptr);
}

} // namespace

// Halves, values a hair beside them, carries through nines, tiny and huge values: the rounding
// is the one the decimal text gives, to the bit.
TEST(Numero, ArredondaComoOTextoDecimalDeQuinzeDigitos) {
    std::mt19937_64 gerador(24122026);
    std::uniform_real_distribution<double> expoente(-12, 17);
    for (int i = 0; i < 300000; ++i) {
        const int casas = static_cast<int>(gerador() % 12);
        double valor;
        switch (i % 4) {
        case 0: // a half at the last kept decimal, as a price times a rate gives it
            valor = (static_cast<double>(gerador() % 100000000) + 0.5) / std::pow(10.0, casas);
            break;
        case 1: // the same, one unit of the last place beside it
            valor = std::nextafter((static_cast<double>(gerador() % 1000000) + 0.5) / std::pow(10.0, casas),
                                   gerador() % 2 ? 1e300 : -1e300);
            break;
        case 2: // nines that carry
            valor = (std::pow(10.0, static_cast<double>(gerador() % 8)) - 0.5 / std::pow(10.0, casas));
            break;
        default:
            valor = std::pow(10.0, expoente(gerador));
        }
        if (gerador() % 2) valor = -valor;
        ASSERT_EQ(arredondar(valor, casas), arredondadoPeloTexto(valor, casas, false))
            << valor << " " << casas;
        ASSERT_EQ(arredondarPar(valor, casas), arredondadoPeloTexto(valor, casas, true))
            << valor << " " << casas;
    }
}

// Typed texts of digits, points, commas, minus signs and blanks read as the general reading
// (trim; with a comma, points dropped and the comma a point; the C reader) reads them.
TEST(Numero, LeOsTextosDigitadosComoALeituraGeral) {
    auto lidoEmGeral = [](const QString& original, double& valor) {
        QString texto = original.trimmed();
        valor = 0.0;
        if (texto.isEmpty() || texto == "-") return true;
        if (texto.contains(',')) {
            texto.remove('.');
            texto.replace(',', '.');
        }
        bool ok = false;
        const double v = texto.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return false;
        valor = v;
        return true;
    };
    std::mt19937_64 gerador(1224);
    const char alfabeto[] = "0123456789012345678901234567890123456789.,- \t";
    for (int i = 0; i < 300000; ++i) {
        QString texto;
        const int tamanho = static_cast<int>(gerador() % 14);
        for (int k = 0; k < tamanho; ++k)
            texto += QLatin1Char(alfabeto[gerador() % (sizeof alfabeto - 1)]);
        double esperado = -1, lido = -1;
        const bool okEsperado = lidoEmGeral(texto, esperado);
        const bool ok = lerNumero(texto, lido);
        ASSERT_EQ(ok, okEsperado) << texto.toStdString();
        if (ok) {
            ASSERT_EQ(lido, esperado) << texto.toStdString();
            ASSERT_EQ(std::signbit(lido), std::signbit(esperado)) << texto.toStdString();
        }
    }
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

// The decimal form decides also where a double lies a hair from a half or carries more digits than
// the fast path trusts: the results are the very doubles the decimal texts read as.
TEST(Numero, ArredondaNaFormaDecimalTambemPertoDoMeioEComMuitosDigitos) {
    struct Caso {
        double v;
        int casas;
        double esperado;
    };
    const Caso casos[] = {
        {0.125, 2, 0.13}, // an exact binary half: away from zero
        {-0.125, 2, -0.13},
        {1.0049999999, 2, 1.0},                   // 15 digits 1.00499999990000: below the half
        {1.00499999999999989, 2, 1.01},           // the double of 1.005: its 15 digits are 1.00500000000000
        {1234.5675, 3, 1234.568},                 // binary 1234.56749999..., 15 digits 1234.56750000000
        {0.285, 2, 0.29},                         // binary 0.28499999999999998
        {8.345, 2, 8.35},                         // binary 8.3449999999999997
        {123456789012.345, 2, 123456789012.35},   // 15 digits exactly: the half goes up
        {12345678901234.56, 2, 12345678901234.6}, // 16 digits given: 15 kept, 1.23456789012346e13
        {0.0004, 3, 0.0},
        {0.0005, 3, 0.001},
        {99.9949999, 2, 99.99},
        {7.0, 4, 7.0},
        {2.5, 0, 3.0},
        {-3.5, 0, -4.0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(arredondar(c.v, c.casas), c.esperado) << c.v << " " << c.casas;
    EXPECT_EQ(arredondarPar(0.125, 2), 0.12);
    EXPECT_EQ(arredondarPar(0.135, 2), 0.14); // binary 0.13500000000000000888, 15 digits a half
    EXPECT_EQ(arredondarPar(1.0049999999, 2), 1.0);
}

TEST(Numero, NaNEInfinitoNaoSaoNumeros) {
    // QString::toDouble takes these words; a sheet field must not ("nan," on screen).
    for (const char* texto : {"nan", "NaN", "-nan", "inf", "-inf", "+inf", "infinity", "Infinity", "1e999"}) {
        double v = -1;
        EXPECT_FALSE(lerNumero(texto, v)) << texto;
        EXPECT_DOUBLE_EQ(v, 0) << texto;
    }
}

TEST(Numero, InteiroDaColunaCabeEm32Bits) {
    struct Caso {
        long long valor;
        bool cabe;
    };
    const Caso casos[] = {
        {0, true},
        {2147483647, true},     // 2^31 - 1
        {-2147483648LL, true},  // -2^31
        {2147483648LL, false},  // 2^31
        {-2147483649LL, false}, // -2^31 - 1
        {3000000000LL, false},  // would be -1294967296
        {99999999999LL, false}, // would be 1215752191
        {4295967297LL, false},  // 2^32 + 1000001, would be 1000001
    };
    for (const Caso& c : casos) {
        if (c.cabe) {
            EXPECT_EQ(inteiroDaColuna(c.valor), c.valor);
        } else {
            try {
                inteiroDaColuna(c.valor);
                ADD_FAILURE() << c.valor << " accepted";
            } catch (const ErroConversao& e) {
                EXPECT_EQ(e.mensagem(), QStringLiteral("'%1' is not a valid integer value").arg(c.valor));
            }
        }
    }
}

TEST(Numero, ParteInteiraDeUmNumeroEnormeSatura) {
    EXPECT_EQ(parteInteira(1e30), std::numeric_limits<long long>::max());
    EXPECT_EQ(parteInteira(-1e30), std::numeric_limits<long long>::min());
    EXPECT_EQ(parteInteira(99999999999.0), 99999999999LL);
}
