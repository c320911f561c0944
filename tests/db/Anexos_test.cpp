// The attachments the connection keeps open: a switch selects the one kept for the database,
// reads see every committed write at once, and a database whose attachment failed is attached
// again on the next switch.
#include "BancoDeTeste.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class AnexosTeste : public BancoDeTeste {
  protected:
    void SetUp() override {
        BancoDeTeste::SetUp();
        if (IsSkipped()) return;
        banco = novaLojaAqui();
        outra = novaLojaAqui(QStringLiteral("outra"));
        executar(banco, {"insert into Produtos (Codigo, Nome, Alvora1) values (1000001, 'PNEU', 10)"});
        credenciar(AIBQOR);
        AIBQOR.TrocarBanco(banco);
    }
    QString banco, outra;
    Conexao AIBQOR;
    Consulta Qry_Geral{AIBQOR, QStringLiteral("Qry_Geral")};
};

TEST_P(AnexosTeste, ASwitchBackSelectsTheAttachmentKeptForTheDatabase) {
    AIBQOR.TrocarBanco(outra);
    AIBQOR.TrocarBanco(banco);
    AIBQOR.TrocarBanco(outra);
    AIBQOR.TrocarBanco(banco);
    EXPECT_EQ(AIBQOR.anexosAbertos(), 2);
    EXPECT_EQ(AIBQOR.banco(), banco);
    Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));

    AIBQOR.fecharAnexos();
    EXPECT_EQ(AIBQOR.anexosAbertos(), 0);
    EXPECT_FALSE(AIBQOR.conectado());
    EXPECT_FALSE(Qry_Geral.aberta());
}

TEST_P(AnexosTeste, AWriteOnOneAttachmentIsSeenAtOnceByAReadOnAnotherOfTheSameDatabase) {
    Conexao outroUsuario;
    credenciar(outroUsuario);
    outroUsuario.TrocarBanco(banco);
    Consulta leitura(outroUsuario, QStringLiteral("leitura"));
    // The other attachment's read transaction starts before the write.
    leitura.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(leitura.real("Alvora1"), 10.0);

    Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo",
                              {{"Alvora1", 12.5}, {"Codigo", 1000001}});
    Qry_Geral.ExecutarComando("insert into Produtos (Codigo, Nome) values (:Codigo, :Nome)",
                              {{"Codigo", 1000002}, {"Nome", QString("CAMARA")}});

    leitura.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(leitura.real("Alvora1"), 12.5);
    leitura.LerConsulta("select count(*) as n from Produtos");
    EXPECT_EQ(leitura.inteiro("n"), 2);
    // And the other way round, on the connection that wrote, after a switch away and back.
    leitura.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    Consulta escrita(outroUsuario, QStringLiteral("escrita"));
    escrita.ExecutarComando("delete from Produtos where Codigo = 1000002");
    AIBQOR.TrocarBanco(outra);
    AIBQOR.TrocarBanco(banco);
    Qry_Geral.LerConsulta("select count(*) as n from Produtos");
    EXPECT_EQ(Qry_Geral.inteiro("n"), 1);
}

TEST_P(AnexosTeste, ASwitchAfterTheDatabaseFailedAttachesItAgain) {
    Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
    ASSERT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
    // The administrator ends every user attachment of the database.
    executar(banco, {"delete from mon$attachments where mon$attachment_id <> current_connection and "
                     "mon$system_flag = 0"});
    EXPECT_THROW(Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001"), ErroBanco);

    AIBQOR.TrocarBanco(outra);
    AIBQOR.TrocarBanco(banco);
    Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
    Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = 11 Where Codigo = 1000001");

    // An attachment ended while the connection was on another database is found out at the switch.
    AIBQOR.TrocarBanco(outra);
    executar(banco, {"delete from mon$attachments where mon$attachment_id <> current_connection and "
                     "mon$system_flag = 0"});
    AIBQOR.TrocarBanco(banco);
    Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 11.0);
    EXPECT_EQ(AIBQOR.anexosAbertos(), 2);
}

TEST_P(AnexosTeste, AReadNamingTheConnectionsOwnFailedDatabaseAttachesItAgainForBoth) {
    executar(banco, {"delete from mon$attachments where mon$attachment_id <> current_connection and "
                     "mon$system_flag = 0"});
    Qry_Geral.LerConsultaEm(banco, "select Nome from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
    EXPECT_TRUE(AIBQOR.conectado());
    Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = 13 Where Codigo = 1000001");
    Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 13.0);
    EXPECT_EQ(AIBQOR.anexosAbertos(), 1);
}

TEST_P(AnexosTeste, AReadOfTheSupportDatabaseLeavesTheConnectionOnTheStore) {
    const QString suporte = novoSuporteAqui();
    executar(suporte, {"insert into VALORES_PADRAO (VALOR) values (9.9)"});
    Consulta qry_Geral2(AIBQOR, QStringLiteral("qry_Geral2"));
    qry_Geral2.LerConsulta("select Nome from Produtos");
    Qry_Geral.LerConsultaEm(suporte, "SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR");
    EXPECT_DOUBLE_EQ(Qry_Geral.real("VALOR"), 9.9);
    EXPECT_EQ(AIBQOR.banco(), banco);
    EXPECT_TRUE(qry_Geral2.aberta());
    EXPECT_EQ(AIBQOR.anexosAbertos(), 2);
    // Its rows are closed by the next switch as any other.
    AIBQOR.TrocarBanco(banco);
    EXPECT_FALSE(Qry_Geral.aberta());
    EXPECT_THROW(Qry_Geral.LerConsultaEm(QString(), "select VALOR from VALORES_PADRAO"), ErroBanco);
}

// A return to the database the connection is on (after a read of the support database) keeps
// its attachment; when that one was ended meanwhile, the next read or write still runs, on a
// fresh attachment, and a read of the support database that finds its attachment ended too.
TEST_P(AnexosTeste, AReturnToTheSameDatabaseWhoseAttachmentWasEndedStillReadsAndWrites) {
    const QString suporte = novoSuporteAqui();
    executar(suporte, {"insert into VALORES_PADRAO (VALOR) values (9.9)"});
    const QString fim = "delete from mon$attachments where mon$attachment_id <> current_connection and "
                        "mon$system_flag = 0";
    for (const bool primeiroEscrever : {false, true}) {
        SCOPED_TRACE(primeiroEscrever ? "write first" : "read first");
        Qry_Geral.LerConsultaEm(suporte, "SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR");
        executar(banco, {fim});
        executar(suporte, {fim});
        AIBQOR.TrocarBanco(banco);
        EXPECT_FALSE(Qry_Geral.aberta());
        if (primeiroEscrever)
            Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = 12 Where Codigo = 1000001");
        Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
        EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
        Qry_Geral.LerConsultaEm(suporte, "SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR");
        EXPECT_DOUBLE_EQ(Qry_Geral.real("VALOR"), 9.9);
        EXPECT_EQ(AIBQOR.banco(), banco);
        EXPECT_EQ(AIBQOR.anexosAbertos(), 2);
    }
    Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 12.0);
}

TEST_P(AnexosTeste, TheDeadlockRepairMakesAFreshAttachment) {
    Qry_Geral.LerConsulta("select Nome from Produtos");
    AIBQOR.reconectar();
    EXPECT_FALSE(Qry_Geral.aberta());
    EXPECT_TRUE(AIBQOR.conectado());
    EXPECT_EQ(AIBQOR.anexosAbertos(), 1);
    // The old attachment is gone from the server's list: only the fresh one is left.
    Qry_Geral.LerConsulta("select count(*) as n from mon$attachments where mon$system_flag = 0");
    EXPECT_EQ(Qry_Geral.inteiro("n"), 1);
}

INSTANTIATE_TEST_SUITE_P(Acessos, AnexosTeste, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         nomeAcesso);

} // namespace
