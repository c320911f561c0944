#include "common/DataHora.h"

#include <gtest/gtest.h>

using namespace tarifex;

// The short date text is the one QDate writes for "dd/MM/yyyy", over the whole calendar.
TEST(DataHora, TextoDaDataComoOQDateEscreve) {
    for (QDate d(1, 1, 1); d.year() < 10000; d = d.addDays(97))
        ASSERT_EQ(textoData(d), d.toString(QStringLiteral("dd/MM/yyyy"))) << d.toJulianDay();
    for (const QDate d : {QDate(1899, 12, 30), QDate(2026, 12, 24), QDate(9999, 12, 31), QDate(2024, 2, 29),
                          QDate(-1, 5, 6), QDate(10000, 1, 1), QDate()})
        EXPECT_EQ(textoData(d), d.toString(QStringLiteral("dd/MM/yyyy"))) << d.toJulianDay();
}
