// The promotional panel's check boxes, labels and quantity keys, and the batch's Tabela rows.
#include "AmbienteGravacao.h"

#include "saving/Promocoes.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Clicks the promotional panel's boxes, labels and quantity fields as a user would, then checks
// both the controls and the rows read back from Tabela through leitura. SetUp leaves a normal
// product loaded, the labels holding its promotional codes and the panel enabled, and the tests
// start from there. Writing to the database depends on EditarPromocao, which LigarPromocoes clears
// and a mouse press sets again, so a box changed without a press leaves the table alone. Tests
// that need a removal or a collision to show plant a row with naLoja first, and despachar returns
// false when an error reaches the handler.
class PainelPromocional : public AmbienteGravacao {
  protected:
    void SetUp() override {
        AmbienteGravacao::SetUp();
        prepararNormal();
        // The focus has to move before rotularPromocoes, or the codes it writes would be wiped
        // when the code field is left.
        w->focar("eQde501"); // leaving the code field clears the labels
        rotularPromocoes();
        w->promocoes().LigarPromocoes();
    }
    // A user's click: the mouse press arms the writes, then the box toggles.
    void clicarCaixa(const char* caixa) {
        Controle& c = w->ctl(caixa);
        // LigarPromocoes left EditarPromocao false, so a click without this press would toggle the
        // box and write nothing. A control with no press handler is still clicked.
        if (c.aoPressionarMouse) c.aoPressionarMouse();
        w->clicar(caixa);
    }
    int linhas(long long codigo) {
        return leitura->linhas(QStringLiteral("select codigo from Tabela where codigo = %1").arg(codigo));
    }
};

} // namespace

TEST_F(PainelPromocional, MarcarInsereOsValoresGuardadosNoProdutoPromocional) {
    // The stored product has 1 and 2 where these fields get 33 and 99, so a row built from the
    // screen would fail at valor1 and quant1.
    w->ficha.eVlr50.setValor(33); // the panel's fields are not what is inserted
    w->ficha.eQde501.setValor(99);
    clicarCaixa("cb50000");
    LinhasCruas& t = leitura->ler("select * from Tabela where codigo = 5000001");
    ASSERT_FALSE(t.vazia());
    EXPECT_EQ(t.texto("promocao"), "50000");
    EXPECT_EQ(t.texto("loja"), "GRALHEM");
    // The promotional row points back to the normal code of the family, not to its own 5000001.
    EXPECT_EQ(t.inteiro("codref"), 1000001);
    EXPECT_DOUBLE_EQ(t.real("valor1"), 1);
    EXPECT_DOUBLE_EQ(t.real("valor4"), 4);
    EXPECT_EQ(t.inteiro("quant1"), 2);
    EXPECT_EQ(t.inteiro("quant4"), 32);
    for (const char* c : {"eVlr50", "eQde501", "eQde503", "Label84"})
        EXPECT_TRUE(w->ctl(c).habilitado()) << c;
    // The recorded list is searched because the banner's panel is hidden again once the write
    // ends.
    EXPECT_TRUE(banners.contains(QStringLiteral("Gravando dados na loja ALVORA da tabela 50.000")));
    EXPECT_FALSE(w->ctl("Panel1").visivel());

    // The second click unchecks the box, which deletes the row and locks the fields that the first
    // click had opened.
    clicarCaixa("cb50000");
    EXPECT_EQ(linhas(5000001), 0);
    for (const char* c : {"eVlr50", "eQde501", "eQde502", "eQde503"})
        EXPECT_FALSE(w->ctl(c).habilitado()) << c;
}

TEST_F(PainelPromocional, SufixoDoBannerDeCadaTabela) {
    // These three banners write the number with a space, while the 50.000 one uses a point, so the
    // texts cannot be built from one common format.
    const char* casos[][2] = {
        {"cb60000", " da tabela 60 000"}, {"cb70000", " da tabela 70 000"}, {"cb90000", " da tabela 90 000"}};
    for (const auto& c : casos) {
        clicarCaixa(c[0]);
        EXPECT_TRUE(
            banners.contains(QStringLiteral("Gravando dados na loja ALVORA") + QString::fromUtf8(c[1])))
            << c[0];
    }
    // One row per clicked box: marking one of these tables does not remove the row of another.
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 3);
}

TEST_F(PainelPromocional, MarcarSemProdutoDaTabelaRemoveOCodigoZeroEFicaMarcado) {
    // A label of 0 means the product has no code for this table. Marking still runs the delete for
    // code 0 but inserts nothing, and the planted row makes that delete visible.
    b->naLoja({"insert into Tabela (codigo, promocao) values (0, '50000')"});
    w->ctl("Label84").setTexto("0");
    clicarCaixa("cb50000");
    EXPECT_TRUE(w->ctl("cb50000").marcado());
    EXPECT_EQ(linhas(0), 0);
    for (const char* c : {"eVlr50", "eQde501", "eQde502", "eQde503"})
        EXPECT_FALSE(w->ctl(c).habilitado()) << c;
}

TEST_F(PainelPromocional, A80000NaoPodeFicarAbaixoDa50000) {
    // The old row is planted so the test can tell a refused mark that also deletes from one that
    // merely skips the insert.
    b->naLoja({"insert into Tabela (codigo, promocao) values (8000001, '80000')"});
    w->ficha.eVlr50.setValor(10.00);
    w->ficha.eVlr80.setValor(9.99);
    clicarCaixa("cb80000");
    EXPECT_EQ(b->dialogos.registros.size(), 1u);
    EXPECT_EQ(b->dialogos.registros[0].tipo, "erro");
    EXPECT_EQ(b->dialogos.registros[0].texto,
              QStringLiteral("O valor da 80.000 não pode ser inferior ao valor da 50.000"));
    EXPECT_FALSE(w->ctl("cb80000").marcado());
    EXPECT_EQ(linhas(8000001), 0); // the uncheck removed the old row
    EXPECT_FALSE(w->ctl("eVlr80").habilitado());

    w->ficha.eVlr80.setValor(10.00); // equal values pass
    // The refusal left the box unchecked and the old row gone, so this click marks it again and
    // its insert meets no duplicate.
    clicarCaixa("cb80000");
    EXPECT_TRUE(w->ctl("cb80000").marcado());
    EXPECT_EQ(linhas(8000001), 1);
}

TEST_F(PainelPromocional, DesmarcarA60000RemoveTambemA80000) {
    clicarCaixa("cb60000");
    clicarCaixa("cb80000");
    ASSERT_EQ(leitura->linhas("select codigo from Tabela"), 2);
    // One click takes the table from two rows to none: unchecking the 60.000 also unchecks the
    // 80.000, whose own box is not clicked again.
    clicarCaixa("cb60000");
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 0);
    EXPECT_FALSE(w->ctl("cb60000").marcado());
    EXPECT_FALSE(w->ctl("cb80000").marcado());
    EXPECT_FALSE(w->ctl("eQde80").habilitado());
}

TEST_F(PainelPromocional, DuranteACargaAsCaixasNaoGravam) {
    // Setting the boxes directly, as a product load does, involves no mouse press, so the flag
    // stays false and neither a row nor a banner may result.
    w->EditarPromocao = false;
    w->ctl("cb70000").setMarcado(true);
    w->ctl("cb90000").setMarcado(true);
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 0);
    EXPECT_TRUE(banners.isEmpty());
}

TEST_F(PainelPromocional, InsercaoRecusadaChegaAoTratadorEACaixaFicaMarcada) {
    // The planted row already holds the code that the click will try to insert.
    b->naLoja({"insert into Tabela (codigo, promocao) values (7000001, '70000')"});
    EXPECT_FALSE(w->despachar([this] { clicarCaixa("cb70000"); }));
    // The box toggles before the insert and is not put back on failure, so screen and table can
    // disagree after an error.
    EXPECT_TRUE(w->ctl("cb70000").marcado());
    EXPECT_FALSE(b->dialogos.textos().isEmpty());
}

TEST_F(PainelPromocional, RotuloQueNaoENumeroFalhaAoMarcarEEIgnoradoAoDesmarcar) {
    w->ctl("Label106").setTexto("ABCDEFG");
    EXPECT_FALSE(w->despachar([this] { clicarCaixa("cb70000"); }));
    // This click is an uncheck because the failed one left the box marked. The same unreadable
    // label is now skipped, so the user can still clear the box.
    EXPECT_TRUE(w->despachar([this] { clicarCaixa("cb70000"); }));
    EXPECT_FALSE(w->ctl("cb70000").marcado());
    EXPECT_FALSE(w->ctl("eQde701").habilitado());
}

TEST_F(PainelPromocional, DesligarRemoveAsLinhasComEdicaoETravaOPainel) {
    clicarCaixa("cb50000");
    clicarCaixa("cb90000");
    // This row belongs to another product, whose code is in none of the labels, so it is the one
    // that must survive.
    b->naLoja({"insert into Tabela (codigo, promocao) values (2000001, '50000')"});
    w->promocoes().DesligarPromocoes();
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 1);
    for (const char* c : {"cb50000",  "cb60000",  "cb70000",  "cb80000", "cb90000", "Label84", "Label90",
                          "Label106", "Label118", "Label121", "eVlr50",  "eVlr60",  "eVlr602", "eVlr70",
                          "eVlr80",   "eVlr90",   "eQde501",  "eQde502", "eQde503", "eQde60",  "eQde701",
                          "eQde702",  "eQde703",  "eQde704",  "eQde80"})
        EXPECT_FALSE(w->ctl(c).habilitado()) << c;
    EXPECT_FALSE(w->ctl("cb50000").marcado());
}

TEST_F(PainelPromocional, DesligarSemEdicaoNaoGrava) {
    clicarCaixa("cb50000");
    // With the flag off the same call clears the box but keeps its row, which lets the panel be
    // reset without losing saved promotions.
    w->EditarPromocao = false;
    w->promocoes().DesligarPromocoes();
    EXPECT_EQ(linhas(5000001), 1);
    EXPECT_FALSE(w->ctl("cb50000").marcado());
}

TEST_F(PainelPromocional, LigarHabilitaTudoELimpaAEdicao) {
    // Starting from a locked panel and a raised flag makes both effects of LigarPromocoes visible.
    w->promocoes().DesligarPromocoes();
    w->EditarPromocao = true;
    w->promocoes().LigarPromocoes();
    EXPECT_FALSE(w->EditarPromocao);
    for (const char* c : {"cb50000", "cb90000", "Label84", "Label121", "eVlr602", "eQde503", "eQde80"})
        EXPECT_TRUE(w->ctl(c).habilitado()) << c;
}

TEST_F(PainelPromocional, CliqueNoRotuloLevaOCodigoAoCampoDeCodigo) {
    w->focar("eQde501");
    w->clicar("Label118");
    EXPECT_EQ(w->ctl("eCodigo").texto(), "8000001");
    EXPECT_EQ(w->focado(), QStringLiteral("eCodigo"));
}

TEST_F(PainelPromocional, EnterNosCamposDeQuantidadeSegueAOrdemDoPainel) {
    // Enter goes to the next enabled stop. From eQde503 that is eQde60, then eQde701 if eQde60 is
    // off, then eQde80, and eData when the three are off. A disabled eQde701 skips its whole
    // group, eQde702 to eQde704 included.
    struct Caso {
        const char* campo;
        QStringList desabilitados;
        const char* proximo;
    } casos[] = {
        {"eQde501", {}, "eQde502"},
        {"eQde502", {}, "eQde503"},
        {"eQde503", {}, "eQde60"},
        {"eQde503", {"eQde60"}, "eQde701"},
        {"eQde503", {"eQde60", "eQde701"}, "eQde80"},
        {"eQde503", {"eQde60", "eQde701", "eQde80"}, "eData"},
        {"eQde60", {}, "eQde701"},
        {"eQde60", {"eQde701"}, "eQde80"},
        {"eQde60", {"eQde701", "eQde80"}, "eData"},
        {"eQde701", {}, "eQde702"},
        {"eQde702", {}, "eQde703"},
        {"eQde703", {}, "eQde704"},
        {"eQde704", {}, "eQde80"},
        {"eQde704", {"eQde80"}, "eData"},
        {"eQde80", {}, "eData"},
    };
    w->ctl("eData").aoEntrar = nullptr; // no product load when the chain reaches the date
    for (const Caso& c : casos) {
        // Several cases start at the same field, so the trace adds the disabled ones to tell them
        // apart.
        SCOPED_TRACE(c.campo + (" " + c.desabilitados.join(',').toStdString()));
        // Undoes the disabling done by the case before.
        w->promocoes().LigarPromocoes();
        for (const QString& d : c.desabilitados)
            w->ctl(d).setHabilitado(false);
        // Gives the cases a common starting point: the first ends on eQde502, which is where the
        // second begins.
        w->focar(QStringLiteral("eQde501"));
        w->focar(QString::fromLatin1(c.campo));
        EventoTecla enter;
        enter.tecla = Tecla::Enter;
        w->teclar(enter);
        EXPECT_EQ(w->focado(), QString::fromLatin1(c.proximo));
    }
}

TEST_F(PainelPromocional, CodigoEmTabelaSoParaAsTabelasPromocionais) {
    b->naLoja({"insert into Tabela (codigo, promocao) values (5000001, '50000')",
               "insert into Tabela (codigo, promocao) values (1000001, 'INDICAR')",
               "insert into Tabela (codigo, promocao) values (9000001, 'NULO')"});
    Promocoes& p = w->promocoes();
    EXPECT_TRUE(p.CodigoEmTabela(5000001));
    EXPECT_FALSE(p.CodigoEmTabela(1000001));
    // The code lies in the 90.000 range, but the answer follows the promocao column, and NULO is
    // not a promotional table.
    EXPECT_FALSE(p.CodigoEmTabela(9000001));
    EXPECT_FALSE(p.CodigoEmTabela(6000001));
}

TEST_F(PainelPromocional, IncluirNaTabelaNomeiaAPromocaoPelaFaixa) {
    // A code equal to its family gets INDICAR, 5000001 and 9000001 get the table of their range,
    // and 1000002, which is neither, gets an empty text.
    struct Caso {
        long long codigo, familia;
        const char* promocao;
    } casos[] = {{1000001, 1000001, "INDICAR"},
                 {5000001, 1000001, "50000"},
                 {9000001, 1000001, "90000"},
                 {1000002, 1000001, ""}};
    for (const Caso& c : casos) {
        w->promocoes().IncluirNaTabela(c.codigo, c.familia);
        LinhasCruas& t = leitura->ler(QStringLiteral("select * from Tabela where codigo = %1").arg(c.codigo));
        EXPECT_EQ(t["promocao"], Lido::texto(QString::fromLatin1(c.promocao))) << c.codigo; // '' is not NULL
        EXPECT_EQ(t.texto("titulo"), "CALCULO EM LOTE");
        EXPECT_EQ(t.texto("loja"), "GRALHEM");
        EXPECT_EQ(t.inteiro("codref"), c.familia);
    }
}

TEST_F(PainelPromocional, IncluirNaTabelaMantemValoresEQuantidadesDaLinhaExistente) {
    // Including a code that already has a row must not reset its price and quantity, so 12.5 and 3
    // have to come back unchanged.
    b->naLoja({"insert into Tabela (codigo, promocao, valor1, quant1) values (5000001, '50000', 12.5, 3)"});
    w->promocoes().IncluirNaTabela(5000001, 1000001);
    LinhasCruas& t = leitura->ler("select * from Tabela where codigo = 5000001");
    EXPECT_DOUBLE_EQ(t.real("valor1"), 12.5);
    EXPECT_EQ(t.inteiro("quant1"), 3);
    w->promocoes().ExcluirDaTabela(5000001);
    EXPECT_EQ(linhas(5000001), 0);
}
