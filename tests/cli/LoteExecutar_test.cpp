// `tarifex lote --executar`: the import, then the automatic command's run with the options of the
// command line, on a private copy of the demo chain.
#include "cli/ProgramaTarifex.h"

#include "batch/ArquivoLista.h"
#include "common/BancoTeste.h"
#include "common/Ini.h"
#include "planilha/EscritaPlanilha.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

// What one run printed: the items in the order of their lines, and the summary. If no summary was
// printed, resumo stays an empty object, in which toInt() reads a missing key as 0.
struct Saida {
    std::vector<QJsonObject> itens;
    QJsonObject resumo;
};

// Standard output holds one JSON object per line. A line that is not JSON parses to an empty
// object and matches neither key, so it is passed over without failing the test.
Saida lerSaida(const Execucao& r) {
    Saida s;
    for (const QByteArray& linha : r.saida.split('\n')) {
        if (linha.trimmed().isEmpty()) continue;
        const QJsonObject o = QJsonDocument::fromJson(linha).object();
        if (o.contains(u"item"_s)) s.itens.push_back(o[u"item"_s].toObject());
        if (o.contains(u"resumo"_s)) s.resumo = o[u"resumo"_s].toObject();
    }
    return s;
}

// Each test gets its own copy of the chain, its own list folder and a spreadsheet of two items, so
// prices, triggers and list files of one test do not reach another. A test that needs other
// columns rewrites the ini and the spreadsheet before it calls lote().
class LoteExecutar : public ::testing::Test {
  protected:
    void SetUp() override {
        pasta = copiaDemo();
        banco = ArquivoIni(pasta + u"/dbconfig.ini"_s).ler(u"DB"_s, u"ALVORA"_s);
        listas = novaPasta();
        // Code in A, store in B, the six prices of the normal table in C to H, rule "Individual".
        QFile ini(pasta + u"/config_columns.ini"_s);
        ini.open(QIODevice::WriteOnly);
        ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                  "[NORMAL]\r\nPreco1=C\r\nPreco2=D\r\nPreco3=E\r\nPreco4=F\r\nPreco5=G\r\nPreco6=H\r\n"
                  "RegraPrecoCalculo=1\r\n");
        // The command is another process: the buffered text must be on disk before it starts.
        ini.close();
        planilha = pasta + u"/precos.xlsx"_s;
        // 1000012 with all six new prices; 1000005 with a new cash price only.
        EscreverPlanilhaXlsx(
            planilha, {u"Codigo"_s, u"Loja"_s, u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s},
            {{1000012, u"alvora "_s, 210.0, 215.0, 220.0, 225.0, 230.0, 240.0},
             {1000005, u"ALVORA"_s, 300.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
    }

    // Runs the import for ALVORA, with extras deciding whether and how the list is then executed.
    // The list folder is passed in the environment, so the working file CalcTemp.xml ends up in
    // listas, where the tests can open it.
    Execucao lote(const QStringList& extras, const QString& usuario = u"DEMO"_s) {
        QProcessEnvironment env = ambiente(pasta, usuario);
        env.insert(u"TARIFEX_LISTA_DIR"_s, listas);
        return executarTarifex(
            QStringList{u"lote"_s, u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, planilha} + extras, env);
    }
    // Reads the six stored levels straight from the database, so the checks do not depend on what
    // the command reports. Level n is at index n - 1.
    std::vector<double> precos(long long codigo) {
        std::vector<double> r;
        for (int n = 1; n <= 6; ++n)
            r.push_back(
                consultar(banco, u"select alvora%1 from produtos where codigo = %2"_s.arg(n).arg(codigo))
                    .toDouble());
        return r;
    }

    // banco is the ALVORA path read from the copied ini, not from the original demo, so direct
    // statements and the command work on the same file.
    QString pasta, banco, listas, planilha;
};

TEST_F(LoteExecutar, AtualizacaoDePrecosGravaOsPrecosDaListaERelataCadaItem) {
    // Taken before the run, because the list brings only level 1 for this product and levels 2 to
    // 6 are compared with these values.
    const std::vector<double> antes = precos(1000005);
    const Execucao r = lote({u"--executar"_s, u"--nao-calcular"_s, u"--sim"_s});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    const Saida s = lerSaida(r);
    // Both rows are accepted, so the store cell "alvora ", in lower case and with a trailing
    // space, is matched to ALVORA.
    ASSERT_EQ(s.itens.size(), 2u);
    EXPECT_EQ(s.itens[0][u"Codigo"_s].toInt(), 1000012);
    EXPECT_EQ(s.itens[0][u"Calculado"_s].toString(), u"SIM"_s);
    EXPECT_TRUE(s.itens[0][u"Lucro"_s].isNull()) << "no calculation, no margin";
    EXPECT_EQ(s.itens[1][u"Calculado"_s].toString(), u"SIM"_s);
    EXPECT_EQ(s.resumo[u"calculados"_s].toInt(), 2);
    EXPECT_EQ(s.resumo[u"nao_calculados"_s].toInt(), 0);
    EXPECT_EQ(s.resumo[u"itens"_s].toInt(), 2);
    // Compared letter for letter with the question the program asks, its 2 being the number of
    // items in the list.
    EXPECT_EQ(s.resumo[u"mensagens"_s].toArray().first().toString(),
              u"Deseja apena atualizar os preços de todos os 2 itens?"_s);
    // With --nao-calcular the typed prices are stored exactly as given, so no tolerance is allowed
    // here, unlike in the full calculation.
    EXPECT_EQ(precos(1000012), (std::vector<double>{210, 215, 220, 225, 230, 240}));
    // Levels without a new price keep the current ones.
    EXPECT_EQ(precos(1000005), (std::vector<double>{300, antes[1], antes[2], antes[3], antes[4], antes[5]}));
    EXPECT_TRUE(QFile::exists(listas + u"/CalcTemp.xml"_s));
}

TEST_F(LoteExecutar, SemSimAExecucaoNaoEConfirmada) {
    const std::vector<double> antes = precos(1000012);
    // Without --sim the list is still imported and printed, but the run stops at the confirmation:
    // status 1, items without a mark and prices untouched.
    const Execucao r = lote({u"--executar"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erros.contains("not confirmed")) << r.erros.toStdString();
    const Saida s = lerSaida(r);
    ASSERT_EQ(s.itens.size(), 2u);
    EXPECT_TRUE(s.itens[0][u"Calculado"_s].isNull());
    EXPECT_EQ(s.resumo[u"calculados"_s].toInt(), 0);
    // Counted as the review counts: no item carries a mark.
    EXPECT_EQ(s.resumo[u"nao_calculados"_s].toInt(), 0);
    // This count also shows that a summary was printed, since the two zeros above would read the
    // same from an empty object.
    EXPECT_EQ(s.resumo[u"sem_marca"_s].toInt(), 2);
    EXPECT_EQ(precos(1000012), antes);
}

TEST_F(LoteExecutar, CalculoCompletoGravaComoCalculoEmLote) {
    const Execucao r = lote({u"--executar"_s, u"--sim"_s, u"--permitir-lucro-negativo"_s});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    const Saida s = lerSaida(r);
    ASSERT_EQ(s.itens.size(), 2u);
    EXPECT_EQ(s.itens[0][u"Calculado"_s].toString(), u"SIM"_s);
    ASSERT_TRUE(s.itens[0][u"Lucro"_s].isDouble());
    ASSERT_TRUE(s.itens[0][u"CustoSaida"_s].isDouble());
    EXPECT_DOUBLE_EQ(s.itens[0][u"Lucro"_s].toDouble(),
                     consultar(banco, u"select lucro from calculo where codigo = 1000012"_s).toDouble());
    // The calculation record must say that it came from a batch and from which spreadsheet.
    EXPECT_EQ(consultar(banco, u"select calculo_lote from calculo where codigo = 1000012"_s).toString(),
              u"S"_s);
    EXPECT_EQ(consultar(banco, u"select arquivo from calculo where codigo = 1000012"_s).toString(), planilha);
    // The cash price 210 as typed, moved to the chain's standard prices by the workbench: stored in
    // the product and in its calculation record alike.
    const double avista =
        consultar(banco, u"select alvora1 from produtos where codigo = 1000012"_s).toDouble();
    EXPECT_NE(avista, 199.9);
    // Snapping may move the price a little, so anything from 205 to 215 is accepted; the
    // comparison with the calculation record below is exact.
    EXPECT_NEAR(avista, 210, 5);
    EXPECT_EQ(consultar(banco, u"select vlr_avista from calculo where codigo = 1000012"_s).toDouble(),
              avista);
}

TEST_F(LoteExecutar, FalhaNoMeioNomeiaOItem) {
    // The trigger refuses updates of 1000005, the second item, so the run fails after the first
    // one was saved. The exception is created first because the trigger refers to it, and the
    // grant lets the command's own user raise it.
    executar(banco, {u"create exception travado 'produto travado'"_s,
                     u"create trigger trava for Produtos before update as begin "
                     "if (new.codigo = 1000005) then exception travado; end"_s,
                     u"grant usage on exception travado to public"_s});
    const Execucao r = lote({u"--executar"_s, u"--nao-calcular"_s, u"--sim"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erros.contains("item 1000005")) << r.erros.toStdString();
    const Saida s = lerSaida(r);
    ASSERT_EQ(s.itens.size(), 2u);
    EXPECT_EQ(s.itens[0][u"Calculado"_s].toString(), u"SIM"_s);
    EXPECT_TRUE(s.itens[1][u"Calculado"_s].isNull());
    EXPECT_EQ(s.resumo[u"calculados"_s].toInt(), 1);
    EXPECT_EQ(precos(1000012)[0], 210) << "the item before the failure stays saved";
    // The list file keeps the partial run for the buyer to resume from.
    const ConteudoLista arquivo = LerArquivoLista(listas + u"/CalcTemp.xml"_s);
    // The columns are found by field name, so the test does not depend on their order in the file.
    size_t codigo = 0, calculado = 0;
    for (size_t c = 0; c < arquivo.campos.size(); ++c) {
        if (arquivo.campos[c].nome == u"Codigo"_s) codigo = c;
        if (arquivo.campos[c].nome == u"Calculado"_s) calculado = c;
    }
    ASSERT_EQ(arquivo.registros.size(), 2u);
    EXPECT_EQ(arquivo.registros[0][codigo].toLongLong(), 1000012);
    EXPECT_EQ(arquivo.registros[0][calculado].toString(), u"SIM"_s);
    EXPECT_EQ(arquivo.registros[1][codigo].toLongLong(), 1000005);
    EXPECT_TRUE(arquivo.registros[1][calculado].isNull()) << "the failing item is not reported done";
}

// 1000002 carries the protected promotion 10: BRUNO may not calculate it, ANA may. The run types
// the cash price only where the user could type it; for BRUNO the stored prices stay and the item
// says why; the review's fields hold the prices the run wrote.
TEST_F(LoteExecutar, PromocaoProtegidaMantemSeusPrecosParaUsuarioSemAPermissao) {
    {
        // Only the cash price is mapped this time, with rule 0 in place of 1. The block ends the
        // life of ini, which writes the file out before the first run.
        QFile ini(pasta + u"/config_columns.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                  "[NORMAL]\r\nPreco1=C\r\nRegraPrecoCalculo=0\r\n");
    }
    EscreverPlanilhaXlsx(planilha, {u"Codigo"_s, u"Loja"_s, u"P1"_s},
                         {{1000002, u"ALVORA"_s, 900.0}, {1000012, u"ALVORA"_s, 210.0}});
    // Read once, before any run: it is both the expected result for BRUNO and the state restored
    // before each run.
    const std::vector<double> antes = precos(1000002);
    struct Caso {
        const char* usuario;
        bool travado;
    } casos[] = {{"BRUNO", true}, {"ANA", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        // Each user runs twice, once with the full calculation and once updating prices only.
        // --sim is already among the extras, so in this loop it merely stands for the run without
        // --nao-calcular.
        for (const QString& arg : {u"--sim"_s, u"--nao-calcular"_s}) {
            SCOPED_TRACE(arg.toStdString());
            QStringList extras{u"--executar"_s, u"--sim"_s, u"--permitir-lucro-negativo"_s};
            if (arg == u"--nao-calcular"_s) extras << arg;
            // ANA's runs change this product, so its six prices are put back and all four runs
            // start from the same state.
            executar(banco, {u"update produtos set alvora1 = %1, alvora2 = %2, alvora3 = %3, alvora4 = %4, "
                             "alvora5 = %5, alvora6 = %6 where codigo = 1000002"_s.arg(antes[0])
                                 .arg(antes[1])
                                 .arg(antes[2])
                                 .arg(antes[3])
                                 .arg(antes[4])
                                 .arg(antes[5])});
            const Execucao r = lote(extras, QString::fromLatin1(c.usuario));
            // A locked item does not fail the run: it is marked "NÃO" with its reason, the next
            // item goes on and the status stays 0.
            ASSERT_EQ(r.status, 0) << r.erros.toStdString();
            const Saida s = lerSaida(r);
            ASSERT_EQ(s.itens.size(), 2u);
            const QJsonObject& travado = s.itens[0];
            ASSERT_EQ(travado[u"Codigo"_s].toInt(), 1000002);
            EXPECT_EQ(travado[u"Calculado"_s].toString(), c.travado ? u"NÃO"_s : u"SIM"_s);
            if (c.travado) {
                EXPECT_EQ(precos(1000002), antes);
                EXPECT_EQ(travado[u"Motivo"_s].toString(), u"Preços travados"_s);
                EXPECT_TRUE(travado[u"PrecoGravado1"_s].isNull());
            } else {
                // Index 1 is level 2, which has no column in this spreadsheet: its change shows
                // that the run also filled the levels derived from the cash price.
                EXPECT_NE(precos(1000002)[1], antes[1]);
                EXPECT_TRUE(travado[u"Motivo"_s].isNull());
            }
            // The unlocked product is priced for both users; the written prices are the stored
            // ones, snapped by the workbench to the chain's standard prices.
            const QJsonObject& livre = s.itens[1];
            EXPECT_EQ(livre[u"Calculado"_s].toString(), u"SIM"_s);
            const std::vector<double> gravados = precos(1000012);
            for (int n = 1; n <= 6; ++n)
                EXPECT_EQ(livre[u"PrecoGravado%1"_s.arg(n)].toDouble(), gravados[static_cast<size_t>(n - 1)])
                    << n;
            // 1000012 counts for both users and 1000002 only for ANA, which gives 1 for BRUNO and
            // 2 for ANA.
            EXPECT_EQ(s.resumo[u"calculados"_s].toInt(), c.travado ? 1 : 2);
        }
    }
}

// A failure in the run names the item's place, code and field after the database's message.
TEST_F(LoteExecutar, FalhaDaExecucaoNomeiaPosicaoCodigoECampo) {
    // The same lock on the second item as in FalhaNoMeioNomeiaOItem; here the wording of the
    // message is what matters.
    executar(banco, {u"create exception travado 'produto travado'"_s,
                     u"create trigger trava for Produtos before update as begin "
                     "if (new.codigo = 1000005) then exception travado; end"_s,
                     u"grant usage on exception travado to public"_s});
    const Execucao r = lote({u"--executar"_s, u"--nao-calcular"_s, u"--sim"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erros.contains("Erro: ")) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains("produto travado")) << r.erros.toStdString();
    // The position counts from 1, so 1000005 is item 2 of 2. The trigger rejects the update of the
    // whole row, and the message names the range of the six price fields, not a single one.
    EXPECT_TRUE(r.erros.contains("(item 2/2, código 1000005, campo NovoPreco1 a NovoPreco6)"))
        << r.erros.toStdString();
}

TEST_F(LoteExecutar, OpcoesDeExecucaoExigemExecutar) {
    // An execution option without --executar is refused as a command line mistake, with status 2,
    // where a run that fails or is not confirmed ends with 1.
    const Execucao r = lote({u"--nao-calcular"_s});
    EXPECT_EQ(r.status, 2);
}

} // namespace
} // namespace tarifex::teste
