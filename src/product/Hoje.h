#pragma once
// Today's date by the local clock, for the loads.
#include <QDate>

namespace tarifex {

// The local date goes through the time zone, which the C library checks on disk on every call,
// and one load asks for it several times: the date read is kept for at most a second.
QDate dataDeHoje();

} // namespace tarifex
