/*
 * Forwards a code's three purchase columns and its note to GravarColunasDadas, naming the table
 * n_compras and the note column observacao.
 */
#include "saving/ColunasDadas.h"
#include "saving/FlagsProduto.h"
#include "workbench/Workbench.h"

namespace tarifex {

void FlagsProduto::GravarCompras(const QString& codigo, const QString& c1, const QString& c2,
                                 const QString& c3, const QString& obs) {
    GravarColunasDadas(w.Qry_Geral, QStringLiteral("n_compras"), codigo, {c1, c2, c3},
                       QStringLiteral("observacao"), obs);
}

} // namespace tarifex
