#pragma once
// Real Firebird databases for the tests: the store and support schemas are built once per run
// into template files; each test gets its own copy.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace tarifex::teste {

// A fresh copy of the store template (every table of schema/loja.sql, no rows) in a temporary
// folder of its own; the path opens with the embedded engine.
QString novaLoja(const QString& nome = QStringLiteral("loja"));
// A fresh copy of the support template (schema/suporte.sql).
QString novoSuporte();
// A connection of Qt's Firebird driver to a test database beside the system's own, named `nome`
// and not yet opened: SYSDBA, with the server's password over the server; the destination has
// passed the loopback check. It is a second client on purpose: the fixtures set up and check rows
// without the program's database layer, so they stay a judge independent of it.
QSqlDatabase conexaoSysdba(const QString& nome, const QString& banco);
// Runs statements on a database, one per list entry, each committed (SYSDBA, embedded or server).
void executar(const QString& banco, const QStringList& comandos);
// Waits, with a generous bound, until another connection to the database is running a statement
// whose text contains `trecho` (case-insensitive), such as a write that waits for another user's
// lock; false when none ever did. Asks the database's monitoring tables through a connection of
// its own, opened on the calling thread.
bool esperarComandoEmExecucao(const QString& banco, const QString& trecho);
// Ends, as an administrator does, the other attachments to the database that `condicao` selects
// (an SQL condition on MON$ATTACHMENTS, such as "mon$attachment_id = 12"), then waits, with a
// generous bound, until the server no longer lists them: a request sent while the server is still
// closing one may wait for an answer that never comes.
void encerrarAnexos(const QString& banco, const QString& condicao);
// The folder that holds this test's copies (removed at the end of the run).
QString pastaTemporaria();

// ---- the local Firebird server (scripts/servidor-firebird.sh start) ---------------------------
// True when TARIFEX_SERVIDOR_TESTE names the server ("localhost") and it answers on port 3050.
// Server tests call GTEST_SKIP() when it is false.
bool servidorDisponivel();
// "localhost:/path" of a fresh store (support) copy that the server may open: a file of its own,
// owned by the user firebird, never opened by the embedded engine.
QString novaLojaNoServidor(const QString& nome = QStringLiteral("loja"));
QString novoSuporteNoServidor();
// The server runs as the user firebird: a file or folder it is to open is given to that user
// (when this process may; otherwise the server cannot open it and the test says so).
void entregarAoFirebird(const QString& caminho);
// The SYSDBA password of the local server (ISC_PASSWORD of /etc/firebird/3.0/SYSDBA.password).
QString senhaServidor();

} // namespace tarifex::teste
