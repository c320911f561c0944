/*
 * Drives a Workbench's focus directly, with no window, and checks what entering and leaving a
 * control sets off. Tests focus a control, type, leave it and read the text back, in that order,
 * because leaving is when a typed number takes its field's format. The last test covers which
 * controls count as shown and what Tab skips.
 */
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

using namespace tarifex;

namespace {
struct Foco : ::testing::Test {
    // Declared before w, which is constructed from both of these.
    InteracaoRegistrada dialogos;
    Globais globais;
    Workbench w{dialogos, &globais};
};
} // namespace

TEST_F(Foco, MudarOFocoSaiDoControleAntigoAntesDeEntrarNoNovo) {
    QStringList ordem;
    w.ctl("eNF").aoSair = [&] { ordem << "sai eNF"; };
    w.ctl("ePedido").aoEntrar = [&] { ordem << "entra ePedido"; };
    w.focar("eNF");
    w.focar("ePedido");
    w.focar("ePedido"); // already there: nothing runs
    EXPECT_EQ(ordem, (QStringList{"sai eNF", "entra ePedido"}));
}

TEST_F(Foco, NumeroDigitadoApareceNoFormatoDoCampoAoSairDele) {
    QString visto;
    w.ctl("eFrete").aoSair = [&] { visto = w.ctl("eFrete").texto(); };
    w.focar("eFrete");
    w.digitar("3");
    EXPECT_EQ(w.ctl("eFrete").texto(), "3");
    w.desfocar();
    EXPECT_EQ(visto, "3,00"); // the leave handler already sees the formatted text
    w.focar("eNF");
    w.digitar("1234,5");
    w.focar("ePedido");
    EXPECT_EQ(w.ctl("eNF").texto(), "1.234,50");
}

TEST_F(Foco, TextoQueNaoEhNumeroFicaComoFoiDigitado) {
    w.focar("eFrete");
    w.ficha.eFrete.setTexto("abc");
    w.desfocar();
    EXPECT_EQ(w.ctl("eFrete").texto(), "abc");
}

TEST_F(Foco, CampoLeOValorArredondadoMesmoComMaisCasasDigitadas) {
    w.focar("ePIS_Entrada");
    w.digitar("1,655");
    // Read while the field still has the focus: the value is already rounded to two places, before
    // the text is.
    EXPECT_DOUBLE_EQ(w.ficha.ePIS_Entrada.valor(), 1.66);
    w.desfocar();
    EXPECT_EQ(w.ctl("ePIS_Entrada").texto(), "1,66");
}

TEST_F(Foco, ControleDentroDeGrupoOcultoNaoEstaNaTelaETabPassaPorCima) {
    w.ctl("eDolar").setVisivel(false);
    // Hiding the group leaves the control's own flag true; only mostrado() takes the group into
    // account.
    EXPECT_TRUE(w.ctl("eDolarPago").visivel());
    EXPECT_FALSE(w.mostrado("eDolarPago"));
    EXPECT_TRUE(w.mostrado("eNF"));
    w.ordemTab = {"eNF", "eDolarPago", "ePedido"};
    w.focar("eNF");
    w.focarProximo();
    EXPECT_EQ(w.focado(), "ePedido");
    w.ctl("eDolar").setVisivel(true);
    EXPECT_TRUE(w.mostrado("eDolarPago"));
}
