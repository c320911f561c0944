#pragma once
// Today's date by the local clock, for the loads.
#include <QDate>
#include <QtGlobal>

namespace tarifex {

// The local date goes through the time zone, which the C library checks on disk on every call
// (microseconds), and one load asks for it several times. So the day is kept with the span of
// instants it covers (its local start to the next day's start, 23 or 25 hours on a daylight-saving
// change) and read again as soon as the clock is outside that span: past midnight, or set back.
// A change of the machine's time zone is seen at the next day's start.
QDate dataDeHoje();

// The day read at an instant, and the instants it covers: [inicio, fim) in milliseconds since the
// epoch.
struct DiaLocal {
    QDate dia;
    qint64 inicio = 0;
    qint64 fim = 0;
};
// The local date at `msDesdeEpoca`, from `guardado` while the instant is inside its span, read
// anew (and kept in `guardado`) otherwise. dataDeHoje() is this at the current instant.
QDate diaNoInstante(qint64 msDesdeEpoca, DiaLocal& guardado);

} // namespace tarifex
