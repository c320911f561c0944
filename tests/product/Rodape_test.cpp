// The footer grid, the arrivals area and the profit percentages.
#include "Cenario.h"

#include "product/Paineis.h"

namespace tarifex::teste {
namespace {

// Inserts a product with orders or arrivals, loads its code and checks the text of the footer
// cells, the arrivals area and the profit percentages. Orders come from venda, dated back from the
// database's current date, so the age bands hold on whatever day the tests run. Most tests insert
// all their rows before carregar, because the load is what fills the cells; the later ones then
// change, clear or switch off the footer and look again.
class Rodape : public ComBancada {
  protected:
    // One order of `dias` days ago with one line.
    QStringList venda(int pedido, int dias, const char* tipo, long long codigo, int pagamento, int quantidade,
                      double preco, double custo) {
        // Returns two statements, the order and its single line, tied by the order number, which
        // must differ between calls in one test. The family is fixed at 1000001, so a sale of
        // 5000001 counts for it without a product row of its own.
        return {QStringLiteral(
                    "insert into pedidos_mestre (pedido, data, tipo_pedido) values (%1, current_date - "
                    "%2, '%3')")
                    .arg(pedido)
                    .arg(dias)
                    .arg(tipo),
                QStringLiteral(
                    "insert into pedidos_produtos (cod_pedido, codigo, codigo_referencia, tipo_pagamento, "
                    "quantidade, valor_unitario, custo) values (%1, %2, 1000001, %3, %4, %5, %6)")
                    .arg(pedido)
                    .arg(codigo)
                    .arg(pagamento)
                    .arg(quantidade)
                    .arg(preco)
                    .arg(custo)};
    }
    QString t(const char* nome) { return w.ctl(nome).texto(); }
};

TEST_F(Rodape, VendasContamPorFaixaDeIdadeEPagamentoETransferenciasAParte) {
    QStringList comandos{ProdutoTeste().sql()};
    comandos << venda(1, 10, "VENDA", 1000001, 1, 2, 100, 60)         // cash, 10 days
             << venda(2, 45, "VENDA", 5000001, 2, 3, 90, 60)          // band 50000, 45 days
             << venda(3, 200, "TRANSFERENCIA", 1000001, 1, 5, 50, 50) // transfer
             << venda(4, 5, "VENDA", 9000001, 2, 1, 40, 30)           // band 90000
             << venda(5, 400, "VENDA", 1000001, 1, 9, 10, 1);         // too old
    b.naLoja(comandos);

    carregar(w, "1000001");

    // 30 days.
    EXPECT_EQ(t("Label32"), "2");
    // Within 30 days the values are 2 x 100 + 1 x 40 = 240 and the profits 2 x 40 + 1 x 10 = 90,
    // hence 37,5%. The sale of 9000001 adds to value and profit but not to the quantities, so the
    // total stays 2.
    EXPECT_EQ(t("Label33"), "0");
    EXPECT_EQ(t("Label37"), "2");
    EXPECT_EQ(t("Label53"), "2");
    EXPECT_EQ(t("Label45"), "240,00");
    EXPECT_EQ(t("Label49"), "90,00");
    EXPECT_EQ(t("Label55"), "37,5");
    // 90 days: the 45-day sale counts here and below, not above.
    EXPECT_EQ(t("Label73"), "2");
    // The sale of 45 days adds 3 units, 270 of value and 90 of profit: 510 and 180 in all, and 180
    // / 510 gives 35,3%.
    EXPECT_EQ(t("Label74"), "3");
    EXPECT_EQ(t("Label80"), "2");
    EXPECT_EQ(t("Label83"), "5");
    EXPECT_EQ(t("Label46"), "510,00");
    EXPECT_EQ(t("Label50"), "180,00");
    EXPECT_EQ(t("Label54"), "35,3");
    // 366 days: the transfer's value and profit count, its quantity does not.
    EXPECT_EQ(t("Label28"), "2");
    EXPECT_EQ(t("Label38"), "3");
    EXPECT_EQ(t("Label42"), "2");
    EXPECT_EQ(t("Label43"), "5");
    // The transfer adds 5 x 50 = 250 of value and no profit, since its cost equals its price: 180
    // / 760 gives 23,7%. The order of 400 days would have added 90 more.
    EXPECT_EQ(t("Label47"), "760,00");
    EXPECT_EQ(t("Label51"), "180,00");
    EXPECT_EQ(t("Label52"), "23,7");
    // Transfers, whatever their age.
    EXPECT_EQ(t("Label4"), "5");
    EXPECT_EQ(t("Label20"), "0");
    EXPECT_EQ(t("Label24"), "5");
    // The 90000 band has no quantity column.
    for (const char* n :
         {"Label34", "Label35", "Label36", "Label75", "Label77", "Label78", "Label39", "Label40", "Label41"})
        EXPECT_EQ(t(n), "0") << n;
    EXPECT_FALSE(w.ctl("Panel1").visivel());
}

TEST_F(Rodape, CelulasAcumulamAtravesDosSeusPontosDeMilhar) {
    QStringList comandos{ProdutoTeste().sql()};
    // After either sale the value is already 600.000,00 or 700.000,00. A sum that read the cell's
    // text back and took the dot for a decimal sign would miss the 1.300.000,00 expected; the
    // profit is 1300 x 100.
    comandos << venda(1, 3, "VENDA", 1000001, 2, 600, 1000, 900)
             << venda(2, 4, "VENDA", 1000001, 2, 700, 1000, 900);
    b.naLoja(comandos);
    carregar(w, "1000001");
    EXPECT_EQ(t("Label32"), "1.300");
    EXPECT_EQ(t("Label53"), "1.300");
    EXPECT_EQ(t("Label45"), "1.300.000,00");
    EXPECT_EQ(t("Label49"), "130.000,00");
    EXPECT_EQ(t("Label55"), "10,0");
}

// With no sales the value cells show a bare 0, without decimals, and the percentages 0,0, so a
// total of zero must not be divided by.
TEST_F(Rodape, FamiliaSemVendasMostraZerosEmTudo) {
    b.naLoja({ProdutoTeste().sql()});
    carregar(w, "1000001");
    for (const char* n :
         {"Label32", "Label53", "Label45", "Label49", "Label83", "Label43", "Label24", "Label47"})
        EXPECT_EQ(t(n), "0") << n;
    for (const char* n : {"Label55", "Label54", "Label52"})
        EXPECT_EQ(t(n), "0,0") << n;
}

TEST_F(Rodape, ProdutoSemEntradasDizIsso) {
    b.naLoja({ProdutoTeste().sql()});
    carregar(w, "1000001");
    EXPECT_EQ(t("LblUltimaChegada"), "Não houve lançamentos desse código");
    EXPECT_EQ(t("Label12"), "");
    EXPECT_EQ(t("Label13"), "");
    // Without an arrival the entry date falls back to today instead of staying empty.
    EXPECT_EQ(w.ctl("eDataEntrada").data(), QDate::currentDate());
}

TEST_F(Rodape, UltimaEntradaMostraDataEstoquesEFornecedorEDefineADataDeEntrada) {
    // In entradaresumo the product code is the id, while entradas keeps it in codpro. The stock of
    // 3 before the arrival exists only in the summary row, and the supplier's name only in
    // entradas.
    b.naLoja({ProdutoTeste().sql(),
              "insert into entradaresumo (id, data, quantidade, estoque_anterior) values (1000001, "
              "'2024-02-10', 10, "
              "3)",
              "insert into entradas (id, codpro, data, quant, obs, fornecedor, cod_fornecedor) values (1, "
              "1000001, "
              "'2024-02-10', 10, 'LANCAMENTO NF 1', 'BIKE PECAS LTDA', 7)"});
    carregar(w, "1000001");
    EXPECT_EQ(t("Label12"), "10/02/2024");
    EXPECT_EQ(t("Label13"), "3");
    EXPECT_EQ(t("Label17"), "10");
    EXPECT_EQ(t("LblUltimaChegada"), "BIKE PECAS LTDA");
    EXPECT_EQ(w.ctl("eDataEntrada").data(), QDate(2024, 2, 10));
}

TEST_F(Rodape, EntradaSemFornecedorMostraSuaObservacao) {
    b.naLoja({ProdutoTeste().sql(),
              "insert into entradaresumo (id, data, quantidade, estoque_anterior) values (1000001, "
              "'2024-02-10', 4, 0)",
              "insert into entradas (id, codpro, data, quant, obs) values (1, 1000001, '2024-02-10', 4, "
              "'MONTAGEM - "
              "ENTRADA')"});
    carregar(w, "1000001");
    EXPECT_EQ(t("LblUltimaChegada"), "MONTAGEM - ENTRADA");
}

TEST_F(Rodape, SegundaETerceiraEntradasQueContamSaoListadas) {
    // Newest first, row 5 is the last arrival, so the second is row 4 and the third is row 2. Row
    // 3, a LANCAMENTO without a supplier code, is passed over, whereas row 4 counts although it
    // has no supplier either. No entradaresumo row is needed for this list.
    b.naLoja({ProdutoTeste().sql(),
              "insert into entradas (id, codpro, data, quant, obs, fornecedor, cod_fornecedor) values (1, "
              "1000001, "
              "'2024-01-05', 6, 'LANCAMENTO NF 1', 'A', 1)",
              "insert into entradas (id, codpro, data, quant, obs, fornecedor, cod_fornecedor) values (2, "
              "1000001, "
              "'2024-01-20', 7, 'LANCAMENTO NF 2', 'B', 1)",
              "insert into entradas (id, codpro, data, quant, obs, fornecedor, cod_fornecedor) values (3, "
              "1000001, "
              "'2024-02-01', 2, 'LANCAMENTO SEM FORNECEDOR', 'C', NULL)",
              "insert into entradas (id, codpro, data, quant, obs) values (4, 1000001, '2024-02-15', 8, "
              "'MONTAGEM - "
              "ENTRADA')",
              "insert into entradas (id, codpro, data, quant, obs, fornecedor, cod_fornecedor) values (5, "
              "1000001, "
              "'2024-03-01', 9, 'LANCAMENTO NF 3', 'D', 1)"});
    carregar(w, "1000001");
    EXPECT_EQ(t("Label44"), "15/02/2024");
    EXPECT_EQ(t("Label48"), "8");
    EXPECT_EQ(t("Label56"), "20/01/2024");
    EXPECT_EQ(t("Label58"), "7");
}

TEST_F(Rodape, CliqueNoGrupoRecalculaAsPercentagensDeLucro) {
    QStringList comandos{ProdutoTeste().sql()};
    comandos << venda(1, 10, "VENDA", 1000001, 1, 4, 50, 40);
    b.naLoja(comandos);
    carregar(w, "1000001");
    // The click works from the texts on screen, not from the database: the load left 200 of value
    // and 40 of profit, and the 50 typed here makes 50 / 200 = 25,0%. The question mark shows that
    // the cell was rewritten.
    w.ctl("Label55").setTexto("?");
    w.ctl("Label49").setTexto("50,00");

    w.clicar("Grupo");

    EXPECT_EQ(t("Label55"), "25,0");
    EXPECT_EQ(t("Label54"), "20,0");
    // A value of 0 gives a plain 0 instead of a division, unlike the 0,0 that a load without sales
    // leaves.
    w.ctl("Label47").setTexto("0");
    w.clicar("Grupo");
    EXPECT_EQ(t("Label52"), "0");
}

TEST_F(Rodape, LimparZeraAsCelulasEEsvaziaAsEntradas) {
    QStringList comandos{ProdutoTeste().sql()};
    comandos << venda(1, 10, "VENDA", 1000001, 1, 4, 50, 40);
    b.naLoja(comandos);
    carregar(w, "1000001");

    // Amount fields of the family panel return to 0,00 but the footer's value cells to 0. The
    // arrivals text becomes empty, not the message shown for a product without arrivals.
    w.LimparPaineis();

    EXPECT_EQ(t("Label32"), "0");
    EXPECT_EQ(t("Label45"), "0");
    EXPECT_EQ(t("LblUltimaChegada"), "");
    EXPECT_EQ(w.ficha.eVlr50.texto(), "0,00");
    EXPECT_EQ(w.ficha.eQde501.texto(), "0");
    EXPECT_EQ(t("Label84"), "");
    EXPECT_FALSE(w.ctl("cb50000").marcado());
}

TEST_F(Rodape, ComORodapeDesligadoSoAFamiliaEPreenchida) {
    QStringList comandos{ProdutoTeste().sql()};
    comandos << venda(1, 10, "VENDA", 1000001, 1, 4, 50, 40);
    b.naLoja(comandos);
    // Switched off before the load, the footer leaves the 4 units sold uncounted, while the
    // family's stock, the default 12, is still read.
    w.ctl("eRodape").setMarcado(false);
    carregar(w, "1000001");
    EXPECT_EQ(t("Label32"), "0");
    EXPECT_EQ(t("Label15"), "12");
}

TEST_F(Rodape, CliqueNaChaveDoRodapeFocaOCampoDeCodigo) {
    // Focus starts on another control, so finding it in eCodigo afterwards is the effect of the
    // click.
    w.focar("eLojas");
    w.clicar("eRodape");
    EXPECT_EQ(w.focado(), "eCodigo");
}

} // namespace
} // namespace tarifex::teste
