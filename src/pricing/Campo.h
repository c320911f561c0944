#pragma once
// A numeric field of the calculation sheet: writing a number rounds it to the field's decimals
// (halves away from zero) and keeps it as text; reading returns the rounded value.
#include "common/Controle.h"

namespace tarifex {

class Campo : public Controle {
  public:
    Campo(QString nome, int casas, bool moeda)
        : Controle(std::move(nome), TipoControle::Numero), casas_(casas), moeda_(moeda) {
        setTexto(formatar(0.0));
    }
    int casas() const { return casas_; }
    bool moeda() const { return moeda_; }

    // The rounded value; empty text or "-" reads 0; a text that is no number throws ErroConversao.
    double valor() const;
    // Writes the number rounded to the field's decimals.
    void setValor(double v);
    // Integer value of the text ("as a whole number": the digits before the decimal comma).
    long long inteiro() const;
    QString formatar(double v) const;
    // Shows a typed number in the field's format, as the field does when it loses the focus; a
    // text that is no number stays as typed.
    void normalizar();

  private:
    int casas_;
    bool moeda_;
};

// Locking of the sheet: read-only, light grey, no tab stop; and back.
void TravarCampo(Controle& c);
void LiberarCampo(Controle& c);
// Whether a field is in the state TravarCampo leaves (read-only, light grey, no tab stop).
bool CampoTravado(const Controle& c);

} // namespace tarifex
