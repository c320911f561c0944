#pragma once
// SIGINT and SIGTERM during `tarifex lote --executar`: noted by a handler of the program's own and
// acted on between two items, so that the item in progress finishes whole. The Firebird client
// installs handlers of its own for both signals, which shut every attachment down at once (in the
// middle of an item's writes); this handler takes their place, and the client is told to refuse a
// shutdown a signal asks for, should its handler still run.
namespace tarifex::cli {

// Installs the handlers; call it after the first attachment (the client installs its own then).
void instalarSinaisLote();
// The signal received since (SIGINT or SIGTERM), 0 for none.
int sinalLoteRecebido();

} // namespace tarifex::cli
