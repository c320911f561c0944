// `tarifex calcular` tells the truth in its exit status: values that are none for their field are
// refused before anything runs (2), failures and saves that did not happen end in 1 with the
// reason, and nothing is written for a refused value.
#include "ProgramaTarifex.h"

#include "common/BancoTeste.h"
#include "common/ConteudoArquivo.h"
#include "common/Ini.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Runs `tarifex calcular` as a child process and checks that its exit status, its error text and
// the database tell the same story. Most tests copy the demo chain, damage a file or pass a bad
// value, call calcular, and then compare what was stored with what was there before. Status 2
// stands for a value refused at the start, 1 for a run that failed and 0 for one that finished.
// The helpers read paths through the copy's own dbconfig.ini, so a test looks at the same
// databases as the run it started.
Execucao calcular(const QStringList& argumentos, const QString& pasta) {
    return executarTarifex(QStringList{"calcular"} + argumentos, ambiente(pasta, QStringLiteral("DEMO")));
}

// Looks the database path up in the [DB] section by key. The key is not always the store's name:
// ROSVALEG is configured under ROSVALE.
QString banco(const QString& pasta, const QString& chave) {
    return ArquivoIni(pasta + "/dbconfig.ini").ler("DB", chave);
}

// The function returns void because ASSERT_TRUE needs that, and a failed assertion leaves this
// function, not the calling test. The file is closed on return, so a run started afterwards sees
// the full content.
void escrever(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// What a run may have written for product 1000004 of ALVORA: its quantities, its calculation
// record and its flags row.
QString estado1000004(const QString& pasta) {
    const QString alvora = banco(pasta, "ALVORA");
    // In SQL one null turns a whole || chain into null, so an empty quantity is replaced by -1.
    // That also keeps it distinct from a stored 0.
    return consultar(alvora, "select coalesce(quant1, -1) || ' ' || coalesce(quant2, -1) || ' ' || "
                             "coalesce(quant3, -1) || ' ' || coalesce(quant4, -1) || ' ' || alvora1 "
                             "from produtos where codigo = 1000004")
               .toString() +
           " calculo=" + consultar(alvora, "select count(*) from calculo where codigo = 1000004").toString() +
           " flags=" +
           consultar(alvora, "select count(*) from n_promocao where produto = 1000004").toString();
}

// Entries that are valid by themselves, with the decimal comma the fields use. A test adds one bad
// value to them, so the refusal can be put down to that value and not to an incomplete purchase.
const QStringList compra{"eNF=30", "ePedido=30", "VlCalculado1=59,90"};

// Takes the line of `chave` out of the folder's dbconfig.ini and appends `linha` in its place
// (empty: the key is left out).
void trocarLinhaDbconfig(const QString& pasta, const char* chave, const QByteArray& linha) {
    QByteArray ini = conteudoDoArquivo(pasta + "/dbconfig.ini");
    const qsizetype i = ini.indexOf(QByteArray(chave) + '=');
    // The length runs from the key through its line feed, so no blank line stays behind. The file
    // must already contain the key on a line ended by a line feed.
    ini.remove(i, ini.indexOf('\n', i) + 1 - i);
    // The new line goes to the end of the file and has to carry its own line feed.
    escrever(pasta + "/dbconfig.ini", ini + linha);
}

} // namespace

TEST(StatusSaida, ValorQueNaoServeAoCampoERecusadoAntesDeTudo) {
    // One copy serves all the cases, because none of them may write. The state is compared once at
    // the end and covers every run of the test.
    const QString pasta = copiaDemo();
    const QString antes = estado1000004(pasta);
    struct Caso {
        QStringList args;
        // Some entries hold just the start of the message, since the check is for contained text.
        const char* erro; // the field and the value named
    };
    // The words nan, inf and -infinity are accepted by common number parsers and must be turned
    // down explicitly. 31/02/2026 has the right shape but is no day of the calendar. The two bad
    // eNF values come after the valid eNF=30 of compra, so a repeated field is checked as well.
    const Caso casos[] = {
        {{"eNF=12a"}, "eNF: 12a is no number"},
        {{"eNF=nan"}, "eNF: nan is no number"},
        {{"ePedido=inf"}, "ePedido: inf is no number"},
        {{"VlCalculado1=-infinity"}, "VlCalculado1: -infinity is no number"},
        {{"eDataEntrada=31/02/2026"}, "eDataEntrada: 31/02/2026 is no date (dd/mm/yyyy)"},
        {{"eDataEntrada=2026"}, "eDataEntrada: 2026 is no date"},
        {{"eAutomatico=TALVEZ"}, "eAutomatico: TALVEZ is none of its entries (SIM, NAO)"},
        {{"chCalculado=1"}, "chCalculado takes no value"},
    };
    for (const Caso& c : casos) {
        // The options ask for a save, so a value that slipped through would show up in the stored
        // state and not merely in the exit status.
        Execucao r = calcular(QStringList{"--loja", "ALVORA", "--codigo", "1000004", "--gravar", "--sim"} +
                                  compra + c.args,
                              pasta);
        EXPECT_EQ(r.status, 2) << c.erro << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.erro)) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty()) << c.erro;
    }
    for (const auto& [opcao, valor, erro] :
         {std::tuple{"--loja", "NARNIA", "--loja: unknown store NARNIA"},
          std::tuple{"--codigo", "1000004x", "--codigo: 1000004x is not a whole number above 0"},
          std::tuple{"--codigo", "0", "--codigo: 0 is not a whole number above 0"}}) {
        QStringList args{"--loja", "ALVORA", "--codigo", "1000004", "--gravar"};
        // Overwrites the argument that follows the option: --codigo is at index 2, so 1000004x
        // lands at index 3 and the rest of the command line stays valid.
        args[args.indexOf(opcao) + 1] = valor;
        Execucao r = calcular(args + compra, pasta);
        EXPECT_EQ(r.status, 2) << erro << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(erro)) << r.erros.toStdString();
    }
    EXPECT_EQ(estado1000004(pasta), antes);
    // copiaDemo copies the databases and dbconfig.ini but no log, so a QORError.log here could
    // only come from one of these runs.
    EXPECT_FALSE(QFile::exists(pasta + "/QORError.log")); // nothing ran
}

TEST(StatusSaida, InteiroForaDaFaixaDaColunaNaoGravaNadaEChegaAoTratador) {
    struct Caso {
        QStringList entradas;
        const char* mensagem;
        // In the cases with --gravar the failure comes at the save and the log names the button;
        // in the others it comes at the field itself.
        const char* foco; // what the buyer would have focused when it failed
    };
    // The last case puts a valid eNF after the bad value: the later entry must neither hide the
    // error nor move the focus away from ePromoNumerica.
    const Caso casos[] = {
        // 99999999999 would be stored as 1215752191, 3000000000 as -1294967296.
        {compra + QStringList{"eQuantMaxima=99999999999", "--gravar"},
         "'99999999999' is not a valid integer value", "btGravar"},
        {compra + QStringList{"eQuantMaxima=3000000000", "--gravar"},
         "'3000000000' is not a valid integer value", "btGravar"},
        {{"ePromoNumerica=3000000000", "--sim"},
         "'3000000000' is not a valid integer value",
         "ePromoNumerica"},
        {{"ePromoNumerica=99999999999", "--sim"},
         "'99999999999' is not a valid integer value",
         "ePromoNumerica"},
        {{"ePromoNumerica=3000000000", "eNF=1", "--sim"},
         "'3000000000' is not a valid integer value",
         "ePromoNumerica"},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case gives it a log of its own, so an earlier failure cannot
        // satisfy the checks below.
        const QString pasta = copiaDemo();
        const QString antes = estado1000004(pasta);
        Execucao r = calcular(QStringList{"--loja", "ALVORA", "--codigo", "1000004"} + c.entradas, pasta);
        // These are well-formed numbers, so the check made before the run lets them through; they
        // fail when converted to an integer during it. That is why the status is 1 and not 2.
        EXPECT_EQ(r.status, 1) << c.mensagem << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.mensagem)) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains("Para mais informações fale com o Administrador do Sistema"));
        EXPECT_EQ(estado1000004(pasta), antes) << c.mensagem;
        const QByteArray log = conteudoDoArquivo(pasta + "/QORError.log");
        // The line end is part of the searched text, so the name must match to its last letter.
        EXPECT_TRUE(log.contains(QByteArray("Objeto com foco......: ") + c.foco + "\r\n"))
            << log.toStdString();
        EXPECT_TRUE(log.contains(QByteArray("Tipo de Erro.........: EConvertError\r\n")));
    }
}

TEST(StatusSaida, CodigoAlemDe32BitsNaoCarregaOutroProduto) {
    // 4295967297 = 2^32 + 1000001: wrapped to 32 bits it would be product 1000001.
    const QString pasta = copiaDemo();
    const QString alvora = banco(pasta, "ALVORA");
    const QVariant preco = consultar(alvora, "select alvora1 from produtos where codigo = 1000001");
    const QVariant calculos = consultar(alvora, "select count(*) from calculo where codigo = 1000001");
    // 2147483648 is the first value above the signed 32-bit range, and the last code, with 23
    // digits, does not fit in 64 bits either.
    for (const char* codigo : {"4295967297", "2147483648", "99999999999999999999999"}) {
        Execucao r =
            calcular(QStringList{"--loja", "ALVORA", "--codigo", codigo, "--gravar"} + compra, pasta);
        // Such a code is a whole number above 0, so it is not refused with 2 like 1000004x. It is
        // looked for and reported as not found.
        EXPECT_EQ(r.status, 1) << codigo << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains("not found in store ALVORA: Código não encontrado"))
            << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty());
    }
    // Product 1000001 is where a wrapped 4295967297 would have landed, so its price and its number
    // of calculation records must not have moved.
    EXPECT_EQ(consultar(alvora, "select alvora1 from produtos where codigo = 1000001"), preco);
    EXPECT_EQ(consultar(alvora, "select count(*) from calculo where codigo = 1000001"), calculos);
}

TEST(StatusSaida, CargaQueFalhaSaiComUmEOMotivo) {
    const QString pasta = copiaDemo();
    // A damaged database: a table of the product query is gone.
    executar(banco(pasta, "ALVORA"), {"drop table N_Promocao"});
    Execucao r = calcular({"--loja", "ALVORA", "--codigo", "1000004", "eNF=30"}, pasta);
    EXPECT_EQ(r.status, 1) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains("the product 1000004 could not be loaded:")) << r.erros.toStdString();
    // Compared in upper case, so the test does not depend on how the database spells the table
    // name in its message.
    EXPECT_TRUE(r.erros.toUpper().contains("N_PROMOCAO")) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.isEmpty());
}

TEST(StatusSaida, DataDigitadaEAplicadaComoOCampoAToma) {
    const QString pasta = copiaDemo();
    // The day and month have no leading zeros and the day comes first: 5/3/2026 must be stored as
    // 5 March, not 3 May.
    Execucao r = calcular(QStringList{"--loja", "ALVORA", "--codigo", "1000004", "--gravar"} + compra +
                              QStringList{"eDataEntrada=5/3/2026"},
                          pasta);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.json()["gravado"].toBool());
    EXPECT_EQ(
        consultar(banco(pasta, "ALVORA"), "select dt_entrada from calculo where codigo = 1000004").toDate(),
        QDate(2026, 3, 5));
}

TEST(StatusSaida, LojaQueNaoAbreNomeiaOCaminhoESuaOrigem) {
    struct Caso {
        const char* nome;
        QByteArray rosvale; // the ROSVALE line of dbconfig.ini; empty: the key is left out
        const char* banco;
        const char* origem;
    };
    // The configured path does not exist, and the second case drops the key, so the built-in path
    // is tried. The message must tell these two apart by where the path came from.
    const Caso casos[] = {
        {"configured", "ROSVALE=/nao/existe/rosvaleg.fdb\n", "Banco: /nao/existe/rosvaleg.fdb",
         "(chave ROSVALE do dbconfig.ini)"},
        {"built-in default", "", "Banco: localhost:d:\\qor\\lojas\\rosvaleg\\dados\\qor.fdb",
         "(caminho padrão interno: a chave ROSVALE não está no dbconfig.ini)"},
    };
    for (const Caso& c : casos) {
        const QString pasta = copiaDemo();
        // The ALVORA line is left alone, so the first connection still succeeds and the failure
        // comes when the run moves to ROSVALEG.
        trocarLinhaDbconfig(pasta, "ROSVALE", c.rosvale);
        Execucao r = calcular({"--loja", "ROSVALEG", "--codigo", "1000001"}, pasta);
        EXPECT_EQ(r.status, 1) << c.nome << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains("cannot open the database of store ROSVALEG")) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains("Loja: ROSVALEG\n")) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.banco)) << c.nome << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.origem)) << c.nome << ": " << r.erros.toStdString();
        // The failure is logged under the store selector, which is what had the focus when the
        // store was switched.
        EXPECT_TRUE(conteudoDoArquivo(pasta + "/QORError.log").contains("Objeto com foco......: eLojas\r\n"))
            << c.nome;
    }
}

TEST(StatusSaida, PrimeiraConexaoQueFalhaNomeiaALojaOCaminhoESuaOrigem) {
    // The head store's database, opened before the workbench starts, is named as a store switch
    // names its store: a missing key must show that the path is the built-in one.
    struct Caso {
        const char* nome;
        QByteArray alvora; // the ALVORA line of dbconfig.ini; empty: the key is left out
        const char* banco;
        const char* origem;
    };
    // Here the expected path ends with a line feed, which proves that it is printed whole and
    // stands last on its line.
    const Caso casos[] = {
        {"configured", "ALVORA=/nao/existe/alvora.fdb\n", "Banco: /nao/existe/alvora.fdb\n",
         "(chave ALVORA do dbconfig.ini)"},
        {"built-in default", "", "Banco: localhost:d:\\qor\\dados\\qor.fdb\n",
         "(caminho padrão interno: a chave ALVORA não está no dbconfig.ini)"},
    };
    for (const Caso& c : casos) {
        const QString pasta = copiaDemo();
        trocarLinhaDbconfig(pasta, "ALVORA", c.alvora);
        Execucao r = calcular({"--loja", "ALVORA", "--codigo", "1000001"}, pasta);
        EXPECT_EQ(r.status, 1) << c.nome << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.startsWith("tarifex calcular: cannot connect to ")) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains("\nLoja: ALVORA\n")) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.banco)) << c.nome << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.origem)) << c.nome << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty()) << c.nome;
    }
}

TEST(StatusSaida, DbconfigQueNaoEArquivoIniENomeadoSemEsperar) {
    struct Caso {
        const char* nome;
        // Puts something other than an ordinary ini file at the given path, which must not exist
        // yet.
        std::function<void(const QString&)> criar;
        const char* motivo;
    };
    // The byte array of the last case is given its length, 23, because a plain C string would end
    // at the first NUL and the binary bytes would be lost.
    const Caso casos[] = {
        {"folder", [](const QString& c) { ASSERT_EQ(::mkdir(QFile::encodeName(c).constData(), 0755), 0); },
         "não é um arquivo ini: é uma pasta"},
        {"FIFO", [](const QString& c) { ASSERT_EQ(::mkfifo(QFile::encodeName(c).constData(), 0644), 0); },
         "não é um arquivo ini: não é um arquivo comum"},
        {"NUL bytes",
         [](const QString& c) { escrever(c, QByteArray("[DB]\r\nALVORA=/a.fdb\0\0\0\r\n", 23)); },
         "não é um arquivo ini: contém dados binários"},
    };
    for (const Caso& c : casos) {
        // An empty folder is enough: the run has to stop at dbconfig.ini, before it needs a
        // database, and mkdir and mkfifo require the path to be free.
        const QString pasta = novaPasta();
        c.criar(pasta + "/dbconfig.ini");
        Execucao r = calcular({"--loja", "ALVORA", "--codigo", "1000001"}, pasta);
        EXPECT_EQ(r.status, 1) << c.nome << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains((pasta + "/dbconfig.ini " + c.motivo).toUtf8()))
            << r.erros.toStdString();
    }
}

TEST(StatusSaida, TextoEnormeNaoEEcoadoInteiro) {
    // A path of megabytes in dbconfig.ini (5 MB here; the same holds for the 50 MB one that was echoed
    // whole): the message names the start of it and its length, never all of it.
    const QString pasta = novaPasta();
    // The length is 1 + 5242880 + 4 = 5242885 characters, the number the message must give below.
    const QByteArray caminho = "/" + QByteArray(5 * 1024 * 1024, 'a') + ".fdb";
    escrever(pasta + "/dbconfig.ini", "[DB]\r\nALVORA=" + caminho + "\r\nSUPORTE=" + caminho + "\r\n");
    Execucao r = calcular({"--loja", "ALVORA", "--codigo", "1000001"}, pasta);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erros.startsWith("tarifex calcular: cannot connect to /aaa"))
        << r.erros.left(200).toStdString();
    EXPECT_TRUE(r.erros.contains("(5242885 caracteres)")) << r.erros.left(2000).toStdString();
    EXPECT_LT(r.erros.size(), 5000);

    // An argument as long as the system lets one be (128 KiB), refused as no number.
    const QString longo = QString(100 * 1024, QLatin1Char('9')) + QLatin1Char('x');
    // The shared demo chain may be used without a copy because the value is refused before
    // anything is written.
    r = calcular({"--loja", "ALVORA", "--codigo", "1000001", "eNF=" + longo}, pastaDemo());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.erros.startsWith("tarifex calcular: eNF: 999")) << r.erros.left(200).toStdString();
    EXPECT_TRUE(r.erros.contains("(102401 caracteres) is no number")) << r.erros.right(200).toStdString();
    // The bound is far below the 102401 characters passed in, so the test fails if the value is
    // echoed in full.
    EXPECT_LT(r.erros.size(), 1000);
}
