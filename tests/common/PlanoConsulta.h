#pragma once
// The plan the server chooses for a statement, as `set plan` in isql shows it: the statement is
// prepared (never run) on an attachment of its own (SYSDBA, embedded file or local server). Named
// parameters (":Codigo") become placeholders.
#include <QString>

namespace tarifex::teste {

// Throws std::runtime_error with the server's message when the statement does not prepare.
QString planoDe(const QString& banco, const QString& sql);

} // namespace tarifex::teste
