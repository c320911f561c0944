#pragma once
// Months as the charts and their JSON name them, in Portuguese whatever the machine's locale.
#include <QDate>
#include <QString>

namespace tarifex {

// "jan/25", "fev/25", ... "dez/26".
QString rotuloDoMes(const QDate& mes);
// "janeiro de 2025".
QString nomeDoMes(const QDate& mes);

} // namespace tarifex
