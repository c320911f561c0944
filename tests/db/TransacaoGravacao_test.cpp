// The transaction of one save or one batch item: its writes commit together at confirmar() or not
// at all, its reads see its writes, and a write that would commit on its own (another database,
// a lost attachment) fails instead.
#include "BancoDeTeste.h"

#include "common/LeituraCrua.h"
#include "db/TiposTransacao.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class TransacaoGravacaoTeste : public BancoDeTeste {
  public:
    void SetUp() override {
        BancoDeTeste::SetUp();
        if (IsSkipped()) return;
        banco = novaLojaAqui();
        executar(banco, {"insert into Produtos (Codigo, Alvora1) values (1000001, 10)",
                         "insert into Produtos (Codigo, Alvora1) values (5000001, 50)"});
        credenciar(AIBQOR);
        AIBQOR.definirEsperaBloqueio(1);
        AIBQOR.TrocarBanco(banco);
    }
    void escrever(long long codigo, double preco) {
        Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = :Alvora1 Where Codigo = :Codigo",
                                  {{"Alvora1", preco}, {"Codigo", codigo}});
    }
    // The committed prices, read by a connection of the test's own.
    std::vector<double> confirmados() {
        std::vector<double> r;
        for (const QVariantList& l : lerLinhas(banco, "select Alvora1 from Produtos order by Codigo"))
            r.push_back(l.at(0).toDouble());
        return r;
    }
    QString banco;
    Conexao AIBQOR;
    Consulta Qry_Geral{AIBQOR, QStringLiteral("Qry_Geral")};
};

TEST_P(TransacaoGravacaoTeste, AsEscritasSoSaoVistasPorOutrosNoConfirmarEAsLeiturasDeDentroAsVeem) {
    TransacaoGravacao t(AIBQOR);
    EXPECT_TRUE(AIBQOR.emGravacao());
    escrever(1000001, 11);
    escrever(5000001, 51);
    Qry_Geral.LerConsulta("select Alvora1 from Produtos where Codigo = 5000001");
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 51.0) << "a read after the writes sees them";
    EXPECT_EQ(confirmados(), (std::vector<double>{10, 50})) << "nobody else sees them yet";
    EXPECT_FALSE(t.gravou());
    t.confirmar();
    EXPECT_TRUE(t.gravou());
    EXPECT_EQ(confirmados(), (std::vector<double>{11, 51}));
}

// Every way a transaction ends without its commit leaves nothing of it.
TEST_P(TransacaoGravacaoTeste, SemConfirmarNadaFica) {
    struct Caso {
        const char* nome;
        std::function<void(TransacaoGravacaoTeste&)> gravar;
    };
    const Caso casos[] = {
        {"ended without confirmar",
         [](TransacaoGravacaoTeste& s) {
             TransacaoGravacao t(s.AIBQOR);
             s.escrever(1000001, 11);
             s.escrever(5000001, 51);
         }},
        {"an exception after the writes",
         [](TransacaoGravacaoTeste& s) {
             TransacaoGravacao t(s.AIBQOR);
             s.escrever(1000001, 11);
             s.escrever(5000001, 51);
             throw Erro(QStringLiteral("falha"));
         }},
        {"an inner one (a save inside an item) ended by an exception",
         [](TransacaoGravacaoTeste& s) {
             TransacaoGravacao item(s.AIBQOR);
             s.escrever(1000001, 11);
             try {
                 TransacaoGravacao gravacao(s.AIBQOR);
                 s.escrever(5000001, 51);
                 throw Erro(QStringLiteral("falha"));
             } catch (const Erro&) {
             }
             item.confirmar();
         }},
        {"a failed write caught on the way",
         [](TransacaoGravacaoTeste& s) {
             TransacaoGravacao t(s.AIBQOR);
             s.escrever(1000001, 11);
             try {
                 s.Qry_Geral.ExecutarComando("Update Produtos Set Alvora1 = 'x' Where Codigo = 5000001");
             } catch (const ErroBanco&) {
             }
             s.escrever(5000001, 51);
             t.confirmar();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            c.gravar(*this);
        } catch (const Erro&) {
        }
        EXPECT_FALSE(AIBQOR.emGravacao());
        EXPECT_EQ(confirmados(), (std::vector<double>{10, 50}));
    }
    // The connection writes on its own again.
    escrever(1000001, 12);
    EXPECT_EQ(confirmados(), (std::vector<double>{12, 50}));
}

TEST_P(TransacaoGravacaoTeste, AInternaConfirmaTudoOQueAExternaEscreveu) {
    TransacaoGravacao item(AIBQOR);
    escrever(1000001, 11);
    {
        TransacaoGravacao gravacao(AIBQOR);
        escrever(5000001, 51);
        gravacao.confirmar();
        EXPECT_TRUE(gravacao.gravou());
    }
    EXPECT_EQ(confirmados(), (std::vector<double>{11, 51}));
    item.confirmar();
    EXPECT_TRUE(item.gravou());
}

TEST_P(TransacaoGravacaoTeste, UmaEscritaEmOutroBancoEhRecusada) {
    const QString outro = novaLojaAqui(QStringLiteral("outra"));
    executar(outro, {"insert into Produtos (Codigo, Alvora1) values (1000001, 70)"});
    {
        TransacaoGravacao t(AIBQOR);
        escrever(1000001, 11);
        AIBQOR.TrocarBanco(outro);
        EXPECT_THROW(escrever(1000001, 71), ErroBanco);
        AIBQOR.TrocarBanco(banco);
        EXPECT_THROW(t.confirmar(), ErroBanco) << "the refused write spoils the transaction";
    }
    EXPECT_EQ(confirmados(), (std::vector<double>{10, 50}));
    EXPECT_EQ(lerLinhas(outro, "select Alvora1 from Produtos").at(0).at(0).toDouble(), 70.0);
}

// The attachment ended by the server in the middle (an administrator, a shut-down database): the
// writes before are gone with it, no later write commits without them.
TEST_P(TransacaoGravacaoTeste, OAnexoEncerradoNoMeioNaoDeixaNada) {
    {
        TransacaoGravacao t(AIBQOR);
        escrever(1000001, 11);
        encerrarAnexos(banco,
                       QStringLiteral("mon$attachment_id <> current_connection and mon$system_flag = 0"));
        EXPECT_THROW(escrever(5000001, 51), ErroBanco);
        EXPECT_THROW(t.confirmar(), ErroBanco);
    }
    EXPECT_EQ(confirmados(), (std::vector<double>{10, 50}));
    // The next switch attaches again.
    AIBQOR.TrocarBanco(banco);
    escrever(5000001, 52);
    EXPECT_EQ(confirmados(), (std::vector<double>{10, 52}));
}

// An attachment found ended before the transaction's first write (a return to the store after a
// read elsewhere) is replaced as for any write: nothing was lost with it.
TEST_P(TransacaoGravacaoTeste, OAnexoEncerradoAntesDaPrimeiraEscritaEhTrocado) {
    encerrarAnexos(banco, QStringLiteral("mon$attachment_id <> current_connection and mon$system_flag = 0"));
    AIBQOR.TrocarBanco(banco);
    TransacaoGravacao t(AIBQOR);
    escrever(1000001, 11);
    escrever(5000001, 51);
    t.confirmar();
    EXPECT_EQ(confirmados(), (std::vector<double>{11, 51}));
}

// A row another user holds: the write waits the lock wait, then the whole transaction is rolled
// back with the server's message (which names the deadlock the error handler repairs).
TEST_P(TransacaoGravacaoTeste, UmaLinhaPresaPorOutroDesfazTudo) {
    const QString nome = QStringLiteral("transacao-outro-usuario");
    {
        QSqlDatabase outro = conexaoSysdba(nome, banco);
        ASSERT_TRUE(outro.open()) << outro.lastError().text().toStdString();
        ASSERT_TRUE(outro.transaction());
        QSqlQuery q(outro);
        ASSERT_TRUE(q.exec(QStringLiteral("update Produtos set Alvora1 = 55 where Codigo = 5000001")));
        QString mensagem;
        try {
            TransacaoGravacao t(AIBQOR);
            escrever(1000001, 11);
            escrever(5000001, 51);
            t.confirmar();
        } catch (const ErroBanco& e) {
            mensagem = e.mensagem();
        }
        EXPECT_TRUE(mensagem.contains(QStringLiteral("deadlock"))) << mensagem.toStdString();
        ASSERT_TRUE(outro.rollback());
        outro.close();
    }
    QSqlDatabase::removeDatabase(nome);
    EXPECT_EQ(confirmados(), (std::vector<double>{10, 50}));
}

INSTANTIATE_TEST_SUITE_P(Acessos, TransacaoGravacaoTeste, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         nomeAcesso);

TEST(TiposTransacao, CadaTipoDizSeuAcessoIsolamentoEEspera) {
    EXPECT_EQ(kLeituraCompartilhada.acesso, ModoAcesso::Leitura);
    EXPECT_FALSE(kLeituraCompartilhada.esperaBloqueio);
    EXPECT_EQ(kEscritaUnica.isolamento, Isolamento::Instantaneo);
    EXPECT_EQ(kEscritaGravacao.isolamento, Isolamento::LeituraConfirmada);
    EXPECT_TRUE(kEscritaGravacao.esperaBloqueio);
    // The wait is written in the parameters only when there is one.
    EXPECT_EQ(parametrosTransacao(kEscritaGravacao, 3).size(),
              parametrosTransacao(kEscritaGravacao, 0).size() + 6);
    EXPECT_EQ(parametrosTransacao(kLeituraCompartilhada, 3), parametrosTransacao(kLeituraCompartilhada, 0));
}

} // namespace
