#pragma once
// What the plug-in's CallProc does: a new workbench window for the host, connected to the host's
// database, in its initial state and shown. Free of Qt Widgets types, for the export file.
#include <QString>

#include <cstdint>

namespace tarifex {

// Steps 1 to 14 of CallProc. `dono` is the host's owner widget (QWidget*, may be null). Every
// failure is shown in an information dialog and ends the call; nothing escapes.
void AbrirWorkbench(const QString& caption, void* dono, std::int32_t valorHost, const QString& banco,
                    const QString& usuario, const QString& senha);

// The host's export SetLibOpen, looked up in the running program and called with `valorHost`.
// Missing or failing: nothing happens.
void ChamarSetLibOpen(std::int32_t valorHost);

} // namespace tarifex
