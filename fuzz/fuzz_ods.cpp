// The .ods reader on any bytes: it reads a workbook or throws, never crashes or hangs.
#include "PlanilhaFuzz.h"
#include "planilha/PlanilhaOds.h"

#include <cstdint>
#include <exception>

using namespace tarifex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    try {
        percorrer(*LerPlanilhaOds(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho))));
    } catch (const std::exception&) {
        // a damaged file: refused, as it should be
    }
    return 0;
}
