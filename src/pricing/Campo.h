#pragma once
// A numeric field of the calculation sheet: writing a number rounds it to the field's decimals
// (halves away from zero) and keeps the rounded number; its text is made when something reads it.
// A typed text is kept as typed and read as its rounded value.
#include "common/Controle.h"

namespace tarifex {

class Campo : public Controle {
  public:
    Campo(QString nome, int casas, bool moeda)
        : Controle(std::move(nome), TipoControle::Numero), casas_(casas), moeda_(moeda) {
        marcarTextoPendente();
    }
    int casas() const { return casas_; }
    bool moeda() const { return moeda_; }

    // The rounded value; empty text or "-" reads 0; a text that is no number throws ErroConversao.
    double valor() const;
    // Writes the number rounded to the field's decimals.
    void setValor(double v);
    // Integer value of the text ("as a whole number": the digits before the decimal comma).
    long long inteiro() const;
    // The same, for an INTEGER column: out of its 32-bit range it throws ErroConversao.
    int inteiroColuna() const;
    QString formatar(double v) const;
    // While the text is still to be made from the value, that text as bytes into `saida` (room for
    // 64) without keeping it, and its length; else -1 (texto() has it).
    int textoPorFazer(char* saida) const;
    // Shows a typed number in the field's format, as the field does when it loses the focus; a
    // text that is no number stays as typed.
    void normalizar();

  protected:
    QString textoFormado() const override;
    void textoDefinido() override;

  private:
    int casas_;
    bool moeda_;
    double valor_ = 0.0;   // rounded value of the text
    bool numerico_ = true; // the text is the formatted valor_ (made on demand)
    bool valido_ = true;   // the typed text is a number
};

// Locking of the sheet: read-only, light grey, no tab stop; and back.
void TravarCampo(Controle& c);
void LiberarCampo(Controle& c);
// Whether a field is in the state TravarCampo leaves (read-only, light grey, no tab stop).
bool CampoTravado(const Controle& c);

} // namespace tarifex
