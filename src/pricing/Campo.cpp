#include "pricing/Campo.h"

#include "common/Erro.h"
#include "common/Numero.h"

namespace tarifex {

double Campo::valor() const {
    double v = 0.0;
    if (!lerNumero(texto(), v)) throw ErroConversao("'" + texto() + "' is not a valid floating point value");
    // Text typed with more decimals than the field holds reads as the field will show it.
    return arredondar(v, casas_);
}

void Campo::setValor(double v) {
    setTexto(formatar(v));
}

long long Campo::inteiro() const {
    return parteInteira(valor());
}

QString Campo::formatar(double v) const {
    return formatarNumero(v, casas_, moeda_);
}

void Campo::normalizar() {
    double v = 0.0;
    if (lerNumero(texto(), v)) setTexto(formatar(v));
}

void TravarCampo(Controle& c) {
    c.setSomenteLeitura(true);
    c.setCor(cores::cinzaClaro);
    c.setTabStop(false);
}

bool CampoTravado(const Controle& c) {
    return c.somenteLeitura() && c.cor() == cores::cinzaClaro && !c.tabStop();
}

void LiberarCampo(Controle& c) {
    c.setSomenteLeitura(false);
    c.setCor(cores::branco);
    c.setTabStop(true);
}

} // namespace tarifex
