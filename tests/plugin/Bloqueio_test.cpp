// A save that meets a row another user's open transaction holds ends, after the lock timeout,
// with the server's message through the error handler, and the workbench goes on.
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "saving/Gravacao.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Two connections compete for one product row: a second user updates it and keeps the transaction
// open while the workbench saves six prices through despachar. The save must fail with one dialog
// and leave the main connection up; after the rollback the same save must succeed.
TEST(Bloqueio, GravarPrecoNumaLinhaPresaPorOutroUsuarioChegaAoTratadorComAMensagemDoServidor) {
    Bancada b;
    b.conectar();
    b.naLoja({"insert into Produtos (Codigo, Alvora1) values (1000001, 10)"});
    Workbench& w = *b.w;
    w.AIBQOR.definirEsperaBloqueio(1);

    const QString nome = QStringLiteral("bloqueio-outro-usuario-janela");
    {
        QSqlDatabase outro = conexaoSysdba(nome, b.loja);
        ASSERT_TRUE(outro.open()) << outro.lastError().text().toStdString();
        ASSERT_TRUE(outro.transaction());
        {
            // The query lives in its own block so that it is gone before its connection is closed.
            QSqlQuery q(outro);
            ASSERT_TRUE(q.exec(QStringLiteral("update Produtos set Alvora1 = 20 where Codigo = 1000001")));
        }
        b.dialogos.limpar();
        const bool ok = w.despachar([&] { w.gravacao().GravarSeisPrecos(1000001, 30, 31, 32, 33, 34, 35); });
        EXPECT_FALSE(ok);
        ASSERT_EQ(b.dialogos.textos().size(), 1);
        EXPECT_TRUE(b.dialogos.textos()[0].contains("update conflicts with concurrent update"))
            << b.dialogos.textos()[0].toStdString();
        EXPECT_TRUE(w.AIBQOR.conectado());
        ASSERT_TRUE(outro.rollback());
        outro.close();
    }
    // Qt wants no QSqlDatabase copy left when a connection is removed, hence the block that ends
    // just above.
    QSqlDatabase::removeDatabase(nome);
    EXPECT_TRUE(w.despachar([&] { w.gravacao().GravarSeisPrecos(1000001, 30, 31, 32, 33, 34, 35); }));
    w.Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    // 30 is the first of the six prices and replaces the original 10.
    EXPECT_EQ(w.Qry_Geral.real("Alvora1"), 30.0);
}

} // namespace
