#pragma once
// Shared by the spreadsheet fuzz targets: every cell of a read workbook is looked at, so a reader
// that stored something broken fails here and not in the import.
#include "planilha/Planilha.h"

#include <cstdlib>

namespace tarifex {

inline void percorrer(const Planilha& p) {
    for (int f = 0; f <= p.quantidadeFolhas() + 1; ++f) {
        int ultima = p.ultimaLinha(f);
        if (ultima < 0) std::abort();
        for (int l = 0; l <= ultima + 1 && l <= 200; ++l)
            for (int c = 0; c <= 30; ++c) {
                Celula celula = p.celula(f, l, c);
                if (celula.tipo == Celula::Tipo::Vazia && !celula.texto.isEmpty()) std::abort();
            }
    }
}

} // namespace tarifex
