// The schema scripts hold every table, column and procedure the system's statements name: each
// statement runs on a fresh database made from them.
#include "common/BancoTeste.h"
#include "db/Conexao.h"
#include "db/CriacaoBanco.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// One statement with what it takes to run it. The label nome appears only in the failure message,
// so it should tell the entry apart from its neighbours; parametros stays empty when the values
// are written into the SQL itself.
struct Comando {
    const char* nome;
    QString sql;
    Parametros parametros;
    // Selects the call used by rodar: true goes to LerConsulta, which fetches rows, and false goes
    // to ExecutarComando. The execute procedure entry is marked false too, because no result of it
    // is read.
    bool leitura;
};

// A fixed date keeps the bound values the same on every run. The sales query still compares with
// the server's current_date, which does no harm because its rows are not checked.
const QDate hoje(2024, 5, 20);

// Builds the list of statements to run against a store database. Two of them are assembled in
// code, the product query and the price write-back; the others are literals in the returned list.
// Both tests call it: one runs the whole list through rodar, the other takes only the first entry,
// so the product query has to stay in front.
std::vector<Comando> comandosDaLoja() {
    // Two aliases of the same table do the work here: p is the row asked for, and pNR is the row
    // its codigo_referencia points to. Prices and costs come mostly from p, while name, tax and
    // stock data come from pNR. The inner join means a product whose codigo_referencia matches no
    // codigo gives no row at all, even if the product itself exists.
    QString consultaProduto =
        "Select p.Codigo, p.Codigo_Referencia, pNR.Nome, pNR.Tipo, pNR.Cor, pNR.Cor_id, pNR.Classe, "
        "pNR.classe_id, "
        "pNR.Estoque_Atual as Estoque, pNR.Filo, pNR.Origem_Produto as Origem, pNR.Fabricante, "
        "pNR.Fabricante_id, "
        "pNR.Unidade, pNR.EAN, pNR.Cest, pNR.NCM, pNR.Tabela, pNR.cfop_dentro_uf, pNR.cfop_fora_uf, "
        "pNR.icms_fuf_cpf, pNR.icms_fuf_cnpj, pNR.icms_duf_cpf, pNR.icms_duf_cnpj, p.Alvora1, p.Alvora2, "
        "p.Alvora3, "
        "p.Alvora4, p.Alvora5, p.Alvora6, pNR.Alvora1 as Preco1_NR, pNR.quant1, pNR.Embalagem, "
        "p.Estoque_Maximo, "
        "pNR.Obs, p.Quintelha1, p.Quintelha2, p.Quintelha3, p.Quintelha4, pNR.ultima_chegada, "
        "pNR.Dolar_Entrada, "
        "pNR.Novidades, p.Custo_Filial, p.despesa, iif(p.Cat = null or p.Cat = 0, 100, p.cat) as Cat, "
        "pNR.despesa as Desp_Normal, pNR.ipi as Ipi_Saida, pNR.pis as PIS_Saida, pNR.cofins as cofins_Saida, "
        "p.custo_Saida, pNR.cst_icms, pNR.cst_ipi, pNR.cst_pis, pNR.cst_cofins, Coalesce(pNR.Calc_Auto, "
        "'SIM') as "
        "Calc_Auto, pNR.Dolar_Entrada_Calculado, Coalesce(pNR.Site, 'N') Site, Coalesce(n.flag1, 0) flag1, "
        "Coalesce(n.flag2, 0) flag2, Coalesce(n.flag3, 0) flag3, Coalesce(n.flag4, 0) flag4, "
        "Coalesce(n.flag5, 0) "
        "flag5, Coalesce(n.flag6, 0) flag6, n.flag_abc flagAbc, coalesce(c.dola_negociado,   0) as "
        "dola_negociado, "
        "coalesce(c.dola_calculado,   0) as dola_calculado, coalesce(c.dola_pago,        0) as dola_pago, "
        "coalesce(c.dola_recalculado, 0) as dola_recalculado, c.dola_dt_negociado, c.dola_dt_calculado, "
        "c.dola_dt_pago, c.dola_dt_recalculado, p50.codigo cod50, p60.codigo cod60, p70.codigo cod70, "
        "p80.codigo "
        "cod80, p90.codigo cod90, coalesce(pm.valor, 0) preco_minimo, coalesce(pm.valor2, 0) preco_minimo2 "
        "From Produtos p Left Join Calculo c on (c.codigo = p.codigo) "
        "Left Join N_Promocao n on (n.produto = p.codigo_referencia) "
        "inner join produtos pnr on (pnr.codigo = p.codigo_referencia) ";
    // Adds one left join per leading digit, each limited to a band of a million codes. For b = "5"
    // the alias is p50 and the range 5000000 to 5999999, which feeds cod50 in the select list.
    // Being left joins, they leave a null code when the family has nothing in that band. Two codes
    // of one family in the same band would double the result row. The space closing each piece
    // separates it from the next join.
    for (const QString b : {"5", "6", "7", "8", "9"})
        consultaProduto += "left join produtos p" + b + "0 on (p" + b +
                           "0.codigo_referencia = pNR.codigo and p" + b + "0.codigo between " + b +
                           "000000 and " + b + "999999) ";
    // The minimum price is looked up by codigo_referencia, so the whole family shares it, and the
    // left join with coalesce turns a missing row into 0. The filter is on p.Codigo, so either the
    // head code or a promotional code may be asked for.
    consultaProduto += "left join produtos_preco_minimo pm on (pm.produto = p.codigo_referencia) "
                       "Where (p.Codigo = :Codigo )";

    // Values for the calculation upsert, one for each name in its Values list. The amounts agree
    // with the rates: 12% of the 100.0 in Nota_Fiscal is the 12.0 in Vlr_ICME, and 18% of the
    // 150.0 in Vlr_AVista is the 27.0 in Vlr_ICMS. Nothing reads them back, so what matters is
    // that every name is present and each value suits its column. The keys Vlr_BALCAO1 and
    // Vlr_BALCAO2 differ in case from the statement's placeholders.
    const Parametros calculo = {{"Loja", QString("GRALHEM")},
                                {"Data", hoje},
                                {"Hora", QTime(10, 0)},
                                {"Usuario", QString("ANA")},
                                {"Dt_Entrada", hoje},
                                {"Nota_Fiscal", 100.0},
                                {"IPI", 5.0},
                                {"Frete", 2.0},
                                {"Pedido", 90.0},
                                {"Vlr_Frete", 2.0},
                                {"ICM_Entrada", 12.0},
                                {"CAT", 100},
                                {"ICM_Saida", 18.0},
                                {"Despesa", 3.0},
                                {"Custo_Saida", 120.0},
                                {"Lucro", 20.0},
                                {"Vlr_AVista", 150.0},
                                {"Vlr_30dd", 155.0},
                                {"Vlr_3060dd", 160.0},
                                {"Vlr_306090dd", 165.0},
                                {"Vlr_BALCAO1", 170.0},
                                {"Vlr_BALCAO2", 175.0},
                                {"Lancado", QString("SIM")},
                                {"Vlr_IPI", 5.0},
                                {"Vlr_ICME", 12.0},
                                {"Substituicao", 0.0},
                                {"Pis", 1.65},
                                {"Cofins", 7.6},
                                {"Valor_Fabrica", 110.0},
                                {"Vlr_Filial", 0.0},
                                {"Vlr_ICMS", 27.0},
                                {"Vlr_PIS", 1.65},
                                {"Vlr_Cofins", 7.6},
                                {"Codigo", 1000001},
                                {"Pis_Saida", 2.47},
                                {"Vlr_Financeiro", 0.0},
                                {"Cofins_Saida", 11.4},
                                {"IPI_Saida", 0.0},
                                {"Vlr_IPI_Saida", 0.0},
                                {"dola_negociado", 0.0},
                                {"dola_calculado", 0.0},
                                {"dola_pago", 0.0},
                                {"dola_recalculado", 0.0},
                                {"dola_dt_negociado", QDate(1900, 1, 1)},
                                {"dola_dt_calculado", QDate(1900, 1, 1)},
                                {"dola_dt_pago", QDate(1900, 1, 1)},
                                {"dola_dt_recalculado", QDate(1900, 1, 1)},
                                {"novo_calculo", QString("S")},
                                {"calculo_lote", QString()},
                                {"arquivo", QString()}};

    // The SET list and its parameters grow together in the loop below, so a column added to the
    // list gets both its assignment and its value, and neither can be forgotten.
    QString produtosAtualiza = "Update Produtos Set ";
    Parametros atualiza;
    for (const char* c : {"Alvora1",       "Alvora2",       "Alvora3",
                          "Alvora4",       "Alvora5",       "Alvora6",
                          "Quintelha1",    "Quintelha2",    "Quintelha3",
                          "Quintelha4",    "AlvoraAnt1",    "AlvoraAnt2",
                          "AlvoraAnt3",    "AlvoraAnt4",    "Cat",
                          "Custo_Filial",  "Custo_Saida",   "Despesa",
                          "Preco_Fabrica", "Desconto",      "Quant1",
                          "Quant2",        "Quant3",        "Quant4",
                          "Comissao",      "Dolar_Entrada", "Dolar_Entrada_Calculado"}) {
        // The parameter list doubles as the first-column test: it is empty only before Alvora1, so
        // the comma goes between assignments and never before the first. This check therefore has
        // to come before the push_back of the same turn.
        if (!atualiza.empty()) produtosAtualiza += ", ";
        // A single arg call replaces both occurrences of %1, so "Alvora1" yields "Alvora1 =
        // :Alvora1" and the placeholder matches the key stored on the next line.
        produtosAtualiza += QStringLiteral("%1 = :%1").arg(c);
        // Quantities get the whole number 2 and the other columns 1.5. The prefix test picks
        // Quant1 to Quant4 only; Quintelha1 begins with "Quin" and so gets the fractional value.
        atualiza.push_back({c, QString(c).startsWith("Quant") ? QVariant(2) : QVariant(1.5)});
    }
    produtosAtualiza += " Where Codigo = :Codigo";
    // The key is added after the loop because it belongs to the Where clause, not to the SET list.
    // Placed before the loop, it would make the list non-empty and the statement would start with
    // "Set , Alvora1".
    atualiza.push_back({"Codigo", 1000001});

    // The entries run in this order on one database, so later ones work on what earlier ones left.
    // The promotional row delete, for example, clears code 5000001 from Tabela just before the
    // insert of the same code. Some statements carry the code in their text and others bind it, so
    // both forms are exercised. In the quantity entry a single Quantidade value has to serve four
    // placeholders of that name. A delete or select that matches nothing still counts as a
    // success.
    return {
        {"product query", consultaProduto, {{"Codigo", 1000001}}, true},
        {"last calculator",
         "select first 1 usuario, data_hora from log_calculo where codigo = 1000001 order by data_hora desc",
         {},
         true},
        {"calculation record", "Select * From Calculo Where Codigo = 1000001", {}, true},
        {"sales",
         "select m.data, p.codigo, current_date - m.data as dias, m.tipo_pedido as tipo, p.tipo_pagamento as "
         "pag, "
         "sum(p.quantidade) as quant, sum(p.quantidade * p.valor_unitario) as vendas, sum(p.quantidade * "
         "(p.valor_unitario - p.custo)) as lucro from pedidos_mestre m inner join pedidos_produtos p on "
         "(p.cod_pedido "
         "= m.pedido) where (m.data >= current_date - 366) and (p.codigo_referencia = :Codigo) group by "
         "1,2,3,4,5",
         {{"Codigo", 1000001}},
         true},
        {"last arrival",
         "select er.data, er.quantidade as quant, e.obs, e.fornecedor, er.estoque_anterior from "
         "entradaresumo er "
         "inner join entradas e on (e.codpro = er.id) where (er.id = :codigo) and (e.data = er.data) and "
         "(e.quant = "
         "er.quantidade)",
         {{"codigo", 1000001}},
         true},
        {"last three arrivals",
         "select first 3 e.data, e.quant, e.fornecedor from entradas e where e.codpro = :codigo and ((e.obs "
         "like "
         "'LAN%' and e.quant > 0 and e.obs not like 'BALAN%O' and e.cod_fornecedor is not null) or (e.obs = "
         "'MONTAGEM - ENTRADA')) order by id desc",
         {{"codigo", 1000001}},
         true},
        {"family",
         "Select Codigo, Alvora1, Alvora2, Alvora3, Alvora4, Quant1, Quant2, Quant3, Quant4, Estoque_Atual "
         "From "
         "Produtos Where Codigo_Referencia = 1000001",
         {},
         true},
        {"head store panel",
         "Select Produtos.Alvora1, Produtos.Alvora2, Produtos.Alvora3, Produtos.Alvora4, Produtos.Alvora5, "
         "Produtos.Alvora6, Calculo.Lucro From Produtos, Calculo Where (Produtos.Codigo = Calculo.Codigo) "
         "and "
         "(Produtos.Codigo = 1000001)",
         {},
         true},
        {"out-of-state family",
         "select Codigo, Codigo_Referencia as CodRef, Quintelha1, Quintelha2, Quintelha3, Quintelha4 from "
         "Produtos "
         "where Codigo_Referencia = 1000001",
         {},
         true},
        {"calculation upsert",
         "Update or Insert Into Calculo ( Loja, Data, Hora, Usuario, Dt_Entrada, Nota_Fiscal, IPI, Frete, "
         "Pedido, "
         "Vlr_Frete, ICM_Entrada, CAT, ICM_Saida, Despesa, Custo_Saida, Lucro, Vlr_AVista, Vlr_30dd, "
         "Vlr_3060dd, "
         "Vlr_306090dd, Vlr_BALCAO1, Vlr_BALCAO2, Lancado, Vlr_IPI, Vlr_ICME, Substituicao, Pis, Cofins, "
         "Valor_Fabrica, Vlr_Filial, Vlr_ICMS, Vlr_PIS, Vlr_Cofins, Codigo, Pis_Saida, Vlr_Financeiro, "
         "Cofins_Saida, "
         "IPI_Saida, Vlr_IPI_Saida, dola_negociado, dola_calculado, dola_pago, dola_recalculado, "
         "dola_dt_negociado, "
         "dola_dt_calculado, dola_dt_pago, dola_dt_recalculado, novo_calculo, calculo_lote, arquivo ) Values "
         "( "
         ":Loja, :Data, :Hora, :Usuario, :Dt_Entrada, :Nota_Fiscal, :IPI, :Frete, :Pedido, :Vlr_Frete, "
         ":ICM_Entrada, :CAT, :ICM_Saida, :Despesa, :Custo_Saida, :Lucro, :Vlr_AVista, :Vlr_30dd, "
         ":Vlr_3060dd, "
         ":Vlr_306090dd, :Vlr_Balcao1, :Vlr_Balcao2, :Lancado, :Vlr_IPI, :Vlr_ICME, :Substituicao, :Pis, "
         ":Cofins, "
         ":Valor_Fabrica, :Vlr_Filial, :Vlr_ICMS, :Vlr_PIS, :Vlr_Cofins, :Codigo, :Pis_Saida, "
         ":Vlr_Financeiro, "
         ":Cofins_Saida, :IPI_Saida, :Vlr_IPI_Saida, :dola_negociado, :dola_calculado, :dola_pago, "
         ":dola_recalculado, :dola_dt_negociado, :dola_dt_calculado, :dola_dt_pago, :dola_dt_recalculado, "
         ":novo_calculo, :calculo_lote, :arquivo ) MATCHING (codigo)",
         calculo, false},
        {"previous prices read",
         " select codigo_referencia, codigo, tabela, alvora1, alvora2,        alvora3, alvora4, alvora5, "
         "alvora6, "
         "estoque_atual,           custo_saida, custo_filial, preco_fabrica               from produtos  "
         "where "
         "codigo_referencia = 1000001 order by codigo ",
         {},
         true},
        {"previous prices upsert",
         "Update or insert into preco_anterior (Data, produto, codigo_promocional, tabela, promocao_n, "
         "preco1, "
         "preco2, preco3, preco4, preco5, preco6, custo_saida, custo_filial, preco_fabrica, estoque) Values "
         "(:Data, "
         ":produto, :cod_prom, :tabela, 0, :preco1, :preco2, :preco3, :preco4, :preco5, :preco6, "
         ":custo_saida, "
         ":custo_filial, :preco_fabrica, :estoque) Matching (codigo_promocional)",
         {{"Data", hoje},
          {"produto", 1000001},
          {"cod_prom", 7000001},
          {"tabela", QString("70")},
          {"preco1", 1.0},
          {"preco2", 1.0},
          {"preco3", 1.0},
          {"preco4", 1.0},
          {"preco5", 1.0},
          {"preco6", 1.0},
          {"custo_saida", 1.0},
          {"custo_filial", 1.0},
          {"preco_fabrica", 1.0},
          {"estoque", 3}},
         false},
        {"promotional row upsert",
         "Update or insert into tabela ( promocao, loja, valor1, valor2, valor3, valor4, quant1, quant2, "
         "quant3, "
         "quant4, codigo, classe, nome, filo, codref ) values ( :promocao, :loja, :valor1, :valor2, :valor3, "
         ":valor4, "
         ":quant1, :quant2, :quant3, :quant4, :codigo, :classe, :nome, :filo, :codref) matching (codigo)",
         {{"promocao", QString("70000")},
          {"loja", QString("GRALHEM")},
          {"valor1", 1.0},
          {"valor2", 1.0},
          {"valor3", 1.0},
          {"valor4", 1.0},
          {"quant1", 1},
          {"quant2", 1},
          {"quant3", 1},
          {"quant4", 1},
          {"codigo", 7000001},
          {"classe", QString("BICICLETAS")},
          {"nome", QString("BICICLETA")},
          {"filo", QString("M")},
          {"codref", 1000001}},
         false},
        {"promotional panel read",
         "Select codigo, alvora1, alvora2, alvora3, alvora4, quant1, quant2, quant3, quant4, "
         "Codigo_Referencia from "
         "produtos where codigo = 5000001",
         {},
         true},
        {"promotional row delete",
         "Delete From Tabela     Where Codigo = :Codigo ",
         {{"Codigo", 5000001}},
         false},
        {"promotional row insert",
         "Insert Into Tabela ( Quant1, Quant2, Quant3, Quant4, Valor1, Valor2, Valor3, Valor4, Codigo, "
         "Promocao, "
         "CodRef, loja ) Values ( :Quant1, :Quant2, :Quant3, :Quant4, :Valor1, :Valor2, :Valor3, :Valor4, "
         ":Codigo, "
         ":Promocao, :CodRef, 'GRALHEM' )",
         {{"Quant1", 1},
          {"Quant2", 1},
          {"Quant3", 1},
          {"Quant4", 1},
          {"Valor1", 9.0},
          {"Valor2", 9.0},
          {"Valor3", 9.0},
          {"Valor4", 9.0},
          {"Codigo", 5000001},
          {"Promocao", QString("50000")},
          {"CodRef", 1000001}},
         false},
        {"two promotional rows delete",
         "Delete From Tabela     Where Codigo in (:Codigo, :Cod80) ",
         {{"Codigo", 6000001}, {"Cod80", 8000001}},
         false},
        {"code in a promotional table",
         "Select Codigo From Tabela Where (Promocao in ('50000','60000','70000','80000','90000')) and       "
         "(Codigo = "
         "5000001)",
         {},
         true},
        {"batch marking",
         "Update or insert into tabela ( promocao, loja, codigo, codref, titulo ) values ( :promocao, :loja, "
         ":codigo, :codref, :titulo) matching (codigo)",
         {{"promocao", QString("INDICAR")},
          {"loja", QString("GRALHEM")},
          {"codigo", 1000001},
          {"codref", 1000001},
          {"titulo", QString("CALCULO EM LOTE")}},
         false},
        {"batch unmarking", " Delete from tabela where codigo = :codigo ", {{"codigo", 1000001}}, false},
        {"withdrawn rows", "Delete From Tabela \nWhere promocao in ('90000', 'NULO') ", {}, false},
        {"removal from tables", "DELETE FROM TABELA WHERE CODREF = 1000001\nAND CODIGO <> CODREF", {}, false},
        {"price write-back", produtosAtualiza, atualiza, false},
        {"six prices",
         "Update Produtos Set Alvora1 = :Alvora1, Alvora2 = :Alvora2, Alvora3 = :Alvora3, Alvora4 = "
         ":Alvora4, "
         "Alvora5 = :Alvora5, Alvora6 = :Alvora6 Where Codigo = :Codigo",
         {{"Alvora1", 1.0},
          {"Alvora2", 1.0},
          {"Alvora3", 1.0},
          {"Alvora4", 1.0},
          {"Alvora5", 1.0},
          {"Alvora6", 1.0},
          {"Codigo", 1000001}},
         false},
        {"quantity",
         "Update Produtos Set Quant1 = :Quantidade, Quant2 = :Quantidade, Quant3 = :Quantidade, Quant4 = "
         ":Quantidade Where Codigo = :Codigo",
         {{"Quantidade", 3}, {"Codigo", 1000001}},
         false},
        {"cat",
         "Update produtos set cat = :cat where codigo_referencia = :codigo",
         {{"cat", 100}, {"codigo", 1000001}},
         false},
        {"origin",
         "Update produtos set origem_produto = :origem where codigo_referencia = :codigo",
         {{"origem", 1}, {"codigo", 1000001}},
         false},
        {"automatic calculation",
         "Update Produtos Set Calc_Auto = 'NAO'Where Codigo_Referencia = 1000001",
         {},
         false},
        {"quantities procedure", "execute procedure produtos_atualiza_quant(1000001, 1, 2, 3, 4)", {}, false},
        {"quantities update",
         "update produtos set quant1 = :pQuant1, quant2 = :pQuant2, quant3 = :pQuant3, quant4 = :pQuant4 "
         "where "
         "codigo = :pCodigo",
         {{"pQuant1", 1}, {"pQuant2", 2}, {"pQuant3", 3}, {"pQuant4", 4}, {"pCodigo", 1000001}},
         false},
        {"flags",
         "Update or Insert into n_promocao (produto, flag1, flag2, flag3, flag4, flag5, flag6, flag_Abc)    "
         "Values "
         "(:produto, :flag1, :flag2, :flag3, :flag4, :flag5, :flag6, :flagAbc) Matching (Produto) ",
         {{"produto", QString("1000001")},
          {"flag1", 1},
          {"flag2", 2},
          {"flag3", 3},
          {"flag4", 4},
          {"flag5", 5},
          {"flag6", 6},
          {"flagAbc", QString("A")}},
         false},
        {"numeric promotion",
         "Update or Insert into n_promocao (produto, flag2)    Values (:produto, :promocao ) Matching "
         "(Produto) ",
         {{"produto", QString("1000001")}, {"promocao", 10}},
         false},
        {"purchase notes",
         "Update or Insert into n_compras (produto , flag1, flag2, flag3, observacao) Values (:produto, "
         ":flag1, "
         ":flag2, :flag3, :observacao) Matching (Produto) ",
         {{"produto", QString("1000001")},
          {"flag1", QString("S")},
          {"flag2", QString("N")},
          {"flag3", QString("X")},
          {"observacao", QString("COMPRAR EM JUNHO")}},
         false},
        {"batch import",
         "Select p.Codigo, p.Nome, p.Tipo, p.Cor, p.Fabricante,\np.alvora1, p.alvora2, p.alvora3, p.alvora4, "
         "p.alvora5, p.alvora6,\na.preco1 p_ant1, a.preco2 p_ant2, a.preco3 p_ant3,\na.preco4 p_ant4, "
         "a.preco5 "
         "p_ant5, a.preco6 p_ant6,\ncoalesce(pm.valor, 0) preco_minimo,\ncoalesce(pm.valor2, 0) "
         "preco_minimo2\nFrom "
         "Produtos p\nleft join preco_anterior a on (a.codigo_promocional = p.codigo)\nleft join "
         "produtos_preco_minimo pm on (pm.produto = p.codigo_referencia)\nWhere p.codigo_referencia = "
         ":Codigo  and "
         "(( p.tabela = 'NR' )\nor p.tabela = '50' \n) order by 1",
         {{"Codigo", 1000001}},
         true},
        {"batch insert by code",
         "select Codigo, Nome, Tipo, Cor, Fabricante, Alvora2 from Produtos where Codigo = :Codigo",
         {{"Codigo", 1000001}},
         true},
    };
}

// Holds the runner for a list of statements. It keeps no state between calls: each test makes its
// own store database and passes the path on, so what one test writes cannot reach the other.
class EsquemaTeste : public testing::Test {
  protected:
    // Runs the list over a single connection and turns each error into a test failure. Only
    // acceptance by the server is checked, not the rows returned or changed. That is enough to
    // find a missing table or column, since Firebird resolves the names when it prepares a
    // statement, before any row is touched.
    void rodar(const QString& banco, const std::vector<Comando>& comandos) {
        Conexao AIBQOR;
        // The credentials are given before TrocarBanco, so they are already in place when the
        // database is chosen.
        AIBQOR.definirCredenciais("SYSDBA", "");
        AIBQOR.TrocarBanco(banco);
        // The same Consulta takes reads and writes in turn, so the run also covers going from a
        // fetched result to a command and back.
        Consulta Qry_Geral(AIBQOR, "Qry_Geral");
        for (const Comando& c : comandos) {
            // The try sits inside the loop so that one rejected statement does not hide the ones
            // after it; a single run lists every name the schema lacks. Only Erro is caught here,
            // and an exception of another type would end the test.
            try {
                if (c.leitura)
                    Qry_Geral.LerConsulta(c.sql, c.parametros);
                else
                    Qry_Geral.ExecutarComando(c.sql, c.parametros);
            } catch (const Erro& e) {
                // ADD_FAILURE marks the test as failed without leaving the function, which lets
                // the loop go on. The label comes first because the server's message alone may not
                // show which entry it belongs to.
                ADD_FAILURE() << c.nome << ": " << e.mensagem().toStdString();
            }
        }
    }
};

// Runs the complete list against a new store database. Its verdict comes entirely from the
// failures rodar records, so there is no expectation in the body.
TEST_F(EsquemaTeste, BancoDaLojaExecutaCadaComandoDoSistema) {
    const QString banco = novaLoja();
    // The codes are the ones the statements use. Product 1000001 refers to itself and is the head
    // of the family, with table NR; 5000001 refers to that head, with table 50. With both present,
    // the updates by code and the joins through codigo_referencia have rows to work on. The other
    // promotional codes in the list, such as 6000001 and 8000001, have no product here, and their
    // statements must be accepted all the same.
    executar(banco,
             {"insert into Produtos (Codigo, Codigo_Referencia, Nome, Tabela) values (1000001, 1000001, "
              "'BICICLETA', 'NR')",
              "insert into Produtos (Codigo, Codigo_Referencia, Nome, Tabela) values (5000001, 1000001, "
              "'BICICLETA', '50')"});
    rodar(banco, comandosDaLoja());
}

// Checks the result of the product query, which the test above only executes. A promotional code
// is asked for, and the answer has to combine its own row, the head of its family and the codes
// found in each band.
TEST_F(EsquemaTeste, ConsultaDoProdutoAchaOsCodigosPromocionaisDaFamilia) {
    const QString banco = novaLoja();
    // Only the head has a name, so a name in the result proves it was read through the reference.
    // The family has a code in the 5 band and one in the 9 band, and the bands between them stay
    // empty. Cat is 0 on the promotional row to reach the branch that replaces it.
    executar(banco,
             {"insert into Produtos (Codigo, Codigo_Referencia, Nome) values (1000001, 1000001, 'PNEU')",
              "insert into Produtos (Codigo, Codigo_Referencia, Cat) values (5000001, 1000001, 0)",
              "insert into Produtos (Codigo, Codigo_Referencia) values (9000002, 1000001)"});
    Conexao AIBQOR;
    AIBQOR.TrocarBanco(banco);
    Consulta Qry_Geral(AIBQOR, "Qry_Geral");
    // The list is a temporary that lives until the end of this statement, long enough for the call
    // to use the SQL. The code bound here is the promotional one, so p is row 5000001 and pNR is
    // row 1000001.
    Qry_Geral.LerConsulta(comandosDaLoja().front().sql, {{"Codigo", 5000001}});
    // One row is expected because no band holds more than one code of the family, so the five
    // joins do not multiply it. This is an ASSERT because the checks below read fields of that
    // row.
    ASSERT_EQ(Qry_Geral.quantidade(), 1);
    // Pins the width of the select list: adding or dropping a column in the product query means
    // changing this number.
    EXPECT_EQ(Qry_Geral.colunas().size(), 79);
    // The promotional row was inserted without a name, so PNEU can only come from the head of the
    // family.
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PNEU"));
    EXPECT_EQ(Qry_Geral.inteiro("Codigo_Referencia"), 1000001);
    // The requested code finds itself here, since 5000001 lies between 5000000 and 5999999 and
    // shares the reference 1000001. In the same way 9000002 fills cod90. No code falls in the 6
    // band, so cod60 is null and must read as empty text instead of removing the row.
    EXPECT_EQ(Qry_Geral.texto("cod50"), QString("5000001"));
    EXPECT_EQ(Qry_Geral.texto("cod60"), QString());
    EXPECT_EQ(Qry_Geral.texto("cod90"), QString("9000002"));
    // The row holds Cat = 0, which the iif in the query replaces with 100.
    EXPECT_EQ(Qry_Geral.real("Cat"), 100.0);
    // Neither insert gives Calc_Auto or Site a value; the query's coalesce turns a null there into
    // SIM and N.
    EXPECT_EQ(Qry_Geral.texto("Calc_Auto"), QString("SIM"));
    EXPECT_EQ(Qry_Geral.texto("Site"), QString("N"));
    // The test adds no row to N_Promocao or produtos_preco_minimo, so the left joins supply nulls
    // and coalesce makes them 0. With inner joins the product would vanish from the result.
    EXPECT_EQ(Qry_Geral.inteiro("flag1"), 0);
    EXPECT_EQ(Qry_Geral.real("preco_minimo"), 0.0);
}

} // namespace
