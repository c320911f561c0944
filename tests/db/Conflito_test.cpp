// Two users update the same product: the write that waited on the other's transaction fails
// with the server's deadlock message once the other commits.
#include "BancoDeTeste.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <future>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class ConflitoTeste : public BancoDeTeste {};

TEST_P(ConflitoTeste, EscritaBarradaPelaAlteracaoDeOutroUsuarioFalhaComDeadlockQuandoOOutroConfirma) {
    const QString banco = novaLojaAqui();
    executar(banco, {"insert into Produtos (Codigo, Alvora1) values (1000001, 10)"});

    // The other user: an open transaction that has updated the row.
    const QString nome = QStringLiteral("conflito-outro-usuario");
    {
        QSqlDatabase outro = conexaoSysdba(nome, banco);
        ASSERT_TRUE(outro.open()) << outro.lastError().text().toStdString();
        ASSERT_TRUE(outro.transaction());
        {
            QSqlQuery q(outro);
            ASSERT_TRUE(q.exec(QStringLiteral("update Produtos set Alvora1 = 20 where Codigo = 1000001")));
        }

        // The workbench's write, on a connection of its own thread: it waits for the other user.
        std::promise<void> preparado;
        auto resultado = std::async(std::launch::async, [&] {
            Conexao AIBQOR;
            credenciar(AIBQOR);
            AIBQOR.TrocarBanco(banco);
            Consulta Qry_Geral(AIBQOR, QStringLiteral("Qry_Geral"));
            preparado.set_value();
            QString mensagem;
            try {
                Qry_Geral.ExecutarComando(
                    QStringLiteral("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo"),
                    {{QStringLiteral("Alvora1"), 30.0}, {QStringLiteral("Codigo"), 1000001}});
            } catch (const ErroBanco& e) {
                mensagem = e.mensagem();
            }
            // The connection stays usable: the next write works.
            Qry_Geral.ExecutarComando(
                QStringLiteral("Update Produtos Set Alvora2 = 5 Where Codigo = 1000001"));
            return mensagem;
        });
        preparado.get_future().wait();
        EXPECT_TRUE(esperarComandoEmExecucao(banco, QStringLiteral("Alvora1")))
            << "the write never ran into the other transaction's lock";
        EXPECT_EQ(resultado.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
            << "the write did not wait for the other transaction";
        ASSERT_TRUE(outro.commit());

        const QString mensagem = resultado.get();
        EXPECT_TRUE(mensagem.contains(QStringLiteral("deadlock"))) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(QStringLiteral("update conflicts with concurrent update")))
            << mensagem.toStdString();
        outro.close();
    }
    QSqlDatabase::removeDatabase(nome);

    Conexao AIBQOR;
    credenciar(AIBQOR);
    AIBQOR.TrocarBanco(banco);
    Consulta Qry_Geral(AIBQOR, QStringLiteral("Qry_Geral"));
    Qry_Geral.LerConsulta(QStringLiteral("select Alvora1, Alvora2 from Produtos where Codigo = 1000001"));
    EXPECT_EQ(Qry_Geral.real(QStringLiteral("Alvora1")), 20.0); // the other user's value stays
    EXPECT_EQ(Qry_Geral.real(QStringLiteral("Alvora2")), 5.0);
}

INSTANTIATE_TEST_SUITE_P(Acessos, ConflitoTeste, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         nomeAcesso);

} // namespace
