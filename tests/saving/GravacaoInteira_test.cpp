// A save (F5) is all or nothing: a fault in the middle of its writes leaves every row as it was,
// on embedded files and over the local server, and the error handler still repairs and logs.
#include "AmbienteGravacao.h"

#include "common/BancoTeste.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

enum class Acesso { Embutido, Servidor };

// Every row of the tables a save writes, as text (NULL and '' apart).
QStringList retrato(const QString& banco) {
    return retratoDe(banco, {"select * from Produtos order by Codigo",
                             "select * from Calculo order by Codigo", "select * from Tabela order by Codigo",
                             "select * from preco_anterior order by codigo_promocional"});
}

class GravacaoInteira : public AmbienteGravacao, public testing::WithParamInterface<Acesso> {
  protected:
    void SetUp() override {
        if (GetParam() == Acesso::Servidor && !servidorDisponivel())
            GTEST_SKIP() << "no local Firebird server";
        AmbienteGravacao::SetUp();
        banco = b->loja;
        if (GetParam() == Acesso::Servidor) {
            // The same family in a store database of the server; the workbench works on it.
            banco = novaLojaNoServidor();
            executar(banco, familia());
            for (auto& [loja, caminho] : b->globais.RegistroLojas)
                if (loja != QStringLiteral("SUPORTE")) caminho = banco;
            w->AIBQOR.desconectar();
            w->AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), senhaServidor());
            w->AIBQOR.definirBanco(banco);
            w->AIBQOR.conectar();
            b->globais.BancoAtual = banco;
            leitura = std::make_unique<LeituraCrua>(banco);
        }
        w->AIBQOR.definirEsperaBloqueio(1);
        // A withdrawn promotional row the save's last write removes.
        executar(banco, {"insert into Tabela (codigo, promocao) values (9000001, '90000')"});
    }
    void TearDown() override {
        w->AIBQOR.aoExecutar = nullptr;
        AmbienteGravacao::TearDown();
    }
    // The workbench's own attachment on the server's list.
    long long anexoDaBancada() {
        w->Qry_Geral.LerConsulta(QStringLiteral("select current_connection as id from rdb$database"));
        return w->Qry_Geral.inteiro("id");
    }
    // Runs `antes` when the save is about to run the statement that contains `trecho`.
    void aoComando(const QString& trecho, std::function<void()> antes) {
        w->AIBQOR.aoExecutar = [=, feito = false](const QString&, const QString& sql, const Parametros&,
                                                  bool leitura) mutable {
            if (!leitura && !feito && sql.contains(trecho, Qt::CaseInsensitive)) {
                feito = true;
                antes();
            }
        };
    }
    // F5 on a changed sheet with the save button shown.
    bool pressionarF5() {
        w->CalculoAlterado = true;
        w->ctl(QStringLiteral("btGravar")).setVisivel(true);
        return w->despachar([this] {
            EventoTecla f5;
            f5.tecla = Tecla::F5;
            w->teclar(f5);
        });
    }
    QString log() {
        QFile f(b->pastaHost + QStringLiteral("/QORError.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QString banco;
};

// A copy's row another user holds: the save waits the lock wait and fails on the 80000 copy,
// after the normal product, three copies, their records and the 70000 promotional row.
TEST_P(GravacaoInteira, UmaCopiaPresaPorOutroUsuarioNaoDeixaNadaDaGravacao) {
    prepararNormal();
    const QStringList antes = retrato(banco);
    const QString nome = QStringLiteral("gravacao-outro-usuario");
    {
        QSqlDatabase outro = conexaoSysdba(nome, banco);
        ASSERT_TRUE(outro.open()) << outro.lastError().text().toStdString();
        ASSERT_TRUE(outro.transaction());
        QSqlQuery q(outro);
        ASSERT_TRUE(q.exec(QStringLiteral("update Produtos set Nome = 'OUTRO' where Codigo = 8000001")));
        EXPECT_FALSE(pressionarF5());
        ASSERT_TRUE(outro.rollback());
        outro.close();
    }
    QSqlDatabase::removeDatabase(nome);
    EXPECT_EQ(retrato(banco), antes);
    // The server named the conflict a deadlock: the handler attached again and logged it.
    ASSERT_FALSE(b->dialogos.textos().isEmpty());
    EXPECT_TRUE(b->dialogos.textos().back().contains(QStringLiteral("deadlock")))
        << b->dialogos.textos().back().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("update conflicts with concurrent update")));
    EXPECT_FALSE(banners.contains(QStringLiteral("Final de Gravação")));
    // Once the row is free the same save writes everything.
    prepararNormal();
    EXPECT_TRUE(pressionarF5()) << b->dialogos.textos().join(" | ").toStdString();
    EXPECT_EQ(leitura->linhas(QStringLiteral("select Codigo from Calculo")), 6);
    EXPECT_EQ(leitura->linhas(QStringLiteral("select codigo from Tabela where promocao = '90000'")), 0);
}

// The workbench's attachment ended by the server just before the save's last write: every write
// before it is gone with it.
TEST_P(GravacaoInteira, OAnexoEncerradoAntesDaUltimaEscritaNaoDeixaNada) {
    prepararNormal();
    const QStringList antes = retrato(banco);
    const long long id = anexoDaBancada();
    aoComando(QStringLiteral("Delete From Tabela"),
              [this, id] { encerrarAnexos(banco, QStringLiteral("mon$attachment_id = %1").arg(id)); });
    EXPECT_FALSE(pressionarF5());
    w->AIBQOR.aoExecutar = nullptr;
    EXPECT_EQ(retrato(banco), antes);
    EXPECT_FALSE(b->dialogos.textos().isEmpty());
    EXPECT_FALSE(banners.contains(QStringLiteral("Final de Gravação")));
}

INSTANTIATE_TEST_SUITE_P(Acessos, GravacaoInteira, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         [](const testing::TestParamInfo<Acesso>& info) {
                             return info.param == Acesso::Embutido ? "embutido" : "servidor";
                         });

} // namespace
