#include "batch/ConsultaLote.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tarifex {

QString consultaProdutosLote(const MapaColunas& mapa) {
    QStringList sql{
        u"Select p.Codigo, p.Nome, p.Tipo, p.Cor, p.Fabricante,"_s,
        u"p.alvora1, p.alvora2, p.alvora3, p.alvora4, p.alvora5, p.alvora6,"_s,
        u"a.preco1 p_ant1, a.preco2 p_ant2, a.preco3 p_ant3,"_s,
        u"a.preco4 p_ant4, a.preco5 p_ant5, a.preco6 p_ant6,"_s,
        u"coalesce(pm.valor, 0) preco_minimo,"_s,
        u"coalesce(pm.valor2, 0) preco_minimo2"_s,
        u"From Produtos p"_s,
        u"left join preco_anterior a on (a.codigo_promocional = p.codigo)"_s,
        u"left join produtos_preco_minimo pm on (pm.produto = p.codigo_referencia)"_s,
        u"Where p.codigo_referencia = :Codigo  and (( p.tabela = 'NR' )"_s,
    };
    // A promotional table's copies come along when the map reads something for that table.
    const TabelaLote promocionais[] = {TabelaLote::T50000, TabelaLote::T60000, TabelaLote::T70000,
                                       TabelaLote::T80000, TabelaLote::T90000};
    for (TabelaLote t : promocionais) {
        const TTabela& m = mapa.tabela(t);
        if (m.TemPrecos || !m.EntraSaiTabela.trimmed().isEmpty() || m.RegraPrecoCalculo == RegraPrecoAnterior)
            sql << u"or p.tabela = '%1' "_s.arg((static_cast<int>(t) + 4) * 10);
    }
    // Ordered by the code as an expression: a family is a handful of rows, sorted at once, where
    // ordering by the column itself makes the server walk the whole primary key for every row of
    // the spreadsheet (the same rows in the same order: the code is the key).
    sql << u") order by p.Codigo + 0"_s;
    return sql.join('\n');
}

} // namespace tarifex
