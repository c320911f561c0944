// `tarifex lote --simular`: the list through the workbench as --executar would run it, nothing
// written; then --executar saves exactly the prices the simulation printed.
#include "cli/ProgramaTarifex.h"

#include "common/BancoTeste.h"
#include "common/Ini.h"
#include "common/LeituraCrua.h"
#include "planilha/EscritaPlanilha.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

// Every row of every table of a database, as text.
QStringList todasAsLinhas(const QString& banco) {
    // The names come from Firebird's catalogue: the system flag leaves out the system tables and a
    // view has a non-null view_blr, so the user's own tables remain, in name order. Two snapshots
    // are equal when each table holds the same rows.
    QStringList r;
    for (const QVariantList& t :
         lerLinhas(banco, u"select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0 "
                          "and rdb$view_blr is null order by 1"_s)) {
        r << u"-- "_s + t.at(0).toString();
        QStringList linhas;
        for (const QVariantList& l : lerLinhas(banco, u"select * from "_s + t.at(0).toString()))
            linhas << mostrarLinha(l);
        // A select without an order by promises no row order, so the text is sorted within each
        // table and a mere change of order does not count as a change.
        linhas.sort();
        r << linhas;
    }
    return r;
}

class LoteSimular : public ::testing::Test {
  protected:
    void SetUp() override {
        pasta = copiaDemo();
        // The checks query the database that the copy's own dbconfig.ini names for ALVORA, not a
        // fixed path.
        banco = ArquivoIni(pasta + u"/dbconfig.ini"_s).ler(u"DB"_s, u"ALVORA"_s);
        listas = novaPasta();
        // Code in A, store in B, the cash price in C, rule "Cálculo": the workbench prices them.
        QFile ini(pasta + u"/config_columns.ini"_s);
        ini.open(QIODevice::WriteOnly);
        ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                  "[NORMAL]\r\nPreco1=C\r\nRegraPrecoCalculo=0\r\n");
        ini.close();
        planilha = pasta + u"/precos.xlsx"_s;
        EscreverPlanilhaXlsx(planilha, {u"Codigo"_s, u"Loja"_s, u"P1"_s},
                             {{1000012, u"ALVORA"_s, 210.0}, {1000005, u"ALVORA"_s, 300.0}});
    }
    // Store and sheet are the same in each call, so a simulation and an execution differ in their
    // extras alone. The list directory is the test's new folder, where the journal is later looked
    // for.
    Execucao lote(const QStringList& extras) {
        QProcessEnvironment env = ambiente(pasta);
        env.insert(u"TARIFEX_LISTA_DIR"_s, listas);
        return executarTarifex(
            QStringList{u"lote"_s, u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, planilha} + extras, env);
    }
    // A line that is not JSON parses to an empty object, which lacks the key and is skipped, as is
    // an object under another key.
    static std::vector<QJsonObject> linhas(const Execucao& r, const QString& chave) {
        std::vector<QJsonObject> s;
        for (const QByteArray& l : r.saida.split('\n'))
            if (const QJsonObject o = QJsonDocument::fromJson(l).object(); o.contains(chave))
                s.push_back(o[chave].toObject());
        return s;
    }
    // Reads alvora1 to alvora6 in turn, so position 0 is price 1 and the array compares directly
    // with PrecosAtuais and PrecosGravaria.
    QJsonArray precos(long long codigo) {
        QJsonArray r;
        for (int n = 1; n <= 6; ++n)
            r.append(consultar(banco, u"select alvora%1 from produtos where codigo = %2"_s.arg(n).arg(codigo))
                         .toDouble());
        return r;
    }
    QString pasta, banco, listas, planilha;
};

TEST_F(LoteSimular, ASimulacaoNaoGravaNadaEAExecucaoGravaOQueElaMostrou) {
    const QStringList antes = todasAsLinhas(banco);
    const Execucao s = lote({u"--simular"_s, u"--permitir-lucro-negativo"_s});
    ASSERT_EQ(s.status, 0) << s.erros.toStdString();
    EXPECT_EQ(todasAsLinhas(banco), antes) << "a simulation leaves every row as it was";
    EXPECT_FALSE(QFile::exists(listas + u"/CalcTemp.xml.jornal"_s)) << "no journal";
    const std::vector<QJsonObject> simulados = linhas(s, u"simulado"_s);
    ASSERT_EQ(simulados.size(), 2u);
    EXPECT_EQ(simulados[0][u"Calculado"_s].toString(), u"SIM"_s);
    EXPECT_EQ(simulados[0][u"PrecosAtuais"_s].toArray(), precos(1000012));
    // If the simulation proposed the prices already stored, the equality at the end would hold
    // even when nothing was saved.
    EXPECT_NE(simulados[0][u"PrecosGravaria"_s].toArray(), precos(1000012));
    EXPECT_NEAR(simulados[0][u"PrecosGravaria"_s].toArray()[0].toDouble(), 210, 0.5)
        << "the cash price typed, as a standard price";
    // A profit of exactly 0 is red: blue needs more than 0.
    EXPECT_EQ(simulados[0][u"CorLucro"_s].toString(),
              simulados[0][u"Lucro"_s].toDouble() > 0 ? u"azul"_s : u"vermelho"_s);

    // The execution starts from the rows the simulation left unchanged, so both price from the
    // same data; the two runs cannot change places.
    const Execucao e = lote({u"--executar"_s, u"--permitir-lucro-negativo"_s, u"--sim"_s});
    ASSERT_EQ(e.status, 0) << e.erros.toStdString();
    const std::vector<QJsonObject> executados = linhas(e, u"item"_s);
    ASSERT_EQ(executados.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(executados[i][u"Calculado"_s], simulados[i][u"Calculado"_s]);
        EXPECT_EQ(executados[i][u"Motivo"_s], simulados[i][u"Motivo"_s]);
        EXPECT_EQ(executados[i][u"Lucro"_s], simulados[i][u"Lucro"_s]);
    }
    EXPECT_EQ(precos(1000012), simulados[0][u"PrecosGravaria"_s].toArray());
    EXPECT_EQ(precos(1000005), simulados[1][u"PrecosGravaria"_s].toArray());
}

TEST_F(LoteSimular, SimularNaoAceitaExecutarNemSim) {
    // Each pair joins --simular with one option of a real run; the refusal shows as status 2.
    for (const QStringList& extras :
         {QStringList{u"--simular"_s, u"--executar"_s}, QStringList{u"--simular"_s, u"--sim"_s}}) {
        const Execucao r = lote(extras);
        EXPECT_EQ(r.status, 2) << extras.join(u' ').toStdString();
    }
}

} // namespace
} // namespace tarifex::teste
