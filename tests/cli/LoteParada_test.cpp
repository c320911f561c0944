// `tarifex lote --executar` stopped from outside: killed at several moments, or sent SIGINT or
// SIGTERM, then resumed with --continuar. After any stop the list's marks are exactly the items
// whose prices are in the database, every item is whole, and a resumed run does not run an item
// done before (its "previous prices" stay the true ones).
#include "cli/ProgramaTarifex.h"

#include "batch/ArquivoLista.h"
#include "batch/JornalLote.h"
#include "common/Ini.h"
#include "planilha/EscritaPlanilha.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QThread>

#include <csignal>

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

constexpr int kItens = 60;

class LoteParada : public ::testing::Test {
  protected:
    void SetUp() override {
        originais.clear();
        pasta = copiaDemo();
        banco = ArquivoIni(pasta + u"/dbconfig.ini"_s).ler(u"DB"_s, u"ALVORA"_s);
        listas = novaPasta();
        QFile ini(pasta + u"/config_columns.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                  "[NORMAL]\r\nPreco1=C\r\nPreco2=D\r\nPreco3=E\r\nPreco4=F\r\nPreco5=G\r\nPreco6=H\r\n"
                  "RegraPrecoCalculo=1\r\n");
        ini.close();
        planilha = pasta + u"/precos.xlsx"_s;
        std::vector<std::vector<QVariant>> linhas;
        for (int k = 1; k <= kItens; ++k) {
            std::vector<QVariant> linha{1000000 + k, u"ALVORA"_s};
            for (int n = 1; n <= 6; ++n)
                linha.push_back(novo(k, n));
            linhas.push_back(linha);
            originais.push_back(precos(1000000 + k));
        }
        EscreverPlanilhaXlsx(
            planilha, {u"Codigo"_s, u"Loja"_s, u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s}, linhas);
    }

    static double novo(int k, int n) { return 700 + k + n / 10.0; }
    std::vector<double> novos(int k) {
        std::vector<double> r;
        for (int n = 1; n <= 6; ++n)
            r.push_back(novo(k, n));
        return r;
    }
    std::vector<double> precos(long long codigo, const char* tabela = "produtos",
                               const char* chave = "codigo", const char* coluna = "alvora") {
        QStringList colunas;
        for (int n = 1; n <= 6; ++n)
            colunas << QLatin1String(coluna) + QString::number(n);
        const QVariant v = consultar(banco, u"select %1 from %2 where %3 = %4"_s.arg(
                                                colunas.join(u" || ';' || "_s), QLatin1String(tabela),
                                                QLatin1String(chave), QString::number(codigo)));
        std::vector<double> r;
        if (v.isNull()) return r;
        for (const QString& p : v.toString().split(u';'))
            r.push_back(p.toDouble());
        return r;
    }
    QProcessEnvironment env() {
        QProcessEnvironment e = ambiente(pasta);
        e.insert(u"TARIFEX_LISTA_DIR"_s, listas);
        return e;
    }
    QStringList argumentos(const QStringList& extras) {
        return QStringList{u"lote"_s, u"--loja"_s, u"ALVORA"_s} + extras;
    }
    QString arquivoLista() const { return listas + u"/CalcTemp.xml"_s; }
    QString jornal() const { return JornalLote::caminhoDe(arquivoLista()); }
    int registrosFeitos() {
        int n = 0;
        for (const RegistroJornal& r : JornalLote::ler(jornal()))
            n += r.tipo == u'D';
        return n;
    }
    // Starts the run of the spreadsheet and returns once the journal holds `feitos` items.
    // A busy machine can let the whole run end before this poll sees it reach `feitos`: the case
    // then starts again on fresh copies, a bounded number of times.
    void iniciar(QProcess& p, int feitos) {
        garantirAplicacao();
        for (int tentativa = 1;; ++tentativa) {
            p.setProcessEnvironment(env());
            p.start(
                QStringLiteral(TARIFEX_BIN_DIR "/tarifex"),
                argumentos({u"--planilha"_s, planilha, u"--executar"_s, u"--nao-calcular"_s, u"--sim"_s}));
            ASSERT_TRUE(p.waitForStarted(30000));
            while (p.state() == QProcess::Running &&
                   !(QFile::exists(jornal()) && registrosFeitos() >= feitos))
                QThread::usleep(200);
            if (p.state() == QProcess::Running) return;
            p.waitForFinished(30000);
            ASSERT_LT(tentativa, 5) << "the run ended before the stop at every try";
            SetUp();
        }
    }
    // The marks of the list as the working list file holds them, by code.
    std::map<long long, QString> marcasDoArquivo() {
        std::map<long long, QString> r;
        const ConteudoLista l = LerArquivoLista(arquivoLista());
        int codigo = -1, calculado = -1;
        for (int i = 0; i < static_cast<int>(l.campos.size()); ++i) {
            if (l.campos[static_cast<size_t>(i)].nome == u"Codigo"_s) codigo = i;
            if (l.campos[static_cast<size_t>(i)].nome == u"Calculado"_s) calculado = i;
        }
        for (const auto& reg : l.registros)
            r[reg[static_cast<size_t>(codigo)].toLongLong()] = reg[static_cast<size_t>(calculado)].toString();
        return r;
    }
    // Every item is whole (its six prices all new or all as they were) and marked "SIM" exactly
    // when its prices are in the database. Returns the number of items done.
    int conferirMarcas(const std::map<long long, QString>& marcas) {
        EXPECT_EQ(marcas.size(), static_cast<size_t>(kItens));
        int feitos = 0;
        for (int k = 1; k <= kItens; ++k) {
            SCOPED_TRACE(1000000 + k);
            const std::vector<double> agora = precos(1000000 + k);
            const bool escrito = agora == novos(k);
            EXPECT_TRUE(escrito || agora == originais[static_cast<size_t>(k - 1)]) << "a half-written item";
            const auto m = marcas.find(1000000 + k);
            EXPECT_EQ(m != marcas.end() && m->second == u"SIM"_s, escrito);
            feitos += escrito;
        }
        return feitos;
    }

    QString pasta, banco, listas, planilha;
    std::vector<std::vector<double>> originais;
};

std::map<long long, QString> marcasDaSaida(const Execucao& r) {
    std::map<long long, QString> m;
    for (const QByteArray& linha : r.saida.split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(linha).object();
        if (o.contains(u"item"_s)) {
            const QJsonObject item = o[u"item"_s].toObject();
            m[item[u"Codigo"_s].toInteger()] = item[u"Calculado"_s].toString();
        }
    }
    return m;
}

// kill -9 leaves the list file of the import and the journal; the next opening of the list folds
// the journal in. A resumed run then does the rest, and no item done before runs again: its
// previous prices are not replaced by the ones the run wrote.
TEST_F(LoteParada, UmKillEmQualquerMomentoDeixaMarcasQueBatemComOBanco) {
    for (int momento : {0, 2, 9, 30}) {
        SCOPED_TRACE(momento);
        SetUp();
        QProcess p;
        iniciar(p, momento);
        p.kill();
        ASSERT_TRUE(p.waitForFinished(30000));

        // Opened again without a Yes: the list is folded and written, nothing runs.
        const Execucao aberta = executarTarifex(argumentos({u"--continuar"_s}), env());
        EXPECT_EQ(aberta.status, 1) << aberta.erros.toStdString();
        EXPECT_TRUE(aberta.erros.contains("not confirmed")) << aberta.erros.toStdString();
        EXPECT_FALSE(QFile::exists(jornal())) << "folded into the list file";
        const int feitos = conferirMarcas(marcasDoArquivo());
        EXPECT_EQ(marcasDaSaida(aberta), marcasDoArquivo());
        EXPECT_GE(feitos, momento);
        EXPECT_LT(feitos, kItens);

        const Execucao r = executarTarifex(
            argumentos({u"--continuar"_s, u"--nao-calcular"_s, u"--guardar-preco-anterior"_s, u"--sim"_s}),
            env());
        ASSERT_EQ(r.status, 0) << r.erros.toStdString();
        EXPECT_EQ(conferirMarcas(marcasDoArquivo()), kItens);
        int guardados = 0;
        for (int k = 1; k <= kItens; ++k) {
            SCOPED_TRACE(1000000 + k);
            const std::vector<double> anterior =
                precos(1000000 + k, "preco_anterior", "codigo_promocional", "preco");
            if (anterior.empty()) continue; // done before the kill: not run again
            EXPECT_EQ(anterior, originais[static_cast<size_t>(k - 1)]) << "the true previous prices";
            ++guardados;
        }
        EXPECT_EQ(guardados, kItens - feitos);
    }
}

// SIGINT and SIGTERM end the run after the item in progress: the list file is written with its
// marks, the status says which signal, and the message how many items were done.
TEST_F(LoteParada, SigintESigtermParamDepoisDoItemAtual) {
    struct Caso {
        int sinal;
        int status;
        const char* nome;
    };
    for (const Caso& c : {Caso{SIGINT, 130, "SIGINT"}, Caso{SIGTERM, 143, "SIGTERM"}}) {
        SCOPED_TRACE(c.nome);
        SetUp();
        QProcess p;
        iniciar(p, 3);
        ::kill(static_cast<pid_t>(p.processId()), c.sinal);
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status);
        const QByteArray erros = p.readAllStandardError();
        EXPECT_TRUE(erros.contains(QByteArray("stopped by ") + c.nome)) << erros.toStdString();
        EXPECT_FALSE(QFile::exists(jornal())) << "the marks are in the list file";
        const std::map<long long, QString> marcas = marcasDoArquivo();
        const int feitos = conferirMarcas(marcas);
        EXPECT_GE(feitos, 3);
        EXPECT_LT(feitos, kItens);
        EXPECT_TRUE(erros.contains(QByteArray::number(feitos) + " items \"SIM\"")) << erros.toStdString();
        EXPECT_FALSE(erros.contains("shutdown")) << "the connection was not cut: " << erros.toStdString();

        const Execucao r =
            executarTarifex(argumentos({u"--continuar"_s, u"--nao-calcular"_s, u"--sim"_s}), env());
        ASSERT_EQ(r.status, 0) << r.erros.toStdString();
        EXPECT_EQ(conferirMarcas(marcasDoArquivo()), kItens);
    }
}

TEST_F(LoteParada, ContinuarRecusaOQueNaoUsa) {
    for (const QStringList& extras : {QStringList{u"--continuar"_s, u"--planilha"_s, planilha},
                                      QStringList{u"--continuar"_s, u"--aumentar"_s, u"5"_s}}) {
        const Execucao r = executarTarifex(argumentos(extras), env());
        EXPECT_EQ(r.status, 2) << r.erros.toStdString();
    }
    // No working list file yet.
    const Execucao r = executarTarifex(argumentos({u"--continuar"_s, u"--sim"_s}), env());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erros.contains("working list file could not be opened")) << r.erros.toStdString();
}

// After a kill -9 the buyer imports another list and closes the window without "Abrir": before
// the working list file takes the new list, the killed run's journal is folded into its list,
// which is kept beside (CalcTemp-parado.xml) with marks that match the database, and "Abrir" on it
// resumes it without running a "SIM" item again.
TEST_F(LoteParada, ListaEMarcasDeUmaExecucaoMortaSobrevivemAoProximoFechamentoDaJanela) {
    QProcess p;
    iniciar(p, 5);
    p.kill();
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_TRUE(QFile::exists(jornal()));

    const QString outra = pasta + u"/outra.xlsx"_s;
    EscreverPlanilhaXlsx(outra,
                         {u"Codigo"_s, u"Loja"_s, u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s},
                         {{1000001, u"ALVORA"_s, 801.0, 802.0, 803.0, 804.0, 805.0, 806.0}});
    // Imported, "Executar" not confirmed: the window closes and writes its own list.
    const Execucao r = executarTarifex(argumentos({u"--planilha"_s, outra, u"--executar"_s}), env());
    EXPECT_EQ(r.status, 1) << r.erros.toStdString();
    EXPECT_FALSE(QFile::exists(jornal())) << "folded before the list file was replaced";
    EXPECT_EQ(LerArquivoLista(arquivoLista()).registros.size(), 1u) << "the window's list";

    const QString parada = listas + u"/CalcTemp-parado.xml"_s;
    ASSERT_TRUE(QFile::exists(parada));
    ASSERT_TRUE(QFile::copy(parada, arquivoLista() + u".tmp"_s));
    QFile::remove(arquivoLista());
    ASSERT_TRUE(QFile::rename(arquivoLista() + u".tmp"_s, arquivoLista()));
    const int feitos = conferirMarcas(marcasDoArquivo());
    EXPECT_GE(feitos, 5);
    EXPECT_LT(feitos, kItens);
    // The kept list resumes: the rest runs, nothing done before runs again.
    const Execucao resto = executarTarifex(
        argumentos({u"--continuar"_s, u"--nao-calcular"_s, u"--guardar-preco-anterior"_s, u"--sim"_s}),
        env());
    ASSERT_EQ(resto.status, 0) << resto.erros.toStdString();
    EXPECT_EQ(conferirMarcas(marcasDoArquivo()), kItens);
    int guardados = 0;
    for (int k = 1; k <= kItens; ++k)
        guardados += !precos(1000000 + k, "preco_anterior", "codigo_promocional", "preco").empty();
    EXPECT_EQ(guardados, kItens - feitos);
}

} // namespace
} // namespace tarifex::teste
