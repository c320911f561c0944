/*
 * Supplies the SQL text that reads a single code together with its family. The table Produtos
 * appears under several aliases: p is the requested code, pNR the product that its
 * Codigo_Referencia points to, and p50 to p90 the promotional codes of the same family, told apart
 * by number range. Calculo joins on the code itself, whereas N_Promocao and the minimum prices
 * join on the family. The caller binds :Codigo and reads the columns by their aliases.
 */
#include "product/ConsultaProduto.h"

#include <QStringList>

namespace tarifex {

// The join to pnr is inner, so a code whose Codigo_Referencia matches no product yields no row at
// all. The other joins are left joins: a missing match leaves nulls, which Coalesce turns into 0
// for the numeric flags, quotations and minimum prices, while flagAbc, the quotation dates and
// cod50 to cod90 stay null. Two family codes within one range repeat the row: two between 5000000
// and 5999999 and one between 6000000 and 6999999 give two rows.
const QString& consultaProduto() {
    // 79 items; names, classification and taxes come from the family's normal product (pNR),
    // prices and costs from the code itself (p).
    static const QString texto =
        QStringList{
            "Select p.Codigo, p.Codigo_Referencia, pNR.Nome, pNR.Tipo, pNR.Cor, pNR.Cor_id, pNR.Classe,",
            "  pNR.classe_id, pNR.Estoque_Atual as Estoque, pNR.Filo, pNR.Origem_Produto as Origem,",
            "  pNR.Fabricante, pNR.Fabricante_id, pNR.Unidade, pNR.EAN, pNR.Cest, pNR.NCM, pNR.Tabela,",
            "  pNR.cfop_dentro_uf, pNR.cfop_fora_uf, pNR.icms_fuf_cpf, pNR.icms_fuf_cnpj, pNR.icms_duf_cpf,",
            "  pNR.icms_duf_cnpj, p.Alvora1, p.Alvora2, p.Alvora3, p.Alvora4, p.Alvora5, p.Alvora6,",
            "  pNR.Alvora1 as Preco1_NR, pNR.quant1, pNR.Embalagem, p.Estoque_Maximo, pNR.Obs,",
            "  p.Quintelha1, p.Quintelha2, p.Quintelha3, p.Quintelha4, pNR.ultima_chegada,",
            "  pNR.Dolar_Entrada, pNR.Novidades, p.Custo_Filial, p.despesa,",
            "  iif(p.Cat = null or p.Cat = 0, 100, p.cat) as Cat,",
            "  pNR.despesa as Desp_Normal, pNR.ipi as Ipi_Saida, pNR.pis as PIS_Saida,",
            "  pNR.cofins as cofins_Saida, p.custo_Saida, pNR.cst_icms, pNR.cst_ipi, pNR.cst_pis,",
            "  pNR.cst_cofins, Coalesce(pNR.Calc_Auto, 'SIM') as Calc_Auto, pNR.Dolar_Entrada_Calculado,",
            "  Coalesce(pNR.Site, 'N') Site,",
            "  Coalesce(n.flag1, 0) flag1, Coalesce(n.flag2, 0) flag2, Coalesce(n.flag3, 0) flag3,",
            "  Coalesce(n.flag4, 0) flag4, Coalesce(n.flag5, 0) flag5, Coalesce(n.flag6, 0) flag6,",
            "  n.flag_abc flagAbc,",
            "  coalesce(c.dola_negociado,   0) as dola_negociado,",
            "  coalesce(c.dola_calculado,   0) as dola_calculado,",
            "  coalesce(c.dola_pago,        0) as dola_pago,",
            "  coalesce(c.dola_recalculado, 0) as dola_recalculado,",
            "  c.dola_dt_negociado, c.dola_dt_calculado, c.dola_dt_pago, c.dola_dt_recalculado,",
            "  p50.codigo cod50, p60.codigo cod60, p70.codigo cod70, p80.codigo cod80, p90.codigo cod90,",
            "  coalesce(pm.valor, 0) preco_minimo, coalesce(pm.valor2, 0) preco_minimo2",
            "From Produtos p",
            "Left Join Calculo c on (c.codigo = p.codigo)",
            "Left Join N_Promocao n on (n.produto = p.codigo_referencia)",
            "inner join produtos pnr on (pnr.codigo = p.codigo_referencia)",
            "left join produtos p50 on (p50.codigo_referencia = pNR.codigo and p50.codigo between 5000000 "
            "and "
            "5999999)",
            "left join produtos p60 on (p60.codigo_referencia = pNR.codigo and p60.codigo between 6000000 "
            "and "
            "6999999)",
            "left join produtos p70 on (p70.codigo_referencia = pNR.codigo and p70.codigo between 7000000 "
            "and "
            "7999999)",
            "left join produtos p80 on (p80.codigo_referencia = pNR.codigo and p80.codigo between 8000000 "
            "and "
            "8999999)",
            "left join produtos p90 on (p90.codigo_referencia = pNR.codigo and p90.codigo between 9000000 "
            "and "
            "9999999)",
            "left join produtos_preco_minimo pm on (pm.produto = p.codigo_referencia)",
            "Where (p.Codigo = :Codigo )",
        }
            .join('\n');
    // The text is assembled on the first call and lives until the program ends, so the returned
    // reference stays valid. Neighbouring literals without a comma form one item, and the line
    // break from join keeps items from running together.
    return texto;
}

} // namespace tarifex
