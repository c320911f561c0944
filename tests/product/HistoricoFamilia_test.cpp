// The family's history by month: units sold at each store (transfers and other families left out,
// months with no sale at 0) and the cash price as a step from the price history and the
// calculation record, checked against what the test inserted.
#include "common/BancoTeste.h"
#include "db/Conexao.h"
#include "product/HistoricoFamilia.h"
#include "product/RotulosMeses.h"

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Inserts sales and price rows at dates counted back from today, reads them with
// LerHistoricoFamilia and compares each month with sums and prices worked out from the same rows.
// A Venda gives its age in months; diaDoMes turns that into a date and inserir into SQL for one
// order with one line. The result runs from the oldest month to the current one, so with 24 months
// a sale of age m belongs at index 23 - m. The last test checks the Portuguese month labels on
// fixed dates.
struct Venda {
    int mesesAtras; // 0: this month
    int dia;        // day of that month (1 .. 28), never after today
    long long codigo, referencia;
    const char* tipo;
    long long quantidade;
};

// Returns the date with its SQL quotes, so callers must place it in a statement without adding
// any.
QString data(const QDate& d) {
    return QStringLiteral("'%1'").arg(d.toString(QStringLiteral("yyyy-MM-dd")));
}

// Counts back from the first of the month, so a long month's last day never has to fit a shorter
// one. With today at 2025-03-15, age 2 and day 10 give 2025-01-10. In the current month the day is
// cut to today's, so no sale lies in the future.
QDate diaDoMes(const QDate& hoje, int mesesAtras, int dia) {
    const QDate mes = QDate(hoje.year(), hoje.month(), 1).addMonths(-mesesAtras);
    return mesesAtras == 0 ? QDate(mes.year(), mes.month(), std::min(dia, hoje.day())) : mes.addDays(dia - 1);
}

// The order number restarts at 1 on each call and also serves as the line's id, so two calls for
// the same store would repeat the keys. In the second statement %1 appears twice, and one
// arg(pedido) fills both id and cod_pedido.
QStringList inserir(const QDate& hoje, const std::vector<Venda>& vendas) {
    QStringList sql;
    int pedido = 0;
    for (const Venda& v : vendas) {
        ++pedido;
        sql << QStringLiteral("insert into pedidos_mestre (pedido, data, tipo_pedido) values (%1, %2, '%3')")
                   .arg(pedido)
                   .arg(data(diaDoMes(hoje, v.mesesAtras, v.dia)), QString::fromLatin1(v.tipo))
            << QStringLiteral(
                   "insert into pedidos_produtos (id, cod_pedido, codigo, codigo_referencia, "
                   "tipo_pagamento, quantidade, valor_unitario, custo) values (%1, %1, %2, %3, 1, %4, 10, 6)")
                   .arg(pedido)
                   .arg(v.codigo)
                   .arg(v.referencia)
                   .arg(v.quantidade);
    }
    return sql;
}

} // namespace

TEST(HistoricoFamilia, UnidadesPorMesEPrecoEmDegrausComoOsRegistrosInseridos) {
    // Today is read once and handed to the inserts, the call and the expectations, so they agree
    // even if midnight passes during the test.
    const QDate hoje = QDate::currentDate();
    const QString alvora = novaLoja(QStringLiteral("hist-alvora"));
    const QString tirso = novaLoja(QStringLiteral("hist-tirso")); // no history at all
    const std::vector<Venda> vendas{
        {0, 1, 1000001, 1000001, "VENDA", 3},  // this month
        {0, 1, 5000001, 1000001, "VENDA", 2},  // a promotional code of the family
        {2, 10, 1000001, 1000001, "VENDA", 7}, // two sales in one month
        {2, 20, 1000001, 1000001, "VENDA", 5},
        {2, 15, 1000001, 1000001, "TRANSFERENCIA", 40}, // stock moved, nothing sold
        {3, 5, 1000002, 1000002, "VENDA", 11},          // another family
        {11, 28, 7000001, 1000001, "VENDA", 4},
        {23, 1, 1000001, 1000001, "VENDA", 6},  // the oldest month shown
        {24, 28, 1000001, 1000001, "VENDA", 9}, // a month before it
    };
    QStringList sql = inserir(hoje, vendas);
    // The automatic calculation 5 months ago replaced 39,90; the record saved 43,90 on that day.
    const QDate mudanca = diaDoMes(hoje, 5, 12);
    sql << QStringLiteral("insert into preco_anterior (codigo_promocional, data, produto, preco1) values "
                          "(1000001, %1, 1000001, 39.9)")
               .arg(data(mudanca))
        << QStringLiteral("insert into calculo (codigo, data, vlr_avista) values (1000001, %1, 43.9)")
               .arg(data(mudanca));
    executar(alvora, sql);

    // One store with history, one empty and one whose file does not exist. The last is registered
    // as ROSVALE but asked for as ROSVALEG, and the failure expected below must still name its
    // path.
    std::map<QString, QString> registro{
        {"ALVORA", alvora}, {"TIRSO", tirso}, {"ROSVALE", "/nao/existe/rosvaleg.fdb"}};
    Conexao c;
    c.definirCredenciais(QStringLiteral("SYSDBA"), QString());
    const HistoricoFamilia h =
        LerHistoricoFamilia(c, registro, {"ALVORA", "ROSVALEG", "TIRSO"}, 1000001, 24, hoje);

    // An assertion that stops the test, because the loops below index the months without checking
    // their range.
    ASSERT_EQ(h.meses.size(), 24u);
    EXPECT_EQ(h.meses.back(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(h.meses.front(), QDate(hoje.year(), hoje.month(), 1).addMonths(-23));
    ASSERT_EQ(h.lojas.size(), 3u);

    // The sums the rows above make, month by month.
    std::vector<long long> esperado(24, 0);
    // Ages 0, 2, 11 and 23 land at indexes 23, 21, 12 and 0 with 5, 12, 4 and 6 units. The age
    // test also protects the index: the sale of age 24 would fall at -1.
    for (const Venda& v : vendas)
        if (v.referencia == 1000001 && QLatin1String(v.tipo) != QLatin1String("TRANSFERENCIA") &&
            v.mesesAtras < 24)
            esperado[23 - v.mesesAtras] += v.quantidade;
    const SerieLoja& a = h.lojas[0];
    EXPECT_EQ(a.loja, "ALVORA");
    EXPECT_TRUE(a.falha.isEmpty()) << a.falha.toStdString();
    EXPECT_EQ(a.unidades, esperado);
    EXPECT_EQ(a.unidades[23], 5);
    EXPECT_EQ(a.unidades[21], 12);
    EXPECT_EQ(a.unidades[20], 0); // the other family's month
    // The step lies between index 17, age 6, which still has 39,90, and index 18, age 5, which has
    // 43,90. The month of the change takes the new price as a whole, although the change came on
    // its 12th day.
    for (int i = 0; i < 24; ++i) {
        const int mesesAtras = 23 - i;
        // Months that ended before the change kept 39,90; from the change's month on, 43,90.
        const std::optional<double> preco =
            mesesAtras <= 5 ? std::optional<double>(43.9) : std::optional<double>(39.9);
        EXPECT_EQ(a.precoAVista[i], preco) << rotuloDoMes(h.meses[i]).toStdString();
    }

    // A store that cannot be opened keeps its place in the requested order, with the reason in
    // falha and 24 zeros, and the store after it is still read.
    const SerieLoja& r = h.lojas[1];
    EXPECT_EQ(r.loja, "ROSVALEG");
    EXPECT_TRUE(r.falha.contains("/nao/existe/rosvaleg.fdb")) << r.falha.toStdString();
    EXPECT_EQ(r.unidades, std::vector<long long>(24, 0));

    // An empty store is no failure. Its units are 0, but its prices are absent rather than 0,
    // since no row says what the price was.
    const SerieLoja& t = h.lojas[2];
    EXPECT_EQ(t.loja, "TIRSO");
    EXPECT_TRUE(t.falha.isEmpty()) << t.falha.toStdString();
    EXPECT_EQ(t.unidades, std::vector<long long>(24, 0));
    EXPECT_EQ(t.precoAVista, std::vector<std::optional<double>>(24, std::nullopt));
    c.fecharAnexos();
}

TEST(HistoricoFamilia, PrecoSoDoRegistroOuSoDoHistorico) {
    const QDate hoje = QDate::currentDate();
    struct Caso {
        const char* nome;
        const char* tabela; // "calculo" or "preco_anterior"
        int mesesAtras;
        // mesesAtras of the months that have the price (the others are unknown)
        std::function<bool(int)> comPreco;
    };
    // Both cases split at age 7, index 16, from opposite sides: the record gives the price to
    // indexes 16 to 23, the previous price to indexes 0 to 15. The other months must stay without
    // a value, not be filled from the nearest known one.
    const Caso casos[] = {
        {"a record alone: known from its month on", "calculo", 7, [](int m) { return m <= 7; }},
        {"a previous price alone: known for the months that ended before it", "preco_anterior", 7,
         [](int m) { return m > 7; }},
    };
    for (const Caso& caso : casos) {
        // The store must start empty in each case although the name is the same; a calculo row
        // left by the first case would give the second one prices in its unknown months.
        const QString loja = novaLoja(QStringLiteral("hist-preco"));
        const QDate d = diaDoMes(hoje, caso.mesesAtras, 3);
        executar(
            loja,
            {QLatin1String(caso.tabela) == QLatin1String("calculo")
                 ? QStringLiteral("insert into calculo (codigo, data, vlr_avista) values (1000001, %1, 50)")
                       .arg(data(d))
                 : QStringLiteral("insert into preco_anterior (codigo_promocional, data, produto, preco1) "
                                  "values (1000001, %1, 1000001, 50)")
                       .arg(data(d))});
        Conexao c;
        c.definirCredenciais(QStringLiteral("SYSDBA"), QString());
        const HistoricoFamilia h = LerHistoricoFamilia(c, {{"ALVORA", loja}}, {"ALVORA"}, 1000001, 24, hoje);
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(h.lojas[0].precoAVista[i],
                      caso.comPreco(23 - i) ? std::optional<double>(50) : std::nullopt)
                << caso.nome << ", " << rotuloDoMes(h.meses[i]).toStdString();
        c.fecharAnexos();
    }
}

TEST(HistoricoFamilia, MesesEmPortugues) {
    struct Caso {
        QDate mes;
        const char* rotulo;
        const char* nome;
    };
    // The year is cut to two digits and keeps its leading zero, as in fev/09. The expected texts
    // go through fromUtf8 because of the ç in março.
    const Caso casos[] = {{QDate(2025, 1, 1), "jan/25", "janeiro de 2025"},
                          {QDate(2025, 3, 1), "mar/25", "março de 2025"},
                          {QDate(2026, 12, 1), "dez/26", "dezembro de 2026"},
                          {QDate(2009, 2, 1), "fev/09", "fevereiro de 2009"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(rotuloDoMes(c.mes), QString::fromUtf8(c.rotulo));
        EXPECT_EQ(nomeDoMes(c.mes), QString::fromUtf8(c.nome));
    }
}
