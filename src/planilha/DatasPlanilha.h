#pragma once
// Dates and booleans of spreadsheet cells as a spreadsheet program on a Brazilian desktop shows
// them, and which number formats make a number a date.
#include <QDate>
#include <QString>
#include <QStringView>
#include <string_view>

namespace tarifex {

// Day 0 of the serial numbers the readers hand out: 30/12/1899 (the 1900 date system as
// spreadsheet programs count it from March 1900 on). A 1904 workbook's serials are moved to it.
inline QDate origemSerialPadrao() {
    return QDate(1899, 12, 30);
}

// The last serial a spreadsheet program shows as a date: 31/12/9999 23:59:59.
inline constexpr double serialMaximoData = 2958465.99999;

// "dd/MM/yyyy", "dd/MM/yyyy hh:mm:ss" when the serial has a time of day, "hh:mm:ss" for a time
// alone (a serial below 1); "########" for a serial that no date shows (not finite, or
// beyond 31/12/9999 either way).
QString textoDataSerial(double serial);
// Serial (days since origemSerialPadrao) of a date and time.
double serialDaData(int ano, int mes, int dia, int hora, int minuto, double segundo);
// Serial of an ISO 8601 date with its time of day, if any: "2024-03-25" or "2024-03-25T14:05:09.5".
double serialDaDataIso(QStringView v);

QString textoBooleano(bool valor); // "VERDADEIRO" / "FALSO"

// Built-in format ids of the .xlsx/.xls number formats that show dates or times.
bool formatoEmbutidoDeData(size_t id);
// A number format code that shows a date or time: it holds d, m, y, h or s outside quoted text,
// brackets and escaped characters ("dd/mm/yyyy", "[$-416]mmm/yy", "h:mm"; not "0.00", "General").
bool codigoFormatoDeData(std::string_view codigo);

} // namespace tarifex
