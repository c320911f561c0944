// A batch run killed with kill -9, then the buyer opens the batch window ("Automático") and closes
// it with "Fechar" without "Abrir": the killed run's journal is folded into its list before the
// window's list replaces the working list file, and that list is kept, its marks matching the
// database.
#include "ui/GravacaoJanela.h"
#include "ui/ListaParada.h"

#include "batch/JornalLote.h"
#include "planilha/EscritaPlanilha.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

// The sheet has one row for each item. The count must stay well above the three items awaited
// before the kill, because the last check needs some items still undone.
constexpr int kItens = 40;

// Price n of item k is distinct for each pair: k = 3, n = 2 gives 703.2. The sheet and the final
// check both use it, so they expect the same values.
double novo(int k, int n) {
    return 700 + k + n / 10.0;
}

// Returns the six prices in column order, or an empty vector unless exactly one row has the code.
// An empty vector can't equal six new prices, so such an item never counts as written.
std::vector<double> precos(const QString& banco, long long codigo) {
    std::vector<double> r;
    const auto linhas = lerLinhas(banco, u"select alvora1, alvora2, alvora3, alvora4, alvora5, alvora6 "
                                         "from produtos where codigo = %1"_s.arg(codigo));
    if (linhas.size() == 1)
        for (const QVariant& v : linhas[0])
            r.push_back(v.toDouble());
    return r;
}

TEST(FecharAposParada, FecharDepoisDeUmaExecucaoMortaGuardaSuaListaComMarcasQueBatemComOBanco) {
    aplicacao();
    const QString pasta = copiaDemo();
    const QString banco = ArquivoIni(pasta + u"/dbconfig.ini"_s).ler(u"DB"_s, u"ALVORA"_s);
    const QString listas = novaPasta();
    {
        // The block closes the file, so its contents are on disk before the run starts.
        QFile ini(pasta + u"/config_columns.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Columns A to H follow the order in which each row is built below: code, store, then the
        // six prices.
        ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                  "[NORMAL]\r\nPreco1=C\r\nPreco2=D\r\nPreco3=E\r\nPreco4=F\r\nPreco5=G\r\nPreco6=H\r\n"
                  "RegraPrecoCalculo=1\r\n");
    }
    const QString planilha = pasta + u"/precos.xlsx"_s;
    std::vector<std::vector<QVariant>> linhas;
    std::vector<std::vector<double>> originais;
    for (int k = 1; k <= kItens; ++k) {
        std::vector<QVariant> linha{1000000 + k, u"ALVORA"_s};
        for (int n = 1; n <= 6; ++n)
            linha.push_back(novo(k, n));
        linhas.push_back(linha);
        // Read before the run changes anything; item k is kept at index k - 1.
        originais.push_back(precos(banco, 1000000 + k));
    }
    EscreverPlanilhaXlsx(
        planilha, {u"Codigo"_s, u"Loja"_s, u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s}, linhas);
    const QString arquivoLista = listas + u"/CalcTemp.xml"_s;
    const QString jornal = JornalLote::caminhoDe(arquivoLista);

    // The run, killed once the journal holds three items done.
    {
        QProcess p;
        QProcessEnvironment env = ambiente(pasta);
        env.insert(u"TARIFEX_LISTA_DIR"_s, listas);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TARIFEX_BIN_DIR "/tarifex"),
                {u"lote"_s, u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, planilha, u"--executar"_s,
                 u"--nao-calcular"_s, u"--sim"_s});
        ASSERT_TRUE(p.waitForStarted(30000));
        // Reads the journal afresh at each call and counts its D records, while the other process
        // is still adding to it.
        const auto feitos = [&] {
            int n = 0;
            for (const RegistroJornal& r : JornalLote::ler(jornal))
                n += r.tipo == u'D';
            return n;
        };
        // The short sleep lets the kill land soon after the third D record, with most of the 40
        // items still to do.
        while (p.state() == QProcess::Running && !(QFile::exists(jornal) && feitos() >= 3))
            QThread::usleep(200);
        ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before the kill";
        p.kill();
        // Waits for the process to be gone, so nothing more is written to the journal or the
        // database behind the window's back.
        ASSERT_TRUE(p.waitForFinished(30000));
    }
    // Without a journal left behind, the later check that it is gone would prove nothing.
    ASSERT_TRUE(QFile::exists(jornal));

    // The buyer: the workbench on the same copy, "Automático", then "Fechar" at once.
    const QByteArray hostAntes = qgetenv("TARIFEX_HOST_DIR");
    // The window runs in this process, so it takes its folders from this environment, not from the
    // one given to the child.
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    qputenv("TARIFEX_LISTA_DIR", listas.toLocal8Bit());
    {
        JanelaDoPlugin j(banco, u"DEMO"_s);
        ASSERT_NE(j.janela(), nullptr);
        j.escolherLoja(u"ALVORA"_s);
        ASSERT_FALSE(HasFatalFailure());
        QObject espera;
        // -1 tells a callback that never ran from a window with zero rows.
        int linhasNaJanela = -1;
        // Set up before the click on Button5, so it is already waiting when the window appears.
        // The rows are counted before the window is told to close.
        naProximaJanelaLote(&espera, [&](TFrmLote* frm) {
            linhasNaJanela = frm->grade()->model()->rowCount();
            clicarBotao(frm->widgetDe(lote::btFechar));
        });
        j.clicar(j.widget(u"Button5"_s));
        ASSERT_TRUE(esperar([] { return QApplication::activeModalWidget() == nullptr; }));
        esvaziarEventos();
        EXPECT_EQ(linhasNaJanela, 0) << "the window opens without a list";
    }
    qputenv("TARIFEX_HOST_DIR", hostAntes);
    qunsetenv("TARIFEX_LISTA_DIR");

    EXPECT_FALSE(QFile::exists(jornal)) << "folded, not left to go stale";
    EXPECT_TRUE(LerArquivoLista(arquivoLista).registros.empty()) << "the window wrote its own list";
    const QString parada = listas + u"/CalcTemp-parado.xml"_s;
    ASSERT_TRUE(QFile::exists(parada));
    const ConteudoLista l = LerArquivoLista(parada);
    // The kept list holds all 40 items, not just those done before the kill.
    ASSERT_EQ(l.registros.size(), static_cast<size_t>(kItens));
    size_t codigo = 0, calculado = 0;
    for (size_t c = 0; c < l.campos.size(); ++c) {
        if (l.campos[c].nome == u"Codigo"_s) codigo = c;
        if (l.campos[c].nome == u"Calculado"_s) calculado = c;
    }
    int feitos = 0;
    for (const auto& reg : l.registros) {
        const long long cod = reg[codigo].toLongLong();
        SCOPED_TRACE(cod);
        const int k = static_cast<int>(cod - 1000000);
        // Keeps k - 1 from wrapping round to a huge index.
        ASSERT_GE(k, 1);
        std::vector<double> novos;
        for (int n = 1; n <= 6; ++n)
            novos.push_back(novo(k, n));
        const std::vector<double> agora = precos(banco, cod);
        // All six prices must match, so a mix of new and old ones equals neither list and fails
        // the next check.
        const bool escrito = agora == novos;
        EXPECT_TRUE(escrito || agora == originais[static_cast<size_t>(k - 1)]) << "a half-written item";
        // The mark must agree both ways: SIM on a written item, anything else on an untouched one.
        EXPECT_EQ(reg[calculado].toString() == u"SIM"_s, escrito);
        feitos += escrito;
    }
    // At least the three items seen in the journal are written, and fewer than 40 shows the run
    // was cut short.
    EXPECT_GE(feitos, 3);
    EXPECT_LT(feitos, kItens);
}

} // namespace
