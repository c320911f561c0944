// The workbench's own keys, seen before the focused control: Backspace, Escape, F5 and F6.
#include "common/Bancada.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Only the key is set; the rest of the event keeps its defaults, so no test here presses a
// modifier unless it builds its own event.
EventoTecla tecla(Tecla t) {
    EventoTecla e;
    e.tecla = t;
    return e;
}

// One row holds the three conditions F5 looks at and whether the save routine is expected to run.
// The first three rows below each switch off a single condition, so a failing row points at the
// condition that was ignored.
struct CasoF5 {
    const char* nome;
    bool permissao;
    bool alterado;
    bool botaoVisivel;
    bool grava;
};

class TeclaF5 : public testing::TestWithParam<CasoF5> {};

// A code of the 50000 table without its permission: the save's first check answers with a message,
// which shows that the save routine ran.
TEST_P(TeclaF5, SoGravaComPermissaoFichaAlteradaEBotaoGravarVisivel) {
    const CasoF5& caso = GetParam();
    Bancada b;
    b.conectar();
    Workbench& w = *b.w;
    w.ctl("eCodigo").setTexto("5000001");
    w.desfocar();
    b.globais.PERMISSAO_CALCULO = caso.permissao;
    b.globais.PERMISSAO_CALCULO_50000 = false;
    // The flag, the permissions and the button are written after the code was entered and the
    // focus left, so they are the last writes before the key and nothing done by those steps can
    // decide the case.
    w.CalculoAlterado = caso.alterado;
    w.ctl("btGravar").setVisivel(caso.botaoVisivel);
    w.CalculoEmLote = true;
    // The check below compares the whole list of messages, so anything shown while connecting or
    // leaving the code field has to be dropped first.
    b.dialogos.limpar();

    w.teclar(tecla(Tecla::F5));

    // The marker was set to true above and must be false in all four rows, also in the three where
    // nothing is saved: clearing it does not depend on the save conditions.
    EXPECT_FALSE(w.CalculoEmLote) << "F5 always ends the batch marker";
    const QStringList esperado =
        caso.grava ? QStringList{QString::fromUtf8("Usuário não tem permissão para calcular essa tabela")}
                   : QStringList{};
    EXPECT_EQ(b.dialogos.textos(), esperado);
}

// The lambda turns nome into the suffix of the test's name. GoogleTest needs these suffixes to be
// unique, not empty and made of ASCII letters, digits or underscores, so a new row must keep to
// that.
INSTANTIATE_TEST_SUITE_P(Casos, TeclaF5,
                         testing::Values(CasoF5{"SemPermissao", false, true, true, false},
                                         CasoF5{"FichaNaoAlterada", true, false, true, false},
                                         CasoF5{"BotaoGravarOculto", true, true, false, false},
                                         CasoF5{"TudoCerto", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Teclado, F6ExecutaAAcaoDoBotaoRepetirSoComPermissao) {
    Bancada b;
    int execucoes = 0;
    // The counter stands in the button's own click handler, so the test shows that F6 goes through
    // that handler. The count is cumulative: 0 after the press without permission, 1 after the
    // press with it.
    b.w->ctl("btRepetir").aoClicar = [&] { ++execucoes; };
    b.globais.PERMISSAO_CALCULO = false;
    b.w->teclar(tecla(Tecla::F6));
    EXPECT_EQ(execucoes, 0);
    b.globais.PERMISSAO_CALCULO = true;
    b.w->teclar(tecla(Tecla::F6));
    EXPECT_EQ(execucoes, 1);
}

// Here the permission is granted and no click handler is assigned by the test, so the missing
// action is what is left to stop F6. Focus and dialogs are both checked, as the key must leave
// neither a move nor a message.
TEST(Teclado, F6SemAcaoNaoFazNada) {
    Bancada b;
    b.conectar();
    b.globais.PERMISSAO_CALCULO = true;
    b.w->focar("eNF");
    b.dialogos.limpar();
    b.w->teclar(tecla(Tecla::F6));
    EXPECT_EQ(b.w->focado(), "eNF");
    EXPECT_TRUE(b.dialogos.registros.empty());
}

TEST(Teclado, EscapeLevaOFocoAoCampoDeCodigo) {
    Bancada b;
    b.conectar();
    b.w->focar("ePedido");
    b.w->teclar(tecla(Tecla::Escape));
    EXPECT_EQ(b.w->focado(), "eCodigo");
}

TEST(Teclado, BackspaceLevaOFocoAoControleAnteriorDaOrdemDoTab) {
    Bancada b;
    b.conectar();
    Workbench& w = *b.w;
    // The purchase side reads NF, order, then each rate followed by its amount; the amounts are
    // locked and passed over.
    const std::pair<const char*, const char*> casos[] = {
        {"ePedido", "eNF"},
        {"eSubstituicao", "eIPI_Entrada"}, // over vIPI_Entrada
        {"ePIS_Entrada", "eSubstituicao"}, // over vSubstituicao
    };
    // Each pair sets its own starting focus, so a wrong landing in one pair does not shift the
    // next.
    for (const auto& [de, para] : casos) {
        w.focar(de);
        w.teclar(tecla(Tecla::Backspace));
        EXPECT_EQ(w.focado(), para) << "from " << de;
    }
}

} // namespace

TEST(Teclado, TabEBackspacePassamPorCimaDasCotacoesDoDolarEnquantoSeuGrupoEstaOculto) {
    Bancada b;
    b.conectar();
    Workbench& w = *b.w;
    ASSERT_FALSE(w.ctl("eDolar").visivel()) << "no imported product loaded";
    // The save button has to be shown and enabled to count as the stop that follows eRodape while
    // the dollar quotes are passed over.
    w.ctl("btGravar").setVisivel(true);
    w.ctl("btGravar").setHabilitado(true);
    w.focar("eRodape");
    w.focarProximo();
    EXPECT_EQ(w.focado(), "btGravar");
    w.teclar(tecla(Tecla::Backspace));
    EXPECT_EQ(w.focado(), "eRodape");

    // The focus is back on eRodape, so the same step that reached btGravar above is repeated with
    // one difference, the visible group. The test never touches eDolarNegociado itself: whether it
    // is a stop follows from eDolar.
    w.ctl("eDolar").setVisivel(true);
    w.focarProximo();
    EXPECT_EQ(w.focado(), "eDolarNegociado");
}
