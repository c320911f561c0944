#pragma once
// A store database of the chain's real size, generated inside the database by execute blocks (one
// committed block per slice, so that no transaction grows without bound): 20,000 families of a
// normal product and one or two promotional copies (50,000 products), a calculation record for
// every product, the last calculator of every family, four arrivals a family, and `linhasVenda`
// sale lines spread over two years (2,000,000 for the chain; 1/16 of it for the history
// comparison), four lines an order.
#include "common/BancoTeste.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace tarifex::bench {

inline constexpr int familiasCadeia = 20000;

inline QStringList produtosDaCadeia(int familias = familiasCadeia) {
    const QString f = QString::number(familias);
    return {
        // Families: 1000001 + i, copies in the 50000 band (every family) and the 70000 band (every
        // second one); half the 50000 copies are in Tabela.
        "execute block as declare i integer = 0; begin while (i < " + f +
            ") do begin "
            "insert into Produtos (Codigo, Codigo_Referencia, Nome, Fabricante, Classe, classe_id, Tipo, "
            "Cor, "
            "Filo, Origem_Produto, Estoque_Atual, Embalagem, Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, "
            "Alvora6, "
            "Quant1, Quant2, Quant3, Quant4, Cat, Custo_Saida, Custo_Filial, Despesa, ipi, pis, cofins, "
            "cst_icms, "
            "cst_pis, Calc_Auto) values (1000001 + :i, 1000001 + :i, iif(mod(:i, 4) = 0, 'PNEU ARO ' || :i, "
            "'PECA ' || :i), 'FABRICANTE', 'CLASSE', 10 + mod(:i, 7), 'PECA', 'PRETA', iif(mod(:i, 2) = 0, "
            "'M', "
            "'B'), mod(:i, 3), mod(:i * 7, 90), 'UN', 100 + mod(:i, 500), 105 + mod(:i, 500), 110 + mod(:i, "
            "500), "
            "115 + mod(:i, 500), 95 + mod(:i, 500), 90 + mod(:i, 500), 10, 10, 10, 10, iif(mod(:i, 5) = 0, "
            "80, "
            "100), 60 + mod(:i, 400), 55 + mod(:i, 400), 17, 5, 1.65, 7.6, '000', '01', iif(mod(:i, 2) = 0, "
            "'SIM', 'NAO')); "
            "insert into Produtos (Codigo, Codigo_Referencia, Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, "
            "Alvora6, Quant1, Quant2, Quant3, Quant4, Custo_Saida) values (5000001 + :i, 1000001 + :i, 90, "
            "92, "
            "94, 96, 88, 86, 1, 2, 3, 3, 50); "
            "if (mod(:i, 2) = 0) then begin "
            "insert into Produtos (Codigo, Codigo_Referencia, Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, "
            "Alvora6, Quant1, Quant2, Quant3, Quant4, Custo_Saida) values (7000001 + :i, 1000001 + :i, 80, "
            "82, "
            "84, 86, 78, 76, 4, 5, 6, 7, 45); "
            "insert into Tabela (codigo, promocao, codref, loja) values (5000001 + :i, '50000', 1000001 + "
            ":i, "
            "'GRALHEM'); end "
            "insert into N_Promocao (produto, flag1, flag2, flag_abc) values (1000001 + :i, mod(:i, 4), "
            "mod(:i, 9), 'A'); "
            "insert into log_calculo (id, codigo, usuario, data_hora) values (:i + 1, 1000001 + :i, "
            "'COMPRADOR', "
            "current_timestamp - mod(:i, 700)); "
            "i = i + 1; end end",
        // A calculation record for every product.
        "execute block as declare c integer; begin for select Codigo from Produtos into :c do "
        "insert into Calculo (Codigo, CAT, Novo_Calculo, Calculo_Lote, Nota_Fiscal, Pedido, IPI, Pis, "
        "Cofins, "
        "Frete, ICM_Entrada, Valor_Fabrica, Vlr_Filial, ICM_Saida, Lucro) values (:c, 100, 'S', 'N', 50, 48, "
        "10, "
        "1.65, 7.6, 3, 12, 61, 70, 18, 22.5); end",
        // Four arrivals a family, the last one summarised.
        "execute block as declare i integer = 0; declare k integer; begin while (i < " + f +
            ") do begin k = 0; "
            "while (k < 4) do begin "
            "insert into entradas (codpro, data, quant, obs, fornecedor, cod_fornecedor) values (1000001 + "
            ":i, "
            "current_date - 300 + :k * 60, 10 + :k, 'LANCAMENTO NF ' || :k, 'FORNECEDOR ' || mod(:i, 20), "
            "1); "
            "k = k + 1; end "
            "insert into entradaresumo (id, data, quantidade, estoque_anterior) values (1000001 + :i, "
            "current_date - 120, 13, 4); i = i + 1; end end",
    };
}

// Sale lines [de, ate): line j belongs to order j / 4, to the family (j * 7919) mod families (a
// promotional copy every fifth line), and to a day of the last two years.
inline QString vendasDaCadeia(long long de, long long ate, int familias = familiasCadeia) {
    const QString f = QString::number(familias);
    return "execute block as declare j integer = " + QString::number(de) +
           "; declare fam integer; begin while (j < " + QString::number(ate) +
           ") do begin fam = mod(j * 7919, " + f +
           "); "
           "if (mod(j, 4) = 0) then insert into pedidos_mestre (pedido, data, tipo_pedido) values (:j / 4 + "
           "1, "
           "current_date - mod(:j * 13, 730), iif(mod(:j, 40) = 0, 'TRANSFERENCIA', 'VENDA')); "
           "insert into pedidos_produtos (id, cod_pedido, codigo, codigo_referencia, tipo_pagamento, "
           "quantidade, "
           "valor_unitario, custo) values (:j + 1, :j / 4 + 1, iif(mod(:j, 5) = 1, 5000001 + :fam, 1000001 + "
           ":fam), 1000001 + :fam, 1 + mod(:j, 3), 1 + mod(:j, 5), 100 + mod(:fam, 500), 60 + mod(:fam, "
           "400)); "
           "j = j + 1; end end";
}

// Fills a fresh store database: the products, their records and arrivals, and `linhasVenda` sale
// lines in committed slices of 100,000 (`familias` families instead of the chain's 20,000: the
// import's store).
inline void gerarCadeia(const QString& banco, long long linhasVenda, int familias = familiasCadeia) {
    teste::executar(banco, produtosDaCadeia(familias));
    QStringList vendas;
    for (long long de = 0; de < linhasVenda; de += 100000)
        vendas << vendasDaCadeia(de, std::min(linhasVenda, de + 100000), familias);
    teste::executar(banco, vendas);
    teste::executar(banco, {"SET STATISTICS INDEX ix_pedidos_produtos_referencia",
                            "SET STATISTICS INDEX ix_pedidos_produtos_pedido",
                            "SET STATISTICS INDEX ix_pedidos_mestre_data"});
}

} // namespace tarifex::bench
