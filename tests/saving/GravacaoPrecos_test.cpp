// The narrower writes to Produtos: derived and six prices, quantities, CAT, origin, the
// automatic-calculation flag and the quantities of the promotional codes.
#include "AmbienteGravacao.h"

#include <functional>

#include "saving/Gravacao.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Runs the partial writes to Produtos by direct call, by leaving a field or by a click, and
// compares the stored rows with hand-worked values. Many checks count rows over the whole table,
// so a write that reaches another family or another band shows up too. QuantidadesPromocionais
// builds on this fixture and adds a logging procedure, linked codes in the labels and distinct
// quantities. With these a test can tell which code was written, from which fields, and whether
// the procedure or a plain update did it.
class GravacaoPrecos : public AmbienteGravacao {
  protected:
    // Index i of the result is column Alvora i + 1, so r[3] is price 4.
    std::array<double, 6> precos(long long codigo) {
        LinhasCruas& q = leitura->ler(QStringLiteral("select * from Produtos where Codigo = %1").arg(codigo));
        std::array<double, 6> r{};
        for (int i = 0; i < 6; ++i)
            r[i] = q.real(QStringLiteral("Alvora%1").arg(i + 1));
        return r;
    }
    Gravacao& g() { return w->gravacao(); }
};

} // namespace

TEST_F(GravacaoPrecos, PrecosDerivadosDoPrecoDe30Dias) {
    // Stored prices before each case: 1, 2, 3, 4, 5, 6.
    struct Caso {
        const char* loja;
        long long codigo;
        // Always stored as price 2; the other prices are derived from it.
        double p;
        // For 10.10, price 1 is 10.10 x 0.955 = 9.6455, stored as 9.65. The bicycle-shop factor
        // can be read from the rows: 6.00 / 4 = 1.5, 21.59 / 17.99 is about 1.2, 22.60 / 20 = 1.13
        // and 90 / 90 = 1. Counter II follows, as in 22.60 x 1.1 = 24.86.
        std::array<double, 6> esperado;
    } casos[] = {
        // NORMAL: -4,5 %, +2,5 %, +5 %; counters = price 4 and 1.05 x price 4.
        {"ALVORA", 1000001, 100, {95.50, 100.00, 102.50, 105.00, 105.00, 110.25}},
        // 10,605 is a half cent: to the even cent 10,60; 11,13525 goes up.
        {"ALVORA", 1000001, 10.10, {9.65, 10.10, 10.35, 10.60, 10.60, 11.14}},
        {"ALVORA", 5000001, 100, {97.00, 100.00, 101.52, 103.07, 103.07, 108.22}},
        {"ALVORA", 7000001, 100, {99.00, 100.00, 101.00, 102.01, 102.01, 107.11}},
        // Bicycle-shop stores: counter I = p x factor, counter II = 1.1 x counter I.
        {"DUNAVERO", 1000001, 4, {3.82, 4.00, 4.10, 4.20, 6.00, 6.60}},
        {"DUNAVERO", 1000001, 90, {85.95, 90.00, 92.25, 94.50, 90.00, 99.00}},
        {"KQ-LUMIO", 1000001, 17.99, {17.18, 17.99, 18.44, 18.89, 21.59, 23.75}},
        // Bands without a rule for prices 1, 3, 4 keep them (and the counters outside the group).
        {"ALVORA", 6000001, 50, {1, 50, 3, 4, 5, 6}},
        {"ALVORA", 9000001, 50, {1, 50, 3, 4, 5, 6}},
        {"KQT-1", 8000001, 20, {1, 20, 3, 4, 22.60, 24.86}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.loja).arg(c.codigo).arg(c.p).toStdString());
        // The cases reuse the same codes, so the rows go back to 1 to 6 each time. The bands
        // without a rule prove by these numbers that a price was left alone.
        b->naLoja({"update Produtos set Alvora1 = 1, Alvora2 = 2, Alvora3 = 3, Alvora4 = 4, Alvora5 = 5, "
                   "Alvora6 = 6"});
        escolherLoja(QString::fromLatin1(c.loja));
        g().GravarPrecosDerivados(c.codigo, c.p);
        const auto r = precos(c.codigo);
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(r[i], c.esperado[i]) << "price " << i + 1;
    }
}

TEST_F(GravacaoPrecos, SeisPrecosArredondamAoCentavoPar) {
    // A half cent goes to the even cent: 1.015 and 1.025 both give 1.02, and 0.125 gives 0.12. The
    // half is judged on the decimal value: 2.675 has a binary form slightly below the half, yet
    // 2.68 is expected.
    g().GravarSeisPrecos(1000001, 1.015, 1.025, 2.675, 10.605, 0.125, 100);
    const auto r = precos(1000001);
    const std::array<double, 6> esperado{1.02, 1.02, 2.68, 10.60, 0.12, 100.00};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(r[i], esperado[i]) << i;
}

TEST_F(GravacaoPrecos, QuantidadeNasQuatroColunas) {
    // This band has a single quantity, which is repeated in the four columns.
    g().GravarQuantidade(6000001, 7);
    LinhasCruas& q =
        leitura->ler("select Quant1, Quant2, Quant3, Quant4 from Produtos where Codigo = 6000001");
    for (const char* c : {"Quant1", "Quant2", "Quant3", "Quant4"})
        EXPECT_EQ(q.inteiro(c), 7) << c;
}

TEST_F(GravacaoPrecos, CatZeroViraCemNaFamiliaToda) {
    // With 80 everywhere, a 100 can come only from the call. 2000001 is its own reference code, so
    // it stands for another family and must keep its 80.
    b->naLoja({"update Produtos set Cat = 80",
               "insert into Produtos (Codigo, Codigo_Referencia, Cat) values (2000001, 2000001, 80)"});
    g().AtualizarCat(1000001, 0);
    // Six rows are the normal code and its five linked codes.
    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where Cat = 100"), 6);
    EXPECT_DOUBLE_EQ(leitura->real("select Cat from Produtos where Codigo = 2000001", "Cat"), 80);
    g().AtualizarCat(5000001, 50); // not a normal code: nothing
    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where Cat = 50"), 0);
    // A value other than zero is stored as given, again for the six rows.
    g().AtualizarCat(1000001, 70);
    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where Cat = 70"), 6);
}

TEST_F(GravacaoPrecos, OrigemSoDeZeroADoisESoParaCodigoNormal) {
    // 3 is just above the accepted range. The query counts origins in the whole table, so a write
    // to any row would be noticed.
    g().AtualizarOrigem(1000001, 3);
    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where origem_produto is not null"), 0);
    g().AtualizarOrigem(5000001, 1);
    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where origem_produto is not null"), 0);
    // 2 is the upper limit and reaches the whole family.
    g().AtualizarOrigem(1000001, 2);
    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where origem_produto = 2"), 6);
}

// Prepares the exits of the quantity fields. The replaced procedure records its calls in chamadas,
// so counting rows there separates the procedure from the plain update, which leaves the same
// numbers in Produtos. naAlvora and foraDaAlvora choose between the two ways.
class QuantidadesPromocionais : public GravacaoPrecos {
  protected:
    void SetUp() override {
        GravacaoPrecos::SetUp();
        // The procedure notes each call, so that its use is visible next to the plain update.
        b->naLoja(
            {"create table chamadas (codigo integer)",
             "alter procedure produtos_atualiza_quant (codigo integer, q1 integer, q2 integer, q3 integer, "
             "q4 integer) as begin update Produtos set Quant1 = :q1, Quant2 = :q2, Quant3 = :q3, Quant4 = "
             ":q4 where Codigo = :codigo; insert into chamadas values (:codigo); end"});
        prepararNormal();
        w->focar("eQde501"); // leaving the code field clears the labels and the quantities
        const std::pair<const char*, double> quantidades[] = {{"eQde501", 1}, {"eQde502", 2}, {"eQde503", 4},
                                                              {"eQde60", 5},  {"eQde701", 6}, {"eQde702", 7},
                                                              {"eQde703", 8}, {"eQde704", 9}, {"eQde80", 10}};
        // The nine quantities all differ, so a value taken from the wrong field would be visible
        // in the row.
        for (const auto& [campo, q] : quantidades)
            w->campo(campo).setValor(q);
        // The exits of eQde503, eQde60, eQde704 and eQde80 take their product code from these four
        // labels, in this order.
        w->ctl("Label84").setTexto("5000001");
        w->ctl("Label90").setTexto("6000001");
        w->ctl("Label106").setTexto("7000001");
        w->ctl("Label118").setTexto("8000001");
    }
    QList<long long> quantidades(long long codigo) {
        LinhasCruas& q = leitura->ler(QStringLiteral("select * from Produtos where Codigo = %1").arg(codigo));
        return {q.inteiro("Quant1"), q.inteiro("Quant2"), q.inteiro("Quant3"), q.inteiro("Quant4")};
    }
    // The head store's path as the registry holds it: the connection's name in lower case.
    void naAlvora() { w->g.RegistroLojas["ALVORA"] = w->AIBQOR.banco().toLower(); }
    // A path other than that of the connection makes the write use the plain update.
    void foraDaAlvora() { w->g.RegistroLojas["ALVORA"] = QStringLiteral("/outro/alvora.fdb"); }
};

TEST_F(QuantidadesPromocionais, SairDosCamposGravaAsQuatroQuantidadesDoCodigoDoRotulo) {
    foraDaAlvora();
    struct Caso {
        const char* campo;
        long long codigo;
        // The 50000 group has three fields for four columns, so its last quantity is used twice:
        // 1, 2, 4 becomes 1, 2, 4, 4. The 60000 and 80000 bands repeat their one quantity, and
        // 70000 has a field for each column.
        QList<long long> esperado;
    } casos[] = {{"eQde503", 5000001, {1, 2, 4, 4}},
                 {"eQde60", 6000001, {5, 5, 5, 5}},
                 {"eQde704", 7000001, {6, 7, 8, 9}},
                 {"eQde80", 8000001, {10, 10, 10, 10}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        w->focar(QString::fromLatin1(c.campo));
        w->focar(QStringLiteral("eQde501")); // leaving it
        EXPECT_EQ(quantidades(c.codigo), c.esperado);
    }
    // The four writes went by plain update, so the procedure recorded nothing.
    EXPECT_EQ(leitura->linhas("select codigo from chamadas"), 0);
    EXPECT_EQ(w->ctl("Label8").texto(), QString());
    EXPECT_EQ(w->g.BancoAtual, w->AIBQOR.banco());
}

// A group is written once, when its last field is left; leaving an earlier field must not store a
// half-entered set.
TEST_F(QuantidadesPromocionais, PrimeirosCamposNaoGravam) {
    for (const char* campo : {"eQde501", "eQde502", "eQde701", "eQde702", "eQde703"}) {
        w->focar(QString::fromLatin1(campo));
        w->focar(QStringLiteral("eValorFabrica"));
    }
    // These are the quantities the rows had before. A write from eQde501 or eQde502 would have
    // left 1, 2, 4, 4 here.
    EXPECT_EQ(quantidades(5000001), (QList<long long>{2, 12, 22, 32}));
    EXPECT_EQ(quantidades(7000001), (QList<long long>{4, 14, 24, 34}));
}

TEST_F(QuantidadesPromocionais, NaAlvoraUsaOProcedimentoMesmoComZeros) {
    naAlvora();
    // Zeros are valid quantities and must not be taken for missing input.
    w->gravacao().AtualizarQuantidades(5000001, 0, 0, 0, 0);
    EXPECT_EQ(leitura->linhas("select codigo from chamadas where codigo = 5000001"), 1);
    EXPECT_EQ(quantidades(5000001), (QList<long long>{0, 0, 0, 0}));
    foraDaAlvora();
    w->gravacao().AtualizarQuantidades(6000001, 3, 3, 3, 3);
    // Still the one call from before, so the second write did not use the procedure.
    EXPECT_EQ(leitura->linhas("select codigo from chamadas"), 1);
    EXPECT_EQ(quantidades(6000001), (QList<long long>{3, 3, 3, 3}));
}

TEST_F(QuantidadesPromocionais, QuantidadeQueAColunaNaoGuardaNaoGravaNada) {
    // 99999999999 would be stored as 1215752191 and 3000000000 as -1294967296.
    const QList<long long> antes = quantidades(6000001);
    struct Caso {
        const char* nome;
        std::function<void()> gravar;
    };
    // In the first case only the fourth quantity is too large, and the valid 1, 2 and 3 must not
    // be stored either.
    const Caso casos[] = {
        {"AtualizarQuantidades",
         [this] { w->gravacao().AtualizarQuantidades(6000001, 1, 2, 3, 3000000000LL); }},
        {"GravarQuantidade", [this] { w->gravacao().GravarQuantidade(6000001, 99999999999LL); }},
        {"eQde60Exit",
         [this] {
             w->ctl("Label90").setTexto("6000001");
             // Entered as text, the way a user types it, so the conversion happens inside the exit
             // handler.
             w->ficha.eQde60.setTexto("99999999999");
             w->gravacao().eQde60Exit();
         }},
    };
    for (const Caso& c : casos) {
        b->dialogos.limpar();
        EXPECT_FALSE(w->despachar(c.gravar)) << c.nome;
        EXPECT_TRUE(!b->dialogos.textos().isEmpty() &&
                    b->dialogos.textos()[0].contains(QStringLiteral("is not a valid integer value")))
            << c.nome;
        EXPECT_EQ(quantidades(6000001), antes) << c.nome;
    }
}

TEST_F(QuantidadesPromocionais, RotuloSemCodigoChegaAoTratador) {
    w->ctl("Label84").setTexto(QString());
    // An empty label gives no product code. The failure must reach the error handler and be shown,
    // not pass as a silent skip.
    EXPECT_FALSE(w->despachar([this] { w->gravacao().eQde503Exit(); }));
    EXPECT_FALSE(b->dialogos.textos().isEmpty());
}

TEST_F(GravacaoPrecos, CalcAutoNaoGravaAFamiliaEDesligaOPainel) {
    prepararNormal();
    // 2000001 belongs to another family. Its "SIM" and its Tabela row have to survive the change
    // made to family 1000001.
    b->naLoja({"insert into Produtos (Codigo, Codigo_Referencia, Calc_Auto) values (2000001, 2000001, 'SIM')",
               "insert into Tabela (codigo, promocao) values (5000001, '50000')",
               "insert into Tabela (codigo, promocao) values (8000001, '80000')",
               "insert into Tabela (codigo, promocao) values (2000001, 'INDICAR')"});
    rotularPromocoes();
    w->ctl("cb50000").setMarcado(true); // as the family load sets them: no write
    w->ctl("cb80000").setMarcado(true);
    // Index 1 is "NAO". Setting it only changes the selection; the click after it runs the
    // handling.
    w->ctl("eAutomatico").setIndice(1);
    w->clicar("eAutomatico");

    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where Calc_Auto = 'NAO'"), 6);
    EXPECT_EQ(leitura->texto("select Calc_Auto from Produtos where Codigo = 2000001", "Calc_Auto"), "SIM");
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 1); // only the other family's row
    for (const char* c : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000", "Label84", "Label121",
                          "eVlr50", "eVlr602", "eQde501", "eQde704", "eQde80"})
        EXPECT_FALSE(w->ctl(c).habilitado()) << c;
    // The box is unticked because its promotional row has just been deleted.
    EXPECT_FALSE(w->ctl("cb80000").marcado());
    EXPECT_TRUE(w->EditarPromocao);
    EXPECT_TRUE(banners.contains(QStringLiteral("Gravando informação na loja ALVORA")));
    EXPECT_FALSE(w->ctl("Panel1").visivel());
    EXPECT_EQ(w->focado(), QStringLiteral("eDataEntrada"));

    w->ctl("eAutomatico").setIndice(0);
    w->clicar("eAutomatico");
    // Seven are the six codes of the family plus 2000001, which was "SIM" all along.
    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where Calc_Auto = 'SIM'"), 7);
    for (const char* c : {"cb50000", "cb90000", "Label84", "eVlr60", "eQde503"})
        EXPECT_TRUE(w->ctl(c).habilitado()) << c;
    EXPECT_FALSE(w->EditarPromocao);
}

TEST_F(GravacaoPrecos, CalcAutoComCodigoDeFamiliaQueNaoENumeroNaoMontaOComando) {
    prepararNormal();
    // Joined into the command as text, this would make the condition true for every product. A
    // family code has to be a number, so the click fails before any row changes.
    w->ctl("lblCodigo").setTexto("1000001 or 1=1");
    w->ctl("eAutomatico").setIndice(1);
    EXPECT_FALSE(w->despachar([this] { w->clicar("eAutomatico"); }));
    EXPECT_EQ(leitura->linhas("select Codigo from Produtos where Calc_Auto = 'NAO'"), 0);
}
