#pragma once
// `tarifex historico`: the family's monthly units sold and cash price at one store, as JSON.
#include <QJsonObject>
#include <QStringList>

namespace tarifex {
struct HistoricoFamilia;
}

namespace tarifex::cli {

// The series as the command prints them.
QJsonObject historicoEmJson(const HistoricoFamilia& h);

// Prints {"codigo": N, "meses": ["2025-01", ...], "rotulos": ["jan/25", ...],
// "lojas": [{"loja": L, "unidades": [...], "preco_avista": [number or null, ...]}]}.
// Exit status: 0 when the store was read; 2 for a malformed command line (refused before anything
// runs); 1 when dbconfig.ini, the user or the store's database failed (the reason on stderr).
int executarHistorico(const QStringList& argumentos);

} // namespace tarifex::cli
