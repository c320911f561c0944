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
    // The text of the last date and time is kept: the loads of a session mostly show a few.
    thread_local QDate dataUltima;
    thread_local QTime horaUltima;
    thread_local QString textoUltimo;
    const QLocale local;
    if (!lido || doFormato != local) {
        doFormato = local;
        formatoHora = formatoHoraLonga(local);
        lido = true;
        textoUltimo.clear();
    }
    const QDate data = momento.date();
    const QTime hora = momento.time();
    if (!textoUltimo.isEmpty() && data == dataUltima && hora == horaUltima) return textoUltimo;
    textoUltimo =
        local.toString(data, QLocale::ShortFormat) + QLatin1Char(' ') + local.toString(hora, formatoHora);
    dataUltima = data;
    horaUltima = hora;
    return textoUltimo;
}

QString textoData(const QDate& data) {
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);
    if (!data.isValid() || ano < 1 || ano > 9999) return data.toString(QStringLiteral("dd/MM/yyyy"));
    const char16_t texto[] = {
        char16_t(u'0' + dia / 10),   char16_t(u'0' + dia % 10),       u'/',
        char16_t(u'0' + mes / 10),   char16_t(u'0' + mes % 10),       u'/',
        char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10), char16_t(u'0' + ano / 10 % 10),
        char16_t(u'0' + ano % 10)};
    return QString(reinterpret_cast<const QChar*>(texto), 10);
}

} // namespace tarifex
