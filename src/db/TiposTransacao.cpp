/*
 * Builds the parameter bytes a Firebird transaction starts with: version first, then access mode,
 * isolation and what to do at a locked row.
 */
#include "db/TiposTransacao.h"

#include <ibase.h>

namespace tarifex {

QByteArray parametrosTransacao(const TipoTransacao& tipo, int segundos) {
    QByteArray tpb;
    tpb.append(static_cast<char>(isc_tpb_version3));
    tpb.append(static_cast<char>(tipo.acesso == ModoAcesso::Leitura ? isc_tpb_read : isc_tpb_write));
    if (tipo.isolamento == Isolamento::LeituraConfirmada) {
        tpb.append(static_cast<char>(isc_tpb_read_committed));
        // A row another transaction changed and has not committed reads as last committed.
        tpb.append(static_cast<char>(isc_tpb_rec_version));
    } else {
        tpb.append(static_cast<char>(isc_tpb_concurrency));
    }
    // A negative wait takes the nowait branch too, so the unsigned cast below sees only positive
    // seconds.
    if (tipo.esperaBloqueio && segundos > 0) {
        tpb.append(static_cast<char>(isc_tpb_wait));
        tpb.append(static_cast<char>(isc_tpb_lock_timeout));
        tpb.append(static_cast<char>(4));
        // Least significant byte first, whatever the machine's byte order: 300 seconds go as 2C 01
        // 00 00.
        for (int k = 0; k < 4; ++k)
            tpb.append(static_cast<char>((static_cast<quint32>(segundos) >> (8 * k)) & 0xFF));
    } else {
        tpb.append(static_cast<char>(isc_tpb_nowait));
    }
    return tpb;
}

} // namespace tarifex
