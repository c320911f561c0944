// A buyer's F5 in the window that meets a fault in the middle of the save's writes: a promotional
// copy's row another attachment holds, or the workbench's attachment ended just before the last
// write. Every row of Produtos, Calculo, Tabela and preco_anterior stays as it was; the error
// dialog and the error log say what happened. On embedded files and over the local server.
#include "ui/GravacaoJanela.h"

#include "common/BancoTeste.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

enum class Acesso { Embutido, Servidor };

const std::vector<EntradaJanela> compra{
    {"eNF", "98,5"}, {"ePedido", "96,4"}, {"eIPI_Entrada", "7,5"}, {"VlCalculado1", "200"}};

// Every row of the tables a save writes, as text (NULL and '' apart).
QStringList retrato(const QString& banco) {
    return retratoDe(banco,
                     {"select * from Produtos order by Codigo", "select * from Calculo order by Codigo",
                      "select * from Tabela order by Codigo, promocao",
                      "select * from preco_anterior order by codigo_promocional"});
}

// A copy of the demo chain; with the server, its ALVORA database is served by the local server
// and the login is SYSDBA with the demo user's permissions.
class CopiaParaGravar {
  public:
    explicit CopiaParaGravar(Acesso acesso) {
        aplicacao();
        pasta_ = copiaDemo();
        const QString ini = pasta_ + u"/dbconfig.ini"_s;
        banco_ = ArquivoIni(ini).ler(u"DB"_s, u"ALVORA"_s);
        if (acesso == Acesso::Servidor) {
            QDir().mkpath(u"/tmp/tarifex-servidor"_s);
            servidor_ = std::make_unique<QTemporaryDir>(u"/tmp/tarifex-servidor/janela-XXXXXX"_s);
            ::chmod(QFile::encodeName(servidor_->path()).constData(), 0770);
            entregarAoFirebird(servidor_->path());
            const QString destino = servidor_->path() + u"/alvora.fdb"_s;
            QFile::copy(banco_, destino);
            QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::WriteGroup);
            entregarAoFirebird(destino);
            QFile f(ini);
            f.open(QIODevice::ReadOnly);
            QByteArray texto = f.readAll();
            f.close();
            texto.replace(banco_.toUtf8(), (u"localhost:"_s + destino).toUtf8());
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(texto);
            f.close();
            banco_ = u"localhost:"_s + destino;
            executar(
                ArquivoIni(ini).ler(u"DB"_s, u"SUPORTE"_s),
                {u"update Propriedade set VALOR = VALOR || ';SYSDBA' where NOME in ('PERMISSAO_CALCULO', "
                 "'PERMISSAO_CALCULO_50000', 'PERMISSAO_CALCULO_NEGATIVO')"_s,
                 u"update Propriedade set VALOR = replace(VALOR, 'DEMO;ANA\"', 'DEMO;ANA;SYSDBA\"') "
                 "where NOME = 'PERMISSAO_CALCULO_PROMOCOES'"_s});
        }
        anterior_ = qgetenv("TARIFEX_HOST_DIR");
        qputenv("TARIFEX_HOST_DIR", pasta_.toLocal8Bit());
        janela_ = acesso == Acesso::Servidor
                      ? std::make_unique<JanelaDoPlugin>(banco_, u"SYSDBA"_s, senhaServidor())
                      : std::make_unique<JanelaDoPlugin>(banco_, u"DEMO"_s);
    }
    ~CopiaParaGravar() {
        janela_.reset();
        qputenv("TARIFEX_HOST_DIR", anterior_);
    }
    JanelaDoPlugin& j() { return *janela_; }
    Workbench& w() { return janela_->janela()->workbench(); }
    const QString& banco() const { return banco_; }
    QString log() const {
        QFile f(pasta_ + u"/QORError.log"_s);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

  private:
    QString pasta_, banco_;
    QByteArray anterior_;
    std::unique_ptr<QTemporaryDir> servidor_;
    std::unique_ptr<JanelaDoPlugin> janela_;
};

class GravacaoFalhaJanela : public testing::TestWithParam<Acesso> {
  protected:
    void SetUp() override {
        if (GetParam() == Acesso::Servidor && !servidorDisponivel())
            GTEST_SKIP() << "no local Firebird server";
        c_ = std::make_unique<CopiaParaGravar>(GetParam());
        ASSERT_NE(j().janela(), nullptr) << j().dialogos().join(" | ").toStdString();
        j().escolherLoja(u"ALVORA"_s);
        ASSERT_FALSE(HasFatalFailure());
        j().digitarCodigo(u"1000001"_s);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(j().widget(u"btGravar"_s)->isVisible()) << "the user may calculate";
        j().preencher(compra);
        ASSERT_FALSE(HasFatalFailure());
        j().clicar(j().widget(u"eQuantMaxima"_s));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(w().CalculoAlterado);
        ASSERT_EQ(w().AIBQOR.banco().toStdString(), c_->banco().toStdString());
        w().AIBQOR.definirEsperaBloqueio(1);
        antes_ = retrato(c_->banco());
        ASSERT_FALSE(antes_.isEmpty());
        ASSERT_FALSE(lerLinhas(c_->banco(), u"select codigo from tabela where promocao = '90000'"_s).empty())
            << "the save's last write has a row to remove";
    }
    void TearDown() override {
        if (c_ && j().janela()) w().AIBQOR.aoExecutar = nullptr;
        c_.reset();
    }
    JanelaDoPlugin& j() { return c_->j(); }
    Workbench& w() { return c_->w(); }

    // F5 where the buyer is, through the real key.
    void pressionarF5() {
        TextosDoBanner banner(w().ctl(u"Panel1"_s));
        dialogos_ = j().dialogos().size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        esvaziarEventos();
        banners_ = banner.textos();
    }
    // What the save left: no row changed, an error dialog, no end-of-save banner.
    void conferirNadaGravado() {
        EXPECT_EQ(retrato(c_->banco()).join(u'\n').toStdString(), antes_.join(u'\n').toStdString());
        EXPECT_GT(j().dialogos().size(), dialogos_) << "an error dialog";
        EXPECT_FALSE(banners_.contains(u"Final de Gravação"_s)) << banners_.join(u" | "_s).toStdString();
        EXPECT_TRUE(banners_.contains(u"Aguarde.... Gravando Produtos na loja ALVORA"_s))
            << "the save began: " << banners_.join(u" | "_s).toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    }

    std::unique_ptr<CopiaParaGravar> c_;
    QStringList antes_;
    QStringList banners_;
    qsizetype dialogos_ = 0;
};

// The 80000 copy held by another attachment's open transaction: the save waits its short lock
// wait and fails there, after the product, three copies, their records and the 70000 row.
TEST_P(GravacaoFalhaJanela, F5NumaCopiaPresaPorOutroAnexoDeixaCadaLinhaComoEstava) {
    const QString nome = u"janela-outro-usuario"_s;
    {
        QSqlDatabase outro = conexaoSysdba(nome, c_->banco());
        ASSERT_TRUE(outro.open()) << outro.lastError().text().toStdString();
        ASSERT_TRUE(outro.transaction());
        QSqlQuery q(outro);
        ASSERT_TRUE(q.exec(u"update Produtos set Nome = Nome where Codigo = 8000001"_s));
        pressionarF5();
        ASSERT_TRUE(outro.rollback());
        outro.close();
    }
    QSqlDatabase::removeDatabase(nome);
    conferirNadaGravado();
    const QString dialogo = j().dialogos().value(j().dialogos().size() - 1);
    EXPECT_TRUE(dialogo.contains(u"deadlock"_s)) << dialogo.toStdString();
    EXPECT_TRUE(c_->log().contains(u"update conflicts with concurrent update"_s)) << c_->log().toStdString();

    // With the row free, the same F5 saves the whole family.
    j().clicar(j().widget(u"eQuantMaxima"_s));
    ASSERT_FALSE(HasFatalFailure());
    w().CalculoAlterado = true;
    pressionarF5();
    EXPECT_TRUE(banners_.contains(u"Final de Gravação"_s)) << j().dialogos().join(u" | "_s).toStdString();
    EXPECT_EQ(lerLinhas(c_->banco(), u"select codigo from calculo where codigo in (1000001, 5000001, "
                                     "6000001, 7000001, 8000001, 9000001) and data = current_date"_s)
                  .size(),
              6u);
}

// The workbench's attachment deleted from MON$ATTACHMENTS just before the save's last write:
// every write before it goes with the attachment.
TEST_P(GravacaoFalhaJanela, F5CujoAnexoTerminaAntesDaUltimaEscritaDeixaCadaLinhaComoEstava) {
    w().Qry_Geral.LerConsulta(u"select current_connection as id from rdb$database"_s);
    const long long id = w().Qry_Geral.inteiro(u"id"_s);
    const QString banco = c_->banco();
    bool encerrado = false;
    w().AIBQOR.aoExecutar = [&encerrado, banco, id](const QString&, const QString& sql, const Parametros&,
                                                    bool leitura) {
        if (leitura || encerrado || !sql.contains(u"Delete From Tabela"_s, Qt::CaseInsensitive)) return;
        encerrado = true;
        encerrarAnexos(banco, u"mon$attachment_id = %1"_s.arg(id));
    };
    const QString logAntes = c_->log();
    pressionarF5();
    w().AIBQOR.aoExecutar = nullptr;
    ASSERT_TRUE(encerrado) << "the save reached its last write";
    conferirNadaGravado();
    EXPECT_GT(c_->log().size(), logAntes.size()) << "the failure is in the error log";
}

INSTANTIATE_TEST_SUITE_P(Acessos, GravacaoFalhaJanela, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         [](const testing::TestParamInfo<Acesso>& i) {
                             return std::string(i.param == Acesso::Embutido ? "embutido" : "servidor");
                         });

} // namespace
