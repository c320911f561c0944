#include "planilha/CompostoOle.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tarifex;

namespace {

void escrever32(QByteArray& d, qsizetype pos, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        d[pos + i] = char((v >> (8 * i)) & 0xFF);
}

// A compound file header of 512-byte sectors whose DIFAT chain starts at sector 0 and claims
// `setoresDifat` sectors; sector 0 holds no allocation sector and points back to itself.
QByteArray difatQueVoltaASiMesma(uint32_t setoresDifat) {
    QByteArray d(1024, char(0xFF));
    std::memset(d.data(), 0, 0x4C);
    d[0x1E] = 9;
    d[0x20] = 6;
    escrever32(d, 0x44, 0);
    escrever32(d, 0x48, setoresDifat);
    escrever32(d, 512 + 508, 0);
    return d;
}

} // namespace

// A damaged .xls whose DIFAT chain comes back on itself and claims four billion sectors ends as
// "no stream" at once instead of walking the loop four billion times (found by fuzzing).
TEST(CompostoOle, CadeiaDifatQueVoltaASiMesmaEDanificada) {
    for (uint32_t setores : {2u, 1000u, 0xFFFFFFFFu})
        EXPECT_FALSE(fluxoOle(difatQueVoltaASiMesma(setores), u"Workbook").has_value()) << setores;
}
