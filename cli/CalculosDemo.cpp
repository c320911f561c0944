/*
 * Makes up one plausible saved calculation for part of the catalogue and writes it with its
 * history for a single store. gravarCalculos walks the families and draws which products were
 * calculated; linhaCalculo turns a product and its prices from precosDaLoja into a row, and hands
 * back the date and user so that the history ends with that same calculation. All draws come from
 * one generator seeded by the store, so adding, dropping or moving a draw changes the rows after
 * it. Rows gather in memory and go out in two bulk inserts.
 */
#include "CalculosDemo.h"

#include "CargaEmLote.h"
#include "Sorteio.h"

#include <QDateTime>

#include <cmath>

namespace tarifex::demo {

namespace {

double r4(double v) {
    return std::round(v * 10000) / 10000;
}
double r2(double v) {
    return std::round(v * 100) / 100;
}

// Families whose last calculation every store has (the examples name them).
bool sempreCalculado(int codigo) {
    return codigo == 1000001 || codigo == 1000002 || codigo == 1000006;
}
// Never calculated: the sheet starts from the default entry ICMS.
bool nuncaCalculado(int codigo) {
    return codigo == 1000004 || codigo == 1000005;
}

// Loja and Lancado are literals; the other columns are bound by position from the list
// linhaCalculo builds, so a column added or moved here must move there too. Vlr_Financeiro takes
// the amount worked out from the Substituicao rate.
const QString sqlCalculo = QStringLiteral(
    "insert into Calculo (Codigo, Loja, Data, Hora, Usuario, Dt_Entrada, Nota_Fiscal, Pedido, IPI, Vlr_IPI, "
    "Frete, Vlr_Frete, ICM_Entrada, Vlr_ICME, Substituicao, Vlr_Financeiro, Pis, Vlr_PIS, Cofins, "
    "Vlr_Cofins, "
    "Valor_Fabrica, Vlr_Filial, CAT, ICM_Saida, Vlr_ICMS, Pis_Saida, Cofins_Saida, IPI_Saida, Vlr_IPI_Saida, "
    "Despesa, Custo_Saida, Lucro, Vlr_AVista, Vlr_30dd, Vlr_3060dd, Vlr_306090dd, Vlr_BALCAO1, Vlr_BALCAO2, "
    "Lancado, dola_negociado, dola_calculado, dola_pago, dola_recalculado, dola_dt_negociado, "
    "dola_dt_calculado, "
    "dola_dt_pago, dola_dt_recalculado, Novo_Calculo, Calculo_Lote, Arquivo) values (?, 'GRALHEM', ?, ?, ?, "
    "?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'SIM', "
    "?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Returns the values in the placeholder order of sqlCalculo. quando and usuario are outputs: the
// caller reuses them for the history entry that matches this row.
QVariantList linhaCalculo(const ProdutoDemo& p, int loja, Sorteio& s, QDateTime& quando, QString& usuario) {
    static const char* usuarios[] = {"DEMO", "ANA", "BRUNO", "CARLA"};
    PrecosLoja pr = precosDaLoja(p, loja);
    const QDate hoje = QDate::currentDate();
    quando = QDateTime(hoje.addDays(-s.inteiro(1, 200)),
                       QTime(s.inteiro(8, 18), s.inteiro(0, 59), s.inteiro(0, 59)));
    usuario = QString::fromLatin1(s.um(usuarios));

    // Works back from the factory price: 115.00 gives an invoice value of 100.00, and the order
    // value is 97 to 100 % of that.
    double nf = r2(pr.precoFabrica / 1.15);
    double pedido = r2(nf * s.real(0.97, 1.0));
    double ipi = p.ipi, vIpi = r4(nf * ipi / 100);
    double subst = p.cstIcms == "60" ? r2(s.real(28, 46)) : 0.0, vSubst = r4(nf * subst / 100);
    // A product with substitution has no entry ICMS. Otherwise the rate applies to invoice plus
    // IPI: 100.00 with 10 % IPI and 12 % ICMS gives 0.12 * 110 = 13.20.
    double icmsE = subst > 0 ? 0.0 : (s.chance(0.5) ? 12.0 : 7.0), vIcmsE = r4(icmsE / 100 * (nf + vIpi));
    double pis = p.pis, cofins = p.cofins;
    double basePis = nf + vIpi + vSubst;
    double vPis = r4(pis / 100 * basePis), vCofins = r4(basePis * cofins / 100);
    double frete = r2(s.real(0, 6)), vFrete = r4(frete / 100 * (pedido + vSubst + vIpi));
    double fabrica = std::round((pedido + vIpi + vIcmsE + vSubst + vFrete) * 1000) / 1000;
    double preco = pr.alvora[0];
    double icmsS = p.cstIcms == "60" ? 0.0 : 18.0;
    // Margin as a percentage of the cash price: cost 70 at price 100 gives 30. finalComercial
    // returns at least 0.99, so the divisor is not zero.
    double lucro = r2(100 - pr.custoSaida * 100 / preco);
    bool importado = p.origem == 1;
    QDate semData(1900, 1, 1);
    bool lote = s.chance(0.2);
    bool novo = s.chance(0.6);

    QVariantList l{p.codigo,
                   quando.date(),
                   quando.time(),
                   usuario,
                   quando.date().addDays(-s.inteiro(0, 10)),
                   nf,
                   pedido,
                   ipi,
                   vIpi,
                   frete,
                   vFrete,
                   icmsE,
                   vIcmsE,
                   subst,
                   vSubst,
                   pis,
                   vPis,
                   cofins,
                   vCofins,
                   fabrica,
                   pr.custoFilial,
                   100,
                   icmsS,
                   r4(preco * icmsS / 100),
                   r4(preco * p.pis / 100),
                   r4(preco * p.cofins / 100),
                   0.0,
                   0.0,
                   p.despesa,
                   pr.custoSaida,
                   lucro};
    for (double a : pr.alvora)
        l << a;
    // Imported products get four rates one cent apart and four dates going back a day at a time,
    // in the order negotiated, calculated, paid, recalculated; the others get 0 and 1900-01-01.
    for (int i = 0; i < 4; ++i)
        l << (importado ? p.dolar + 0.01 * i : 0.0);
    for (int i = 0; i < 4; ++i)
        l << (importado ? quando.date().addDays(-i) : semData);
    l << QString(novo ? "S" : "") << QString(lote ? "S" : "")
      << (lote ? QStringLiteral("/home/compras/ListaCalculo/lista-%1.xlsx")
                     .arg(quando.date().toString("yyyyMMdd"))
               : QString());
    return l;
}

} // namespace

void gravarCalculos(CargaEmLote& banco, const Catalogo& c, int loja) {
    Sorteio s(2001 + static_cast<std::uint64_t>(loja));
    Linhas calculos, historico;
    auto registrar = [&](const ProdutoDemo& p) {
        QDateTime quando;
        QString usuario;
        calculos.push_back(linhaCalculo(p, loja, s, quando, usuario));
        // Older calculations of the code by other buyers, then the one whose record is kept.
        int anteriores = s.inteiro(0, 2);
        for (int i = anteriores; i >= 1; --i)
            historico.push_back({p.codigo, QStringLiteral("ANA"), quando.addDays(-30 * i)});
        historico.push_back({p.codigo, usuario, quando});
    };
    for (const FamiliaDemo& f : c.familias) {
        const ProdutoDemo& normal = c.produtos[f.normal];
        // Skips the promotional copies too, so the whole family stays without a calculation.
        if (nuncaCalculado(normal.codigo)) continue;
        // The named families pass without a draw; the rest pass half the time in store 0 and 30 %
        // of the time elsewhere.
        if (!sempreCalculado(normal.codigo) && !s.chance(loja == 0 ? 0.5 : 0.3)) continue;
        registrar(normal);
        for (int i : f.promocionais)
            if (s.chance(0.6)) registrar(c.produtos[i]);
    }
    banco.inserir(sqlCalculo, calculos);
    banco.inserir(QStringLiteral("insert into log_calculo (codigo, usuario, data_hora) values (?, ?, ?)"),
                  historico);
}

} // namespace tarifex::demo
