// The bounds of the readers (a zip part's unpacked size, the cells stored) stop a zip bomb or a
// file that repeats one cell over the grid; a sound workbook beyond them is told it is too large,
// never that it is damaged.
#include "common/Erro.h"
#include "common/MensagemDoErro.h"
#include "planilha/Planilha.h"

#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tarifex;

namespace {

const QString kAlemDoLimite = u"é maior do que este programa lê"_s;

QString mensagemAoAbrir(const QString& caminho) {
    return teste::mensagemDoErro([&] { AbrirPlanilha(caminho); }, u"(abriu)"_s);
}

void gravar(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dados), dados.size());
}

void escrever32(QByteArray& d, qsizetype pos, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        d[pos + i] = char((v >> (8 * i)) & 0xff);
}

uint32_t ler32(const QByteArray& d, qsizetype pos) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(d[pos + i]);
    return v;
}

// A sound .xlsx whose directory (and the entry's data descriptor) says that `parte` unpacks to
// `tamanho` bytes: what a workbook with a sheet that large declares, without its bytes.
QByteArray comTamanhoDeclarado(QByteArray d, const QByteArray& parte, uint32_t tamanho) {
    const QByteArray central("PK\x01\x02", 4);
    for (qsizetype pos = d.indexOf(central); pos >= 0; pos = d.indexOf(central, pos + 4)) {
        const qsizetype nome = qsizetype(uint8_t(d[pos + 28]) | uint8_t(d[pos + 29]) << 8);
        if (d.mid(pos + 46, nome) != parte) continue;
        escrever32(d, pos + 24, tamanho);
        const qsizetype local = ler32(d, pos + 42);
        const qsizetype nomeLocal = qsizetype(uint8_t(d[local + 26]) | uint8_t(d[local + 27]) << 8);
        const qsizetype extraLocal = qsizetype(uint8_t(d[local + 28]) | uint8_t(d[local + 29]) << 8);
        const bool descritor = (uint8_t(d[local + 6]) & 0x08) != 0;
        if (!descritor) {
            escrever32(d, local + 22, tamanho);
        } else {
            qsizetype fim = local + 30 + nomeLocal + extraLocal + ler32(d, pos + 20);
            if (ler32(d, fim) == 0x08074b50) fim += 4;
            escrever32(d, fim + 8, tamanho);
        }
        return d;
    }
    ADD_FAILURE() << "no entry " << parte.toStdString();
    return d;
}

// An .ods through libzip whose one row holds `colunas` numbers and is repeated `linhas` times.
void gravarOdsRepetida(const QString& caminho, int colunas, long long linhas) {
    const QByteArray conteudo =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"F\"><table:table-row table:number-rows-repeated=\"" +
        QByteArray::number(linhas) + "\"><table:table-cell table:number-columns-repeated=\"" +
        QByteArray::number(colunas) +
        "\" office:value-type=\"float\" office:value=\"1\"/></table:table-row></table:table>"
        "</office:spreadsheet></office:body></office:document-content>";
    const QByteArray tipo = "application/vnd.oasis.opendocument.spreadsheet";
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr) << erro;
    for (auto [nome, dados] : {std::pair{"mimetype", &tipo}, std::pair{"content.xml", &conteudo}}) {
        zip_source_t* fonte = zip_source_buffer(z, dados->constData(), zip_uint64_t(dados->size()), 0);
        ASSERT_GE(zip_file_add(z, nome, fonte, ZIP_FL_OVERWRITE), 0) << zip_strerror(z);
    }
    ASSERT_EQ(zip_close(z), 0);
}

} // namespace

TEST(LimitesPlanilha, ParteDescompactadaAlemDoLimiteEhDitaGrandeDemais) {
    QFile origem(QStringLiteral(TARIFEX_FIXTURES_PLANILHA "/valores.xlsx"));
    ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
    const QByteArray sa = origem.readAll();
    QTemporaryDir pasta;
    struct Caso {
        uint32_t tamanho;
        bool abre;
    } casos[] = {
        {290u * 1024 * 1024, false},     // 290 MB: over the bound
        {256u * 1024 * 1024 + 1, false}, // one byte over it
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const QString caminho = pasta.filePath(u"grande.xlsx"_s);
        gravar(caminho, comTamanhoDeclarado(sa, "xl/worksheets/sheet1.xml", c.tamanho));
        const QString m = mensagemAoAbrir(caminho);
        EXPECT_TRUE(m.contains(kAlemDoLimite)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"xl/worksheets/sheet1.xml"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"256 MB"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(caminho)) << m.toStdString();
        EXPECT_FALSE(m.contains(u"danificada"_s)) << m.toStdString();
    }
}

TEST(LimitesPlanilha, CelulasAlemDoLimiteSaoDitasGrandeDemais) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"repetida.ods"_s);
    gravarOdsRepetida(caminho, 10, 600'000); // 6 million cells stored
    const QString m = mensagemAoAbrir(caminho);
    EXPECT_TRUE(m.contains(kAlemDoLimite)) << m.toStdString();
    EXPECT_TRUE(m.contains(u"5.000.000 células"_s)) << m.toStdString();
    EXPECT_FALSE(m.contains(u"danificada"_s)) << m.toStdString();

    // Within the bound the same file reads whole.
    gravarOdsRepetida(caminho, 10, 400'000);
    auto p = AbrirPlanilha(caminho);
    EXPECT_EQ(p->ultimaLinha(1), 400'000);
    EXPECT_EQ(p->celula(1, 400'000, 10).numero, 1);
}
