#pragma once
// Dates and times as the system's regional settings show them.
#include <QDateTime>
#include <QString>

namespace tarifex {

// The moment in the regional short date, a blank and the long time (without the time zone): the
// error log's date line and the last calculator's caption.
QString dataHoraRegional(const QDateTime& momento);

} // namespace tarifex
