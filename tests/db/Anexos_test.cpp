// The attachments the connection keeps open: a switch selects the one kept for the database,
// reads see every committed write at once, and a database whose attachment failed is attached
// again on the next switch.
#include "BancoDeTeste.h"

#include <QFile>
#include <QProcess>

#include <cstdio>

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

TEST_P(AnexosTeste, AVoltaSelecionaOAnexoGuardadoParaOBanco) {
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

TEST_P(AnexosTeste, UmaEscritaNumAnexoEVistaNaHoraPorUmaLeituraNoutroDoMesmoBanco) {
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

TEST_P(AnexosTeste, UmaTrocaDepoisDeOBancoFalharOAnexaDeNovo) {
    Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
    ASSERT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
    // The administrator ends every user attachment of the database.
    encerrarAnexos(banco, QStringLiteral("mon$attachment_id <> current_connection and mon$system_flag = 0"));
    EXPECT_THROW(Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001"), ErroBanco);

    AIBQOR.TrocarBanco(outra);
    AIBQOR.TrocarBanco(banco);
    Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
    Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = 11 Where Codigo = 1000001");

    // An attachment ended while the connection was on another database is found out at the switch.
    AIBQOR.TrocarBanco(outra);
    encerrarAnexos(banco, QStringLiteral("mon$attachment_id <> current_connection and mon$system_flag = 0"));
    AIBQOR.TrocarBanco(banco);
    Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 11.0);
    EXPECT_EQ(AIBQOR.anexosAbertos(), 2);
}

TEST_P(AnexosTeste, UmaLeituraQueNomeiaOBancoFalhoDaPropriaConexaoOAnexaDeNovoParaAmbas) {
    encerrarAnexos(banco, QStringLiteral("mon$attachment_id <> current_connection and mon$system_flag = 0"));
    Qry_Geral.LerConsultaEm(banco, "select Nome from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
    EXPECT_TRUE(AIBQOR.conectado());
    Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = 13 Where Codigo = 1000001");
    Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 13.0);
    EXPECT_EQ(AIBQOR.anexosAbertos(), 1);
}

TEST_P(AnexosTeste, UmaLeituraDoBancoDeSuporteDeixaAConexaoNaLoja) {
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
TEST_P(AnexosTeste, UmaVoltaAoMesmoBancoDeAnexoEncerradoAindaLeEGrava) {
    const QString suporte = novoSuporteAqui();
    executar(suporte, {"insert into VALORES_PADRAO (VALOR) values (9.9)"});
    const QString fim = QStringLiteral("mon$attachment_id <> current_connection and mon$system_flag = 0");
    for (const bool primeiroEscrever : {false, true}) {
        SCOPED_TRACE(primeiroEscrever ? "write first" : "read first");
        Qry_Geral.LerConsultaEm(suporte, "SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR");
        encerrarAnexos(banco, fim);
        encerrarAnexos(suporte, fim);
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

TEST_P(AnexosTeste, OReparoDoDeadlockFazUmAnexoNovo) {
    Qry_Geral.LerConsulta("select Nome from Produtos");
    AIBQOR.reconectar();
    EXPECT_FALSE(Qry_Geral.aberta());
    EXPECT_TRUE(AIBQOR.conectado());
    EXPECT_EQ(AIBQOR.anexosAbertos(), 1);
    // The old attachment is gone from the server's list: only the fresh one is left.
    Qry_Geral.LerConsulta("select count(*) as n from mon$attachments where mon$system_flag = 0");
    EXPECT_EQ(Qry_Geral.inteiro("n"), 1);
}

// An embedded attachment holds its file open: after the path was moved away, or another file (a
// restore) took it, a switch to the kept attachment attaches afresh instead of going on with the
// old file, and so does a write on the database the connection stayed on (after a read of the
// support database): no write goes to the old file, where it would be lost.
TEST_P(AnexosTeste, UmAnexoEmbutidoGuardadoCujoArquivoFoiTrocadoEAnexadoDeNovoAntesDeUmaTrocaOuEscrita) {
    if (noServidor()) GTEST_SKIP() << "files of the embedded engine";
    const QString suporte = novoSuporteAqui();
    const QByteArray caminho = QFile::encodeName(banco);
    const QString escrita = "Update Produtos Set Alvora1 = :Alvora1 Where Codigo = 1000001";
    for (const bool ficou : {false, true}) {
        SCOPED_TRACE(ficou ? "stayed on the database" : "switch from another database");
        const auto sair = [&] {
            if (ficou)
                Qry_Geral.LerConsultaEm(suporte, "select count(*) as n from VALORES_PADRAO");
            else
                AIBQOR.TrocarBanco(outra);
        };
        AIBQOR.TrocarBanco(banco);
        Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
        ASSERT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));

        // Moved away: the switch, or the write, fails as a fresh attach does and the connection
        // is closed; nothing was written to the moved file.
        sair();
        ASSERT_EQ(::rename(caminho.constData(), (caminho + ".movido").constData()), 0);
        if (ficou) {
            AIBQOR.TrocarBanco(banco);
            EXPECT_THROW(Qry_Geral.ExecutarComando(escrita, {{"Alvora1", 99.0}}), ErroBanco);
        } else {
            EXPECT_THROW(AIBQOR.TrocarBanco(banco), ErroBanco);
        }
        EXPECT_FALSE(AIBQOR.conectado());
        ASSERT_EQ(::rename((caminho + ".movido").constData(), caminho.constData()), 0);
        AIBQOR.TrocarBanco(banco);
        Qry_Geral.LerConsulta("select Nome, Alvora1 from Produtos where Codigo = 1000001");
        EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
        EXPECT_EQ(Qry_Geral.real("Alvora1"), 10.0);

        // Replaced by another file: the write goes to the new one, and so do the reads after it.
        const QString restaurado = novaLojaAqui(QStringLiteral("restaurada"));
        executar(restaurado, {"insert into Produtos (Codigo, Nome, Alvora1) values (1000001, 'CAMARA', 5)"});
        sair();
        ASSERT_EQ(::rename(QFile::encodeName(restaurado).constData(), caminho.constData()), 0);
        AIBQOR.TrocarBanco(banco);
        if (!ficou) {
            Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
            EXPECT_EQ(Qry_Geral.texto("Nome"), QString("CAMARA"));
        }
        Qry_Geral.ExecutarComando(escrita, {{"Alvora1", 6.0}});
        Qry_Geral.LerConsulta("select Nome, Alvora1 from Produtos where Codigo = 1000001");
        EXPECT_EQ(Qry_Geral.texto("Nome"), QString("CAMARA"));
        EXPECT_EQ(Qry_Geral.real("Alvora1"), 6.0);
        AIBQOR.fecharAnexos();
        Conexao outraConexao;
        credenciar(outraConexao);
        outraConexao.TrocarBanco(banco);
        Consulta leitura(outraConexao, QStringLiteral("leitura"));
        leitura.LerConsulta("select Nome, Alvora1 from Produtos where Codigo = 1000001");
        EXPECT_EQ(leitura.texto("Nome"), QString("CAMARA"));
        EXPECT_EQ(leitura.real("Alvora1"), 6.0);
        outraConexao.fecharAnexos();
        executar(banco, {"update Produtos set Nome = 'PNEU', Alvora1 = 10 where Codigo = 1000001"});
    }
}

// Over the server, a database shut down and brought back: the attachment the shutdown ended is
// attached again at the next switch or return, whether a read or a write comes first, and a write
// never goes to the dead attachment, also on the connection that stayed on the database.
TEST_P(AnexosTeste, UmAnexoEncerradoPorShutdownEAnexadoDeNovoENenhumaEscritaVaiParaEle) {
    if (!noServidor()) GTEST_SKIP() << "a shutdown of the server's database";
    const QString suporte = novoSuporteAqui();
    const auto gfix = [&](const QStringList& argumentos) {
        QProcess p;
        p.start(QStringLiteral("gfix"),
                argumentos + QStringList{"-user", "SYSDBA", "-password", senhaServidor(), banco});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    const auto desligarEReligar = [&] {
        gfix({"-shut", "full", "-force", "0"});
        gfix({"-online", "normal"});
    };
    const auto valor = [&] {
        Conexao c;
        credenciar(c);
        c.TrocarBanco(banco);
        Consulta q(c, QStringLiteral("q"));
        q.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
        return q.real("Alvora1");
    };
    const struct {
        const char* caso;
        int troca; // 0: another database, 1: back after a read of the support database, 2: none
        bool escreverPrimeiro;
    } casos[] = {
        {"switch, read first", 0, false}, {"switch, write first", 0, true}, {"return, read first", 1, false},
        {"return, write first", 1, true}, {"no switch, write", 2, true},
    };
    double alvora1 = 20;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        AIBQOR.TrocarBanco(banco);
        Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
        ASSERT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
        if (c.troca == 0) AIBQOR.TrocarBanco(outra);
        if (c.troca == 1) Qry_Geral.LerConsultaEm(suporte, "select count(*) as n from VALORES_PADRAO");
        desligarEReligar();
        if (c.troca == 0) AIBQOR.TrocarBanco(banco);
        if (c.troca == 1) AIBQOR.TrocarBanco(banco);
        const Parametros novo{{"Alvora1", ++alvora1}};
        if (c.troca == 2) {
            // The first write finds the attachment ended and fails with the server's message; the
            // next one attaches again instead of going to the dead attachment.
            EXPECT_THROW(
                Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = 1000001",
                                          {{"Alvora1", 99.0}}),
                ErroBanco);
            EXPECT_EQ(valor(), alvora1 - 1);
        }
        if (c.escreverPrimeiro)
            Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = 1000001", novo);
        Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = 1000001");
        EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
        if (!c.escreverPrimeiro)
            Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = 1000001", novo);
        EXPECT_EQ(valor(), alvora1);
        EXPECT_EQ(AIBQOR.banco(), banco);
    }
}

INSTANTIATE_TEST_SUITE_P(Acessos, AnexosTeste, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         nomeAcesso);

} // namespace
