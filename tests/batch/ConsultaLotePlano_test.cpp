// The import's product query on a store of the chain's size: the rows and their order are those
// of the statement as first written ("order by 1"), without walking the primary key for every
// row of the spreadsheet.
#include "batch/ConsultaLote.h"
#include "common/BancoTeste.h"
#include "common/LojaGrande.h"
#include "common/PlanoConsulta.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// The statement as first written: ordered by its first column.
QString consultaOriginal(const MapaColunas& mapa) {
    QString sql = consultaProdutosLote(mapa);
    const qsizetype fim = sql.lastIndexOf(QStringLiteral(") order by"));
    return sql.left(fim) + QStringLiteral(") order by 1");
}

const QString& lojaGrande() {
    static const QString banco = [] {
        const QString b = novaLoja(QStringLiteral("plano-lote"));
        gerarFamilias(b, 20000);
        return b;
    }();
    return banco;
}

// Every row of a statement, each column as text, in the order the statement returns them.
std::vector<QStringList> linhas(const QString& banco, const QString& sql, long long codigo) {
    static int n = 0;
    const QString nome = QStringLiteral("plano-lote-%1").arg(++n);
    std::vector<QStringList> r;
    {
        QSqlDatabase db = conexaoSysdba(nome, banco);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare(QString(sql).replace(QStringLiteral(":Codigo"), QStringLiteral("?")));
        q.addBindValue(codigo);
        EXPECT_TRUE(q.exec());
        while (q.next()) {
            QStringList l;
            for (int i = 0; i < q.record().count(); ++i)
                l << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            r.push_back(l);
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return r;
}

// Column maps: the normal table alone, each promotional table read, and all of them.
std::vector<MapaColunas> mapas() {
    std::vector<MapaColunas> m(1);
    for (TabelaLote t : {TabelaLote::T50000, TabelaLote::T60000, TabelaLote::T70000, TabelaLote::T80000,
                         TabelaLote::T90000}) {
        MapaColunas um;
        um.tabela(t).TemPrecos = true;
        m.push_back(um);
        m.back().tabela(t).TemPrecos = true;
    }
    MapaColunas todas;
    for (TTabela& t : todas.tabelas)
        t.TemPrecos = true;
    todas.tabela(TabelaLote::T60000).TemPrecos = false;
    todas.tabela(TabelaLote::T60000).EntraSaiTabela = QStringLiteral("S"); // read for its entry column
    todas.tabela(TabelaLote::T80000).TemPrecos = false;
    todas.tabela(TabelaLote::T80000).RegraPrecoCalculo = RegraPrecoAnterior;
    m.push_back(todas);
    return m;
}

} // namespace

TEST(ConsultaLotePlano, AsMesmasLinhasNaMesmaOrdemQueAConsultaOriginal) {
    // Families with every copy (0, 2310), with a second normal product (11, 0), with few copies,
    // the last one, a copy's own code and codes of no family.
    const long long codigos[] = {1000001,         1000001 + 2310, 1000001 + 11,    1000001 + 1, 1000001 + 4,
                                 1000001 + 19999, 5000001,        1000001 + 20000, 999,         0};
    for (const MapaColunas& mapa : mapas()) {
        for (long long codigo : codigos) {
            const auto original = linhas(lojaGrande(), consultaOriginal(mapa), codigo);
            const auto nova = linhas(lojaGrande(), consultaProdutosLote(mapa), codigo);
            EXPECT_EQ(nova, original) << codigo << "\n" << consultaProdutosLote(mapa).toStdString();
        }
    }
    // The family of every copy comes back whole, in the order of the codes.
    MapaColunas todas;
    for (TTabela& t : todas.tabelas)
        t.TemPrecos = true;
    const auto familia = linhas(lojaGrande(), consultaProdutosLote(todas), 1000001 + 2310);
    ASSERT_EQ(familia.size(), 7u);
    QStringList codigosLidos;
    for (const QStringList& l : familia)
        codigosLidos << l[0];
    EXPECT_EQ(codigosLidos,
              (QStringList{"1002311", "4002311", "5002311", "6002311", "7002311", "8002311", "9002311"}));
}

TEST(ConsultaLotePlano, NaoPercorreAChavePrimariaParaCadaLinha) {
    for (const MapaColunas& mapa : mapas()) {
        // The statement as first written walks the primary key in order for every row.
        EXPECT_NE(planoDe(lojaGrande(), consultaOriginal(mapa)).indexOf("ORDER PK_PRODUTOS"), -1)
            << planoDe(lojaGrande(), consultaOriginal(mapa)).toStdString();
        const QString plano = planoDe(lojaGrande(), consultaProdutosLote(mapa));
        EXPECT_EQ(plano.indexOf("ORDER"), -1) << plano.toStdString();
        EXPECT_NE(plano.indexOf("P INDEX (IX_PRODUTOS_CODIGO_REFERENCIA)"), -1) << plano.toStdString();
    }
}
