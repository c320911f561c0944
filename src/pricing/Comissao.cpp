// Rules the save needs besides the sheet: commission, table expenses, the exit cost of a table
// price and the minimum-price check.
#include "common/Numero.h"
#include "pricing/MotorPrecos.h"
#include "workbench/Workbench.h"

namespace tarifex {

// Codes outside 0..9999998 have no commission: 0.
double MotorPrecos::ComissaoProduto(long long codigo, const QString& nome, const QString& classe) {
    // Case counts here: only capital letters in the name and class match.
    auto contem = [](const QString& texto, const char* parte) {
        return texto.contains(QLatin1String(parte));
    };
    // A bicycle by name gets the lower rates only when its class also says BICICLETA or KIT; a
    // tyre needs the name alone.
    bool linhaFixa = contem(nome, "PNEU") ||
                     (contem(nome, "BICICLETA") && (contem(classe, "BICICLETA") || contem(classe, "KIT")));
    if (codigo < 0 || codigo > 9999998) return 0;
    double p;
    // Each band includes its upper end: 4999999 with "PNEU" gives 3, and 5000000 gives 0.5.
    if (codigo <= 4999999)
        p = linhaFixa ? 3 : 5;
    else if (codigo <= 5999999)
        p = linhaFixa ? 0.5 : 1;
    else if (codigo <= 7999999)
        p = linhaFixa ? 1 : 3;
    else
        p = linhaFixa ? 3 : 5;
    // Comes last so that it replaces the rate found above, also when the name holds PNEU. Its
    // bands split at 6999999, where those above run on to 7999999: code 6500000 gives 1 and code
    // 7500000 gives 2.
    if (contem(nome, "CAMARA")) {
        if (codigo <= 4999999)
            p = 3;
        else if (codigo <= 5999999)
            p = 0.5;
        else if (codigo <= 6999999)
            p = 1;
        else
            p = 2;
    }
    return p;
}

// The save's rates by price table; the recalculation's expense step has rates of its own.
double MotorPrecos::DespesaTabela(const QString& tabela) {
    // A side effect of asking for a rate: the sheet's expense field is locked at each call, also
    // when the call comes from CustoTabela.
    TravarCampo(w.ficha.eDespesas);
    auto porTabela = [&](double normal, double t50, double t60, double t70, double t80, double t90,
                         double outra) {
        if (tabela == QLatin1String("NORMAL")) return normal;
        if (tabela == QLatin1String("50000")) return t50;
        if (tabela == QLatin1String("60000")) return t60;
        if (tabela == QLatin1String("70000")) return t70;
        if (tabela == QLatin1String("80000")) return t80;
        if (tabela == QLatin1String("90000")) return t90;
        return outra;
    };
    double d = porTabela(17, 13, 14, 15, 16, 17, 17);
    if (w.produto.BikeUsada) d = 10;
    const TLojaAtual& l = w.loja();
    // The order of these steps decides the result. For a used bike with Bicicleta set, table
    // NORMAL gives 15, not 10; the 10 survives only for a table that is not named in porTabela,
    // because d is passed as its fallback.
    if (l.PneuOuCamara || l.Lubrificante || l.Bicicleta) d = porTabela(15, 10, 12, 13, 13, 14, d);
    return d;
}

// The exit IPI is the sheet's amount, not recomputed for `preco`.
double MotorPrecos::CustoTabela(const QString& tabela, double preco) {
    const Ficha& f = w.ficha;
    double fator = 1;
    // The share of the price that the exit taxes are worked out on. With eCAT below 100 it is half
    // when ePedido equals eNF; otherwise an eNF of 100 and a price of 200 give 100 * 1.4 / 200 =
    // 0.7. That division needs a price other than 0.
    if (f.eCAT.valor() < 100) fator = f.ePedido.valor() == f.eNF.valor() ? 0.5 : f.eNF.valor() * 1.4 / preco;

    double ipi = f.vIPI_Saida.valor() > 0 ? f.vIPI_Saida.valor() * fator : 0;
    double icms = f.eICMS_Saida.valor() > 0 ? preco * f.eICMS_Saida.valor() * 0.01 : 0;
    // The entry credit is taken off in full, after the scaling: price 200, rate 18, factor 0.5 and
    // credit 10 give 36 * 0.5 - 10 = 8. The result can be negative, which lowers the cost. With no
    // exit rate the credit is not used.
    if (icms > 0) icms = icms * fator - f.vICMS_Entrada.valor();
    auto comCredito = [&](const Campo& taxa, const Campo& credito) {
        if (!(taxa.valor() > 0)) return 0.0;
        double v = preco * taxa.valor() * 0.01 * fator;
        if (credito.valor() > 0) v = v - credito.valor();
        return v;
    };
    double pis = comCredito(f.ePIS_Saida, f.vPIS_Entrada);
    double cofins = comCredito(f.eCofins_Saida, f.vCofins_Entrada);
    auto sobrePreco = [&](const Campo& taxa) {
        return taxa.valor() > 0 ? preco * taxa.valor() * 0.01 * fator : 0.0;
    };
    double irpj = sobrePreco(f.eIRPJ);
    double csll = sobrePreco(f.eCSLL);
    double prev = sobrePreco(f.ePREVIDENCIA);
    // Expenses are taken on the whole price, without the factor: 17 percent of 200 is 34.
    double desp = DespesaTabela(tabela) * preco * 0.01;
    return f.eValorFabrica.valor() + desp + prev + irpj + csll + ipi + icms + pis + cofins;
}

// Level 1 is held to the first minimum, levels 2 to 4 to the second.
bool MotorPrecos::ValidarPrecoMinimo(const QString& tabela, double preco1, double preco2, double preco3,
                                     double preco4) {
    if (!w.ctl("ePrecoMinimo").marcado()) return true;
    double m1 = w.produto.preco_minimo;
    double m2 = w.produto.preco_minimo2;
    if (m1 == 0 && m2 == 0) return true;
    // A missing second minimum falls back to the first. The reverse does not hold: with only the
    // second set, level 1 is compared with 0.
    if (m2 == 0) m2 = m1;
    const double precos[] = {preco1, preco2, preco3, preco4};
    const double minimos[] = {m1, m2, m2, m2};
    for (int n = 0; n < 4; ++n) {
        // A price equal to its minimum passes. The first level that falls short is reported and
        // ends the check, so the user sees one message at a time.
        if (precos[n] < minimos[n]) {
            w.interacao.mensagem(QString::fromUtf8("O preço %1 da tabela ").arg(n + 1) + tabela +
                                 QString::fromUtf8(" não pode ser menor que o preço mínimo: ") +
                                 formatarMascara(precos[n], "###,##0.00") + " < " +
                                 formatarMascara(minimos[n], "###,##0.00"));
            return false;
        }
    }
    return true;
}

} // namespace tarifex
