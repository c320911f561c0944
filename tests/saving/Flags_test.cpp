// The two promotion numbers, the flags dialog, the locked promotions, the batch's flag and
// purchase-note writes, and the "Exibir calculado" switch.
#include "AmbienteGravacao.h"

#include "saving/FlagsProduto.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Drives the promotion fields, the flags dialog and the flag and purchase-note writes through
// focus moves, clicks and direct calls, then reads n_promocao and n_compras back to see what was
// stored. SetUp gives the two promotion fields and the two remembered numbers the same values, 10
// and 3, so a question can come only from a change made by the test. sair causes the exit event,
// and promocoes and promocao look at the result in the database. Actions expected to fail run
// inside despachar, which then returns false, and the test checks that the stored or remembered
// values stayed as they were.
class Flags : public AmbienteGravacao {
  protected:
    void SetUp() override {
        AmbienteGravacao::SetUp();
        prepararNormal();
        // The fields and the remembered numbers must start equal, because leaving a field compares
        // the two; a difference here would bring up a question in tests that expect none.
        w->ficha.ePromoNumerica.setValor(10);
        w->ficha.ePromoComissao.setValor(3);
        fl().PromoNumericaAtual = 10;
        fl().PromoComissaoAtual = 3;
    }
    FlagsProduto& fl() { return w->flags(); }
    // Leaving a field as the user does: into it, then out to the next one.
    void sair(const char* campo) {
        w->focar(QString::fromLatin1(campo));
        // The exit handling runs on this second move, so the question and the write are over when
        // sair returns.
        w->focar(QStringLiteral("eQde501"));
    }
    int promocoes() { return leitura->linhas("select produto from n_promocao"); }
    // Queries again on each call, so a call made after a write sees the new values.
    LinhasCruas& promocao() { return leitura->ler("select * from n_promocao where produto = 1000001"); }
};

} // namespace

TEST_F(Flags, SairSemMudarNaoPerguntaNemGrava) {
    sair("ePromoNumerica");
    sair("ePromoComissao");
    EXPECT_TRUE(b->dialogos.registros.empty());
    // Leaving an unchanged field must not even create a row that repeats the 10 or the 3.
    EXPECT_EQ(promocoes(), 0);
}

TEST_F(Flags, RespostaNaoMantemONumeroNaTelaEPerguntaDeNovo) {
    w->ficha.ePromoNumerica.setValor(20);
    // One answer for each of the two leaves. After No the remembered number is still 10 while the
    // field holds 20, so the second leave finds the same difference and asks again.
    b->dialogos.respostas = {"nao", "nao"};
    sair("ePromoNumerica");
    EXPECT_EQ(w->ficha.ePromoNumerica.valor(), 20);
    EXPECT_EQ(promocoes(), 0);
    sair("ePromoNumerica");
    ASSERT_EQ(b->dialogos.registros.size(), 2u);
    EXPECT_EQ(b->dialogos.registros[1].tipo, "confirmar");
    EXPECT_EQ(b->dialogos.registros[1].texto, QStringLiteral("Confirma a altaração da promoção numérica?"));
    EXPECT_EQ(b->dialogos.registros[1].titulo, QStringLiteral("Confirmação"));
}

// The numeric promotion belongs in flag2 and the commission promotion in flag1. Both cases go
// through the same steps: change the field to 20, answer Yes, leave, and compare the row.
TEST_F(Flags, RespostaSimGravaAPromocaoDoCampoELembra) {
    const struct {
        const char* campo;
        const char* pergunta;
        QStringList linhaAntes; // the family's n_promocao row before, if any
        const char* coluna;
        std::vector<std::pair<const char*, Lido>> outras; // the other columns afterwards
        // A pointer to the member lets the loop check the remembered number that belongs to the
        // field under test.
        int FlagsProduto::*lembrado;
    } casos[] = {
        {"ePromoNumerica",
         "Confirma a altaração da promoção numérica?",
         {},
         "flag2",
         {{"flag1", Lido::nulo()}}, // a new row gets its own column only
         &FlagsProduto::PromoNumericaAtual},
        {"ePromoComissao",
         "Confirma a altaração da promoção de comissão?",
         {"insert into n_promocao (produto, flag1, flag2, flag3) values (1000001, 1, 2, 3)"},
         "flag1",
         {{"flag2", Lido::numero(2)}, {"flag3", Lido::numero(3)}}, // an existing row keeps the rest
         &FlagsProduto::PromoComissaoAtual},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        // The delete removes the row written by the case before; without it the commission case
        // would insert its starting row next to that one.
        b->naLoja(QStringList{"delete from n_promocao"} + c.linhaAntes);
        b->dialogos.limpar();
        w->campo(c.campo).setValor(20);
        b->dialogos.respostas = {"sim"};
        sair(c.campo);
        ASSERT_EQ(b->dialogos.registros.size(), 1u);
        EXPECT_EQ(b->dialogos.registros[0].texto, QString::fromUtf8(c.pergunta));
        EXPECT_EQ(promocao()[c.coluna], Lido::numero(20));
        // In the commission case the row 1, 2, 3 has to become 20, 2, 3.
        for (const auto& [coluna, valor] : c.outras)
            EXPECT_EQ(promocao()[coluna], valor) << coluna;
        EXPECT_EQ(fl().*c.lembrado, 20);
        // Field and remembered number are both 20 now, so the count of dialogs stays at one.
        sair(c.campo); // no change any more
        EXPECT_EQ(b->dialogos.registros.size(), 1u);
    }
}

// The remembered number may change only after the write has succeeded. Here the family code is not
// a number, the write fails, and 3 stays remembered although the field shows 7.
TEST_F(Flags, FalhaAoGravarAComissaoNaoALembra) {
    w->ctl("lblCodigo").setTexto("nenhum");
    w->ficha.ePromoComissao.setValor(7);
    // The question gets a Yes, so the failure comes from the write and not from a refusal.
    b->dialogos.respostaPadrao = true;
    EXPECT_FALSE(w->despachar([this] { sair("ePromoComissao"); }));
    EXPECT_EQ(fl().PromoComissaoAtual, 3);
}

TEST_F(Flags, EnterEBackspaceNaPromocaoDeComissao) {
    // A short tab order puts ePromoComissao in the middle, which fixes its neighbour on both
    // sides.
    w->ordemTab = {"ePromoNumerica", "ePromoComissao", "eQuantMaxima"};
    // Without their exit handlers the fields can lose the focus with no question and no write.
    w->ctl("ePromoNumerica").aoSair = nullptr;
    w->ctl("ePromoComissao").aoSair = nullptr;
    w->focar("ePromoComissao");
    EventoTecla enter{Tecla::Enter, {}, false};
    fl().ePromoComissaoKeyPress(enter);
    EXPECT_EQ(w->focado(), QStringLiteral("eQuantMaxima"));
    w->focar("ePromoComissao");
    EventoTecla volta{Tecla::Backspace, {}, false};
    fl().ePromoComissaoKeyPress(volta);
    EXPECT_EQ(w->focado(), QStringLiteral("ePromoNumerica"));
    // The key pressed in the window moves back once, not twice: tests/ui/Janela_test.cpp.
}

TEST_F(Flags, DialogoGravaOsSeteValoresEFlagVaziaViraZero) {
    w->produto.Flag1 = 3;
    w->produto.Flag2 = 10;
    DadosFlags resposta;
    // Position i is column flag i + 1, so "25" goes to flag2. The empty third text and the "x" in
    // the fifth are both stored as 0.
    const char* textos[6] = {"4", "25", "", "7", "x", "600"};
    for (int i = 0; i < 6; ++i)
        resposta.flag[i] = QString::fromLatin1(textos[i]);
    resposta.abc = "C";
    b->dialogos.respostaFlags = resposta;
    w->clicar("btFlags");
    LinhasCruas& p = promocao();
    EXPECT_EQ(p.inteiro("flag1"), 4);
    EXPECT_EQ(p.inteiro("flag2"), 25);
    // Checked apart from the value, because the rule asks for a stored 0 and not for NULL.
    EXPECT_FALSE(p.nulo("flag3"));
    EXPECT_EQ(p.inteiro("flag3"), 0);
    EXPECT_EQ(p.inteiro("flag5"), 0);
    EXPECT_EQ(p.inteiro("flag6"), 600);
    EXPECT_EQ(p.texto("flag_abc"), "C");
    EXPECT_EQ(w->produto.Flag2, 25);
    EXPECT_EQ(w->produto.FlagAbc, "C");
    // The remembered numbers follow the dialog: the numeric one takes flag2 and the commission one
    // flag1.
    EXPECT_EQ(fl().PromoNumericaAtual, 25);
    EXPECT_EQ(fl().PromoComissaoAtual, 4);
    // The fields show what was written, so leaving them asks nothing.
    EXPECT_EQ(w->ficha.ePromoNumerica.valor(), 25);
    sair("ePromoNumerica");
    sair("ePromoComissao");
    EXPECT_EQ(b->dialogos.registros.size(), 1u); // the dialog only
}

TEST_F(Flags, DialogoSemLetraGravaAFlagAbcComoTextoVazio) {
    // The empty item and no item at all both store the empty text, which is not NULL.
    b->naLoja({"insert into n_promocao (produto, flag_abc) values (1000001, 'C')"});
    // A null QString and an empty one compare equal in Qt, so only the stored column can show
    // whether they were treated differently.
    for (const QString& escolha : {QString(), QStringLiteral("")}) {
        DadosFlags resposta;
        resposta.abc = escolha;
        b->dialogos.respostaFlags = resposta;
        w->clicar("btFlags");
        EXPECT_EQ(promocao()["flag_abc"], Lido::texto("")) << (escolha.isNull() ? "no item" : "empty item");
        EXPECT_EQ(w->produto.FlagAbc, "");
    }
}

TEST_F(Flags, NumeroQueAColunaNaoGuardaNaoGravaNada) {
    // 3000000000 would be stored as -1294967296 and 99999999999 as 1215752191.
    const int flag2 = w->produto.Flag2;
    // The third text is one below the smallest 32-bit integer, -2147483648, and the last has 24
    // digits, more than a 64-bit integer can hold.
    for (const char* texto : {"3000000000", "99999999999", "-2147483649", "123456789012345678901234"}) {
        DadosFlags resposta;
        for (QString& f : resposta.flag)
            f = QStringLiteral("1");
        // Only flag2 is out of range; the other five are valid, so a partial write would leave a
        // row behind.
        resposta.flag[1] = QString::fromLatin1(texto);
        b->dialogos.respostaFlags = resposta;
        b->dialogos.limpar();
        EXPECT_FALSE(w->despachar([&] { w->clicar("btFlags"); })) << texto;
        EXPECT_EQ(promocoes(), 0) << texto;
        EXPECT_EQ(w->produto.Flag2, flag2) << texto;
        const QStringList textos = b->dialogos.textos();
        // The list is tested for content first, because back() must not be called on an empty
        // list.
        EXPECT_TRUE(!textos.isEmpty() &&
                    textos.back().startsWith(
                        QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(texto))))
            << textos.join(" | ").toStdString();
    }
    // The same for the promotion number left with Yes.
    b->dialogos.respostaPadrao = true;
    w->ficha.ePromoNumerica.setTexto(QStringLiteral("3000000000"));
    w->focar("ePromoNumerica");
    EXPECT_FALSE(w->despachar([&] { w->focar("eQde501"); }));
    EXPECT_EQ(promocoes(), 0);
    EXPECT_EQ(fl().PromoNumericaAtual, 10);
}

TEST_F(Flags, DialogoMostraOsValoresAtuaisECancelarNaoGrava) {
    DadosFlags visto;
    // Copies the data handed to editarFlags and returns false, which shows what the dialog would
    // display without causing a write.
    struct Espiao : InteracaoRegistrada {
        DadosFlags* visto;
        bool editarFlags(DadosFlags& d) override {
            *visto = d;
            return false;
        }
    };
    // The dialog is filled from the workbench's flag values.
    Espiao espiao;
    espiao.visto = &visto;
    // The dialogs are passed in at construction, so the spy needs a workbench of its own. It is
    // declared earlier and therefore outlives that workbench.
    Workbench outra(espiao, &b->globais);
    outra.produto.Flag4 = 12;
    outra.produto.FlagAbc = "B";
    outra.flags().btFlagsClick();
    // Index 3 is Flag4. Flag1 was not set here and is shown as "0", not as an empty text.
    EXPECT_EQ(visto.flag[3], "12");
    EXPECT_EQ(visto.flag[0], "0");
    EXPECT_EQ(visto.abc, "B");
    b->dialogos.respostaFlags.reset();
    w->clicar("btFlags");
    EXPECT_EQ(promocoes(), 0);
}

TEST_F(Flags, PromocaoProtegidaTravaOsPrecosDeQuemNaoTemPermissao) {
    w->g.PromocoesProtegidas = {"10", "20"};
    struct Caso {
        double promocao;
        // The lock needs both conditions: a promotion in the protected list and a user without the
        // permission. Promotion 30 is not listed and stays open.
        bool permissao;
        bool habilitado;
    } casos[] = {{10, false, false}, {20, false, false}, {10, true, true}, {30, false, true}};
    for (const Caso& c : casos) {
        w->ficha.ePromoNumerica.setValor(c.promocao);
        w->g.PERMISSAO_CALCULO_PROMOCOES = c.permissao;
        // The call works in both directions: the third case enables again what the second had
        // disabled.
        fl().AplicarTravaPromocao();
        for (const char* n : {"VlCalculado1", "VlCalculado2", "VlCalculado3", "VlCalculado4", "VlBalcao5",
                              "VlBalcao6", "ePromoNumerica", "ePromoComissao"})
            EXPECT_EQ(w->ctl(n).habilitado(), c.habilitado) << n << " " << c.promocao << " " << c.permissao;
    }
    // With an empty list nothing is protected, so promotion 10, locked in the first case, is open
    // again.
    w->g.PromocoesProtegidas.clear();
    w->ficha.ePromoNumerica.setValor(10);
    w->g.PERMISSAO_CALCULO_PROMOCOES = false;
    fl().AplicarTravaPromocao();
    EXPECT_TRUE(w->ctl("VlCalculado1").habilitado());
}

TEST_F(Flags, GravarFlagsSoComOQueFoiDado) {
    // An empty text leaves a numbered flag out and "-" leaves the ABC flag out. With everything
    // left out there is nothing to write, and no row is created.
    fl().GravarFlags("1000001", "", "", "", "", "", "", "-");
    EXPECT_EQ(promocoes(), 0);
    fl().GravarFlags("1000001", "", "", "", "", "", "", "B");
    LinhasCruas& p = promocao();
    EXPECT_EQ(p.texto("flag_abc"), "B");
    for (const char* f : {"flag1", "flag2", "flag3", "flag4", "flag5", "flag6"})
        EXPECT_TRUE(p.nulo(f)) << f;
    fl().GravarFlags("1000001", "1", "", "3", "", "", "", "-");
    EXPECT_EQ(promocao().inteiro("flag1"), 1);
    EXPECT_EQ(promocao().inteiro("flag3"), 3);
    EXPECT_EQ(promocao().texto("flag_abc"), "B"); // left out: kept
    // An empty ABC flag (a list cell never filled) is the empty text, not NULL.
    fl().GravarFlags("1000001", "", "", "", "", "", "", QString());
    EXPECT_EQ(promocao()["flag_abc"], Lido::texto(""));
    // These two codes lie just outside the seven-digit range, at its lower and upper end, and
    // neither gets a row.
    fl().GravarFlags("999999", "1", "", "", "", "", "", "A");
    fl().GravarFlags("10000000", "1", "", "", "", "", "", "A");
    EXPECT_EQ(promocoes(), 1);
}

TEST_F(Flags, GravarComprasSoComOQueFoiDado) {
    fl().GravarCompras("1000001", "", "", "", "-");
    EXPECT_EQ(leitura->linhas("select produto from n_compras"), 0);
    fl().GravarCompras("1000001", "", "X", "", "-");
    LinhasCruas& c = leitura->ler("select * from n_compras where produto = 1000001");
    EXPECT_EQ(c.texto("flag2"), "X");
    EXPECT_TRUE(c.nulo("flag1"));
    EXPECT_TRUE(c.nulo("observacao"));
    // The second write adds flag1 and the note to the existing row; the empty second flag keeps
    // the "X".
    fl().GravarCompras("1000001", "A", "", "", "comprar em maio");
    LinhasCruas& d = leitura->ler("select * from n_compras where produto = 1000001");
    EXPECT_EQ(d.texto("flag1"), "A");
    EXPECT_EQ(d.texto("flag2"), "X");
    EXPECT_EQ(d.texto("observacao"), "comprar em maio");
    // Unlike "-", a null note counts as given and replaces "comprar em maio" with the empty text.
    fl().GravarCompras("1000001", "", "", "", QString());
    EXPECT_EQ(leitura->celula("select * from n_compras where produto = 1000001", "observacao"),
              Lido::texto(""));
    fl().GravarCompras("0", "A", "", "", "-");
    EXPECT_EQ(leitura->linhas("select produto from n_compras"), 1);
}

TEST_F(Flags, ExibirCalculadoMostraOuEscondeCalcularELiberaOsBotoes) {
    w->focar("eQde501");
    w->clicar("chCalculado"); // now unchecked
    EXPECT_TRUE(w->ctl("btCalcular").visivel());
    for (const char* n : {"Button5", "btRepetir", "btGravar"})
        EXPECT_FALSE(w->ctl(n).habilitado()) << n;
    EXPECT_EQ(w->focado(), QStringLiteral("eCodigo"));
    w->clicar("chCalculado");
    EXPECT_FALSE(w->ctl("btCalcular").visivel());
    for (const char* n : {"Button5", "btRepetir", "btGravar"})
        EXPECT_TRUE(w->ctl(n).habilitado()) << n;
    // Sets the box without a click, so the change checked below comes from the click on
    // chPrecoPadrao.
    w->ctl("chCalculado").setMarcado(false);
    w->focar("eQde501");
    w->clicar("chPrecoPadrao"); // the same handling
    EXPECT_TRUE(w->ctl("btCalcular").visivel());
    EXPECT_EQ(w->focado(), QStringLiteral("eCodigo"));
}

// Stricter than the dialog, where an "x" ends up as 0: a direct call with "abc" fails and writes
// nothing.
TEST_F(Flags, FlagQueNaoENumeroERecusadaEmVezDeVirarZero) {
    EXPECT_FALSE(w->despachar([this] { fl().GravarFlags("1000001", "abc", "", "", "", "", "", "-"); }));
    EXPECT_EQ(promocoes(), 0);
}
