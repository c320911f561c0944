// Each activation re-reads the store registry, the standard prices and the four permissions, shows
// or hides the three action buttons and checks "Preço Mínimo".
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "db/Conexao.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QFile>

#include <chrono>
#include <thread>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Runs the workbench's activation on a test bench: the tests set up support rows, dbconfig.ini or
// control state, call ProcessarAtivacao and then read the globals, the buttons and the main
// connection. Permissions come from Propriedade rows in the support database, store paths from
// dbconfig.ini in the bench's host folder. The fixture connects before each test body, so
// activation starts from a working store connection. The unreachable support database is tried
// through despachar, which turns the failure into a dialog and a false result.
const char* const kBotoes[] = {"btGravar", "btRepetir", "Button5"};

class Ativacao : public testing::Test {
  protected:
    void SetUp() override { b.conectar(); }
    void permitir(int id, const QString& nome, const QString& usuarios) {
        // The id fills %1 first; the two quoted texts then go into %2 and %3 in a single pass, so
        // a percent sign inside a name is not taken for a placeholder.
        b.noSuporte({QStringLiteral("insert into Propriedade (ID, NOME, VALOR) values (%1, %2, %3)")
                         .arg(id)
                         .arg(citarSql(nome), citarSql(usuarios))});
    }
    bool botoesVisiveis() {
        bool todos = true, algum = false;
        for (const char* n : kBotoes) {
            todos = todos && b.w->ctl(n).visivel();
            algum = algum || b.w->ctl(n).visivel();
        }
        EXPECT_EQ(todos, algum) << "the three buttons go together";
        return todos;
    }
    Bancada b{QStringLiteral("ANA")};
};

TEST_F(Ativacao, UsuarioSemPermissaoDeCalculoNaoVeOsBotoesDeAcao) {
    permitir(1, "PERMISSAO_CALCULO", "PEDRO");
    b.w->ProcessarAtivacao();
    EXPECT_FALSE(b.globais.PERMISSAO_CALCULO);
    EXPECT_FALSE(botoesVisiveis());
}

TEST_F(Ativacao, LeAsQuatroPermissoesDoUsuario) {
    // VALOR holds user names separated by semicolons; the bench's user is ANA, so this row grants
    // and the next one, naming PEDRO alone, denies.
    permitir(1, "PERMISSAO_CALCULO", "ANA;PEDRO");
    permitir(2, "PERMISSAO_CALCULO_50000", "PEDRO");
    permitir(3, "PERMISSAO_CALCULO_NEGATIVO", "ANA");
    b.w->ProcessarAtivacao();
    EXPECT_TRUE(b.globais.PERMISSAO_CALCULO);
    EXPECT_FALSE(b.globais.PERMISSAO_CALCULO_50000);
    EXPECT_TRUE(b.globais.PERMISSAO_CALCULO_NEGATIVO);
    EXPECT_TRUE(b.globais.PERMISSAO_CALCULO_PROMOCOES) << "no row for the promotions setting grants it";
    EXPECT_TRUE(botoesVisiveis());
}

TEST_F(Ativacao, PermissaoConcedidaNoMeioTempoValeNaProximaAtivacao) {
    b.w->ProcessarAtivacao();
    EXPECT_FALSE(botoesVisiveis());
    permitir(1, "PERMISSAO_CALCULO", "ANA");
    b.w->ProcessarAtivacao();
    EXPECT_TRUE(botoesVisiveis());
}

TEST_F(Ativacao, MarcaDeNovoACaixaDoPrecoMinimoEDeixaAConexaoNaLoja) {
    // Unchecked first, so that a checked box afterwards can only be the activation's doing.
    b.w->ctl("ePrecoMinimo").setMarcado(false);
    b.w->ProcessarAtivacao();
    EXPECT_TRUE(b.w->ctl("ePrecoMinimo").marcado());
    EXPECT_EQ(b.w->AIBQOR.banco(), b.loja);
    EXPECT_TRUE(b.w->AIBQOR.conectado());
}

TEST_F(Ativacao, LeORegistroDeLojasDoDbconfigIni) {
    const QString outra = novaLoja("tirso");
    QFile ini(b.pastaHost + "/dbconfig.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[DB]\r\nSUPORTE=%1\r\nTIRSO=%2\r\n").arg(b.suporte, outra).toLocal8Bit());
    ini.close();
    // Emptied so that the paths checked below must come from this activation's reading of the
    // file.
    b.globais.RegistroLojas.clear();
    b.w->ProcessarAtivacao();
    EXPECT_EQ(b.globais.RegistroLojas["TIRSO"], outra);
    EXPECT_EQ(b.globais.RegistroLojas["SUPORTE"], b.suporte);
    EXPECT_TRUE(b.globais.RegistroLojas["ALVORA"].endsWith(":d:\\qor\\dados\\qor.fdb"))
        << "a missing key has its default";
}

TEST_F(Ativacao, AtivacaoDepoisDeMudarODbconfigIniVeOCaminhoNovoMesmoComOMesmoTamanho) {
    const QString caminho = b.pastaHost + "/dbconfig.ini";
    // The QFile closes when the lambda returns, so the text is on disk before the next activation.
    // A failed ASSERT_TRUE leaves the lambda only, not the test.
    auto escrever = [&](const char* tirso) {
        QFile ini(caminho);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[DB]\r\nSUPORTE=%1\r\nTIRSO=srv:/%2.fdb\r\n")
                      .arg(b.suporte, tirso)
                      .toLocal8Bit());
    };
    escrever("um");
    b.w->ProcessarAtivacao();
    ASSERT_EQ(b.globais.RegistroLojas["TIRSO"], "srv:/um.fdb");
    // A dbconfig.ini as old as a host's, read once more and then kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    b.w->ProcessarAtivacao();
    ASSERT_EQ(b.globais.RegistroLojas["TIRSO"], "srv:/um.fdb");
    escrever("do"); // the same size
    b.w->ProcessarAtivacao();
    EXPECT_EQ(b.globais.RegistroLojas["TIRSO"], "srv:/do.fdb");
    // No pause since the last write: a check by size and whole-second file time would miss this
    // change and keep do.fdb.
    escrever("tr"); // and again within the same second
    b.w->ProcessarAtivacao();
    EXPECT_EQ(b.globais.RegistroLojas["TIRSO"], "srv:/tr.fdb");
}

TEST_F(Ativacao, SuporteInalcancavelChegaAoTratadorComAConexaoDeVoltaNaLoja) {
    // Starts as true so that a failed read that cleared the permission would show.
    b.globais.PERMISSAO_CALCULO = true;
    QFile ini(b.pastaHost + "/dbconfig.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[DB]\r\nSUPORTE=%1/nao-existe.fdb\r\n").arg(pastaTemporaria()).toLocal8Bit());
    ini.close();
    b.dialogos.limpar();
    EXPECT_FALSE(b.w->despachar([&] { b.w->ProcessarAtivacao(); }));
    ASSERT_EQ(b.dialogos.textos().size(), 1);
    EXPECT_TRUE(b.dialogos.textos()[0].endsWith("Para mais informações fale com o Administrador do Sistema"));
    EXPECT_EQ(b.w->AIBQOR.banco(), b.loja);
    EXPECT_TRUE(b.w->AIBQOR.conectado());
    EXPECT_TRUE(b.globais.PERMISSAO_CALCULO) << "a permission that could not be read keeps its value";
}

} // namespace
