/*
 * Checks criarBanco against real files in the temporary folder. A script written there becomes a
 * database, which is then opened through Conexao and queried through Consulta for its character
 * set, dialect, page size and new table. The other tests expect an Erro when the script breaks
 * midway, is absent, or the database already exists.
 */
#include "common/BancoTeste.h"
#include "db/Conexao.h"
#include "db/CriacaoBanco.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tarifex;

namespace {

// The file is closed by f's destructor on return, so criarBanco reads complete content; Truncate
// drops what an earlier run left under the same name.
QString script(const QString& nome, const QByteArray& ddl) {
    const QString caminho = teste::pastaTemporaria() + "/" + nome;
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(ddl);
    return caminho;
}

TEST(CriacaoBanco, CriaUmBancoWin1252PeloScript) {
    const QString banco = teste::pastaTemporaria() + "/criado.fdb";
    criarBanco(banco, script("criado.sql", "CREATE TABLE Teste (Nome VARCHAR(20));\n"));
    Conexao c;
    c.TrocarBanco(banco);
    Consulta q(c, "q");
    q.LerConsulta("select rdb$character_set_name as cs from rdb$database");
    EXPECT_EQ(q.texto("cs").trimmed(), QString("WIN1252"));
    q.LerConsulta("select mon$sql_dialect as d, mon$page_size as p from mon$database");
    EXPECT_EQ(q.inteiro("d"), 3);
    EXPECT_EQ(q.inteiro("p"), 8192);
    q.LerConsulta("select count(*) as n from Teste");
    EXPECT_EQ(q.inteiro("n"), 0);
}

TEST(CriacaoBanco, ScriptQueFalhaRelataAMensagemDoIsql) {
    const QString banco = teste::pastaTemporaria() + "/falho.fdb";
    try {
        criarBanco(
            banco,
            script("falho.sql", "CREATE TABLE Teste (Nome VARCHAR(20));\nCREATE TABLE Teste (X INTEGER);\n"));
        FAIL() << "no failure reported";
    } catch (const Erro& e) {
        // The server stores unquoted names in upper case, so the table repeated in the script is
        // reported as TESTE.
        EXPECT_TRUE(e.mensagem().contains("TESTE")) << e.mensagem().toStdString();
    }
}

TEST(CriacaoBanco, ScriptAusenteOuBancoExistenteFalha) {
    EXPECT_THROW(
        criarBanco(teste::pastaTemporaria() + "/sem-script.fdb", teste::pastaTemporaria() + "/nao.sql"),
        Erro);
    const QString banco = teste::novaLoja();
    EXPECT_THROW(criarBanco(banco, script("vazio.sql", "\n")), Erro);
}

} // namespace
