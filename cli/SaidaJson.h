#pragma once
// The result of `tarifex calcular` as one JSON object: the sheet, the locked and the disabled
// fields, the margin colour, the dialogs shown, the product captions, the footer and the promotional panel.
#include "EscritaJson.h"

#include <QString>

namespace tarifex {
class Workbench;
}

namespace tarifex::cli {

// Everything but the dialogs shown ("mensagens") and the save's outcome ("gravado"), which the
// caller adds: the members, written into the object the caller has opened.
void montarSaida(EscritaJson& j, Workbench& w, const QString& loja, long long codigo);

} // namespace tarifex::cli
