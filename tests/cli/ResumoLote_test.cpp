// The summary line of `tarifex lote --executar` counts as the review window's counts line does:
// items "SIM", items "NÃO" and each reason with its count, in the order the reasons first appear.
#include "cli/ProgramaTarifex.h"

#include "common/Ini.h"
#include "planilha/EscritaPlanilha.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

// "Não calcular": 1000002 carries the protected promotion 10, which BRUNO may not calculate;
// 1000012 has its six new prices; 1000005 only a new cash price (its other levels stay).
TEST(ResumoLote, OResumoContaAsMarcasECadaMotivoComoARevisao) {
    const QString pasta = copiaDemo();
    const QString listas = novaPasta();
    {
        QFile ini(pasta + u"/config_columns.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                  "[NORMAL]\r\nPreco1=C\r\nPreco2=D\r\nPreco3=E\r\nPreco4=F\r\nPreco5=G\r\nPreco6=H\r\n"
                  "RegraPrecoCalculo=1\r\n");
    }
    const QString planilha = pasta + u"/precos.xlsx"_s;
    const QVariant nada;
    EscreverPlanilhaXlsx(planilha,
                         {u"Codigo"_s, u"Loja"_s, u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s},
                         {{1000002, u"ALVORA"_s, 900.0, 910.0, 920.0, 930.0, 940.0, 950.0},
                          {1000012, u"ALVORA"_s, 210.0, 215.0, 220.0, 225.0, 230.0, 240.0},
                          {1000005, u"ALVORA"_s, 300.0, nada, nada, nada, nada, nada},
                          {1000002, u"ALVORA"_s, 905.0, 915.0, 925.0, 935.0, 945.0, 955.0}});
    QProcessEnvironment env = ambiente(pasta, u"BRUNO"_s);
    env.insert(u"TARIFEX_LISTA_DIR"_s, listas);
    const Execucao r = executarTarifex({u"lote"_s, u"--loja"_s, u"ALVORA"_s, u"--planilha"_s, planilha,
                                        u"--executar"_s, u"--nao-calcular"_s, u"--sim"_s},
                                       env);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();

    // The marks and reasons the items carry, counted here in their order.
    int sim = 0, nao = 0, semMarca = 0;
    QStringList ordem;
    QMap<QString, int> porMotivo;
    QJsonObject resumo;
    for (const QByteArray& linha : r.saida.split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(linha).object();
        if (o.contains(u"resumo"_s)) resumo = o[u"resumo"_s].toObject();
        if (!o.contains(u"item"_s)) continue;
        const QJsonObject item = o[u"item"_s].toObject();
        const QString marca = item[u"Calculado"_s].toString();
        if (marca == u"SIM"_s)
            ++sim;
        else if (marca == u"NÃO"_s) {
            ++nao;
            const QString m = item[u"Motivo"_s].toString(u"sem motivo"_s);
            if (!porMotivo.contains(m)) ordem << m;
            ++porMotivo[m];
        } else
            ++semMarca;
    }
    ASSERT_EQ(sim + nao + semMarca, 4) << r.saida.toStdString();
    EXPECT_EQ(sim, 2) << r.saida.toStdString();
    EXPECT_EQ(ordem, QStringList{u"Preços travados"_s}) << r.saida.toStdString();
    EXPECT_EQ(porMotivo.value(u"Preços travados"_s), 2);

    EXPECT_EQ(resumo[u"itens"_s].toInt(), 4);
    EXPECT_EQ(resumo[u"calculados"_s].toInt(), sim);
    EXPECT_EQ(resumo[u"nao_calculados"_s].toInt(), nao);
    EXPECT_EQ(resumo[u"sem_marca"_s].toInt(), semMarca);
    QJsonArray esperados;
    for (const QString& m : ordem)
        esperados.append(QJsonObject{{u"motivo"_s, m}, {u"itens"_s, porMotivo[m]}});
    EXPECT_EQ(resumo[u"motivos"_s].toArray(), esperados)
        << QJsonDocument(resumo).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace
