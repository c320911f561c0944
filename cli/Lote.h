#pragma once
// `tarifex lote`: the batch window's spreadsheet import without a window.
#include <QString>
#include <QStringList>

#include <optional>

namespace tarifex::cli {

struct ArgumentosLote {
    QString loja;
    QString planilha;
    QString usuario; // empty: from TARIFEX_USUARIO
    bool obedecerMinimo = false;
    int aumentar = 0;
};

// Parses the arguments after "lote"; the problem in `erro` when they are malformed.
std::optional<ArgumentosLote> lerArgumentosLote(const QStringList& args, QString& erro);

// Returns the exit status: 0 when the import completed (one JSON line per item, then the summary
// on stdout), 1 with a message on stderr when it could not, 2 for a malformed command line.
int executarLote(const QStringList& argumentos);

} // namespace tarifex::cli
