/*
 * Fills the arrival labels from two queries, both run on the shared Qry_Geral, so each method
 * copies its values into labels before the cursor serves another read. One joins a family's
 * summary row to the entry with the same date and quantity. The other lists recent qualifying
 * entries by descending id. The first takes the family as an argument, while the second reads
 * w.produto.Codigo_Referencia, which must be set by then.
 */
#include "common/DataHora.h"
#include "product/Paineis.h"
#include "workbench/Workbench.h"

// The arrivals area: the last arrival with its stock and supplier, and the two before it.
namespace tarifex {

void Paineis::UltimaChegada(long long familia) {
    Consulta& q = w.Qry_Geral;
    q.LerConsulta("select er.data, er.quantidade as quant, e.obs, e.fornecedor, er.estoque_anterior "
                  "from entradaresumo er inner join entradas e on (e.codpro = er.id) "
                  "where (er.id = :codigo) and (e.data = er.data) and (e.quant = er.quantidade)",
                  {{QStringLiteral("codigo"), QVariant::fromValue<qlonglong>(familia)}});
    // No ordering: the first row returned is taken.
    if (q.vazia()) {
        w.ctl("Label12").setTexto({});
        w.ctl("Label13").setTexto({});
        w.ctl("LblUltimaChegada").setTexto(QStringLiteral("Não houve lançamentos desse código"));
        return;
    }
    w.ctl("Label12").setTexto(textoData(q.data("data")));
    w.ctl("eDataEntrada").setData(q.data("data"));
    w.ctl("Label13").setTexto(QString::number(q.inteiro("estoque_anterior")));
    const QString fornecedor = q.texto("fornecedor");
    // The supplier name wins; when it is empty, the notes of the entry are shown in its place.
    w.ctl("LblUltimaChegada").setTexto(fornecedor.isEmpty() ? q.texto("obs") : fornecedor);
    w.ctl("Label17").setTexto(q.texto("quant"));
}

void Paineis::UltimasChegadas() {
    Consulta& q = w.Qry_Geral;
    // An entry qualifies in two ways: notes starting with LAN, a positive quantity and a supplier
    // code, or notes equal to MONTAGEM - ENTRADA, where neither quantity nor supplier is tested.
    q.LerConsulta("select first 3 e.data, e.quant, e.fornecedor from entradas e where e.codpro = :codigo and "
                  "((e.obs like 'LAN%' and e.quant > 0 and e.obs not like 'BALAN%O' and "
                  "e.cod_fornecedor is not null) or (e.obs = 'MONTAGEM - ENTRADA')) order by id desc",
                  {{QStringLiteral("codigo"), QVariant::fromValue<qlonglong>(w.produto.Codigo_Referencia)}});
    // The first row is the last arrival, shown above.
    const char* destinos[][2] = {{"Label44", "Label48"}, {"Label56", "Label58"}};
    int linha = 0;
    // Row 1 goes to destinos[0] and row 2 to destinos[1]. With only two rows read, Label56 and
    // Label58 keep the text they had.
    for (; !q.fim() && linha < 3; q.proxima(), ++linha) {
        if (linha == 0) continue;
        w.ctl(destinos[linha - 1][0]).setTexto(textoData(q.data("data")));
        w.ctl(destinos[linha - 1][1]).setTexto(q.texto("quant"));
    }
}

} // namespace tarifex
