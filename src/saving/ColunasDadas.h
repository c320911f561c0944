#pragma once
// The scheme that the batch's flag and purchase-note writes share: a row of n_promocao or
// n_compras written with only the columns given.
#include "db/Conexao.h"

#include <QString>
#include <QStringList>

namespace tarifex {

// "Update or Insert into <tabela> (produto ", then ", flag1", ", flag2" ... for each non-empty
// flag in order and ", <coluna>" when `valor` is not "-"; ") Values (:produto" with the matching
// parameters; ") Matching (Produto) ". Only for a code from 1000000 to 9999999 and only when
// something is given; the columns left out keep their stored values.
void GravarColunasDadas(Consulta& consulta, const QString& tabela, const QString& codigo,
                        const QStringList& flags, const QString& coluna, const QString& valor);

} // namespace tarifex
