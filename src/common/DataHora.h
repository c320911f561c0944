#pragma once
// Dates and times as the system's regional settings show them.
#include <QDateTime>
#include <QString>

namespace tarifex {

// The moment in the regional short date, a blank and the long time (without the time zone): the
// error log's date line and the last calculator's caption.
QString dataHoraRegional(const QDateTime& momento);

// "dd/MM/yyyy", as QDate::toString writes it (an invalid date gives an empty text), made without
// the format parser for the years 1 to 9999: the panels show a few dates on every load.
QString textoData(const QDate& data);

} // namespace tarifex
