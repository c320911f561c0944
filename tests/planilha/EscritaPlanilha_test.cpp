// The export writer, read back through the spreadsheet reader.
#include "common/ConteudoArquivo.h"
#include "common/Erro.h"
#include "planilha/EscritaPlanilha.h"
#include "planilha/Planilha.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tarifex;
using teste::conteudoDoArquivo;
using Tipo = Celula::Tipo;

namespace {} // namespace

// Titles in row 1, then the rows: numbers as numbers, texts as texts (digits too), empty cells
// where the value is null.
TEST(EscritaPlanilha, LidaDeVoltaComoFoiEscrita) {
    // A fresh folder of its own, removed with its contents when the test ends, lets the listing at
    // the end expect exactly one file.
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"exportada.xlsx"_s);
    const QStringList titulos = {u"Código"_s, u"Produto"_s, u"Novo Preço 1"_s, u"Calculado"_s};
    // The second text has blanks at both ends, characters that XML must escape and a letter
    // outside Latin-1, so a slip in trimming, escaping or encoding shows up.
    const std::vector<std::vector<QVariant>> linhas = {
        {QVariant(qlonglong(1000001)), QVariant(u"PNEU 26 PRETO"_s), QVariant(110.0), QVariant(u"SIM"_s)},
        {QVariant(5000001), QVariant(u"  Ação <&> \"Ω\"  "_s), QVariant(), QVariant(u"NÃO"_s)},
        {QVariant(), QVariant(u"00123"_s), QVariant(-0.125), QVariant()},
    };
    EscreverPlanilhaXlsx(caminho, titulos, linhas);

    auto p = AbrirPlanilha(caminho);
    ASSERT_EQ(p->quantidadeFolhas(), 1);
    EXPECT_EQ(p->ultimaLinha(1), 4); // the titles and three rows
    // Rows and columns count from 1 and the titles take row 1, so linhas[r][c] is expected at row
    // r + 2, column c + 1: linhas[2][2], which is -0.125, is read at row 4, column 3.
    struct Caso {
        int linha, coluna;
        Tipo tipo;
        QString texto;
        double numero;
    } casos[] = {
        {1, 1, Tipo::Texto, u"Código"_s, 0},
        {1, 3, Tipo::Texto, u"Novo Preço 1"_s, 0},
        {1, 4, Tipo::Texto, u"Calculado"_s, 0},
        {2, 1, Tipo::Numero, u""_s, 1000001},
        {2, 2, Tipo::Texto, u"PNEU 26 PRETO"_s, 0},
        {2, 3, Tipo::Numero, u""_s, 110},
        {2, 4, Tipo::Texto, u"SIM"_s, 0},
        {3, 1, Tipo::Numero, u""_s, 5000001},
        {3, 2, Tipo::Texto, u"  Ação <&> \"Ω\"  "_s, 0},
        {3, 3, Tipo::Vazia, u""_s, 0},
        {3, 4, Tipo::Texto, u"NÃO"_s, 0},
        {4, 1, Tipo::Vazia, u""_s, 0},
        {4, 2, Tipo::Texto, u"00123"_s, 0},
        {4, 3, Tipo::Numero, u""_s, -0.125},
        {4, 4, Tipo::Vazia, u""_s, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "linha " << c.linha << " coluna " << c.coluna);
        Celula celula = p->celula(1, c.linha, c.coluna);
        EXPECT_EQ(int(celula.tipo), int(c.tipo));
        EXPECT_EQ(celula.texto, c.texto);
        // Exact equality holds because 110, -0.125 and the integers here have exact binary forms;
        // a value such as 0.1 could call for a tolerance.
        EXPECT_EQ(celula.numero, c.numero);
    }
    // Hidden files are listed too, so a temporary file with a dot name left beside the workbook
    // would fail this.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"exportada.xlsx"_s});
}

// A write that fails leaves an existing file under the name as it was, and nothing else.
TEST(EscritaPlanilha, FalhaNaoDeixaArquivoPelaMetade) {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"exportada.xlsx"_s);
    EscreverPlanilhaXlsx(caminho, {u"Código"_s}, {{QVariant(1)}});
    // Taken before the failing write, so the comparison covers the bytes and not just the file's
    // presence.
    const QByteArray antigo = conteudoDoArquivo(caminho);

    // A cell holds at most 32,767 characters.
    EXPECT_THROW(EscreverPlanilhaXlsx(caminho, {u"Obs"_s}, {{QVariant(QString(40000, u'x'))}}), Erro);
    EXPECT_EQ(conteudoDoArquivo(caminho), antigo);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"exportada.xlsx"_s});

    // The folder nao-existe is not created, so this failure comes from the path and not from a
    // cell's content.
    QString semPasta = pasta.filePath(u"nao-existe/exportada.xlsx"_s);
    try {
        EscreverPlanilhaXlsx(semPasta, {u"Código"_s}, {});
        ADD_FAILURE() << "written";
    } catch (const Erro& e) {
        // Only the start is compared, path included; the reason that follows may vary.
        EXPECT_TRUE(e.mensagem().startsWith(u"A planilha \""_s + semPasta + u"\" não foi gravada"_s))
            << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(semPasta));
}
