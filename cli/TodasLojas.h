#pragma once
// `tarifex calcular --todas-lojas`: the same calculation at each store of the list, nothing saved.
#include <QStringList>

namespace tarifex::cli {

// `argumentos` are those after "calcular", --todas-lojas among them. Prints
// {"lojas":[{"loja":..., <the object `tarifex calcular --loja` prints for that store>}, ...]};
// a store that cannot be priced has {"loja":..., "erro": why} and the others go on.
// Exit status: 0 when every store was priced with every input done; 2 for a malformed command
// line (--loja or --gravar with it included), refused before anything runs; 1 otherwise.
int executarTodasLojas(const QStringList& argumentos);

} // namespace tarifex::cli
