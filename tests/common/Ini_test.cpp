#include "common/Ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace tarifex;

namespace {
QString escrever(const QTemporaryDir& pasta, const QByteArray& conteudo) {
    QString caminho = pasta.path() + "/dbconfig.ini";
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}
QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(Ini, SectionsAndKeysAreFoundWithoutRegardToCase) {
    QTemporaryDir pasta;
    ArquivoIni ini(escrever(pasta, "[db]\r\nalvora = srv:/a.fdb\r\nVAZIA=\r\nCitada=\"srv:/b c.fdb\"\r\n"));
    EXPECT_EQ(ini.ler("DB", "ALVORA"), "srv:/a.fdb");
    EXPECT_EQ(ini.ler("DB", "Vazia", "padrao"), ""); // present and empty is empty
    EXPECT_EQ(ini.ler("DB", "falta", "padrao"), "padrao");
    EXPECT_EQ(ini.ler("DB", "citada"), "srv:/b c.fdb");
    EXPECT_EQ(ini.lerInteiro("DB", "alvora", 7), 7);
}

TEST(Ini, WritingAKeyReplacesItInPlaceAndKeepsTheRestOfTheFile) {
    QTemporaryDir pasta;
    QString caminho = escrever(pasta, "; nota\r\n[LINHA]\r\nCabecalho=1\r\n\r\n[ABA]\r\nAba=2\r\n");
    ArquivoIni ini(caminho);
    ASSERT_TRUE(ini.gravar("linha", "CABECALHO", "3"));
    ASSERT_TRUE(ini.gravar("LINHA", "Nova", "x"));
    ASSERT_TRUE(ini.gravar("COLUNA", "Codigo", "B"));
    EXPECT_EQ(ler(caminho),
              QByteArray("; nota\r\n[LINHA]\r\nCABECALHO=3\r\nNova=x\r\n\r\n[ABA]\r\nAba=2\r\n\r\n"
                         "[COLUNA]\r\nCodigo=B\r\n"));
}
