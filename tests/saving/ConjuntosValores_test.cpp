// The derived value sets of the promotional tables, computed by hand from the rules, and the
// small number and code rules of the save.
#include "common/Erro.h"
#include "pricing/FichaAvulsa.h"
#include "saving/Codigos.h"
#include "saving/ConjuntosValores.h"
#include "saving/Gravacao.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace tarifex;

namespace {

// Snapping off: S(floor, value) = value. The exit cost is the engine's own CustoTabela on a sheet
// with factory value 60 and no taxes: 60 plus the table's expense rate of the product (ordinary:
// 13, 14, 15, 16, 17 for 50000 to 90000; a tyre: 10 for 50000) times the price. The store group
// is the one the store choice gave the sheet.
BaseDerivacao semPadrao(teste::FichaAvulsa& s, bool k = false) {
    s.valores({{"eValorFabrica", 60}});
    BaseDerivacao b;
    b.V1 = 100.00;
    b.V2 = 103.09;
    b.V3 = 108.52;
    b.V4 = 108.52;
    b.B5 = 111.78;
    b.B6 = 117.20;
    b.K = k;
    b.GrupoBike = s.g.LojaAtual.GrupoBike;
    b.S = [](double, double valor) { return valor; };
    b.custo = [&s](const QString& tabela, double preco) { return s.m.CustoTabela(tabela, preco); };
    return b;
}

// An ordinary product at ALVORA.
struct Ordinario : teste::FichaAvulsa {
    Ordinario() : teste::FichaAvulsa(QStringLiteral("ALVORA")) {}
};

void esperar(const ConjuntoValores& v, const std::array<double, 7>& e) {
    const double p[7] = {v.P1, v.P2, v.P3, v.P4, v.P5, v.P6, v.P7};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(p[i], e[i], 1e-9) << "P" << i + 1;
}

} // namespace

TEST(ConjuntosValores, Tabela50000DescontaSeteETresPorCentoEDivideP3EP4PorP2) {
    // d = 93; P1 = 90.21; P2 = 90.21 / 0.97 = 93; P3 = 93 / 0.975; P4 = 93 / 0.95.
    Ordinario s;
    esperar(conjunto50000(semPadrao(s)), {90.21, 93.0, 95.38461538461539, 97.89473684210526,
                                          100.83157894736842, 105.72631578947368, 71.7273});
}

TEST(ConjuntosValores, Tabela50000DeProdutoEspecialEmLojaDoGrupoBike) {
    // A tyre at DUNAVERO. K: divisors 0.99, 0.985, 0.98; the bike group: second counter factor
    // 1.13; the tyre's expense rate of table 50000 is 10: 60 + 10 % of 90,21 = 69,021.
    teste::FichaAvulsa s(QStringLiteral("DUNAVERO"));
    s.produto(QStringLiteral("PNEU 26X1.95"), QStringLiteral("ACME"), QStringLiteral("B"));
    ASSERT_TRUE(s.g.LojaAtual.GrupoBike);
    esperar(conjunto50000(semPadrao(s, true)), {90.21, 91.12121212121211, 92.50884479310874, 92.9808286951144,
                                                95.77025355596783, 105.06833642547926, 69.021});
}

TEST(ConjuntosValores, Tabela60000TemSeisPrecosIguais) {
    Ordinario s;
    esperar(conjunto60000(semPadrao(s)), {92.07, 92.07, 92.07, 92.07, 92.07, 92.07, 72.8898});
}

TEST(ConjuntosValores, Tabela70000SobeUmPorCentoPorNivelEUsaP5ComoPisoDoBalcaoII) {
    Ordinario s;
    esperar(conjunto70000(semPadrao(s), 92.07),
            {93.0, 93.93, 94.8693, 95.817993, 98.69253279, 103.48343244, 73.95});
}

TEST(ConjuntosValores, Tabela80000NaoAjustaAoPadraoECustaOPrecoDe30Dias) {
    Ordinario s;
    BaseDerivacao b = semPadrao(s);
    b.S = [](double, double) -> double {
        ADD_FAILURE() << "table 80000 must not snap";
        return 0;
    };
    esperar(conjunto80000(b),
            {90.21, 91.1121, 92.023221, 92.94345321, 92.94345321, 102.237798531, 74.577936});
}

TEST(ConjuntosValores, Tabela90000RepeteOsPrecosDaFicha) {
    Ordinario s;
    esperar(conjunto90000(semPadrao(s)), {100.0, 103.09, 108.52, 108.52, 111.78, 117.20, 77.0});
}

TEST(ConjuntosValores, OPisoDeCadaNivelEOPrecoAnterior) {
    // A snapping that records its floors shows which price each level is held above.
    Ordinario s;
    BaseDerivacao b = semPadrao(s);
    std::vector<std::pair<double, double>> chamadas;
    b.S = [&chamadas](double piso, double valor) {
        chamadas.emplace_back(piso, valor);
        return valor;
    };
    conjunto70000(b, 92.07);
    ASSERT_EQ(chamadas.size(), 6u);
    EXPECT_DOUBLE_EQ(chamadas[0].first, 92.07);       // P1 above F60
    EXPECT_DOUBLE_EQ(chamadas[5].first, 98.69253279); // P6 above P5
    chamadas.clear();
    conjunto50000(b);
    ASSERT_EQ(chamadas.size(), 6u);
    EXPECT_DOUBLE_EQ(chamadas[0].first, 0.0);
    EXPECT_DOUBLE_EQ(chamadas[5].first, 97.89473684210526); // P6 above P4
}

TEST(ArredondarSomandoMeio, SomaMeiaUnidadeECortaOResto) {
    struct Caso {
        double valor, esperado;
    } casos[] = {{0.12345, 0.1235}, {0.12344999, 0.1234}, {1.00004, 1.0},
                 {2.67455, 2.6746}, {12.5, 12.5},         {0, 0}};
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(arredondarSomandoMeio(c.valor, 4), c.esperado) << c.valor;
}

TEST(Codigos, FaixasInclusivasNasDuasPontas) {
    struct Caso {
        long long codigo;
        Faixa faixa;
        const char* tabela;
        const char* mensagem;
    } casos[] = {
        {999999, Faixa::Nenhuma, "", ""},
        {1000000, Faixa::Normal, "NORMAL", "NORMAL"},
        {4999999, Faixa::Normal, "NORMAL", "NORMAL"},
        {5000000, Faixa::F50, "50000", "50.000"},
        {6999999, Faixa::F60, "60000", "60.000"},
        {7000000, Faixa::F70, "70000", "70.000"},
        {8500000, Faixa::F80, "80000", "80.000"},
        {9999999, Faixa::F90, "90000", "90.000"},
        {10000000, Faixa::Nenhuma, "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(faixaDoCodigo(c.codigo), c.faixa) << c.codigo;
        EXPECT_EQ(nomeTabela(c.faixa), QString::fromLatin1(c.tabela)) << c.codigo;
        EXPECT_EQ(nomeMensagem(c.faixa), QString::fromLatin1(c.mensagem)) << c.codigo;
    }
}

TEST(Codigos, CodigoVinculadoSoComSeteCaracteres) {
    EXPECT_TRUE(codigoPresente("5000001"));
    EXPECT_FALSE(codigoPresente("500001"));
    EXPECT_FALSE(codigoPresente(""));
    EXPECT_THROW(codigoDoTexto("12a"), ErroConversao);
    EXPECT_THROW(codigoDoTexto(""), ErroConversao);
    EXPECT_EQ(codigoDoTexto("1000001 "), 1000001);
}

TEST(ConjuntosValores, OsPrecosDerivadosSaoGravadosEmCentavosEOCustoComoCalculado) {
    ConjuntoValores v{90.21, 91.1121, 92.023221, 92.94345321, 92.945, 102.237798531, 74.577936};
    const ConjuntoValores c = aoCentavo(v);
    const double esperado[] = {90.21, 91.11, 92.02, 92.94, 92.95, 102.24};
    const double obtido[] = {c.P1, c.P2, c.P3, c.P4, c.P5, c.P6};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(obtido[i], esperado[i]) << "P" << i + 1;
    EXPECT_DOUBLE_EQ(c.P7, 74.577936);
}
