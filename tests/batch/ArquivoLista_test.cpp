// The list file: an exact round trip, the replace that never destroys the old file, and clear
// errors for files that are not list files.
#include "batch/ArquivoLista.h"
#include "common/ConteudoArquivo.h"
#include "common/Erro.h"
#include "common/MensagemDoErro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace tarifex;
using teste::conteudoDoArquivo;
using Tipo = DefinicaoCampo::Tipo;

namespace {

// Three records that between them hold a full row, a null next to an empty text, and nulls at both
// ends. The damage cases search the written XML for these exact values, such as 10.5 and "PNEU
// 26"; a changed value would leave the file undamaged and the case would fail.
ConteudoLista listaDeTres() {
    ConteudoLista l;
    l.campos = {
        {u"Codigo"_s, Tipo::Inteiro, 0}, {u"NovoPreco1"_s, Tipo::Real, 0}, {u"Produto"_s, Tipo::Texto, 60}};
    l.registros = {{QVariant(qlonglong(1000001)), QVariant(10.5), QVariant(u"PNEU 26"_s)},
                   {QVariant(qlonglong(5000001)), QVariant(), QVariant(u""_s)},
                   {QVariant(), QVariant(0.1), QVariant()}};
    return l;
}

// Replaces whatever the file held. A failed open ends just this helper, because ASSERT returns
// from the function it stands in, and the calling test goes on.
void gravarBytes(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// The text in parentheses stands for a read that threw nothing. It contains none of the excerpts
// the tests look for, so a wrongly accepted file fails the check and shows up in the output.
QString mensagemAoLer(const QString& caminho) {
    return teste::mensagemDoErro([&] { LerArquivoLista(caminho); }, u"(lido sem erro)"_s);
}

} // namespace

// Doubles come back bit for bit, texts character for character, and a null stays apart from
// the empty text.
TEST(ArquivoLista, IdaEVoltaExata) {
    // Values that lose something in a careless conversion: fractions with no exact binary form,
    // the sign of zero, the smallest denormal (5e-324), the largest finite double and infinity.
    const double reais[] = {0.1,
                            1.0 / 3.0,
                            -0.0,
                            1e300,
                            5e-324,
                            123456789.123456789,
                            -2.675,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity()};
    const QString textos[] = {
        u""_s,
        u"  brancos em volta  "_s,
        u"aspas \" e ' < > & ;"_s,
        u"Ação Ωμέγα Жук 中文 😀"_s,
        u"barra \\ e \\u0041 escrito"_s,
        u"linha\r\nnova\ttab"_s,
        QString(QChar(u'\x01')) + u"controle"_s + QChar(u'\x1f') + QChar(u'\0'),
        QString(QChar(u'\xD800')) + u"surrogato solto"_s + QChar(u'\xFFFF'),
        u"]]> fim de CDATA"_s,
    };
    ConteudoLista lista;
    lista.campos = {
        {u"Real"_s, Tipo::Real, 0}, {u"Texto"_s, Tipo::Texto, 150}, {u"Inteiro"_s, Tipo::Inteiro, 0}};
    const qlonglong inteiros[] = {0, -1, 9999999, std::numeric_limits<qlonglong>::min()};
    // One record per text; the shorter arrays start again by the remainder. With four integers,
    // the fifth text (i = 4) gets inteiros[0], which is 0.
    for (size_t i = 0; i < std::size(textos); ++i)
        lista.registros.push_back({QVariant(reais[i % std::size(reais)]), QVariant(textos[i]),
                                   QVariant(inteiros[i % std::size(inteiros)])});
    lista.registros.push_back({QVariant(), QVariant(), QVariant()});
    // NaN stays out of the array above because it is checked with isnan, not by its bits. The
    // empty text beside a null integer shows that the two are stored differently.
    lista.registros.push_back({QVariant(std::nan("")), QVariant(u""_s), QVariant()});

    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"CalcTemp.xml"_s);
    EscreverArquivoLista(caminho, lista);
    ConteudoLista lida = LerArquivoLista(caminho);

    ASSERT_EQ(lida.campos.size(), 3u);
    EXPECT_EQ(lida.campos[1].nome, u"Texto"_s);
    EXPECT_EQ(lida.campos[1].tipo, Tipo::Texto);
    EXPECT_EQ(lida.campos[1].tamanho, 150);
    EXPECT_EQ(lida.campos[0].tipo, Tipo::Real);
    EXPECT_EQ(lida.campos[2].tipo, Tipo::Inteiro);
    ASSERT_EQ(lida.registros.size(), lista.registros.size());
    for (size_t i = 0; i < std::size(textos); ++i) {
        SCOPED_TRACE(i);
        const auto& r = lida.registros[i];
        double esperado = reais[i % std::size(reais)];
        // The type is asserted first because the next check reads the variant's storage as a
        // double. The bytes are compared since == would take -0.0 and 0.0 as equal.
        ASSERT_EQ(r[0].typeId(), QMetaType::Double);
        EXPECT_EQ(std::memcmp(&esperado, &*static_cast<const double*>(r[0].constData()), sizeof esperado), 0)
            << r[0].toDouble();
        ASSERT_EQ(r[1].typeId(), QMetaType::QString);
        EXPECT_EQ(r[1].toString(), textos[i]);
        ASSERT_EQ(r[2].typeId(), QMetaType::LongLong);
        EXPECT_EQ(r[2].toLongLong(), inteiros[i % std::size(inteiros)]);
    }
    // The record after the texts is the all-null one. A null has to return as an invalid QVariant,
    // not as a typed but empty value.
    const auto& nulos = lida.registros[std::size(textos)];
    for (const QVariant& v : nulos)
        EXPECT_TRUE(v.isNull() && !v.isValid());
    const auto& ultimo = lida.registros.back();
    EXPECT_TRUE(std::isnan(ultimo[0].toDouble()));
    EXPECT_TRUE(ultimo[1].isValid());
    EXPECT_EQ(ultimo[1].typeId(), QMetaType::QString);
    EXPECT_TRUE(ultimo[1].toString().isEmpty());
    EXPECT_FALSE(ultimo[2].isValid());
}

// The two folders in the path do not exist, so the write has to create them. A list without
// records still carries its three field definitions.
TEST(ArquivoLista, ListaVaziaEPastasQueFaltam) {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"ListaCalculo/sub/CalcTemp.xml"_s);
    ConteudoLista vazia;
    vazia.campos = listaDeTres().campos;
    EscreverArquivoLista(caminho, vazia);
    ConteudoLista lida = LerArquivoLista(caminho);
    EXPECT_EQ(lida.campos.size(), 3u);
    EXPECT_TRUE(lida.registros.empty());
}

// Writing over an old list replaces it whole and leaves no temporary file beside it.
TEST(ArquivoLista, SubstituiOAntigoSemSobras) {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"CalcTemp.xml"_s);
    EscreverArquivoLista(caminho, listaDeTres());
    ConteudoLista nova = listaDeTres();
    nova.registros.resize(1);
    EscreverArquivoLista(caminho, nova);
    EXPECT_EQ(LerArquivoLista(caminho).registros.size(), 1u);
    // Hidden files are listed too, so a temporary file with a leading dot would also be noticed.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"CalcTemp.xml"_s});
    // Temporary files are commonly created readable by their owner alone, and a rename keeps those
    // permissions; the finished list must be readable by other users.
    EXPECT_EQ(QFileInfo(caminho).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
}

// A disk that fills in the middle of the write (here: a file size limit, so the write fails
// part-way) leaves the old file as it was and no partial file behind.
TEST(ArquivoLista, FalhaNoMeioDeixaOAntigoInteiro) {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"CalcTemp.xml"_s);
    EscreverArquivoLista(caminho, listaDeTres());
    const QByteArray antigo = conteudoDoArquivo(caminho);
    // The old file must be smaller than the limit set below, and the new one, with 2003 records,
    // far larger. That way the limit cuts the new write part-way.
    ASSERT_LT(antigo.size(), 4096);

    ConteudoLista grande = listaDeTres();
    for (int i = 0; i < 2000; ++i)
        grande.registros.push_back(
            {QVariant(qlonglong(i)), QVariant(i * 0.25), QVariant(u"PRODUTO %1"_s.arg(i))});

    // By default SIGXFSZ ends the process. When it is ignored, the write past the limit fails with
    // an error instead, as on a full disk.
    auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limiteAnterior;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limiteAnterior), 0);
    rlimit limite = limiteAnterior;
    // Lowering just the soft limit lets the process raise it again afterwards without special
    // rights.
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    QString mensagem;
    try {
        EscreverArquivoLista(caminho, grande);
    } catch (const Erro& e) {
        mensagem = e.mensagem();
    }
    // The limit and the signal handling belong to the whole process, so both are put back before
    // the checks and the tests that follow.
    setrlimit(RLIMIT_FSIZE, &limiteAnterior);
    std::signal(SIGXFSZ, sinalAnterior);

    EXPECT_TRUE(mensagem.startsWith(u"O arquivo de lista \""_s + caminho + u"\" não foi gravado"_s))
        << mensagem.toStdString();
    EXPECT_EQ(conteudoDoArquivo(caminho), antigo);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"CalcTemp.xml"_s});
    EXPECT_EQ(LerArquivoLista(caminho).registros.size(), 3u);
}

// Two lists that contradict their own fields: one record has two values for three fields, the
// other has "abc" in the integer field. Each must throw and leave the old file's bytes unchanged.
TEST(ArquivoLista, RegistroQueNaoCabeNosCamposNaoGrava) {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"CalcTemp.xml"_s);
    EscreverArquivoLista(caminho, listaDeTres());
    const QByteArray antigo = conteudoDoArquivo(caminho);
    ConteudoLista curta = listaDeTres();
    curta.registros[1].pop_back();
    ConteudoLista texto = listaDeTres();
    texto.registros[0][0] = QVariant(u"abc"_s);
    for (const ConteudoLista& ruim : {curta, texto}) {
        EXPECT_THROW(EscreverArquivoLista(caminho, ruim), Erro);
        EXPECT_EQ(conteudoDoArquivo(caminho), antigo);
    }
}

// Files that are not list files, or damaged ones: a clear message naming the file.
TEST(ArquivoLista, ArquivosQueNaoSaoListas) {
    QTemporaryDir pasta;
    QString boa = pasta.filePath(u"boa.xml"_s);
    EscreverArquivoLista(boa, listaDeTres());
    const QByteArray xml = conteudoDoArquivo(boa);
    const QString naoEh = u"não é um arquivo de lista do cálculo em lote"_s;
    const QString danificado = u"está danificado"_s;

    // The excerpt tells the two refusals apart: naoEh when the content is no list at all,
    // danificado when it is recognised as a list but does not hold together. An unknown version
    // counts as the second. Each damage works on a copy of a good file; for example, one more
    // "<n/>" gives the third record four values for three fields.
    struct Caso {
        const char* nome;
        QByteArray dados;
        QString trecho;
    } casos[] = {
        {"vazio", QByteArray(), naoEh},
        {"texto", "Codigo;Produto\n1000001;PNEU\n", naoEh},
        {"outro xml", "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA/></DATAPACKET>", naoEh},
        {"planilha", conteudoDoArquivo(QStringLiteral(TARIFEX_FIXTURES_PLANILHA "/valores.xlsx")), naoEh},
        {"cortado", xml.left(xml.size() - 40), danificado},
        {"versao", QByteArray(xml).replace("versao=\"2\"", "versao=\"9\""), danificado},
        {"inteiro", QByteArray(xml).replace("<v>1000001</v>", "<v>1000001x</v>"), danificado},
        {"real", QByteArray(xml).replace("<v>10.5</v>", "<v>dez</v>"), danificado},
        {"tipo", QByteArray(xml).replace("tipo=\"real\"", "tipo=\"data\""), danificado},
        {"valor a mais", QByteArray(xml).replace("<n/></r>", "<n/><n/></r>"), danificado},
        {"valor a menos", QByteArray(xml).replace("<v></v></r>", "</r>"), danificado},
        {"escape", QByteArray(xml).replace("PNEU 26", "PNEU \\q"), danificado},
        {"depois do fim", xml + "<r/>", danificado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString caminho = pasta.filePath(QString::fromLatin1(c.nome) + u".xml"_s);
        gravarBytes(caminho, c.dados);
        QString mensagem = mensagemAoLer(caminho);
        EXPECT_TRUE(mensagem.contains(c.trecho)) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(caminho)) << mensagem.toStdString();
    }
    EXPECT_TRUE(mensagemAoLer(pasta.filePath(u"nenhum.xml"_s)).contains(u"não existe"_s));
    // A folder exists, so it gets the message for something that is not a list, not the one for a
    // missing file.
    EXPECT_TRUE(mensagemAoLer(pasta.path()).contains(naoEh));
}

// A pipe named CalcTemp.xml is refused at once instead of waiting for a writer.
TEST(ArquivoLista, RecusaFifoSemEsperar) {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"CalcTemp.xml"_s);
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a reader
    // without this check would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
    EXPECT_TRUE(mensagemAoLer(caminho).contains(u"não é um arquivo de lista do cálculo em lote"_s));
}

// The folder from the environment gains a closing slash, and without the variable the home folder
// is used. Callers can append a file name directly in both cases. The variable belongs to the
// whole process, so its earlier value is put back at the end.
TEST(ArquivoLista, PastaDasListas) {
    QByteArray antes = qgetenv("TARIFEX_LISTA_DIR");
    qputenv("TARIFEX_LISTA_DIR", "/tmp/listas-teste");
    EXPECT_EQ(pastaListas(), u"/tmp/listas-teste/"_s);
    qunsetenv("TARIFEX_LISTA_DIR");
    EXPECT_EQ(pastaListas(), QDir::homePath() + u"/ListaCalculo/"_s);
    if (!antes.isEmpty()) qputenv("TARIFEX_LISTA_DIR", antes);
}
