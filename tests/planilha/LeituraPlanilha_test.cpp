// The spreadsheet readers on the fixtures made with a spreadsheet program (fixtures/gerar.sh):
// the same workbook saved as .xlsx, .xls and .ods must read alike.
#include "common/Erro.h"
#include "planilha/Planilha.h"

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tarifex;
using Tipo = Celula::Tipo;

namespace {

QString fixture(const QString& nome) {
    return QStringLiteral(TARIFEX_FIXTURES_PLANILHA "/") + nome;
}

const char* nomeTipo(Tipo t) {
    switch (t) {
    case Tipo::Vazia:
        return "Vazia";
    case Tipo::Texto:
        return "Texto";
    case Tipo::Numero:
        return "Numero";
    case Tipo::Outro:
        return "Outro";
    }
    return "?";
}

struct Esperado {
    int folha, linha, coluna;
    Tipo tipo;
    QString texto;
    double numero;
};

void conferir(const Planilha& p, const Esperado& e) {
    SCOPED_TRACE(testing::Message() << "folha " << e.folha << " linha " << e.linha << " coluna " << e.coluna);
    Celula c = p.celula(e.folha, e.linha, e.coluna);
    EXPECT_STREQ(nomeTipo(c.tipo), nomeTipo(e.tipo));
    EXPECT_EQ(c.texto.toStdString(), e.texto.toStdString());
    if (e.tipo == Tipo::Numero || e.tipo == Tipo::Outro) {
        EXPECT_NEAR(c.numero, e.numero, 1e-9);
    }
}

// 23/12/2026 is serial 46379: 126 years from 1900 with 31 leap days, 365*126 + 31 = 46021 days,
// so 01/01/2026 is 2 + 46021 = 46023 (30/12/1899 is 0) and 23/12 is 356 days later.
// 10:30:15 is 37815 s of 86400.
const double kNatal = 46379;
const double kNatalComHora = 46379 + 37815.0 / 86400.0;

const std::vector<Esperado> kValores = {
    {1, 1, 1, Tipo::Texto, u"caso"_s, 0},
    {1, 2, 2, Tipo::Texto, u"ALVORA"_s, 0},
    {1, 3, 2, Tipo::Numero, u""_s, 1234.5},
    {1, 4, 2, Tipo::Numero, u""_s, 1000001},
    {1, 5, 2, Tipo::Texto, u"00123"_s, 0},               // digits stored as text stay text
    {1, 6, 2, Tipo::Texto, u"  alvora  "_s, 0},          // blanks around the text kept
    {1, 7, 2, Tipo::Texto, u"Ação Ωμέγα Жук 中文"_s, 0}, // runs of two fonts in the .xlsx
    {1, 8, 1, Tipo::Vazia, u""_s, 0},                    // two empty rows in the middle
    {1, 9, 2, Tipo::Vazia, u""_s, 0},
    {1, 10, 1, Tipo::Texto, u"depois do vazio"_s, 0},
    {1, 10, 2, Tipo::Numero, u""_s, 42},
    {1, 11, 2, Tipo::Outro, u"23/12/2026"_s, kNatal},
    {1, 12, 2, Tipo::Outro, u"23/12/2026 10:30:15"_s, kNatalComHora},
    {1, 18, 2, Tipo::Numero, u""_s, -0.1},
    {1, 19, 2, Tipo::Texto, u"Preço novo"_s, 0}, // rich text: the runs joined
    {1, 20, 2, Tipo::Texto, u"<a> & \"b\" 'c'"_s, 0},
    {1, 21, 2, Tipo::Numero, u""_s, 0},
    {1, 21, 3, Tipo::Vazia, u""_s, 0}, // beyond the last column
    {1, 22, 1, Tipo::Vazia, u""_s, 0}, // beyond the last row
    {2, 1, 1, Tipo::Texto, u"segunda folha"_s, 0},
    {2, 3, 2, Tipo::Numero, u""_s, 7},
    {2, 2, 1, Tipo::Vazia, u""_s, 0},
    {3, 1, 1, Tipo::Vazia, u""_s, 0},
    {4, 1, 1, Tipo::Vazia, u""_s, 0}, // a sheet beyond the workbook reads empty
    {0, 1, 1, Tipo::Vazia, u""_s, 0},
    {1, 0, 1, Tipo::Vazia, u""_s, 0},
    {1, 1, 0, Tipo::Vazia, u""_s, 0},
};

class LeituraPlanilha : public testing::TestWithParam<const char*> {};
class CelulasCalculadas : public testing::TestWithParam<const char*> {};

TEST_P(LeituraPlanilha, CelulasComoOProgramaDePlanilhasAsMostra) {
    auto p = AbrirPlanilha(fixture(u"valores."_s + QString::fromLatin1(GetParam())));
    ASSERT_EQ(p->quantidadeFolhas(), 3);
    for (const Esperado& e : kValores)
        conferir(*p, e);
}

TEST_P(LeituraPlanilha, UltimaLinhaDeCadaFolha) {
    auto p = AbrirPlanilha(fixture(u"valores."_s + QString::fromLatin1(GetParam())));
    EXPECT_EQ(p->ultimaLinha(1), 21);
    EXPECT_EQ(p->ultimaLinha(2), 3);
    EXPECT_EQ(p->ultimaLinha(3), 0);
    EXPECT_EQ(p->ultimaLinha(4), 0);
    EXPECT_EQ(p->ultimaLinha(0), 0);
}

// Booleans, errors and formulas: a formula reads as the result the file stored with it.
TEST_P(CelulasCalculadas, BooleanosErrosEFormulas) {
    const QString formato = QString::fromLatin1(GetParam());
    auto p = AbrirPlanilha(fixture(u"valores."_s + formato));
    std::vector<Esperado> casos = {
        {1, 13, 2, Tipo::Outro, u"VERDADEIRO"_s, 1},
        {1, 14, 2, Tipo::Outro, u"FALSO"_s, 0},
        {1, 15, 2, Tipo::Outro, u"#DIV/0!"_s, 0},
        {1, 16, 2, Tipo::Numero, u""_s, 42},
    };
    // LibreOffice stores no text result with a formula in an .xls (it leaves 0 there and
    // recalculates on opening), so only the other formats carry "alvora".
    if (formato != u"xls") casos.push_back({1, 17, 2, Tipo::Texto, u"alvora"_s, 0});
    for (const Esperado& e : casos)
        conferir(*p, e);
}

// In a 1904 workbook the stored serial of 23/12/2026 is 1462 days smaller; it must still show
// that date, and a plain number beside it stays the number.
TEST_P(LeituraPlanilha, SistemaDeDatas1904) {
    auto p = AbrirPlanilha(fixture(u"data1904."_s + QString::fromLatin1(GetParam())));
    conferir(*p, {1, 1, 1, Tipo::Outro, u"23/12/2026"_s, kNatal});
    conferir(*p, {1, 1, 2, Tipo::Numero, u""_s, 100});
}

INSTANTIATE_TEST_SUITE_P(Formatos, CelulasCalculadas, testing::Values("xlsx", "xls", "ods"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Formatos, LeituraPlanilha, testing::Values("xlsx", "xls", "ods"),
                         [](const auto& info) { return std::string(info.param); });

// Written by hand (fixtures/feitos_a_mao.py): inline strings, one in two runs with blanks kept,
// digits as inline text, a boolean, an error, a formula's text, a number, an empty row.
TEST(LeituraXlsx, TextosEmLinhaECelulasTipadas) {
    auto p = AbrirPlanilha(fixture(u"inline.xlsx"_s));
    ASSERT_EQ(p->quantidadeFolhas(), 1);
    EXPECT_EQ(p->ultimaLinha(1), 9);
    const Esperado casos[] = {
        {1, 1, 1, Tipo::Texto, u"ALVORA"_s, 0}, {1, 2, 1, Tipo::Texto, u"  Preço  "_s, 0},
        {1, 3, 1, Tipo::Texto, u"0042"_s, 0},   {1, 4, 1, Tipo::Outro, u"VERDADEIRO"_s, 1},
        {1, 5, 1, Tipo::Outro, u"#N/A"_s, 0},   {1, 6, 1, Tipo::Texto, u"Ação"_s, 0},
        {1, 7, 1, Tipo::Numero, u""_s, 1.5},    {1, 8, 1, Tipo::Vazia, u""_s, 0},
        {1, 9, 1, Tipo::Texto, u"fim"_s, 0},
    };
    for (const Esperado& e : casos)
        conferir(*p, e);
}

// Each bad file gives its own clear message, never a crash, a hang or an empty workbook.
TEST(LeituraPlanilha, ArquivosRuins) {
    // One row a message, with the files that must give it.
    struct Caso {
        QString trecho;
        QStringList arquivos;
    } casos[] = {
        {u"não foi encontrada"_s, {u"nao-existe.xlsx"_s}},
        {u"está vazia"_s, {u"vazia.xlsx"_s}},
        {u"está protegida por senha"_s, {u"senha.xlsx"_s, u"senha.xls"_s, u"senha.ods"_s}},
        // entrada_ilegivel.xlsx: an entry the zip lists but that cannot be opened (found by fuzzing).
        {u"está danificada ou incompleta"_s,
         {u"corrompida.xlsx"_s, u"corrompida.xls"_s, u"truncada.xlsx"_s, u"truncada.xls"_s, u"truncada.ods"_s,
          u"entrada_ilegivel.xlsx"_s}},
        {u"não é uma planilha do tipo .xlsx, .xls ou .ods"_s,
         {u"texto.xlsx"_s, u"texto.xls"_s, u"zip.xlsx"_s}},
        {u"não é um arquivo de planilha"_s, {u"."_s}},
    };
    for (const Caso& c : casos)
        for (const QString& arquivo : c.arquivos) {
            SCOPED_TRACE(arquivo.toStdString());
            QString caminho = fixture(arquivo);
            try {
                AbrirPlanilha(caminho);
                ADD_FAILURE() << "opened";
            } catch (const Erro& e) {
                EXPECT_TRUE(e.mensagem().contains(c.trecho)) << e.mensagem().toStdString();
                EXPECT_TRUE(e.mensagem().contains(caminho)) << e.mensagem().toStdString();
                // A damaged file says what is wrong with it.
                EXPECT_FALSE(e.mensagem().contains(u"()"_s)) << e.mensagem().toStdString();
            }
        }
}

// A pipe named like a spreadsheet is refused at once: reading it would wait for a writer forever.
TEST(LeituraPlanilha, RecusaFifoSemEsperar) {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"lista.xlsx"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
    try {
        AbrirPlanilha(caminho);
        ADD_FAILURE() << "opened";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.mensagem().contains(u"não é um arquivo de planilha"_s)) << e.mensagem().toStdString();
    }
}

// The file's content decides its format: an .xlsx saved under the name .xls reads as .xlsx.
TEST(LeituraPlanilha, ConteudoDecideOFormato) {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"trocada.xls"_s);
    ASSERT_TRUE(QFile::copy(fixture(u"valores.xlsx"_s), caminho));
    auto p = AbrirPlanilha(caminho);
    conferir(*p, {1, 2, 2, Tipo::Texto, u"ALVORA"_s, 0});
}

TEST(ColunaDaReferencia, LetrasParaNumero) {
    struct Caso {
        QString letras;
        int coluna;
    } casos[] = {
        {u"A"_s, 1},    {u"Z"_s, 26},  {u"AA"_s, 27}, {u"AB"_s, 28},
        {u"ab"_s, 28},  {u"AZ"_s, 52}, {u"BA"_s, 53}, {u"XFD"_s, 16384}, // 24*676 + 6*26 + 4
        {u"XFE"_s, 0},  {u""_s, 0},    {u"A1"_s, 0},  {u" A"_s, 0},
        {u"AAAA"_s, 0}, {u"Ç"_s, 0},   {u"-"_s, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(colunaDaReferencia(c.letras), c.coluna) << c.letras.toStdString();
}

} // namespace
