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
    // The time format is read from the locale once, and again only when the default locale changes.
    thread_local QLocale doFormato(QLocale::C);
    thread_local QString formatoHora;
    thread_local bool lido = false;
    const QLocale local;
    if (!lido || doFormato != local) {
        doFormato = local;
        formatoHora = formatoHoraLonga(local);
        lido = true;
    }
    return local.toString(momento.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           local.toString(momento.time(), formatoHora);
}

} // namespace tarifex
