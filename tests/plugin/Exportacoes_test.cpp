// The plug-in library as a host sees it: its exports, CallProc and the host's SetLibOpen.
#include "BibliotecaPlugin.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>

#include <vector>

using namespace tarifex::teste;

// This test program is the host: the plug-in finds this function in it.
static std::vector<std::int32_t> valoresRecebidos;
// C linkage and default visibility keep the plain name SetLibOpen, by which the library looks the
// function up at run time.
extern "C" __attribute__((visibility("default"))) void SetLibOpen(std::int32_t valorHost) {
    valoresRecebidos.push_back(valorHost);
}

namespace {

std::u16string texto(TDescricao funcao, std::int32_t capacidade) {
    // Filled with # so that a missing terminator shows: with no 0 in the buffer, the fillers stay
    // in the returned text and the comparison fails.
    std::u16string r(static_cast<std::size_t>(capacidade), u'#');
    funcao(r.data(), capacidade);
    return r.substr(0, r.find(u'\0'));
}

std::vector<QWidget*> janelasDe(QWidget& dono) {
    std::vector<QWidget*> r;
    // Direct children only, so a widget of that name deeper in the tree is not counted as another
    // workbench.
    for (QWidget* w :
         dono.findChildren<QWidget*>(QStringLiteral("TFormPrincipal"), Qt::FindDirectChildrenOnly))
        r.push_back(w);
    return r;
}

class Exportacoes : public testing::Test {
  protected:
    void SetUp() override {
        // Qt needs its application object before any widget is made, so this comes first.
        aplicacao();
        ASSERT_NE(plugin.modulo, nullptr) << plugin.erro;
        // The vector is static and outlives each test; uncleared, it would still hold the values
        // of earlier ones.
        valoresRecebidos.clear();
    }
    // Loaded once per process and shared by the tests.
    BibliotecaPlugin& plugin = BibliotecaPlugin::carregada();
};

TEST_F(Exportacoes, DescricaoECategoriaSaoTextosUtf16EOsIconesSaoUm) {
    // A null buffer with capacity 0 asks for the length alone, without the terminator and in
    // UTF-16 units: 7 for Tarifex, 8 for Cálculos.
    EXPECT_EQ(plugin.Description(nullptr, 0), 7);
    EXPECT_EQ(texto(plugin.Description, 32), u"Tarifex");
    EXPECT_EQ(plugin.Category(nullptr, 0), 8);
    EXPECT_EQ(texto(plugin.Category, 32), u"Cálculos");
    // Capacity 4 leaves room for three characters and the 0.
    EXPECT_EQ(texto(plugin.Category, 4), u"Cál") << "a short buffer gets what fits and the terminating 0";
    EXPECT_EQ(plugin.SelectIcon(), 1);
    EXPECT_EQ(plugin.CategoryIcon(), 1);
}

TEST_F(Exportacoes, CallProcAbreUmWorkbenchConectadoDoHostEDevolveOValorDoHost) {
    // Must come before CallProc: its constructor writes dbconfig.ini and points TARIFEX_HOST_DIR
    // at it.
    PastaHost b;
    FechaDialogos dialogos;
    // On the heap so that the test can delete it while it still watches the window.
    auto* dono = new QWidget;
    plugin.CallProc("Tarifex - Cálculos", dono, 77, 0, b.loja.toUtf8().constData(), "SYSDBA", "", nullptr);
    esvaziarEventos();

    EXPECT_EQ(valoresRecebidos, std::vector<std::int32_t>{77});
    const auto janelas = janelasDe(*dono);
    ASSERT_EQ(janelas.size(), 1u);
    // QPointer turns null when the widget is destroyed, which the last check relies on.
    QPointer<QWidget> janela = janelas[0];
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Tarifex - Cálculos"));
    EXPECT_EQ(janela->findChild<QLabel*>("FCaption")->text(), QStringLiteral("Tarifex - Cálculos"));
    EXPECT_EQ(janela->findChild<QComboBox*>("eLojas")->currentText(), "ALVORA");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "eCodigo");
    EXPECT_FALSE(janela->findChild<QWidget*>("Panel1")->isVisible());
    EXPECT_FALSE(janela->findChild<QWidget*>("panCompras")->isVisible());
    EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join('|').toStdString();
    // From the plug-in's start on, Qt's own buttons read Portuguese in the host's application.
    QMessageBox pergunta(QMessageBox::Question, "Confirmação", "Gravar?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(pergunta.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(pergunta.button(QMessageBox::No)->text(), QStringLiteral("&Não"));

    delete dono;
    EXPECT_TRUE(janela.isNull()) << "the window goes with its owner";
}

TEST_F(Exportacoes, CadaChamadaAbreUmWorkbenchNovo) {
    PastaHost b;
    FechaDialogos dialogos;
    QWidget dono;
    // Two different values show that each call passes on its own and in which order.
    for (int valor : {1, 2})
        plugin.CallProc("Tarifex", &dono, valor, 0, b.loja.toUtf8().constData(), "SYSDBA", "", nullptr);
    esvaziarEventos();
    EXPECT_EQ(janelasDe(dono).size(), 2u);
    EXPECT_EQ(valoresRecebidos, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(Exportacoes, CaminhoDeBancoErradoMostraAMensagemDeConexaoENaoAbreNada) {
    PastaHost b;
    FechaDialogos dialogos;
    QWidget dono;
    // Kept in a named variable because constData points into it and is used in a later statement.
    const QByteArray banco = (pastaTemporaria() + "/nao-existe.fdb").toUtf8();
    plugin.CallProc("Tarifex", &dono, 5, 0, banco.constData(), "SYSDBA", "", nullptr);
    // The message may appear only after CallProc has returned, so the test waits for it instead of
    // checking at once.
    ASSERT_TRUE(esperar([&] { return !dialogos.textos.isEmpty(); })) << "no message";
    esvaziarEventos();
    ASSERT_EQ(dialogos.textos.size(), 1);
    EXPECT_TRUE(dialogos.textos[0].contains("nao-existe.fdb")) << dialogos.textos[0].toStdString();
    EXPECT_TRUE(janelasDe(dono).empty());
    EXPECT_EQ(valoresRecebidos, std::vector<std::int32_t>{5}) << "SetLibOpen comes before the connection";
}

TEST_F(Exportacoes, SenhaErradaMostraAMensagemDoServidorENaoAbreNada) {
    // Needs a server that checks the password; without one the test is skipped, not failed.
    if (!servidorDisponivel()) GTEST_SKIP() << "no local Firebird server (TARIFEX_SERVIDOR_TESTE)";
    PastaHost b;
    FechaDialogos dialogos;
    QWidget dono;
    const QByteArray banco = novaLojaNoServidor().toUtf8();
    plugin.CallProc("Tarifex", &dono, 5, 0, banco.constData(), "SYSDBA", "senha-errada", nullptr);
    ASSERT_TRUE(esperar([&] { return !dialogos.textos.isEmpty(); })) << "no message";
    esvaziarEventos();
    ASSERT_EQ(dialogos.textos.size(), 1);
    EXPECT_TRUE(dialogos.textos[0].contains("password")) << dialogos.textos[0].toStdString();
    // The server's text may mention a password, but the one supplied must not appear on screen.
    EXPECT_FALSE(dialogos.textos[0].contains("senha-errada"));
    EXPECT_TRUE(janelasDe(dono).empty());
}

TEST_F(Exportacoes, HostSemSetLibOpenAindaGanhaSeuWorkbench) {
    PastaHost b;
    // A separate process is needed because this program itself exports SetLibOpen.
    QProcess host;
    host.start(TARIFEX_BIN_DIR "/host_sem_setlibopen", {TARIFEX_BIN_DIR "/libtarifex.so", b.loja});
    // Waits up to 60 seconds; the exit code means something only once the process has ended.
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_EQ(host.readAllStandardOutput().trimmed(), "aberto");
}

} // namespace
