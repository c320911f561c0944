#pragma once
// Real Firebird databases for the tests: the store and support schemas are built once per run
// into template files; each test gets its own copy.
#include <QString>
#include <QStringList>

namespace tarifex::teste {

// A fresh copy of the store template (every table of schema/loja.sql, no rows) in a temporary
// folder of its own; the path opens with the embedded engine.
QString novaLoja(const QString& nome = QStringLiteral("loja"));
// A fresh copy of the support template (schema/suporte.sql).
QString novoSuporte();
// Runs statements on a database, one per list entry, each committed (SYSDBA, embedded or server).
void executar(const QString& banco, const QStringList& comandos);
// The folder that holds this test's copies (removed at the end of the run).
QString pastaTemporaria();

} // namespace tarifex::teste
