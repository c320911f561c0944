// A deadlock reported by the server makes the error handler reconnect the main connection to the
// same database before it logs and shows the failure.
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <future>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Another user's transaction that updates the row and commits once the workbench's write waits for
// it; it lives entirely on a thread of its own, as a connection belongs to the thread that opened it.
std::future<QString> outroUsuario(const QString& banco, std::promise<void>& atualizou) {
    return std::async(std::launch::async, [banco, &atualizou] {
        const QString nome = QStringLiteral("deadlock-outro-usuario");
        QString falha;
        {
            QSqlDatabase db = conexaoSysdba(nome, banco);
            if (!db.open() || !db.transaction()) {
                falha = db.lastError().text();
            } else {
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("update Produtos set Alvora1 = 20 where Codigo = 1000001")))
                    falha = q.lastError().text();
            }
            atualizou.set_value();
            if (falha.isEmpty() && !esperarComandoEmExecucao(banco, QStringLiteral("Alvora1")))
                falha = QStringLiteral("the workbench's write never waited for this transaction");
            if (!db.commit() && falha.isEmpty()) falha = db.lastError().text();
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
        return falha;
    });
}

TEST(Deadlock, EscritaQuePerdeParaAAlteracaoDeOutroUsuarioReconectaAConexaoPrincipal) {
    Bancada b;
    QFile::remove(b.pastaHost + "/QORError.log");
    b.conectar();
    b.naLoja({"insert into Produtos (Codigo, Alvora1) values (1000001, 10)"});
    Workbench& w = *b.w;
    w.focar("eNF");

    std::promise<void> atualizou;
    auto outro = outroUsuario(b.loja, atualizou);
    atualizou.get_future().wait();
    // A query held open before the failure: only a new connection closes it.
    w.qry_Geral2.LerConsulta("select Codigo from Produtos");
    ASSERT_TRUE(w.qry_Geral2.aberta());
    b.dialogos.limpar();

    const bool ok = w.despachar([&] {
        w.Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo",
                                    {{"Alvora1", 30.0}, {"Codigo", 1000001}});
    });
    EXPECT_EQ(outro.get(), QString());

    EXPECT_FALSE(ok);
    ASSERT_EQ(b.dialogos.textos().size(), 1);
    EXPECT_TRUE(b.dialogos.textos()[0].contains("deadlock")) << b.dialogos.textos()[0].toStdString();
    EXPECT_TRUE(w.AIBQOR.conectado());
    EXPECT_EQ(w.AIBQOR.banco(), b.loja);
    EXPECT_FALSE(w.qry_Geral2.aberta()) << "the connection was made again";
    // The workbench goes on: the same write now succeeds.
    EXPECT_TRUE(w.despachar(
        [&] { w.Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = 30 Where Codigo = 1000001"); }));

    QFile log(b.pastaHost + "/QORError.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray conteudo = log.readAll();
    EXPECT_TRUE(conteudo.contains("Tipo de Erro.........: EIBInterBaseError\r\n"));
    EXPECT_TRUE(conteudo.contains("Objeto com foco......: eNF\r\n"));
}

TEST(Deadlock, APalavraComDMaiusculoNaoReconecta) {
    Bancada b;
    b.conectar();
    b.w->qry_Geral2.LerConsulta("select Codigo from Produtos");
    b.w->tratarErro(ErroBanco("Deadlock"));
    EXPECT_TRUE(b.w->qry_Geral2.aberta());
    b.w->tratarErro(ErroBanco("update conflicts with concurrent update; deadlock"));
    EXPECT_FALSE(b.w->qry_Geral2.aberta());
    EXPECT_TRUE(b.w->AIBQOR.conectado());
}

TEST(Deadlock, ReconexaoQueFalhaERegistradaEMostradaENadaEscapaDoTratador) {
    Bancada b;
    b.conectar();
    QFile::remove(b.pastaHost + "/QORError.log");
    b.w->AIBQOR.definirBanco(pastaTemporaria() + "/nao-existe.fdb"); // the database went away
    b.dialogos.limpar();
    EXPECT_NO_THROW(b.w->tratarErro(ErroBanco("deadlock")));
    ASSERT_EQ(b.dialogos.textos().size(), 2);
    EXPECT_TRUE(b.dialogos.textos()[0].startsWith("deadlock\r\r"));
    EXPECT_FALSE(b.w->AIBQOR.conectado());
    QFile log(b.pastaHost + "/QORError.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("Tipo de Erro"), 2);
}

} // namespace
