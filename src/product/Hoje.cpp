/*
 * Returns the local date from a small per-thread cache that is refreshed once it is a second old.
 */
#include "product/Hoje.h"

#include <chrono>

namespace tarifex {

QDate dataDeHoje() {
    using Relogio = std::chrono::steady_clock;
    thread_local QDate lida;
    thread_local Relogio::time_point quando;
    const Relogio::time_point agora = Relogio::now();
    // An invalid date marks the first call in a thread. The age comes from the steady clock, so
    // setting the system clock back cannot prolong it.
    if (!lida.isValid() || agora - quando >= std::chrono::seconds(1)) {
        lida = QDate::currentDate();
        quando = agora;
    }
    return lida;
}

} // namespace tarifex
