/*
 * Checks how dbconfig.ini is turned into the registry of database paths, and how a store's
 * selector text leads to its path there. The fixture writes the file to a temporary folder,
 * LerRegistroLojas reads it into a registry, and the lookups take the path from that registry by
 * the store's key. A readable file gives each known store an entry, its own or the built-in one; a
 * missing file, or one that is no ini, leaves the registry as it was. The tests without the
 * fixture check the lookup and the store table on their own.
 */
#include "common/BancoTeste.h"
#include "common/Erro.h"
#include "db/RegistroLojas.h"
#include "workbench/Workbench.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarifex;

namespace {

const QString servidor = QStringLiteral(TARIFEX_SERVIDOR_PADRAO);

class RegistroTeste : public testing::Test {
  protected:
    QString ini(const QByteArray& conteudo) {
        const QString caminho = pasta.path() + "/dbconfig.ini";
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        // The QFile goes out of scope on return, which closes it and flushes the content before
        // the caller reads the path.
        return caminho;
    }
    QTemporaryDir pasta;
    Registro registro;
};

TEST_F(RegistroTeste, ArquivoAusenteMantemOQueORegistroTinha) {
    LerRegistroLojas(pasta.path() + "/dbconfig.ini", registro);
    EXPECT_TRUE(registro.empty());
    EXPECT_EQ(caminhoDaLoja(registro, "ALVORA"), QString());

    registro["ALVORA"] = "srv:/a.fdb";
    LerRegistroLojas(pasta.path() + "/dbconfig.ini", registro);
    // Size 1 shows that a missing file adds no built-in paths; a file that exists but lacks the
    // keys does.
    EXPECT_EQ(registro.size(), 1u);
    EXPECT_EQ(caminhoDaLoja(registro, "ALVORA"), QString("srv:/a.fdb"));
}

TEST_F(RegistroTeste, ArquivoSoComSuporteDaACadaLojaSeuCaminhoEmbutido) {
    LerRegistroLojas(ini("[DB]\r\nSUPORTE=srv:/suporte.fdb\r\n"), registro);
    // Thirteen stores and SUPORTE: the keys absent from the file are entered too.
    EXPECT_EQ(registro.size(), 14u);
    EXPECT_EQ(caminhoSuporte(registro), QString("srv:/suporte.fdb"));
    // The built-in folder can't be derived from the text: VELTRANE lies under gralhemi, and ALVORA
    // has no folder below lojas at all.
    const struct {
        const char* loja;
        const char* caminho;
    } casos[] = {
        {"ALVORA", "d:\\qor\\dados\\qor.fdb"},
        {"VELTRANE", "d:\\qor\\lojas\\gralhemi\\dados\\qor.fdb"},
        {"TALUÇENA", "d:\\qor\\lojas\\talucena\\dados\\qor.fdb"},
        {"MIRANTEL", "d:\\qor\\lojas\\mirantel\\dados\\qor.fdb"},
        {"ROSVALEG", "d:\\qor\\lojas\\rosvaleg\\dados\\qor.fdb"},
        {"TIRSO", "d:\\qor\\lojas\\tirso\\dados\\qor.fdb"},
        {"DUNAVERO", "d:\\qor\\lojas\\dunavero\\dados\\qor.fdb"},
        {"KQ-ROSVALE", "d:\\qor\\lojas\\kq-rosvale\\dados\\qor.fdb"},
        {"KQ-LUMIO", "d:\\qor\\lojas\\kq-lumio\\dados\\qor.fdb"},
        {"KQT-1", "d:\\qor\\lojas\\kqt-1\\dados\\qor.fdb"},
        {"KQR-1", "d:\\qor\\lojas\\kqr-1\\dados\\qor.fdb"},
        {"FERNAVIO", "d:\\qor\\lojas\\fernavio\\dados\\qor.fdb"},
        {"BASTEVO", "d:\\qor\\lojas\\bastevo\\dados\\qor.fdb"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(caminhoDaLoja(registro, QString::fromUtf8(c.loja)),
                  servidor + ":" + QString::fromLatin1(c.caminho))
            << c.loja;
}

TEST_F(RegistroTeste, SemSuporteFicaOCaminhoEmbutidoDoSuporte) {
    LerRegistroLojas(ini("[DB]\r\nALVORA=srv:/alvora.fdb\r\n"), registro);
    EXPECT_EQ(caminhoSuporte(registro), servidor + ":d:\\qor\\dados\\qorsuporte.fdb");
    EXPECT_EQ(caminhoDaLoja(registro, "ALVORA"), QString("srv:/alvora.fdb"));
}

// The file also holds the selector texts as keys, with the value errado: a lookup by the text
// instead of the store's key would return that.
TEST_F(RegistroTeste, LojasCujaChaveDifereDoTextoLemSuaPropriaChave) {
    LerRegistroLojas(ini("[DB]\r\nTALUCENA=srv:/talucena.fdb\r\nROSVALE=srv:/rosvale.fdb\r\n"
                         "TALUÇENA=errado\r\nROSVALEG=errado\r\n"),
                     registro);
    EXPECT_EQ(caminhoDaLoja(registro, "TALUÇENA"), QString("srv:/talucena.fdb"));
    EXPECT_EQ(caminhoDaLoja(registro, "ROSVALEG"), QString("srv:/rosvale.fdb"));
    EXPECT_EQ(chaveDaLoja("TALUÇENA"), QString("TALUCENA"));
    EXPECT_EQ(chaveDaLoja("ROSVALEG"), QString("ROSVALE"));
}

// A key with nothing after the equals sign counts as present: TIRSO gets an empty path, while
// MIRANTEL, absent from the file, falls back to the built-in one.
TEST_F(RegistroTeste, ChavePresenteComValorVazioDaCaminhoVazio) {
    LerRegistroLojas(ini("[DB]\r\nSUPORTE=srv:/s.fdb\r\nTIRSO=\r\n"), registro);
    EXPECT_EQ(caminhoDaLoja(registro, "TIRSO"), QString());
    EXPECT_EQ(caminhoDaLoja(registro, "MIRANTEL"), servidor + ":d:\\qor\\lojas\\mirantel\\dados\\qor.fdb");
}

TEST_F(RegistroTeste, OutrasSecoesSaoIgnoradasEChavesBatemSemContarMaiusculas) {
    // [OUTRA] comes first with the same key and must not win, while the section that counts has
    // both its name and its key in lower case and still matches.
    LerRegistroLojas(ini("[OUTRA]\r\nALVORA=nao\r\n[db]\r\nalvora=srv:/alvora.fdb\r\n"), registro);
    EXPECT_EQ(caminhoDaLoja(registro, "ALVORA"), QString("srv:/alvora.fdb"));
}

TEST_F(RegistroTeste, RelerSubstituiCadaCaminho) {
    LerRegistroLojas(ini("[DB]\r\nALVORA=srv:/um.fdb\r\n"), registro);
    LerRegistroLojas(ini("[DB]\r\nALVORA=srv:/dois.fdb\r\n"), registro);
    EXPECT_EQ(caminhoDaLoja(registro, "ALVORA"), QString("srv:/dois.fdb"));
}

TEST(Lojas, TextosDasLojasSaoComparadosExatamente) {
    Registro registro{{"ALVORA", "srv:/a.fdb"}, {"TALUCENA", "srv:/t.fdb"}};
    EXPECT_EQ(caminhoDaLoja(registro, "alvora"), QString());
    EXPECT_EQ(caminhoDaLoja(registro, "ALVORA "), QString());
    EXPECT_EQ(caminhoDaLoja(registro, "TALUCENA"), QString()); // the key is no selector text
    EXPECT_EQ(caminhoDaLoja(registro, "TALUÇENA"), QString("srv:/t.fdb"));
}

TEST(Lojas, GrupoBikeESoDunaveroKqt1EKqLumio) {
    const QStringList grupo = {"DUNAVERO", "KQT-1", "KQ-LUMIO"};
    // Goes through the whole store table, so a store added there later is expected outside the
    // group unless it is listed above.
    for (const DefinicaoLoja& d : definicoesLojas())
        EXPECT_EQ(ehGrupoBike(d.texto), grupo.contains(d.texto)) << d.texto.toStdString();
    EXPECT_FALSE(ehGrupoBike("KQR-1"));
    EXPECT_FALSE(ehGrupoBike("KQ-ROSVALE"));
    EXPECT_FALSE(ehGrupoBike("dunavero"));
}

TEST(Lojas, TrezeLojasNaOrdemDoSeletor) {
    QStringList textos;
    for (const DefinicaoLoja& d : definicoesLojas())
        textos << d.texto;
    EXPECT_EQ(textos,
              QStringList({"ALVORA", "VELTRANE", "TALUÇENA", "MIRANTEL", "ROSVALEG", "TIRSO", "DUNAVERO",
                           "KQ-ROSVALE", "KQ-LUMIO", "KQT-1", "KQR-1", "FERNAVIO", "BASTEVO"}));
    EXPECT_EQ(textos, listaLojas());
}

} // namespace

TEST_F(RegistroTeste, DbconfigQueNaoEIniEErroComONomeDoArquivo) {
    LerRegistroLojas(ini("[DB]\r\nALVORA=srv:/alvora.fdb\r\n"), registro);
    const Registro antes = registro;
    // Binary data (NUL bytes), then a folder in the file's place: an error naming the file, and
    // the registry keeps what it held instead of falling back to the built-in paths.
    const QString caminho = ini(QByteArray("[DB]\r\nALVORA=\0\0srv:/outra.fdb\r\n", 30));
    try {
        LerRegistroLojas(caminho, registro);
        ADD_FAILURE() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), caminho + " não é um arquivo ini: contém dados binários");
    }
    EXPECT_EQ(registro, antes);
    // mkdir fails while a file of that name exists.
    QFile::remove(caminho);
    ASSERT_TRUE(QDir().mkdir(caminho));
    EXPECT_THROW(LerRegistroLojas(caminho, registro), Erro);
    EXPECT_EQ(registro, antes);
}

TEST_F(RegistroTeste, DbconfigTerminadoPorCtrlZELidoAteEle) {
    // Files written by old Windows tools end with Ctrl-Z.
    LerRegistroLojas(ini("[DB]\r\nALVORA=srv:/alvora.fdb\r\nSUPORTE=srv:/suporte.fdb\r\n\x1A"), registro);
    EXPECT_EQ(caminhoDaLoja(registro, "ALVORA"), QString("srv:/alvora.fdb"));
    EXPECT_EQ(caminhoSuporte(registro), QString("srv:/suporte.fdb"));
}

// Covers three origins: with an empty registry there is no path, TIRSO then comes from its key in
// the file, and ROSVALEG falls back to the built-in path. The last message names ROSVALE, the key
// looked for in the file, not the selector text.
TEST_F(RegistroTeste, OrigemDoCaminhoDeUmaLoja) {
    EXPECT_EQ(origemDoCaminho(registro, "TIRSO"),
              "(nenhum caminho: o dbconfig.ini ainda não foi lido ou não existe)");
    LerRegistroLojas(ini("[DB]\r\nTIRSO=srv:/tirso.fdb\r\n"), registro);
    EXPECT_EQ(origemDoCaminho(registro, "TIRSO"), "(chave TIRSO do dbconfig.ini)");
    EXPECT_EQ(origemDoCaminho(registro, "ROSVALEG"),
              "(caminho padrão interno: a chave ROSVALE não está no dbconfig.ini)");
}
