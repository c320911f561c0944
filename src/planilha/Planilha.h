#pragma once
// Reading spreadsheets (.xlsx, .ods, .xls) cell by cell, as a spreadsheet program shows them.
#include <QString>
#include <memory>

namespace tarifex {

struct Celula {
    // Outro: a date, a boolean, an error; `texto` then holds what a spreadsheet program shows
    // for it. Texto keeps the text exactly as stored (blanks around it, digits stored as text).
    enum class Tipo { Vazia, Texto, Numero, Outro };
    Tipo tipo = Tipo::Vazia;
    QString texto;
    double numero = 0;
};

// A workbook opened for reading; it never writes the file. Sheets, rows and columns count
// from 1. A sheet, row or column outside the workbook reads as empty cells (ultimaLinha 0).
class Planilha {
  public:
    virtual ~Planilha() = default;
    virtual int quantidadeFolhas() const = 0;
    // The last row of the sheet that holds a cell; 0 for an empty sheet or one beyond the workbook.
    virtual int ultimaLinha(int folha) const = 0;
    virtual Celula celula(int folha, int linha, int coluna) const = 0;
};

// Opens .xlsx, .ods (their zip through libzip) and .xls (BIFF8), chosen by the file's content with the
// extension as a hint. Throws Erro with a clear message for a missing, empty, corrupt, truncated,
// password-protected or foreign file.
std::unique_ptr<Planilha> AbrirPlanilha(const QString& caminho);

// Column letters to their number: "A" → 1, "Z" → 26, "AB" → 28 (case ignored); 0 when the text
// is not a column reference.
int colunaDaReferencia(const QString& letras);

} // namespace tarifex
