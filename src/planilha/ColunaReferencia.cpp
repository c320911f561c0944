#include "planilha/Planilha.h"

namespace tarifex {

int colunaDaReferencia(const QString& letras) {
    // Spreadsheets stop at column XFD (16384); a longer reference names no column.
    if (letras.isEmpty() || letras.size() > 3) return 0;
    int coluna = 0;
    for (QChar c : letras) {
        char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z') return 0;
        coluna = coluna * 26 + (u - u'A' + 1);
    }
    return coluna <= 16384 ? coluna : 0;
}

} // namespace tarifex
