#include "common/DataHora.h"

#include <QLocale>

namespace tarifex {

namespace {

// The long time format without the time zone, which neither the log nor the caption carries.
QString formatoHoraLonga(const QLocale& local) {
    QString formato = local.timeFormat(QLocale::LongFormat);
    formato.remove(QLatin1Char('t'));
    return formato.trimmed();
}

} // namespace

QString dataHoraRegional(const QDateTime& momento) {
    const QLocale local;
    return local.toString(momento.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           local.toString(momento.time(), formatoHoraLonga(local));
}

} // namespace tarifex
