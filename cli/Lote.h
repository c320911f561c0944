#pragma once
// `tarifex lote`: the batch window's spreadsheet import without a window.
#include <QJsonObject>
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
    // --executar: the automatic command's run after the import, with the batch window's options
    // ticked only when given ("Permitir Lucro Negavito" too, which the window ticks at start).
    bool executar = false;
    bool naoCalcular = false;
    bool guardarPrecoAnterior = false;
    bool permitirLucroNegativo = false;
    bool maiorValor = false;
    bool sim = false; // answers Yes to the run's confirmation
    // --continuar: runs the working list file (CalcTemp.xml) again instead of an import; its
    // "SIM" items are not run again. Implies --executar.
    bool continuar = false;
    // --simular: the list through the workbench as --executar runs it, nothing written; prints
    // per item the current prices, the prices the run would save, the margin and its colour, the
    // mark and its reason. Takes the run's options; with --continuar, on the working list file.
    bool simular = false;
};

// One compact JSON line on standard output.
void imprimirLinha(const QJsonObject& objeto);

// Parses the arguments after "lote"; the problem in `erro` when they are malformed.
std::optional<ArgumentosLote> lerArgumentosLote(const QStringList& args, QString& erro);

// Returns the exit status: 0 when the import completed (one JSON line per item, then the summary
// on stdout), 1 with a message on stderr when it could not, 2 for a malformed command line.
int executarLote(const QStringList& argumentos);

} // namespace tarifex::cli
