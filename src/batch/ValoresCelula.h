#pragma once
// The conversions the import applies to the cells of a spreadsheet.
#include "planilha/Planilha.h"

namespace tarifex {

// The cell's text form; a number in the regional decimal notation (up to 15 significant digits,
// decimal comma, no thousands separator).
QString comoTexto(const Celula& c);
// The text form without blanks around it and with the letters a to z in capitals (other letters,
// such as ç, stay as they are).
QString comoTextoMaiusculo(const Celula& c);
// The code cell: a number rounded to the nearest whole number (halves to the even neighbour), a
// text holding a number converted, an empty cell 0; anything else throws ErroConversao.
int comoInteiro(const Celula& c);
// A price cell: the text form read with the decimal comma; a text that is no number throws
// ErroConversao.
double comoDinheiro(const Celula& c);
// Blank-cell test: empty, an empty text, or the number 0.
bool CelulaVazia(const Celula& c);

// The cell at a column reference ("C", "AB") and row; a reference that names no column or a row
// before the first throws Erro.
Celula lerCelula(const Planilha& planilha, int folha, const QString& coluna, int linha);

} // namespace tarifex
