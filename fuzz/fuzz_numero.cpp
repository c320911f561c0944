// The number parser on any text: what it accepts is a finite number, and that number shown in a
// field's format reads back as the rounded value (the sheet's texts round-trip).
#include "common/Numero.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace tarifex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QString texto =
        QString::fromUtf8(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    double valor = 0;
    if (!lerNumero(texto, valor)) return 0;
    if (!std::isfinite(valor)) std::abort();
    for (int casas = 0; casas <= 4; ++casas) {
        const double arredondado = arredondar(valor, casas);
        arredondarPar(valor, casas);
        parteInteira(valor);
        // Thousands points go with decimals (no field of the sheet shows "3.131" for 3131: without
        // a comma the point reads as the decimal one).
        for (bool milhar : {casas > 0, false}) {
            const QString mostrado = formatarNumero(valor, casas, milhar);
            double relido = 0;
            if (!lerNumero(mostrado, relido)) std::abort();
            // What the field shows reads back as what it holds.
            if (relido != arredondado && !(relido == 0 && arredondado == 0)) std::abort();
        }
    }
    return 0;
}
