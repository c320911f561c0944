/*
 * Looks up, adds and deletes single rows of Tabela by product code, without touching the panel's
 * controls.
 */
#include "common/Textos.h"
#include "saving/Codigos.h"
#include "saving/Promocoes.h"
#include "workbench/Workbench.h"

namespace tarifex {

bool Promocoes::CodigoEmTabela(long long codigo) {
    // The read transaction stays open afterwards.
    w.qry_Geral2.LerConsulta(
        QStringLiteral("Select Codigo From Tabela Where (Promocao in "
                       "('50000','60000','70000','80000','90000')) and       (Codigo = :Codigo)"),
        {{"Codigo", codigo}});
    // Rows marked INDICAR or with an empty promocao do not count, because the query accepts just
    // the five table names.
    return !w.qry_Geral2.vazia();
}

void Promocoes::IncluirNaTabela(long long codigo, long long codigoFamilia) {
    const Faixa faixa = faixaDoCodigo(codigo);
    // Stays empty for a normal or unranged code that is not the family's own. A promotional code
    // gets its table's name, and the family code itself gets INDICAR unless its range already
    // named a table.
    QString promocao;
    if (faixa != Faixa::Nenhuma && faixa != Faixa::Normal)
        promocao = nomeTabela(faixa);
    else if (codigo == codigoFamilia)
        promocao = QStringLiteral("INDICAR");
    // An existing row of the code keeps its values and quantities.
    w.qryGeral.ExecutarComando(
        QStringLiteral("Update or insert into tabela ( promocao, loja, codigo, codref, titulo "
                       ") values ( :promocao, :loja, :codigo, :codref, :titulo) matching "
                       "(codigo)"),
        {{"promocao", textoNaoNulo(promocao)},
         {"loja", QStringLiteral("GRALHEM")},
         {"codigo", codigo},
         {"codref", codigoFamilia},
         {"titulo", QStringLiteral("CALCULO EM LOTE")}});
}

// Deletes whatever row the code has, whichever promocao it carries; a code without a row leaves
// the table unchanged.
void Promocoes::ExcluirDaTabela(long long codigo) {
    w.qryGeral.ExecutarComando(QStringLiteral(" Delete from tabela where codigo = :codigo "),
                               {{"codigo", codigo}});
}

} // namespace tarifex
