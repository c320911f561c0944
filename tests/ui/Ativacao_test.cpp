// The window's own workbench with real dialogs: each dialog that closes activates the workbench
// again, which re-reads the permissions; a failing activation is reported once, not in a loop.
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "ui/Vinculador.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QTest>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class AtivacaoJanela : public testing::Test {
  protected:
    void SetUp() override { aplicacao(); }
    void abrir() {
        janela = std::make_unique<TFormPrincipal>(nullptr, &b.globais);
        // SYSDBA: the embedded engine checks the rights of the user it connects as.
        IniciarWorkbench(janela->workbench(), "Tarifex", b.loja, "SYSDBA", "");
        ASSERT_TRUE(mostrarAtiva(*janela));
        esvaziarEventos();
    }
    void TearDown() override {
        janela.reset();
        esvaziarEventos();
    }
    Bancada b;
    FechaDialogos dialogos;
    std::unique_ptr<TFormPrincipal> janela;
};

TEST_F(AtivacaoJanela, FecharUmDialogoLeAsPermissoesDeNovo) {
    abrir();
    Controle& gravar = janela->workbench().ctl("btGravar");
    EXPECT_FALSE(gravar.visivel());
    b.noSuporte({"insert into Propriedade (ID, NOME, VALOR) values (1, 'PERMISSAO_CALCULO', 'SYSDBA')"});
    janela->vinculador().despachar([&] { janela->workbench().interacao.informar("Aviso"); });
    EXPECT_TRUE(esperar([&] { return gravar.visivel(); })) << "no activation after the dialog";
    EXPECT_EQ(dialogos.textos.join(" | "), "Aviso");
    EXPECT_TRUE(gravar.visivel());
    EXPECT_TRUE(janela->widgetDe("btGravar")->isVisible());
}

TEST_F(AtivacaoJanela, AtivacaoQueFalhaMostraSuaMensagemUmaVezENaoSeRepete) {
    QFile ini(b.pastaHost + "/dbconfig.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[DB]\r\nSUPORTE=%1/nao-existe.fdb\r\n").arg(pastaTemporaria()).toLocal8Bit());
    ini.close();
    abrir();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(esperar([&] { return !dialogos.textos.isEmpty(); })) << "no message";
    esvaziarEventos(); // the focus back from the message is no new activation
    ASSERT_EQ(dialogos.textos.size(), 1) << dialogos.textos.join(" | ").toStdString();
    EXPECT_TRUE(dialogos.textos[0].contains("Para mais informações fale com o Administrador do Sistema"));
    EXPECT_EQ(janela->workbench().AIBQOR.banco(), b.loja);
}

TEST_F(AtivacaoJanela, VoltarDeUmaJanelaForaDoPluginNaoEAtivacao) {
    abrir();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), 30000));
    Controle& minimo = janela->workbench().ctl("ePrecoMinimo");
    ASSERT_TRUE(esperar([&] { return minimo.marcado(); })) << "shown: activated";
    auto* caixa = qobject_cast<QAbstractButton*>(janela->widgetDe("ePrecoMinimo"));
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(7, caixa->height() / 2));
    ASSERT_FALSE(minimo.marcado());

    // Another window of the program that is none of the plug-in's (the host's, or another
    // program's as far as the workbench can tell), then back to the workbench.
    QWidget outra;
    outra.resize(200, 100);
    ASSERT_TRUE(mostrarAtiva(outra));
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), 30000));
    esvaziarEventos();
    EXPECT_FALSE(minimo.marcado()) << "the buyer's choice stays";

    // A dialog of the plug-in closing is an activation: the box is checked again.
    janela->vinculador().despachar([&] { janela->workbench().interacao.informar("Aviso"); });
    EXPECT_TRUE(esperar([&] { return minimo.marcado(); }));

    // A window of the plug-in made without an owner counts as one of its windows.
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(7, caixa->height() / 2));
    ASSERT_FALSE(minimo.marcado());
    QWidget lote;
    lote.setProperty(kJanelaDoPlugin, true);
    lote.resize(200, 100);
    ASSERT_TRUE(mostrarAtiva(lote));
    lote.hide();
    janela->activateWindow();
    EXPECT_TRUE(esperar([&] { return minimo.marcado(); }));
}

} // namespace
