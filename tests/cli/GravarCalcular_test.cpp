// `tarifex calcular --gravar --sim` as a save of the workbench: a row another attachment holds
// fails the whole save (exit 1, nothing of the family written), and a user any permission row
// lists by name saves.
#include "ProgramaTarifex.h"

#include "common/BancoTeste.h"
#include "common/Ini.h"
#include "common/LeituraCrua.h"

#include <QDir>
#include <QSqlError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

const QStringList compra{u"eNF=30"_s, u"ePedido=30"_s, u"VlCalculado1=200"_s};

QString banco(const QString& pasta, const QString& chave) {
    return ArquivoIni(pasta + u"/dbconfig.ini"_s).ler(u"DB"_s, chave);
}

// Every row of the tables a save writes, as text (NULL and '' apart).
QStringList retrato(const QString& banco) {
    return retratoDe(banco,
                     {"select * from Produtos order by Codigo", "select * from Calculo order by Codigo",
                      "select * from Tabela order by Codigo, promocao",
                      "select * from preco_anterior order by codigo_promocional"});
}

// A copy of the demo chain whose ALVORA database is served by the local server (the support
// database stays a file): another attachment can then hold a row while the command runs. The
// login is SYSDBA, given the demo user's permissions.
struct CadeiaComAlvoraNoServidor {
    QString pasta;
    QString alvora;
    std::unique_ptr<QTemporaryDir> pastaServidor;

    CadeiaComAlvoraNoServidor() : pasta(copiaDemo()) {
        QDir().mkpath(u"/tmp/tarifex-servidor"_s);
        pastaServidor = std::make_unique<QTemporaryDir>(u"/tmp/tarifex-servidor/calcular-XXXXXX"_s);
        ::chmod(QFile::encodeName(pastaServidor->path()).constData(), 0770);
        entregarAoFirebird(pastaServidor->path());
        const QString arquivo = banco(pasta, u"ALVORA"_s);
        const QString destino = pastaServidor->path() + u"/alvora.fdb"_s;
        QFile::copy(arquivo, destino);
        QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup);
        entregarAoFirebird(destino);
        alvora = u"localhost:"_s + destino;
        QFile ini(pasta + u"/dbconfig.ini"_s);
        ini.open(QIODevice::ReadOnly);
        QByteArray texto = ini.readAll();
        ini.close();
        texto.replace(arquivo.toUtf8(), alvora.toUtf8());
        ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ini.write(texto);
        ini.close();
        executar(banco(pasta, u"SUPORTE"_s),
                 {u"update Propriedade set VALOR = VALOR || ';SYSDBA' where NOME in ('PERMISSAO_CALCULO', "
                  "'PERMISSAO_CALCULO_50000', 'PERMISSAO_CALCULO_NEGATIVO')"_s});
    }
    QProcessEnvironment env() const {
        QProcessEnvironment e = ambiente(pasta, u"SYSDBA"_s);
        e.insert(u"TARIFEX_SENHA"_s, senhaServidor());
        e.insert(u"TARIFEX_ESPERA_BLOQUEIO"_s, u"1"_s);
        return e;
    }
};

} // namespace

// The 80000 copy of 1000001 held by another attachment's open transaction: the save waits its
// lock wait and fails there, after the product, three copies and their records were written in
// its transaction; none of them stays.
TEST(GravarCalcular, UmaLinhaPresaPorOutroAnexoFalhaAGravacaoEDeixaAFamiliaComoEstava) {
    if (!servidorDisponivel()) GTEST_SKIP() << "no local Firebird server";
    garantirAplicacao();
    CadeiaComAlvoraNoServidor c;
    const QStringList antes = retrato(c.alvora);
    ASSERT_FALSE(antes.isEmpty()) << "the server reads the copy";
    Execucao r;
    {
        QSqlDatabase outro = conexaoSysdba(u"gravar-calcular-outro"_s, c.alvora);
        ASSERT_TRUE(outro.open()) << outro.lastError().text().toStdString();
        ASSERT_TRUE(outro.transaction());
        QSqlQuery q(outro);
        ASSERT_TRUE(q.exec(u"update Produtos set Nome = Nome where Codigo = 8000001"_s));
        r = executarTarifex(QStringList{u"calcular"_s, u"--loja"_s, u"ALVORA"_s, u"--codigo"_s, u"1000001"_s,
                                        u"--sem-preco-padrao"_s, u"--gravar"_s, u"--sim"_s} +
                                compra,
                            c.env());
        ASSERT_TRUE(outro.rollback());
        outro.close();
    }
    QSqlDatabase::removeDatabase(u"gravar-calcular-outro"_s);
    EXPECT_EQ(r.status, 1) << r.erros.toStdString();
    const QJsonObject o = r.json();
    ASSERT_TRUE(o.contains(u"gravado"_s)) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_FALSE(o[u"gravado"_s].toBool(true));
    EXPECT_TRUE(r.erros.contains("deadlock") || r.erros.contains("lock")) << r.erros.toStdString();
    const QStringList depois = retrato(c.alvora);
    EXPECT_EQ(depois.join(u'\n').toStdString(), antes.join(u'\n').toStdString());

    // Once the row is free the same command saves the whole family.
    const Execucao livre =
        executarTarifex(QStringList{u"calcular"_s, u"--loja"_s, u"ALVORA"_s, u"--codigo"_s, u"1000001"_s,
                                    u"--sem-preco-padrao"_s, u"--gravar"_s, u"--sim"_s} +
                            compra,
                        c.env());
    EXPECT_EQ(livre.status, 0) << livre.erros.toStdString();
    EXPECT_TRUE(livre.json()[u"gravado"_s].toBool());
    EXPECT_EQ(lerLinhas(c.alvora, u"select codigo from calculo where codigo in (1000001, 5000001, 6000001, "
                                  "7000001, 8000001, 9000001) and usuario = 'SYSDBA'"_s)
                  .size(),
              6u);
}

// Two rows of PERMISSAO_CALCULO, the first found not listing ANA as a whole name (only inside
// MARIANA), the second listing her: she may save.
TEST(GravarCalcular, UmUsuarioListadoPorQualquerLinhaDePermissaoGrava) {
    garantirAplicacao();
    const QString pasta = copiaDemo();
    executar(banco(pasta, u"SUPORTE"_s),
             {u"update Propriedade set VALOR = 'MARIANA;DEMO' where ID = 1"_s,
              u"insert into Propriedade (ID, NOME, VALOR) values (6, 'PERMISSAO_CALCULO', 'ANA;BRUNO')"_s});
    const Execucao r = executarTarifex(QStringList{u"calcular"_s, u"--loja"_s, u"ALVORA"_s, u"--codigo"_s,
                                                   u"1000004"_s, u"--gravar"_s, u"--sim"_s, u"eNF=30"_s,
                                                   u"ePedido=30"_s, u"VlCalculado1=59,90"_s},
                                       ambiente(pasta, u"ANA"_s));
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.json()[u"gravado"_s].toBool()) << r.saida.toStdString();
    EXPECT_EQ(consultar(banco(pasta, u"ALVORA"_s), u"select usuario from calculo where codigo = 1000004"_s)
                  .toString()
                  .trimmed()
                  .toStdString(),
              "ANA");
}
