/*
 * Holds the one Globais of the process, built on first use.
 */
#include "workbench/Globais.h"

namespace tarifex {

Globais& Globais::daBiblioteca() {
    static Globais g;
    return g;
}

} // namespace tarifex
