// `tarifex calcular`: the headless calculation on the demo chain.
#include "PrecosPneuDemo.h"
#include "ProgramaTarifex.h"

#include "common/Ini.h"
#include "common/LeituraCrua.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Runs the command as DEMO on the shared demo folder unless told otherwise. A test that saves
// passes a folder from copiaDemo() instead, so that its writes do not change the prices and
// records the other tests read.
Execucao calcular(const QStringList& argumentos, const QString& usuario = QStringLiteral("DEMO"),
                  const QString& pasta = pastaDemo()) {
    return executarTarifex(QStringList{"calcular"} + argumentos, ambiente(pasta, usuario));
}

// Looks the database up in the dbconfig.ini of the given folder, so a test queries the same file
// the program was pointed at. The key is not always the store name given to --loja: store ROSVALEG
// is checked below through the key ROSVALE.
QString banco(const QString& pasta, const QString& chave) {
    return ArquivoIni(pasta + "/dbconfig.ini").ler("DB", chave);
}

double campo(const QJsonObject& o, const char* nome) {
    return o["campos"].toObject()[nome].toDouble();
}
QString texto(const QJsonObject& o, const char* nome) {
    return o["textos"].toObject()[nome].toString();
}
QStringList mensagens(const QJsonObject& o) {
    QStringList r;
    for (const QJsonValue& v : o["mensagens"].toArray())
        r << v.toString();
    return r;
}

} // namespace

TEST(Calcular, ImprimeUmObjetoJsonComOResultadoDaFicha) {
    Execucao r = calcular({"--loja", "ALVORA", "--codigo", "1000001"});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    // The whole standard output is parsed as one document, so a stray log line before or after the
    // object would fail here with a parse error.
    QJsonParseError erro;
    QJsonDocument doc = QJsonDocument::fromJson(r.saida, &erro);
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << r.saida.toStdString();
    QJsonObject o = doc.object();
    for (const char* chave : {"loja", "codigo", "campos", "textos", "travados", "desabilitados", "cor_lucro",
                              "mensagens", "lblProduto", "lblItens", "lblCodigo", "Label30", "Label57",
                              "LabelLucroAlvora", "rodape", "chegadas", "promocoes"})
        EXPECT_TRUE(o.contains(chave)) << chave;
    // Without --gravar the key must be absent, not false: a reader of the output can then tell
    // "not asked to save" from "asked and not saved".
    EXPECT_FALSE(o.contains("gravado"));
    EXPECT_EQ(o["loja"].toString(), "ALVORA");
    EXPECT_EQ(o["codigo"].toInteger(), 1000001);
    QJsonObject campos = o["campos"].toObject();
    EXPECT_GT(campos.size(), 80);
    for (const char* nome : {"eNF", "eValorFabrica", "vIPI_Entrada", "eCusto", "eLucro", "VlCalculado1",
                             "VlBalcao6", "eQuantMaxima"})
        EXPECT_TRUE(campos[nome].isDouble()) << nome;
    // Every field appears twice, as a number in "campos" and as the displayed text in "textos".
    // QJsonObject returns its keys sorted, so comparing the two lists does not depend on the order
    // in which the fields were written.
    EXPECT_EQ(o["textos"].toObject().keys(), campos.keys());
    // The last calculation recalled at load leaves cost 40,51 under the cash price 43,90:
    // 100 - 40,51 x 100 / 43,90 = 7,72, above 0, so blue.
    EXPECT_DOUBLE_EQ(campo(o, "eCusto"), 40.51);
    EXPECT_DOUBLE_EQ(campo(o, "VlCalculado1"), 43.90);
    EXPECT_DOUBLE_EQ(campo(o, "eLucro"), 7.72);
    EXPECT_EQ(o["cor_lucro"].toString(), "azul");
    QJsonObject rodape = o["rodape"].toObject();
    for (const char* n :
         {"Label32", "Label37", "Label53", "Label55", "Label28", "Label52", "Label4", "Label24"})
        EXPECT_TRUE(rodape.contains(n)) << n;
    QJsonObject promocoes = o["promocoes"].toObject();
    for (const char* n : {"Label84", "Label121", "eVlr50", "eVlr602", "eQde501", "eQde704", "eQde80"})
        EXPECT_TRUE(promocoes.contains(n)) << n;
    for (const char* n : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"})
        EXPECT_TRUE(promocoes[n].isBool()) << n;
}

TEST(Calcular, CarregaOProdutoDaLojaEscolhida) {
    // The expected prices are read from the database of TIRSO itself. Its columns are called
    // alvora1 to alvora6 as well, so it is the file opened, not the column name, that shows which
    // store was loaded.
    const QString tirso = banco(pastaDemo(), "TIRSO");
    Execucao r = calcular({"--loja", "TIRSO", "--codigo", "1000001"});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    QJsonObject o = r.json();
    EXPECT_TRUE(o["lblProduto"].toString().startsWith("PNEU 26X1.95 TRILHA "))
        << o["lblProduto"].toString().toStdString();
    // The trailing space belongs to the label, and the comparison is exact.
    EXPECT_EQ(o["lblCodigo"].toString(), "1000001 ");
    EXPECT_DOUBLE_EQ(campo(o, "vlAtual1"),
                     consultar(tirso, "select alvora1 from produtos where codigo = 1000001").toDouble());
    EXPECT_DOUBLE_EQ(campo(o, "VlAtual6"),
                     consultar(tirso, "select alvora6 from produtos where codigo = 1000001").toDouble());
    // The family's five promotional codes are on the panel.
    EXPECT_EQ(o["promocoes"].toObject()["Label84"].toString(), "5000001");
    EXPECT_EQ(o["promocoes"].toObject()["Label121"].toString(), "9000001");
}

TEST(Calcular, EntradasVisitamCadaCampoComoUmCompradorQueClicaNele) {
    // 1000004 has no saved calculation: the sheet starts empty. eFrete is only visited: entering it
    // with a substitution above 0 zeroes the entry ICMS; the last field is left at the end.
    Execucao r = calcular({"--loja", "ALVORA", "--codigo", "1000004", "eNF=100", "ePedido=100",
                           "eSubstituicao=5", "eFrete", "ePIS_Entrada=1.65"});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    QJsonObject o = r.json();
    EXPECT_EQ(texto(o, "ePIS_Entrada"), "1,65"); // the sheet's key handler turns "." into ","
    // With eNF and ePedido both at 100, a rate of 5 gives an amount of 5,00. That amount joins the
    // base of the PIS checked below, which is therefore 105 and not 100.
    EXPECT_DOUBLE_EQ(campo(o, "eSubstituicao"), 5.0);
    EXPECT_DOUBLE_EQ(campo(o, "vSubstituicao"), 5.0);
    EXPECT_DOUBLE_EQ(campo(o, "eICMS_Entrada"), 0.0);
    EXPECT_DOUBLE_EQ(campo(o, "eFrete"), 0.0);
    EXPECT_DOUBLE_EQ(campo(o, "vPIS_Entrada"), 1.7325); // 1,65 % of 100 + 5: the last leave recalculated
}

TEST(Calcular, SairDeUmCampoRecalculaAFicha) {
    // The inputs are visited in the order given, and each is left when the next is entered, which
    // triggers a recalculation. eNF and ePedido must come before the percentages whose bases they
    // provide.
    Execucao r = calcular(
        {"--loja", "ALVORA", "--codigo", "1000004", "eNF=100", "ePedido=90", "eIPI_Entrada=10", "eFrete=5"});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    QJsonObject o = r.json();
    // The 10 % is taken on eNF: 10 % of 100 is 10, while on ePedido it would be 9. The freight
    // that follows uses ePedido plus this IPI, so its base is 90 + 10 = 100.
    EXPECT_DOUBLE_EQ(campo(o, "vIPI_Entrada"), 10.0);
    EXPECT_DOUBLE_EQ(campo(o, "vFrete"), 5.0); // 5 % of 90 + 0 + 10
    EXPECT_TRUE(o["travados"].toArray().contains(QJsonValue("eCusto")));
    EXPECT_TRUE(o["travados"].toArray().contains(QJsonValue("eLucro")));
}

TEST(Calcular, SemPrecoPadraoOsNiveisNaoSaoAjustados) {
    // An ordinary product in the normal band at a store outside the bike group.
    Execucao r =
        calcular({"--loja", "ALVORA", "--codigo", "1000005", "--sem-preco-padrao", "VlCalculado1=100"});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    QJsonObject o = r.json();
    // The five levels are derived from the typed cash price of 100. None of them ends in 90 or 99
    // centavos, the endings of the demo's standard prices, so an adjustment that ran in spite of
    // --sem-preco-padrao would change these numbers. Levels 3 and 4 are expected to be equal.
    EXPECT_DOUBLE_EQ(campo(o, "VlCalculado2"), 103.09);
    EXPECT_DOUBLE_EQ(campo(o, "VlCalculado3"), 108.52);
    EXPECT_DOUBLE_EQ(campo(o, "VlCalculado4"), 108.52);
    EXPECT_DOUBLE_EQ(campo(o, "VlBalcao5"), 111.78);
    EXPECT_DOUBLE_EQ(campo(o, "VlBalcao6"), 117.20);
}

TEST(Calcular, RecusaComandosInutilizaveis) {
    const QString semIni = novaPasta();
    // This folder has a readable dbconfig.ini whose paths lead nowhere, so the command gets past
    // reading the file and fails at the connection. The folder in semIni stays without the file
    // and fails one step earlier.
    const QString inalcancavel = novaPasta();
    {
        // The inner block matters: the QFile destructor closes the file at its end, which puts the
        // content on disk before the program, a separate process, reads it.
        QFile f(inalcancavel + "/dbconfig.ini");
        f.open(QIODevice::WriteOnly);
        f.write("[DB]\nALVORA=/nao/existe/alvora.fdb\nSUPORTE=/nao/existe/suporte.fdb\n");
    }
    struct Caso {
        const char* nome;
        QStringList args;
        QString usuario;
        QString pasta;
        int status;
        const char* erro;
    };
    // Status 2 goes with a command line that cannot be accepted: an unknown store or field, a
    // malformed or absent code, a password given as an option. Status 1 goes with a well-formed
    // command that fails on its surroundings: no user, no file, no connection, or a code that is
    // not in the database.
    const Caso casos[] = {
        {"unknown store",
         {"--loja", "NARNIA", "--codigo", "1000001"},
         "DEMO",
         pastaDemo(),
         2,
         "unknown store NARNIA"},
        {"no user", {"--loja", "ALVORA", "--codigo", "1000001"}, "", pastaDemo(), 1, "TARIFEX_USUARIO"},
        {"code not a number", {"--loja", "ALVORA", "--codigo", "12a"}, "DEMO", pastaDemo(), 2, "12a"},
        {"code not found", {"--loja", "ALVORA", "--codigo", "1999999"}, "DEMO", pastaDemo(), 1, "not found"},
        {"no dbconfig.ini", {"--loja", "ALVORA", "--codigo", "1000001"}, "DEMO", semIni, 1, "dbconfig.ini"},
        {"database unreachable",
         {"--loja", "ALVORA", "--codigo", "1000001"},
         "DEMO",
         inalcancavel,
         1,
         "cannot connect"},
        {"password on the command line",
         {"--loja", "ALVORA", "--codigo", "1", "--senha", "x"},
         "DEMO",
         pastaDemo(),
         2,
         "TARIFEX_SENHA"},
        {"unknown field",
         {"--loja", "ALVORA", "--codigo", "1000001", "eNada=1"},
         "DEMO",
         pastaDemo(),
         2,
         "eNada"},
        {"no code", {"--loja", "ALVORA"}, "DEMO", pastaDemo(), 2, "--codigo"},
    };
    for (const Caso& c : casos) {
        Execucao r = calcular(c.args, c.usuario, c.pasta);
        EXPECT_EQ(r.status, c.status) << c.nome << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.erro)) << c.nome << ": " << r.erros.toStdString();
        // A refused command prints nothing on standard output, so a caller that parses it never
        // meets half a result. This differs from a refused save, which still prints the sheet and
        // exits with 1.
        EXPECT_TRUE(r.saida.isEmpty()) << c.nome;
    }
}

TEST(Calcular, UsuarioDaLinhaDeComandoValeSobreODoAmbiente) {
    // Calls executarTarifex directly because calcular() takes its user through the environment.
    // Here the name is given by --usuario instead.
    Execucao r = executarTarifex({"calcular", "--loja", "ALVORA", "--codigo", "1000001", "--usuario", "DEMO"},
                                 ambiente(pastaDemo(), QString()));
    EXPECT_EQ(r.status, 0) << r.erros.toStdString();
}

TEST(Calcular, UsuarioSemPermissaoNaoGrava) {
    const QString pasta = copiaDemo();
    Execucao r = calcular(
        {"--loja", "ALVORA", "--codigo", "1000004", "--gravar", "eNF=30", "ePedido=30", "VlCalculado1=59,90"},
        "VISITANTE", pasta);
    // Asked to save and not saved: a failure, with the reason.
    ASSERT_EQ(r.status, 1) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains("not saved: btGravar is disabled")) << r.erros.toStdString();
    // The default of true makes a missing "gravado" fail the test. With a plain toBool() an absent
    // key would read as false and pass.
    EXPECT_FALSE(r.json()["gravado"].toBool(true));
    // Product 1000004 has no calculation in the demo data, so a count of 0 shows that the refused
    // save left no row behind.
    EXPECT_EQ(
        consultar(banco(pasta, "ALVORA"), "select count(*) from calculo where codigo = 1000004").toInt(), 0);
}

TEST(Calcular, UsuarioComPermissaoGravaOCalculo) {
    const QString pasta = copiaDemo();
    const QString alvora = banco(pasta, "ALVORA");
    Execucao r = calcular(
        {"--loja", "ALVORA", "--codigo", "1000004", "--gravar", "eNF=30", "ePedido=30", "VlCalculado1=59,90"},
        "DEMO", pasta);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    QJsonObject o = r.json();
    // Here the default of toBool() is false, so an absent key fails the check, the opposite need
    // of the refused saves.
    EXPECT_TRUE(o["gravado"].toBool()) << r.saida.toStdString();
    EXPECT_EQ(consultar(alvora, "select usuario from calculo where codigo = 1000004").toString(), "DEMO");
    // The cash price typed is a standard price: it stays 59,90.
    EXPECT_DOUBLE_EQ(campo(o, "VlCalculado1"), 59.90);
    // One save writes the cash price in two places, the calculation record and the product itself,
    // and both must hold the 59,90 shown on the sheet.
    EXPECT_DOUBLE_EQ(consultar(alvora, "select vlr_avista from calculo where codigo = 1000004").toDouble(),
                     59.90);
    EXPECT_DOUBLE_EQ(consultar(alvora, "select alvora1 from produtos where codigo = 1000004").toDouble(),
                     59.90);
}

TEST(Calcular, GravarUmPneuDaFamiliaGravaOsPrecosDasRegrasNoProdutoENasCopias) {
    const QString pasta = copiaDemo();
    // --sem-preco-padrao keeps the levels at what the rules yield from 200. With the adjustment
    // on, they could move to standard prices and no longer match the expected table.
    Execucao r = calcular({"--loja", "ALVORA", "--codigo", "1000001", "--sem-preco-padrao", "--gravar",
                           "eNF=30", "ePedido=30", "VlCalculado1=200"},
                          "DEMO", pasta);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    ASSERT_TRUE(r.json()["gravado"].toBool()) << r.saida.toStdString();
    LeituraCrua leitura(banco(pasta, "ALVORA"));
    // The two column lists and e.precos run in parallel: index 2, for example, is alvora3 in the
    // product, vlr_3060dd in the calculation and the third expected price. Reordering one list
    // means reordering the others.
    const char* produto[] = {"alvora1", "alvora2", "alvora3", "alvora4", "alvora5", "alvora6"};
    const char* calculo[] = {"vlr_avista",   "vlr_30dd",    "vlr_3060dd",
                             "vlr_306090dd", "vlr_balcao1", "vlr_balcao2"};
    for (const PrecosEsperados& e : familiaDoPneuA200) {
        LinhasCruas& p =
            leitura.ler(QStringLiteral("select * from produtos where codigo = %1").arg(e.codigo));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(p[produto[i]], Lido::numero(e.precos[i])) << e.codigo << " " << produto[i];
        // The product row p is not used after this second read, so the loop does not depend on the
        // first result staying valid once ler() is called again.
        LinhasCruas& c = leitura.ler(QStringLiteral("select * from calculo where codigo = %1").arg(e.codigo));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c[calculo[i]], Lido::numero(e.precos[i])) << e.codigo << " " << calculo[i];
        // A save from the command line is no batch save.
        EXPECT_EQ(c["calculo_lote"], Lido::texto("")) << e.codigo;
        EXPECT_EQ(c["arquivo"], Lido::texto("")) << e.codigo;
    }
}

TEST(Calcular, LucroNegativoSemPermissaoERecusadoComAMensagem) {
    const QString pasta = copiaDemo();
    // ANA may calculate but not save a negative margin.
    Execucao r = calcular(
        {"--loja", "ALVORA", "--codigo", "1000004", "--gravar", "eNF=30", "ePedido=30", "VlCalculado1=5"},
        "ANA", pasta);
    ASSERT_EQ(r.status, 1) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains("not saved:\nUsuário não tem permissão para gravar cálculo com lucro negativo."))
        << r.erros.toStdString();
    QJsonObject o = r.json();
    EXPECT_EQ(o["cor_lucro"].toString(), "vermelho");
    // The same sentence must reach both outputs: the error stream, for someone at the terminal,
    // and "mensagens", for a program that reads the JSON.
    EXPECT_TRUE(mensagens(o).contains("Usuário não tem permissão para gravar cálculo com lucro negativo."))
        << r.saida.toStdString();
    EXPECT_FALSE(o["gravado"].toBool(true));
    EXPECT_EQ(
        consultar(banco(pasta, "ALVORA"), "select count(*) from calculo where codigo = 1000004").toInt(), 0);
}

TEST(Calcular, NaRosvalegAGravacaoQueTerminaNosPrecosForaDoEstadoContaComoGravada) {
    // 1000001 has CST ICMS 60 and CST PIS 04: the save ends by loading its 50000 code.
    const QString pasta = copiaDemo();
    Execucao r = calcular({"--loja", "ROSVALEG", "--codigo", "1000001", "--gravar", "eNF=30", "ePedido=30",
                           "VlCalculado1=59,90"},
                          "DEMO", pasta);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.json()["gravado"].toBool()) << r.saida.toStdString();
    // By the end the sheet shows the 50000 code, so the saved calculation is looked up in the
    // database under the original code 1000001.
    EXPECT_EQ(
        consultar(banco(pasta, "ROSVALE"), "select usuario from calculo where codigo = 1000001").toString(),
        "DEMO");
}

TEST(Calcular, CampoDesabilitadoNaoRecebeAEntrada) {
    // 1000002 carries the protected promotion 10: VISITANTE may not change its prices.
    Execucao r = calcular({"--loja", "ALVORA", "--codigo", "1000002", "VlCalculado1=999"}, "VISITANTE");
    // The input was not done: the sheet is printed, the status says so.
    ASSERT_EQ(r.status, 1) << r.erros.toStdString();
    QJsonObject o = r.json();
    EXPECT_TRUE(o["desabilitados"].toArray().contains(QJsonValue("VlCalculado1")));
    // The price already on the sheet is not known here, so the test just requires that the typed
    // 999 did not get in.
    EXPECT_NE(campo(o, "VlCalculado1"), 999.0);
    EXPECT_TRUE(r.erros.contains("VlCalculado1 is disabled")) << r.erros.toStdString();
}

TEST(Calcular, ConfirmacoesSaoRespondidasComNaoSalvoSim) {
    // Both runs share this copy, and the order matters. The unconfirmed run must leave 0 rows, so
    // that the 1 row found after the second run can be credited to --sim.
    const QString pasta = copiaDemo();
    const QString alvora = banco(pasta, "ALVORA");
    // The text is searched as a whole element of "mensagens", so it has to match the program's
    // question character for character, spelling included.
    const char* pergunta = "Confirma a altaração da promoção numérica?";
    Execucao nao = calcular({"--loja", "ALVORA", "--codigo", "1000004", "ePromoNumerica=7"}, "DEMO", pasta);
    // An answer of "no" is a normal outcome, not a failure: the status stays 0 and the question is
    // still listed among the messages, which tells the caller what was declined.
    ASSERT_EQ(nao.status, 0) << nao.erros.toStdString();
    EXPECT_TRUE(mensagens(nao.json()).contains(pergunta)) << nao.saida.toStdString();
    EXPECT_EQ(
        consultar(alvora, "select count(*) from n_promocao where produto = 1000004 and flag2 = 7").toInt(),
        0);

    Execucao sim =
        calcular({"--loja", "ALVORA", "--codigo", "1000004", "--sim", "ePromoNumerica=7"}, "DEMO", pasta);
    ASSERT_EQ(sim.status, 0) << sim.erros.toStdString();
    EXPECT_TRUE(mensagens(sim.json()).contains(pergunta));
    EXPECT_EQ(
        consultar(alvora, "select count(*) from n_promocao where produto = 1000004 and flag2 = 7").toInt(),
        1);
}

TEST(Semcomando, DaUmaLinhaDeUsoESaiComDois) {
    struct Caso {
        QStringList args;
        const char* linha;
    };
    const Caso casos[] = {
        {{}, "usage: tarifex demo|calcular|lote ... (tarifex --help for the full text)\n"},
        {{"desconhecido"},
         "tarifex: unknown command desconhecido; usage: tarifex demo|calcular|lote ... (tarifex --help for the full "
         "text)\n"},
    };
    for (const Caso& c : casos) {
        Execucao r = executarTarifex(c.args, QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        // The complete error output is compared, final newline included, so a second line or the
        // full help text would fail the test.
        EXPECT_EQ(r.erros, QByteArray(c.linha));
        EXPECT_TRUE(r.saida.isEmpty());
    }
}

TEST(Semcomando, AjudaMostraOTextoInteiro) {
    Execucao r = executarTarifex({"--help"}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(r.status, 0);
    // The help text arrives on the error stream even though the status is 0, so it never mixes
    // with the JSON that the commands print on standard output.
    EXPECT_TRUE(r.erros.contains("tarifex demo --pasta DIR")) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains("tarifex calcular --loja LOJA --codigo N"));
    EXPECT_TRUE(r.erros.contains("Exit status"));
}
