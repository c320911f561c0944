// A row held by another user's open transaction: the write waits at most the lock timeout and
// then fails with the server's own message, never hangs.
#include "BancoDeTeste.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class BloqueioTeste : public BancoDeTeste {};

TEST_P(BloqueioTeste, EscritaNumaLinhaPresaPorOutraTransacaoTerminaComAMensagemDeBloqueioAposOPrazo) {
    const QString banco = novaLojaAqui();
    executar(banco, {"insert into Produtos (Codigo, Alvora1, Alvora2) values (1000001, 10, 1)"});
    Conexao AIBQOR;
    credenciar(AIBQOR);
    AIBQOR.definirEsperaBloqueio(1);
    AIBQOR.TrocarBanco(banco);
    Consulta Qry_Geral(AIBQOR, QStringLiteral("Qry_Geral"));

    const QString nome = QStringLiteral("bloqueio-outro-usuario");
    {
        // The other user: a second connection whose open transaction has updated the row.
        QSqlDatabase outro = conexaoSysdba(nome, banco);
        ASSERT_TRUE(outro.open()) << outro.lastError().text().toStdString();
        ASSERT_TRUE(outro.transaction());
        {
            QSqlQuery q(outro);
            ASSERT_TRUE(q.exec(QStringLiteral("update Produtos set Alvora1 = 20 where Codigo = 1000001")));
        }

        QString mensagem;
        try {
            Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo",
                                      {{"Alvora1", 30.0}, {"Codigo", 1000001}});
        } catch (const ErroBanco& e) {
            mensagem = e.mensagem();
        }
        // The server's words for a row it could not lock in time.
        EXPECT_TRUE(mensagem.contains(QStringLiteral("update conflicts with concurrent update")))
            << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(QStringLiteral("concurrent transaction number is")))
            << mensagem.toStdString();

        // The connection stays usable while the other transaction is still open.
        Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
        EXPECT_EQ(Qry_Geral.real("Alvora1"), 10.0);
        ASSERT_TRUE(outro.rollback());
        outro.close();
    }
    QSqlDatabase::removeDatabase(nome);

    // Once the other user let the row go, the same write goes through.
    Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo",
                              {{"Alvora1", 30.0}, {"Codigo", 1000001}});
    Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 30.0);
}

INSTANTIATE_TEST_SUITE_P(Acessos, BloqueioTeste, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         nomeAcesso);

TEST(EsperaBloqueio, DezSegundosSalvoSeOAmbienteDefinirOutro) {
    struct Caso {
        const char* valor; // nullptr: not set
        int segundos;
    };
    const Caso casos[] = {{nullptr, 10}, {"3", 3}, {"0", 0}, {"", 10}, {"dez", 10}, {"-5", 10}};
    const QByteArray antes = qgetenv("TARIFEX_ESPERA_BLOQUEIO");
    const bool havia = qEnvironmentVariableIsSet("TARIFEX_ESPERA_BLOQUEIO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "(not set)");
        if (c.valor)
            qputenv("TARIFEX_ESPERA_BLOQUEIO", c.valor);
        else
            qunsetenv("TARIFEX_ESPERA_BLOQUEIO");
        Conexao c1;
        EXPECT_EQ(c1.esperaBloqueio(), c.segundos);
    }
    if (havia)
        qputenv("TARIFEX_ESPERA_BLOQUEIO", antes);
    else
        qunsetenv("TARIFEX_ESPERA_BLOQUEIO");
}

} // namespace
