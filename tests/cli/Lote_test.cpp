// `tarifex lote`: the batch import from the command line, run as a separate program on a copy of
// the demo chain.
#include "ProgramaTarifex.h"

#include "batch/ArquivoLista.h"
#include "batch/ListaLote.h"
#include "planilha/EscritaPlanilha.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <sys/stat.h>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

// Each test gets its own copy of the chain and its own list directory, so one may replace the ini
// files or leave a list behind without touching the next.
class LoteCli : public ::testing::Test {
  protected:
    void SetUp() override {
        host = copiaDemo();
        // The setup names this subfolder but does not create it, so each test starts without a
        // CalcTemp.xml.
        lista = novaPasta() + u"/lista"_s;
        QFile mapa(host + u"/config_columns.ini"_s);
        ASSERT_TRUE(mapa.open(QIODevice::WriteOnly));
        // Column C feeds price 1 and column D feeds Flag1; price 2 has no column here.
        mapa.write(
            "[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\nFlag1=D\r\n"
            "[NORMAL]\r\nPreco1=C\r\nRegraPrecoCalculo=0\r\n");
        mapa.close();
        mapaAntes = lerArquivo(host + u"/config_columns.ini"_s);
    }
    // A file that cannot be opened reads as empty bytes, so a comparison of two reads proves
    // something only when one of them is known not to be empty.
    static QByteArray lerArquivo(const QString& caminho) {
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Each call writes into a new folder, so a test can hold several sheets at once under the same
    // file name. A row may stop before the fourth column, which leaves its flag without a value.
    QString planilha(const std::vector<std::vector<QVariant>>& linhas) {
        const QString p = novaPasta() + u"/lista.xlsx"_s;
        EscreverPlanilhaXlsx(p, {u"CODIGO"_s, u"LOJA"_s, u"PRECO"_s, u"FLAG1"_s}, linhas);
        return p;
    }
    Execucao lote(const QStringList& argumentos) {
        QProcessEnvironment env = ambiente(host);
        env.insert(u"TARIFEX_LISTA_DIR"_s, lista);
        return executarTarifex(QStringList{u"lote"_s} + argumentos, env);
    }
    // The JSON lines of standard output.
    static std::vector<QJsonObject> linhas(const Execucao& r) {
        // Every non-empty line counts, the summary included, so the size of the result is the
        // number of items plus one. The text after the last newline is an empty piece and is
        // skipped.
        std::vector<QJsonObject> v;
        for (const QByteArray& l : r.saida.split('\n'))
            if (!l.isEmpty()) v.push_back(QJsonDocument::fromJson(l).object());
        return v;
    }
    QString host, lista;
    QByteArray mapaAntes;
};

} // namespace

TEST_F(LoteCli, ImportaEImprimeUmaLinhaPorItemEOResumo) {
    // The four rows take four paths: " alvora" matches the store despite its space and lower case,
    // VELTRANE belongs to another store and is passed over, 4444444 is no known code and becomes a
    // message, and 1000005 has price 0 but a flag.
    const QString arquivo = planilha({{1000001, u" alvora"_s, 99.5, u"x"_s},
                                      {1000004, u"VELTRANE"_s, 10.0},
                                      {4444444, u"ALVORA"_s, 10.0},
                                      {1000005, u"ALVORA"_s, 0.0, u"y"_s}});
    const Execucao r = lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, arquivo, u"--aumentar"_s, u"-3"_s});
    ASSERT_EQ(r.status, 0) << r.erros.constData();
    const auto v = linhas(r);
    ASSERT_EQ(v.size(), 3u); // 1000001, 1000005 (kept by its flag), the summary
    const QJsonObject primeiro = v[0][u"item"_s].toObject();
    // An item prints all its fields, the unfilled ones as null, so the number of keys is fixed.
    EXPECT_EQ(primeiro.size(), QuantidadeCamposLote);
    EXPECT_EQ(primeiro[u"Codigo"_s].toInt(), 1000001);
    EXPECT_EQ(primeiro[u"CodRef"_s].toInt(), 1000001);
    EXPECT_EQ(primeiro[u"Empresa"_s].toString(), u"ALVORA"_s);
    EXPECT_EQ(primeiro[u"NovoPreco1"_s].toDouble(), 99.5);
    EXPECT_EQ(primeiro[u"NovoPreco2"_s].toDouble(), 0.0);
    EXPECT_EQ(primeiro[u"Perc"_s].toInt(), -3);
    EXPECT_EQ(primeiro[u"Flag1"_s].toString(), u"x"_s);
    EXPECT_EQ(primeiro[u"ABC"_s].toString(), u"-"_s);
    EXPECT_EQ(primeiro[u"RegraPrecoCalculo"_s].toInt(), 0);
    // isNull is false for a key that is absent, so this asks for the key to be present with a null
    // value, not 0 or an empty text.
    for (const char* nulo : {"Valor", "Lucro", "CustoSaida", "Calculado", "Flag2", "Flag6", "Origem",
                             "Quantidade", "Compras1", "Custo90"})
        EXPECT_TRUE(primeiro[QString::fromLatin1(nulo)].isNull()) << nulo;
    // A new item's texts start empty: without a mark the table mark is the empty text.
    EXPECT_TRUE(primeiro[u"Tabela"_s].isString());
    // toString gives an empty text for a null too, which is why the type is checked first.
    EXPECT_EQ(primeiro[u"Tabela"_s].toString(), QString());
    const QJsonObject segundo = v[1][u"item"_s].toObject();
    EXPECT_EQ(segundo[u"Codigo"_s].toInt(), 1000005);
    EXPECT_EQ(segundo[u"NovoPreco1"_s].toDouble(), 0.0); // a 0 price is no new price
    const QJsonObject resumo = v[2][u"resumo"_s].toObject();
    EXPECT_EQ(resumo[u"itens"_s].toInt(), 2);
    EXPECT_TRUE(resumo[u"lista_tem_precos"_s].toBool());
    // The whole array is compared: the row of the other store is dropped without a message.
    EXPECT_EQ(resumo[u"mensagens"_s].toArray(), QJsonArray{u"Código 4444444 não encontrado"_s});
    // The working list file holds the two items; the map file was not rewritten.
    EXPECT_EQ(LerArquivoLista(lista + u"/CalcTemp.xml"_s).registros.size(), 2u);
    EXPECT_EQ(lerArquivo(host + u"/config_columns.ini"_s), mapaAntes);
}

// The map as the dialog shows it: under the rule "Cálculo" only the cash price is read, although
// config_columns.ini names a column for price 2 too; the file stays as it was.
TEST_F(LoteCli, OMapaComoODialogoOMostraSemReescreverOArquivo) {
    QFile mapa(host + u"/config_columns.ini"_s);
    ASSERT_TRUE(mapa.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Price 2 points at the same column as price 1, so if it were read NovoPreco2 would be 99.5
    // and not 0.
    mapa.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
               "[NORMAL]\r\nPreco1=C\r\nPreco2=C\r\nRegraPrecoCalculo=0\r\n");
    mapa.close();
    // The copy taken in the setup belongs to the map just replaced, so the comparison needs a
    // fresh one.
    const QByteArray antes = lerArquivo(host + u"/config_columns.ini"_s);
    const Execucao r =
        lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, planilha({{1000001, u"ALVORA"_s, 99.5}})});
    ASSERT_EQ(r.status, 0) << r.erros.constData();
    const auto v = linhas(r);
    ASSERT_EQ(v.size(), 2u);
    const QJsonObject item = v[0][u"item"_s].toObject();
    EXPECT_EQ(item[u"NovoPreco1"_s].toDouble(), 99.5);
    EXPECT_EQ(item[u"NovoPreco2"_s].toDouble(), 0.0);
    EXPECT_EQ(lerArquivo(host + u"/config_columns.ini"_s), antes);
}

TEST_F(LoteCli, TalucenaLeALojaDaPlanilhaSemACedilha) {
    // The option carries the cedilla but the sheet must not: the row with "TALUÇENA" is passed
    // over and the one with "talucena" is taken, so 1000005 is the single item and its store
    // prints as TALUCENA.
    const QString arquivo = planilha({{1000001, u"TALUÇENA"_s, 5.0}, {1000005, u"talucena"_s, 6.0}});
    const Execucao r = lote({u"--loja"_s, u"TALUÇENA"_s, u"--planilha"_s, arquivo});
    ASSERT_EQ(r.status, 0) << r.erros.constData();
    const auto v = linhas(r);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0][u"item"_s].toObject()[u"Codigo"_s].toInt(), 1000005);
    EXPECT_EQ(v[0][u"item"_s].toObject()[u"Empresa"_s].toString(), u"TALUCENA"_s);
}

TEST_F(LoteCli, UmaImportacaoSemLinhasDaLojaTerminaBem) {
    // The one row belongs to another store. An empty list is a success: status 0 and a summary
    // with 0 items, also with --obedecer-minimo.
    const QString arquivo = planilha({{1000001, u"VELTRANE"_s, 5.0}});
    const Execucao r = lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, arquivo, u"--obedecer-minimo"_s});
    ASSERT_EQ(r.status, 0) << r.erros.constData();
    const auto v = linhas(r);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0][u"resumo"_s].toObject()[u"itens"_s].toInt(), 0);
}

TEST_F(LoteCli, UmaImportacaoQueFalhaDeixaOArquivoDeListaComoEstava) {
    // A list file from before.
    const QString arquivo = planilha({{1000001, u"ALVORA"_s, 5.0}});
    // A successful import first, so that there is a list file for the failing ones to leave alone.
    ASSERT_EQ(lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, arquivo}).status, 0);
    const QByteArray antes = lerArquivo(lista + u"/CalcTemp.xml"_s);
    // A missing file would read as empty both before and after, and the comparison below would
    // hold for nothing.
    ASSERT_FALSE(antes.isEmpty());
    // The two sheets fail at different points: the first does not exist, while the second opens
    // but has the text "dez" where a price is expected.
    struct Caso {
        QString planilha;
        QString trecho;
    } casos[] = {
        {novaPasta() + u"/nao_existe.xlsx"_s, u"nao_existe.xlsx"_s},
        {planilha({{1000001, u"ALVORA"_s, u"dez"_s}}), u"Erro: 'dez' is not a valid floating point value"_s},
    };
    for (const auto& c : casos) {
        // Without the old log, what is found below was written by this run and not by an earlier
        // case.
        QFile::remove(host + u"/QORError.log"_s);
        const Execucao r = lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, c.planilha});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(QString::fromUtf8(r.erros).contains(c.trecho)) << r.erros.constData();
        EXPECT_TRUE(r.saida.isEmpty());
        EXPECT_EQ(lerArquivo(lista + u"/CalcTemp.xml"_s), antes);
        // The log names the button the buyer pressed, not a field of the workbench.
        const QByteArray log = lerArquivo(host + u"/QORError.log"_s);
        EXPECT_TRUE(log.contains("Objeto com foco......: btImportar\r\n")) << log.constData();
    }
}

// A number of config_columns.ini beyond an integer (3000000000 would be -1294967296) is no whole
// number of the key: it reads as the key's default and the import goes on.
TEST_F(LoteCli, UmInteiroAlemDoAlcanceNoMapaLeComoOPadrao) {
    const QString arquivo = planilha({{1000001, u"ALVORA"_s, 5.0}});
    const QString caminhoMapa = host + u"/config_columns.ini"_s;
    // Each map puts one key outside the 32-bit range of -2147483648 to 2147483647: the sheet
    // number and the header row above it, the price rule one below it.
    const QByteArray casos[] = {
        "[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=3000000000\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
        "[NORMAL]\r\nPreco1=C\r\n",
        "[LINHA]\r\nCabecalho=99999999999\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n[NORMAL]\r\nPreco1=C\r\n",
        "[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n[NORMAL]\r\nPreco1=C\r\nRegraPrecoCalculo=-2147483649\r\n",
    };
    for (const QByteArray& mapa : casos) {
        SCOPED_TRACE(mapa.constData());
        QFile::remove(caminhoMapa);
        QFile f(caminhoMapa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(mapa);
        f.close();
        const Execucao r = lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, arquivo});
        ASSERT_EQ(r.status, 0) << r.erros.constData();
        const auto v = linhas(r);
        ASSERT_EQ(v.size(), 2u); // the item of row 2 and the summary
        EXPECT_EQ(v[0][u"item"_s].toObject()[u"Codigo"_s].toInt(), 1000001);
        // The first two maps leave the price rule out and the third has it out of range, so 0 is
        // the default in all three.
        EXPECT_EQ(v[0][u"item"_s].toObject()[u"RegraPrecoCalculo"_s].toInt(), 0);
    }
}

TEST_F(LoteCli, UmMapaDeColunasIlegivelChegaAoTratadorENadaEGravado) {
    // The map is read when the batch window is created: a pipe in the file's place reaches the
    // error handler, at once.
    const QString arquivo = planilha({{1000001, u"ALVORA"_s, 5.0}});
    const QString caminhoMapa = host + u"/config_columns.ini"_s;
    struct Caso {
        const char* nome;
        QByteArray mapa; // empty: a FIFO
        const char* mensagem;
        const char* tipo;
    };
    const Caso casos[] = {
        {"FIFO", {}, "config_columns.ini não é um arquivo ini: não é um arquivo comum", "EIniFileException"},
    };
    for (const Caso& c : casos) {
        // mkfifo fails when the path already exists, so the setup's file has to go first.
        QFile::remove(caminhoMapa);
        if (c.mapa.isEmpty()) {
            // Opening a pipe for reading waits for a writer, and the test has none, so a program
            // that simply opened the map would hang here instead of returning an error.
            ASSERT_EQ(::mkfifo(QFile::encodeName(caminhoMapa).constData(), 0644), 0);
        } else {
            QFile f(caminhoMapa);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.mapa);
        }
        QFile::remove(host + u"/QORError.log"_s);
        const Execucao r = lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, arquivo});
        EXPECT_EQ(r.status, 1) << c.nome << ": " << r.erros.constData();
        EXPECT_TRUE(QString::fromUtf8(r.erros).contains(QString::fromUtf8(c.mensagem)))
            << r.erros.constData();
        // The log ends its lines with a carriage return and a newline, as the check below expects,
        // but the error text on the console must hold no carriage return.
        EXPECT_FALSE(r.erros.contains('\r')) << c.nome;
        EXPECT_TRUE(r.saida.isEmpty()) << c.nome;
        // No import has succeeded in this test, so any list file here would come from the failed
        // run.
        EXPECT_FALSE(QFile::exists(lista + u"/CalcTemp.xml"_s)) << c.nome;
        EXPECT_TRUE(lerArquivo(host + u"/QORError.log"_s)
                        .contains(QByteArray("Tipo de Erro.........: ") + c.tipo + "\r\n"))
            << c.nome;
        // The pipe is not read back: lerArquivo would open it and wait for a writer.
        if (!c.mapa.isEmpty()) {
            EXPECT_EQ(lerArquivo(caminhoMapa), c.mapa) << c.nome;
        }
    }
}

TEST_F(LoteCli, UmDbconfigQueNaoEArquivoIniENomeado) {
    const QString dbconfig = host + u"/dbconfig.ini"_s;
    QFile::remove(dbconfig);
    // The same kind of obstacle as for the column map, now in place of the file that names the
    // databases; here the message must carry the full path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dbconfig).constData(), 0644), 0);
    const Execucao r =
        lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, planilha({{1000001, u"ALVORA"_s, 5.0}})});
    EXPECT_EQ(r.status, 1) << r.erros.constData();
    EXPECT_TRUE(
        QString::fromUtf8(r.erros).contains(dbconfig + u" não é um arquivo ini: não é um arquivo comum"_s))
        << r.erros.constData();
}

TEST_F(LoteCli, UmaPrimeiraConexaoQueFalhaNomeiaALojaOCaminhoESuaOrigem) {
    const QString dbconfig = host + u"/dbconfig.ini"_s;
    QByteArray semAlvora = lerArquivo(dbconfig);
    const qsizetype i = semAlvora.indexOf("ALVORA=");
    // Cuts from the key through its newline. For "ALVORA=x" and a newline, the newline is at i +
    // 8, so 9 bytes go and the next line moves up whole.
    semAlvora.remove(i, semAlvora.indexOf('\n', i) + 1 - i);
    // The path is 5242885 bytes long: a slash, 5242880 letters and the four of ".fdb".
    const QByteArray enorme = "/" + QByteArray(5 * 1024 * 1024, 'a') + ".fdb";
    // banco and origem are the pieces of the error text expected for each case: where the
    // connection was tried and where that path came from.
    struct Caso {
        const char* nome;
        QByteArray alvora; // the ALVORA line; empty: the key is left out
        const char* banco;
        const char* origem;
    };
    const Caso casos[] = {
        {"built-in default", "", "\nBanco: localhost:d:\\qor\\dados\\qor.fdb\n",
         "(caminho padrão interno: a chave ALVORA não está no dbconfig.ini)"},
        // A path of megabytes is named by its start and its length, never echoed whole.
        {"5 MB path", "ALVORA=" + enorme + "\n", "\nBanco: /aaaa", "(chave ALVORA do dbconfig.ini)"},
    };
    for (const Caso& c : casos) {
        QFile f(dbconfig);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each case starts again from the text without the key, so no line of an earlier case
        // remains.
        f.write(semAlvora + c.alvora);
        f.close();
        const Execucao r =
            lote({u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, planilha({{1000001, u"ALVORA"_s, 5.0}})});
        const QString erros = QString::fromUtf8(r.erros);
        // The printed error is cut to 2000 bytes, so a failure that did echo the path would not
        // flood the test output.
        EXPECT_EQ(r.status, 1) << c.nome << ": " << r.erros.left(2000).constData();
        EXPECT_TRUE(erros.startsWith(u"tarifex lote: cannot connect to "_s))
            << r.erros.left(2000).constData();
        EXPECT_TRUE(erros.contains(u"\nLoja: ALVORA\n"_s)) << r.erros.left(2000).constData();
        EXPECT_TRUE(erros.contains(QString::fromUtf8(c.banco))) << c.nome;
        EXPECT_TRUE(erros.contains(QString::fromUtf8(c.origem))) << c.nome;
        // An echoed path alone would be about a thousand times this limit, while the store, the
        // shortened path and its origin fit well within it.
        EXPECT_LT(r.erros.size(), 5000) << c.nome;
        EXPECT_TRUE(r.saida.isEmpty()) << c.nome;
    }
}

TEST_F(LoteCli, LinhaDeComandoMalFormada) {
    // In order: no sheet, no store, an increase that is not a number, an unknown option, and an
    // option without its value.
    const QStringList casos[] = {
        {u"--loja"_s, u"ALVORA"_s},
        {u"--planilha"_s, u"x.xlsx"_s},
        {u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, u"x.xlsx"_s, u"--aumentar"_s, u"dez"_s},
        {u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, u"x.xlsx"_s, u"--sem-sentido"_s},
        {u"--loja"_s},
    };
    for (const QStringList& args : casos) {
        const Execucao r = lote(args);
        // Status 2 marks a command line that is refused, while a run that starts and fails ends
        // with 1, as a missing sheet does. No x.xlsx is made here, so 2 also shows that the
        // arguments were judged first.
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.erros.isEmpty());
    }
}

// A store that is none of the list's is refused before anything runs, with or without the run,
// naming the option and the value.
TEST_F(LoteCli, LojaDesconhecidaRecusadaAntesDeTudo) {
    // The second round adds the options of a real run, which must not change the refusal.
    for (const QStringList& extra : {QStringList{}, QStringList{u"--executar"_s, u"--sim"_s}}) {
        const Execucao r = lote(QStringList{u"--loja"_s, u"NENHUMA"_s, u"--planilha"_s, u"x.xlsx"_s} + extra);
        EXPECT_EQ(r.status, 2) << extra.join(' ').toStdString();
        const QString erros = QString::fromUtf8(r.erros);
        EXPECT_TRUE(erros.contains(u"--loja"_s)) << r.erros.constData();
        EXPECT_TRUE(erros.contains(u"NENHUMA"_s)) << r.erros.constData();
        // Standard output stays empty, so a reader of the JSON lines gets neither an item nor a
        // summary.
        EXPECT_TRUE(r.saida.isEmpty());
    }
}
