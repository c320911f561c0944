#include "product/Hoje.h"

#include <QDateTime>

namespace tarifex {

QDate diaNoInstante(qint64 msDesdeEpoca, DiaLocal& guardado) {
    if (!guardado.dia.isValid() || msDesdeEpoca < guardado.inicio || msDesdeEpoca >= guardado.fim) {
        const QDate dia = QDateTime::fromMSecsSinceEpoch(msDesdeEpoca, Qt::LocalTime).date();
        // startOfDay also serves a day whose midnight a daylight-saving change skips.
        guardado = {dia, dia.startOfDay().toMSecsSinceEpoch(),
                    dia.addDays(1).startOfDay().toMSecsSinceEpoch()};
    }
    return guardado.dia;
}

QDate dataDeHoje() {
    // The current instant needs no time zone: only the day does, when it changes.
    thread_local DiaLocal guardado;
    return diaNoInstante(QDateTime::currentMSecsSinceEpoch(), guardado);
}

} // namespace tarifex
