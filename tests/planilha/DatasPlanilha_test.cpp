#include "planilha/DatasPlanilha.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarifex;
using namespace Qt::StringLiterals;

// ISO 8601 dates as .ods date-value attributes and .xlsx "d" cells hold them. 23/12/2026 is serial
// 46379 and 01/01/1904 is 1462 (30/12/1899 is 0); 10:30:15 is 37815 s of 86400.
TEST(DatasPlanilha, SerialDeUmaDataIsoComOuSemHora) {
    struct Caso {
        QString iso;
        double serial;
    };
    const Caso casos[] = {
        {u"2026-12-23"_s, 46379},
        {u"2026-12-23T10:30:15"_s, 46379 + 37815.0 / 86400.0},
        {u"2026-12-23T10:30:15.5"_s, 46379 + 37815.5 / 86400.0},
        {u"1904-01-01T00:00:00"_s, 1462},
        {u"1899-12-30"_s, 0},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(serialDaDataIso(c.iso), c.serial, 1e-9) << c.iso.toStdString();
}

// A date cell of a damaged file may hold no number or one beyond any date: the cell shows hashes,
// as a spreadsheet program shows it, instead of a day count that does not fit an integer.
TEST(DatasPlanilha, SerialQueNenhumaDataMostraViraCerquilhas) {
    for (double serial : {std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e19, 2958466.0})
        EXPECT_EQ(textoDataSerial(serial), u"########"_s) << serial;
    EXPECT_EQ(textoDataSerial(2958465), u"31/12/9999"_s);
    EXPECT_EQ(textoDataSerial(46379.4375), u"23/12/2026 10:30:00"_s);
}
