// Sale price levels: the instalment and counter prices derived from the cash price, the snapping
// to the chain's standard prices and the margins of the counter prices.
#include "pricing/FaixasCodigo.h"
#include "pricing/MotorPrecos.h"
#include "workbench/Workbench.h"

namespace tarifex {

namespace {

struct Divisores {
    double d2, d3, d4;
};

// Table K serves tyres, tubes, lubricants and bicycles; table O every other product.
Divisores divisoresDaFaixa(FaixaPreco faixa, bool tabelaK) {
    bool r2r5 = faixa == FaixaPreco::R2 || faixa == FaixaPreco::R5;
    if (tabelaK) return r2r5 ? Divisores{0.99, 0.985, 0.98} : Divisores{0.97, 0.975, 0.95};
    return r2r5 ? Divisores{0.97, 0.975, 0.95} : Divisores{0.97, 0.95, 0.95};
}

// Counter-price factor of the bike-group stores, by the cash price.
double fatorGrupoBike(double p1) {
    if (p1 < 0) return 0;
    if (p1 < 1) return 2.0;
    if (p1 < 5) return 1.5;
    if (p1 < 10) return 1.3;
    if (p1 < 18) return 1.2;
    if (p1 < 25) return 1.13;
    if (p1 < 35) return 1.1;
    if (p1 < 55) return 1.05;
    if (p1 < 70) return 1.03;
    if (p1 < 80) return 1.02;
    if (p1 < 90) return 1.01;
    return 1.0;
}

} // namespace

void MotorPrecos::DerivarPrecos() {
    Ficha& f = w.ficha;
    const TLojaAtual& l = w.loja();
    bool tabelaK = l.PneuOuCamara || l.Lubrificante || l.Bicicleta;
    FaixaPreco faixa = faixaDePreco(w.codigoDigitado());

    double p1 = AjustarPrecoPadrao(0, f.VlCalculado1.valor());
    if (faixa == FaixaPreco::R3) {
        for (Campo* c :
             {&f.VlCalculado1, &f.VlCalculado2, &f.VlCalculado3, &f.VlCalculado4, &f.VlBalcao5, &f.VlBalcao6})
            c->setValor(p1);
        return;
    }
    if (faixa != FaixaPreco::Nenhuma) {
        Divisores d = divisoresDaFaixa(faixa, tabelaK);
        f.VlCalculado1.setValor(p1);
        f.VlCalculado2.setValor(AjustarPrecoPadrao(p1, f.VlCalculado1.valor() / d.d2));
        f.VlCalculado3.setValor(AjustarPrecoPadrao(f.VlCalculado2.valor(), f.VlCalculado2.valor() / d.d3));
        f.VlCalculado4.setValor(AjustarPrecoPadrao(f.VlCalculado3.valor(), f.VlCalculado2.valor() / d.d4));
    }
    f.VlBalcao5.setValor(AjustarPrecoPadrao(f.VlCalculado4.valor(), f.VlCalculado4.valor() * 1.03));
    f.VlBalcao6.setValor(AjustarPrecoPadrao(f.VlBalcao5.valor(), f.VlCalculado4.valor() * 1.08));
    if (l.GrupoBike) {
        double fator = fatorGrupoBike(p1);
        if (tabelaK) {
            f.VlBalcao5.setValor(AjustarPrecoPadrao(f.VlCalculado4.valor(), p1 * fator));
            f.VlBalcao6.setValor(AjustarPrecoPadrao(f.VlBalcao5.valor(), f.VlCalculado4.valor() * 1.13));
        } else {
            f.VlBalcao5.setValor(AjustarPrecoPadrao(0, p1 * fator));
            f.VlBalcao6.setValor(AjustarPrecoPadrao(f.VlBalcao5.valor(), f.VlBalcao5.valor() * 1.13));
        }
    }
}

// Comparisons are exact on the stored values; ties between two standard prices go up.
double MotorPrecos::AjustarPrecoPadrao(double piso, double valor) {
    if (!w.ctl("chPrecoPadrao").marcado()) return valor;
    const PrecosPadrao& lista = tbPrecosPadrao;
    if (lista.vazia() || !(valor > lista.menor()) || !(valor < lista.maior())) return valor;
    double h = valor < piso ? piso : valor;
    std::optional<double> hi = lista.desde(h);
    if (!hi) return h;
    double lo = *lista.ateh(h);
    double a = h - lo >= *hi - h ? *hi : lo;
    if (piso != 0 && a == piso) {
        if (a != *hi)
            a = *hi;
        else
            a = lista.acimaDe(*hi).value_or(*hi);
    }
    return a;
}

// A counter price of 0 shows a margin of 0.
void MotorPrecos::PercentuaisBalcao() {
    Ficha& f = w.ficha;
    auto margem = [&](Campo& preco) {
        double p = preco.valor();
        return p == 0 ? 0.0 : (1 - f.eCusto.valor() / p) * 100;
    };
    f.eDifBalcao1.setValor(margem(f.VlBalcao5));
    f.eDifBalcao2.setValor(margem(f.VlBalcao6));
}

// Entering the second counter price (or its margin) derives it from the first, without snapping.
void MotorPrecos::SegundoPrecoBalcao() {
    Ficha& f = w.ficha;
    f.VlBalcao6.setValor(f.VlBalcao5.valor() * (w.loja().GrupoBike ? 1.10 : 1.05));
}

} // namespace tarifex
