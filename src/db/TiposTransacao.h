#pragma once
// The kinds of transaction the system runs, each named by what it is for instead of parameter
// bytes at each start: its access mode, its isolation and whether it waits for a row another
// user holds.
#include <QByteArray>

namespace tarifex {

enum class ModoAcesso { Leitura, Escrita };

enum class Isolamento {
    LeituraConfirmada, // each statement sees every write committed before it
    Instantaneo,       // the whole transaction sees the database as it was when it started
};

struct TipoTransacao {
    ModoAcesso acesso;
    Isolamento isolamento;
    // Waits for a locked row at most the connection's lock wait (TARIFEX_ESPERA_BLOQUEIO); false
    // fails at once. A wait of 0 seconds fails at once too.
    bool esperaBloqueio;
};

// The one read transaction an attachment keeps open for every read: it writes nothing, so it
// holds no lock and never waits.
inline constexpr TipoTransacao kLeituraCompartilhada{ModoAcesso::Leitura, Isolamento::LeituraConfirmada,
                                                     false};
// One write committed on its own.
inline constexpr TipoTransacao kEscritaUnica{ModoAcesso::Escrita, Isolamento::Instantaneo, true};
// Every write of one save or one batch item, committed together. Its reads see what the other
// users committed meanwhile, as the shared read transaction does, plus its own writes.
inline constexpr TipoTransacao kEscritaGravacao{ModoAcesso::Escrita, Isolamento::LeituraConfirmada, true};

// The client library's transaction parameters of `tipo`, waiting `segundos` for a lock.
QByteArray parametrosTransacao(const TipoTransacao& tipo, int segundos);

} // namespace tarifex
