/*
 * Checks how ArquivoIni reads and rewrites ini files, on real files in temporary folders and on
 * bytes passed straight to doConteudo. The tests cover lookup and defaults, replacing a key in
 * place, whole numbers out of range, and where text ends and binary data begins. A file that
 * cannot be taken as ini text must name its problem, answer each lookup with the caller's default
 * and refuse to be written. Expected files are compared byte by byte, so line ends and blank lines
 * count as well.
 */
#include "common/ConteudoArquivo.h"
#include "common/Erro.h"
#include "common/Ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

using namespace tarifex;
using teste::conteudoDoArquivo;

namespace {
// The file is closed, and so fully written, when f goes out of scope on return. It lives only as
// long as the caller's `pasta`, which must therefore outlast every use of the path.
QString escrever(const QTemporaryDir& pasta, const QByteArray& conteudo) {
    QString caminho = pasta.path() + "/dbconfig.ini";
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}
} // namespace

TEST(Ini, SecoesEChavesSaoAchadasSemContarMaiusculas) {
    QTemporaryDir pasta;
    // The section and keys are written in another case than they are asked for, one value has
    // spaces around its equals sign and one is quoted. The quotes go, but the space inside them
    // stays.
    ArquivoIni ini(escrever(pasta, "[db]\r\nalvora = srv:/a.fdb\r\nVAZIA=\r\nCitada=\"srv:/b c.fdb\"\r\n"));
    EXPECT_EQ(ini.ler("DB", "ALVORA"), "srv:/a.fdb");
    EXPECT_EQ(ini.ler("DB", "Vazia", "padrao"), ""); // present and empty is empty
    EXPECT_EQ(ini.ler("DB", "falta", "padrao"), "padrao");
    EXPECT_EQ(ini.ler("DB", "citada"), "srv:/b c.fdb");
    // The key exists but holds a path, not a number, so the default 7 comes back.
    EXPECT_EQ(ini.lerInteiro("DB", "alvora", 7), 7);
}

TEST(Ini, EscreverUmaChaveASubstituiNoLugarEMantemORestoDoArquivo) {
    QTemporaryDir pasta;
    QString caminho = escrever(pasta, "; nota\r\n[LINHA]\r\nCabecalho=1\r\n\r\n[ABA]\r\nAba=2\r\n");
    ArquivoIni ini(caminho);
    // The key is found whatever its case, but the line is rewritten with the caller's spelling:
    // Cabecalho=1 becomes CABECALHO=3.
    ASSERT_TRUE(ini.gravar("linha", "CABECALHO", "3"));
    // A new key goes right after the section's last key, ahead of the blank line that separates it
    // from [ABA].
    ASSERT_TRUE(ini.gravar("LINHA", "Nova", "x"));
    // A section that does not exist yet is added at the end of the file, after a blank line.
    ASSERT_TRUE(ini.gravar("COLUNA", "Codigo", "B"));
    EXPECT_EQ(conteudoDoArquivo(caminho),
              QByteArray("; nota\r\n[LINHA]\r\nCABECALHO=3\r\nNova=x\r\n\r\n[ABA]\r\nAba=2\r\n\r\n"
                         "[COLUNA]\r\nCodigo=B\r\n"));
}

TEST(Ini, ArquivoQueNaoEIniENomeadoENadaSeLe) {
    // Each case must come back at once: a pipe without a writer is refused, not waited for.
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> criar;
        const char* motivo;
    };
    const Caso casos[] = {
        {"folder", [](const QString& c) { ASSERT_EQ(::mkdir(QFile::encodeName(c).constData(), 0755), 0); },
         "não é um arquivo ini: é uma pasta"},
        {"FIFO", [](const QString& c) { ASSERT_EQ(::mkfifo(QFile::encodeName(c).constData(), 0644), 0); },
         "não é um arquivo ini: não é um arquivo comum"},
        {"NUL bytes",
         [](const QString& c) {
             QFile f(c);
             f.open(QIODevice::WriteOnly);
             // The length is given because the text holds a NUL, where a plain literal would stop:
             // 6 bytes of section line, 13 of entry, 2 of line end and the NUL make 22.
             f.write(QByteArray("[DB]\r\nALVORA=/a.fdb\r\n\0", 22));
         },
         "não é um arquivo ini: contém dados binários"},
        {"binary data",
         [](const QString& c) {
             QFile f(c);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray::fromHex("7f454c46020101000000")); // the start of an executable
         },
         "não é um arquivo ini: contém dados binários"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        const QString caminho = pasta.path() + "/config_columns.ini";
        c.criar(caminho);
        ArquivoIni ini(caminho);
        // A folder or pipe at the path still counts as existing; only problema() tells that it
        // cannot be read.
        EXPECT_TRUE(ini.existe()) << c.nome;
        EXPECT_EQ(ini.problema(), caminho + " " + c.motivo) << c.nome;
        EXPECT_EQ(ini.ler("DB", "ALVORA", "padrao"), "padrao") << c.nome;
        // Nothing is written over what could not be read, and a pipe is never opened for writing.
        EXPECT_FALSE(ini.gravar("DB", "ALVORA", "/b.fdb")) << c.nome;
    }
}

TEST(Ini, TextoWindowsComuNaoETomadoPorBinario) {
    // Tabs, form feeds, CR LF and every byte from 0x20 up are text.
    QByteArray texto("[DB]\r\n\tALVORA=/a\xE7\xE3o.fdb\r\n\f\n");
    // The counter is an int because a char could never reach 0x100 and the loop would not end.
    // These bytes form a last line of their own, which must not disturb the entry above.
    for (int b = 0x20; b < 0x100; ++b)
        texto += static_cast<char>(b);
    const ArquivoIni ini = ArquivoIni::doConteudo(texto);
    EXPECT_EQ(ini.problema(), "");
    // The bytes E7 and E3 are read as single-byte characters, "ç" and "ã"; they would not be valid
    // UTF-8.
    EXPECT_EQ(ini.ler("db", "alvora"), QStringLiteral("/ação.fdb"));
}

TEST(Ini, InteiroForaDaFaixaEFalhaDeConversao) {
    const ArquivoIni ini =
        ArquivoIni::doConteudo("[LINHA]\r\nCabecalho=3000000000\r\nAba=99999999999999999999\r\n"
                               "Max=2147483647\r\nTexto=12a\r\n");
    EXPECT_EQ(ini.lerInteiro("LINHA", "Max", 1), 2147483647);
    EXPECT_EQ(ini.lerInteiro("LINHA", "Texto", 1), 1); // not a whole number: the default
    // 3000000000 is a whole number but above 2147483647, so it throws instead of giving the
    // default. The 20-digit value after it does not fit in 64 bits either, and ends the same way.
    EXPECT_THROW(ini.lerInteiro("LINHA", "Cabecalho", 1), ErroConversao);
    EXPECT_THROW(ini.lerInteiro("LINHA", "Aba", 1), ErroConversao);
}

TEST(Ini, CtrlZTerminaOTextoEFicaAoReescrever) {
    // Old Windows tools end a text file with Ctrl-Z; CP/M-era ones pad the last record with more.
    const struct {
        const char* caso;
        QByteArray conteudo;
        const char* problema;
        const char* alvora;
    } casos[] = {
        {"after the last line", "[DB]\r\nALVORA=/a.fdb\r\n\x1A", "", "/a.fdb"},
        {"right after the value", "[DB]\r\nALVORA=/a.fdb\x1A", "", "/a.fdb"},
        {"padding", "[DB]\r\nALVORA=/a.fdb\r\n\x1A\x1A\x1A\x1A", "", "/a.fdb"},
        {"text after the end is not read", "[DB]\r\nALVORA=/a.fdb\r\n\x1A\r\nALVORA=/b.fdb\r\n", "",
         "/a.fdb"},
        {"only Ctrl-Z", "\x1A", "", "padrao"},
        {"a NUL byte after the end", QByteArray("[DB]\r\nALVORA=/a.fdb\r\n\x1A\0", 23),
         "não é um arquivo ini: contém dados binários", "padrao"},
        {"another control byte before the end", "[DB]\r\nALVORA=/a\x01.fdb\r\n\x1A",
         "não é um arquivo ini: contém dados binários", "padrao"},
    };
    // Text after the first Ctrl-Z is ignored, so the second ALVORA never counts, but a NUL there
    // still makes the whole file binary. A file of just Ctrl-Z is an empty ini without a problem.
    for (const auto& c : casos) {
        QTemporaryDir pasta;
        const QString caminho = escrever(pasta, c.conteudo);
        ArquivoIni ini(caminho);
        EXPECT_EQ(ini.problema(), c.problema[0] ? caminho + " " + QString::fromUtf8(c.problema) : QString())
            << c.caso;
        EXPECT_EQ(ini.ler("db", "alvora", "padrao"), QString::fromUtf8(c.alvora)) << c.caso;
        // The same bytes must give the same answer without a file, so both ways of loading follow
        // one rule.
        EXPECT_EQ(ArquivoIni::doConteudo(c.conteudo).ler("db", "alvora", "padrao"),
                  QString::fromUtf8(c.alvora))
            << c.caso;
    }

    // A rewrite changes the text and keeps the end of the file as it was.
    QTemporaryDir pasta;
    const QString caminho = escrever(pasta, "[DB]\r\nALVORA=/a.fdb\r\n\x1A\x1A");
    ArquivoIni ini(caminho);
    ASSERT_TRUE(ini.gravar("DB", "ALVORA", "/c.fdb"));
    EXPECT_EQ(conteudoDoArquivo(caminho), QByteArray("[DB]\r\nALVORA=/c.fdb\r\n\x1A\x1A"));
    // Read through a new object, so the value comes from the disk and not from what `ini` holds in
    // memory.
    EXPECT_EQ(ArquivoIni(caminho).ler("DB", "ALVORA"), "/c.fdb");
}
