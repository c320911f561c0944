#pragma once
// The signature of the rows a batch item may write (the product, its calculation record, its
// previous prices, its promotional row, its flags and purchase notes): how many rows of each and
// the newest record version among them. Any write to them, an update that changes no value
// included, gives another signature: the journal tells by it whether an item caught by a stop
// between its commit and its journal record wrote.
#include <QString>

namespace tarifex {

class Conexao;

// The signature on the connection's current database.
QString AssinaturaItem(Conexao& conexao, long long codigo);

// The signature before an item runs, and in the same read whether the product load finds the code
// (the product query's own rows: the code and its family's normal product), which the item would
// otherwise read again at once.
struct AssinaturaAntesDoItem {
    QString assinatura;
    bool carregavel = false;
};
AssinaturaAntesDoItem AssinaturaAntes(Conexao& conexao, long long codigo);
// The signature on database `banco` (the connection switches there and back).
QString AssinaturaItemEm(Conexao& conexao, const QString& banco, long long codigo);

} // namespace tarifex
