// `tarifex historico`: the family's monthly series of one store as JSON, the same the chart draws
// (the test databases are made by SYSDBA, who reads them embedded without a password).
#include "ProgramaTarifex.h"

#include "common/BancoTeste.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Builds a configuration with two stores that fail or answer in different ways. ALVORA points to
// the database given, while TIRSO is configured but its path leads nowhere, so a test can tell a
// known store that cannot be read from a name that is not configured at all. The file is flushed
// when f is destroyed on return, before the command reads it.
QString pastaCom(const QString& alvora) {
    const QString pasta = novaPasta();
    QFile f(pasta + "/dbconfig.ini");
    f.open(QIODevice::WriteOnly);
    f.write(("[DB]\r\nALVORA=" + alvora + "\r\nTIRSO=/nao/existe/tirso.fdb\r\n").toUtf8());
    return pasta;
}

Execucao historico(const QStringList& args, const QString& pasta) {
    return executarTarifex(QStringList{"historico"} + args, ambiente(pasta, QStringLiteral("SYSDBA")));
}

} // namespace

TEST(Historico, ImprimeAsSeriesDaLojaComoJson) {
    const QDate hoje = QDate::currentDate();
    // Counting from day 1 makes each inserted date the first of its month, so the day on which the
    // test runs plays no part.
    const QDate mes = QDate(hoje.year(), hoje.month(), 1);
    const QString alvora = novaLoja(QStringLiteral("cli-hist"));
    // In a Qt date format two single quotes give one literal quote, so the result is already an
    // SQL literal such as '2024-03-01' and goes into the statements with no further quoting.
    auto dia = [&](int mesesAtras) {
        return mes.addMonths(-mesesAtras).toString(QStringLiteral("''yyyy-MM-dd''"));
    };
    // Orders 1 and 2 fall in the same month, one sold under code 1000001 and the other under
    // 5000001, both with reference 1000001: their 2 and 3 units must add up to 5 for the family.
    // Order 3 puts 8 units four months back, and the only price is recorded two months back.
    executar(alvora,
             {QStringLiteral("insert into pedidos_mestre (pedido, data, tipo_pedido) values (1, %1, 'VENDA')")
                  .arg(dia(1)),
              QStringLiteral("insert into pedidos_mestre (pedido, data, tipo_pedido) values (2, %1, 'VENDA')")
                  .arg(dia(1)),
              QStringLiteral("insert into pedidos_mestre (pedido, data, tipo_pedido) values (3, %1, 'VENDA')")
                  .arg(dia(4)),
              "insert into pedidos_produtos (id, cod_pedido, codigo, codigo_referencia, quantidade) values "
              "(1, 1, 1000001, "
              "1000001, 2)",
              "insert into pedidos_produtos (id, cod_pedido, codigo, codigo_referencia, quantidade) values "
              "(2, 2, 5000001, "
              "1000001, 3)",
              "insert into pedidos_produtos (id, cod_pedido, codigo, codigo_referencia, quantidade) values "
              "(3, 3, 1000001, "
              "1000001, 8)",
              QStringLiteral("insert into calculo (codigo, data, vlr_avista) values (1000001, %1, 25.5)")
                  .arg(dia(2))});
    const QString pasta = pastaCom(alvora);
    Execucao r = historico({"--loja", "ALVORA", "--codigo", "1000001", "--meses", "6"}, pasta);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    const QJsonObject o = r.json();
    EXPECT_EQ(o["codigo"].toInteger(), 1000001);
    const QJsonArray meses = o["meses"].toArray();
    ASSERT_EQ(meses.size(), 6);
    // The series runs from oldest to newest and ends with the current month, so a row from k
    // months ago lands at index 5 - k.
    EXPECT_EQ(meses[5].toString(), mes.toString(QStringLiteral("yyyy-MM")));
    EXPECT_EQ(meses[0].toString(), mes.addMonths(-5).toString(QStringLiteral("yyyy-MM")));
    EXPECT_EQ(o["rotulos"].toArray().size(), 6);
    const QJsonObject loja = o["lojas"].toArray()[0].toObject();
    EXPECT_EQ(loja["loja"].toString(), "ALVORA");
    // Four months back is index 1 with 8 units, and last month is index 4 with 2 + 3 = 5. Months
    // without sales hold 0, not null.
    EXPECT_EQ(loja["unidades"].toArray(), (QJsonArray{0, 8, 0, 0, 5, 0}));
    // The price of 25.5 starts at index 3, two months back, and is carried forward to the current
    // month. Earlier months are null because no price was known yet.
    EXPECT_EQ(loja["preco_avista"].toArray(),
              (QJsonArray{QJsonValue::Null, QJsonValue::Null, QJsonValue::Null, 25.5, 25.5, 25.5}));
}

TEST(Historico, RecusaOuFalhaComOMotivo) {
    const QString pasta = pastaCom(novaLoja(QStringLiteral("cli-hist-vazia")));
    struct Caso {
        QStringList args;
        int status;
        const char* erro;
    };
    // Status 2 stands for a command line that is refused, status 1 for a valid request whose store
    // cannot be read. The last case is therefore the one that gets as far as opening a database.
    const Caso casos[] = {
        {{"--codigo", "1000001"}, 2, "--loja and --codigo are required"},
        {{"--loja", "NENHUMA", "--codigo", "1"}, 2, "--loja: unknown store NENHUMA"},
        {{"--loja", "ALVORA", "--codigo", "x"}, 2, "--codigo: x is not a product code"},
        {{"--loja", "ALVORA", "--codigo", "1", "--meses", "0"}, 2, "--meses: 0 is not a number of months"},
        {{"--loja", "ALVORA", "--codigo", "1", "--gravar"}, 2, "unknown option --gravar"},
        {{"--loja", "TIRSO", "--codigo", "1000001"}, 1, "cannot read store TIRSO"},
    };
    for (const Caso& c : casos) {
        Execucao r = historico(c.args, pasta);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.erro)) << r.erros.toStdString();
    }
    // A store with no history reads as months of nothing.
    Execucao vazia = historico({"--loja", "ALVORA", "--codigo", "1000001", "--meses", "3"}, pasta);
    ASSERT_EQ(vazia.status, 0) << vazia.erros.toStdString();
    const QJsonObject loja = vazia.json()["lojas"].toArray()[0].toObject();
    // The two series show absence differently: no sales is a count of 0, no price is null.
    EXPECT_EQ(loja["unidades"].toArray(), (QJsonArray{0, 0, 0}));
    EXPECT_EQ(loja["preco_avista"].toArray(),
              (QJsonArray{QJsonValue::Null, QJsonValue::Null, QJsonValue::Null}));
}
