#pragma once
// Where a Firebird database name leads: a file opened by the embedded engine, or a server.
#include <QString>

namespace tarifex {

// The server part of a database name: "srv" of "srv:/x.fdb", "srv/3051:/x.fdb",
// "inet://srv:3051/x.fdb" or "[::1]:/x.fdb"; empty for a file path without a server part.
// "d:\x.fdb" names the server "d" (the client on this system reads a drive letter as a host).
QString servidorDoBanco(const QString& banco);
// True for a file path or a server on this machine (localhost, 127.0.0.0/8, ::1), judged on the
// name alone, without asking any name service.
bool bancoLocal(const QString& banco);
// Called before every connection. With TARIFEX_SOMENTE_LOCAL set (the test runs set it), a name
// that leads off this machine stops the program at once, before any attempt: no test, benchmark or
// demo may connect anywhere else.
void conferirDestino(const QString& banco);

} // namespace tarifex
