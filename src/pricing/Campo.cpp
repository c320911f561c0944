#include "pricing/Campo.h"

#include "common/Erro.h"
#include "common/Numero.h"
#include "common/Textos.h"

#include <cmath>

namespace tarifex {

double Campo::valor() const {
    if (!valido_) throw ErroConversao("'" + encurtar(texto()) + "' is not a valid floating point value");
    return valor_;
}

void Campo::setValor(double v) {
    // The steps of a recalculation write most fields with the value they already hold.
    if (numerico_ && v == valor_ && arredondarMantem(v, casas_)) return;
    const double r = arredondar(v, casas_);
    if (numerico_) {
        if (r == valor_ || (std::isnan(r) && std::isnan(valor_))) return;
        valor_ = r;
        marcarTextoPendente();
        avisarMudancaTexto();
        return;
    }
    // A typed text is on show: the handlers run only when the shown text changes.
    const bool mudou = texto() != formatar(r);
    valor_ = r;
    numerico_ = true;
    valido_ = true;
    marcarTextoPendente();
    if (mudou) avisarMudancaTexto();
}

long long Campo::inteiro() const {
    // Works on the rounded value: "2,999" in a field with two decimals is held as 3.00 and gives
    // 3.
    return parteInteira(valor());
}

int Campo::inteiroColuna() const {
    return inteiroDaColuna(inteiro());
}

QString Campo::formatar(double v) const {
    return formatarNumero(v, casas_, moeda_);
}

void Campo::normalizar() {
    if (numerico_ || !valido_) return;
    double v = 0.0;
    if (lerNumero(texto(), v)) setValor(v);
}

int Campo::textoPorFazer(char* saida) const {
    return textoPendente() ? formatarNumeroAscii(valor_, casas_, moeda_, saida) : -1;
}

QString Campo::textoFormado() const {
    return formatar(valor_);
}

void Campo::textoDefinido() {
    numerico_ = false;
    double v = 0.0;
    valido_ = lerNumero(texto(), v);
    // Text typed with more decimals than the field holds reads as the field will show it.
    valor_ = valido_ ? arredondar(v, casas_) : 0.0;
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
    // Sets fixed values; whatever colour and tab stop the field had before TravarCampo are not
    // remembered.
    c.setCor(cores::branco);
    c.setTabStop(true);
}

} // namespace tarifex
