/*
 * Writes the database records that go with a price save: the calculation of a code in Calculo, the
 * prices it had before in preco_anterior, and its promotional row in tabela. Each write is an
 * update or insert matched on the code alone, so saving a code again overwrites its row instead of
 * adding another. SalvarPrecoAnterior reads the prices from produtos, so it has to run before the
 * new ones are stored there. The other two take their prices from the ConjuntoValores passed in
 * and the remaining data from the workbench's current state.
 */
#include "common/Textos.h"
#include "pricing/Margem.h"
#include "pricing/MotorPrecos.h"
#include "saving/Codigos.h"
#include "saving/Gravacao.h"
#include "workbench/Workbench.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarifex {

double arredondarSomandoMeio(double valor, int casas) {
    const double escala = std::pow(10.0, casas);
    // The scaled sum judged on its 15 significant digits, so that 0.12345 + half does not cut
    // to 0.1234 through the binary form.
    char buf[64];
    // The text form absorbs a sum such as 1234.9999999999998, which prints as 1235 and survives
    // the cut. snprintf and strtod follow the same locale, so the decimal separator matches, and
    // 15 digits with sign and exponent fit the buffer easily.
    std::snprintf(buf, sizeof buf, "%.15g", valor * escala + 0.5);
    return std::trunc(std::strtod(buf, nullptr)) / escala;
}

// Stores one code's calculation. Most columns come from the sheet and only the prices, the cost,
// the margin and the expense depend on the arguments, so the sheet must still show the calculation
// being saved.
void Gravacao::RegistrarCalculo(long long codigo, const QString& tabela, const ConjuntoValores& v) {
    // 1.
    if (codigo == 0) return;
    // 2. Every code of one save gets the same purchase, tax and dollar data.
    Ficha& f = w.ficha;
    // When momentoGravacao_ is set, all codes written under it carry the same moment; otherwise
    // each call takes its own. Date and time come from this one value, so they cannot fall on
    // different sides of midnight.
    const QDateTime agora = momentoGravacao_.value_or(QDateTime::currentDateTime());
    // Rebuilt without milliseconds: 14:03:27.845 is stored as 14:03:27.
    const QTime hora(agora.time().hour(), agora.time().minute(), agora.time().second());
    // The visibility of eDolar decides whether the dollar data counts. When it is hidden, the four
    // amounts are written as 0 and the four dates as 1900-01-01, which also overwrites whatever an
    // existing row of the code held there.
    const bool comDolar = w.ctl(QStringLiteral("eDolar")).visivel();
    const QDate semData(1900, 1, 1);
    auto dolar = [comDolar](const Campo& c) { return comDolar ? c.valor() : 0.0; };
    auto dataDolar = [this, comDolar, &semData](const char* nome) {
        return comDolar ? w.ctl(QString::fromLatin1(nome)).data() : semData;
    };
    // The keys must match the placeholders of the statement below, so a new column needs its name
    // in the column list, in the value list and here. Some sources are not evident from the
    // column: Vlr_Financeiro takes vSubstituicao, and Pis_Saida takes vPIS_Saida. P1 to P6 fill
    // Vlr_AVista through Vlr_Balcao2, and P7 is both Custo_Saida and the base of Lucro.
    // Cofins_Saida is the one value rounded here, to four decimals.
    const Parametros parametros{
        {"Loja", QStringLiteral("GRALHEM")},
        {"Data", agora.date()},
        {"Hora", hora},
        {"Usuario", w.UsuarioSessao},
        {"Dt_Entrada", w.ctl(QStringLiteral("eDataEntrada")).data()},
        {"Nota_Fiscal", f.eNF.valor()},
        {"IPI", f.eIPI_Entrada.valor()},
        {"Frete", f.eFrete.valor()},
        {"Pedido", f.ePedido.valor()},
        {"Vlr_Frete", f.vFrete.valor()},
        {"ICM_Entrada", f.eICMS_Entrada.valor()},
        {"CAT", f.eCAT.inteiroColuna()},
        {"ICM_Saida", f.eICMS_Saida.valor()},
        {"Despesa", w.precos().DespesaTabela(tabela)},
        {"Custo_Saida", v.P7},
        // The margin of the price the record stores: for a derived code P1 is the cent price that
        // Vlr_AVista holds, so the record's margin, cost and price always agree.
        {"Lucro", PercentualLucro(v.P7, v.P1)},
        {"Vlr_AVista", v.P1},
        {"Vlr_30dd", v.P2},
        {"Vlr_3060dd", v.P3},
        {"Vlr_306090dd", v.P4},
        {"Vlr_Balcao1", v.P5},
        {"Vlr_Balcao2", v.P6},
        {"Lancado", QStringLiteral("SIM")},
        {"Vlr_IPI", f.vIPI_Entrada.valor()},
        {"Vlr_ICME", f.vICMS_Entrada.valor()},
        {"Substituicao", f.eSubstituicao.valor()},
        {"Pis", f.ePIS_Entrada.valor()},
        {"Cofins", f.eCofins_Entrada.valor()},
        {"Valor_Fabrica", f.eValorFabrica.valor()},
        {"Vlr_Filial", f.eFilial.valor()},
        {"Vlr_ICMS", f.vICMS_Saida.valor()},
        {"Vlr_PIS", f.vPIS_Entrada.valor()},
        {"Vlr_Cofins", f.vCofins_Entrada.valor()},
        {"Codigo", codigo},
        {"Pis_Saida", f.vPIS_Saida.valor()},
        {"Vlr_Financeiro", f.vSubstituicao.valor()},
        {"Cofins_Saida", arredondarSomandoMeio(f.vCofins_Saida.valor(), 4)},
        {"IPI_Saida", f.eIPI_Saida.valor()},
        {"Vlr_IPI_Saida", f.vIPI_Saida.valor()},
        {"dola_negociado", dolar(f.eDolarNegociado)},
        {"dola_calculado", dolar(f.eDolarCalculado)},
        {"dola_pago", dolar(f.eDolarPago)},
        {"dola_recalculado", dolar(f.eDolarRecalculado)},
        {"dola_dt_negociado", dataDolar("eDtDolarNegociado")},
        {"dola_dt_calculado", dataDolar("eDtDolarCalculado")},
        {"dola_dt_pago", dataDolar("eDtDolarPago")},
        {"dola_dt_recalculado", dataDolar("eDtDolarRecalculado")},
        {"novo_calculo", QStringLiteral("S")},
        // An interactive save writes the empty text, not NULL, into both.
        {"calculo_lote", textoNaoNulo(w.CalculoEmLote ? QStringLiteral("S") : QString())},
        {"arquivo", textoNaoNulo(w.CalculoEmLote ? w.ArquivoLote : QString())},
    };
    // 3.
    w.Qry_Geral.ExecutarComando(
        QStringLiteral(
            "Update or Insert Into Calculo ( Loja, Data, Hora, Usuario, Dt_Entrada, Nota_Fiscal, IPI, Frete, "
            "Pedido, Vlr_Frete, ICM_Entrada, CAT, ICM_Saida, Despesa, Custo_Saida, Lucro, Vlr_AVista, "
            "Vlr_30dd, "
            "Vlr_3060dd, Vlr_306090dd, Vlr_BALCAO1, Vlr_BALCAO2, Lancado, Vlr_IPI, Vlr_ICME, Substituicao, "
            "Pis, "
            "Cofins, Valor_Fabrica, Vlr_Filial, Vlr_ICMS, Vlr_PIS, Vlr_Cofins, Codigo, Pis_Saida, "
            "Vlr_Financeiro, Cofins_Saida, IPI_Saida, Vlr_IPI_Saida, dola_negociado, dola_calculado, "
            "dola_pago, "
            "dola_recalculado, dola_dt_negociado, dola_dt_calculado, dola_dt_pago, dola_dt_recalculado, "
            "novo_calculo, calculo_lote, arquivo ) Values ( :Loja, :Data, :Hora, :Usuario, :Dt_Entrada, "
            ":Nota_Fiscal, :IPI, :Frete, :Pedido, :Vlr_Frete, :ICM_Entrada, :CAT, :ICM_Saida, :Despesa, "
            ":Custo_Saida, :Lucro, :Vlr_AVista, :Vlr_30dd, :Vlr_3060dd, :Vlr_306090dd, :Vlr_Balcao1, "
            ":Vlr_Balcao2, :Lancado, :Vlr_IPI, :Vlr_ICME, :Substituicao, :Pis, :Cofins, :Valor_Fabrica, "
            ":Vlr_Filial, :Vlr_ICMS, :Vlr_PIS, :Vlr_Cofins, :Codigo, :Pis_Saida, :Vlr_Financeiro, "
            ":Cofins_Saida, "
            ":IPI_Saida, :Vlr_IPI_Saida, :dola_negociado, :dola_calculado, :dola_pago, :dola_recalculado, "
            ":dola_dt_negociado, :dola_dt_calculado, :dola_dt_pago, :dola_dt_recalculado, :novo_calculo, "
            ":calculo_lote, :arquivo ) MATCHING (codigo)"),
        parametros);
}

// Copies the prices now in produtos to preco_anterior. The two filters differ only in the column
// compared, so both bind the same :Codigo. If no product matches, the loop does not run and
// nothing is written.
void Gravacao::SalvarPrecoAnterior(long long codigo) {
    // 1.
    w.MostrarStatus(QStringLiteral("Salvando preço anterior"));
    // 2. A normal code copies its whole family, any other code itself.
    const QString onde = faixaDoCodigo(codigo) == Faixa::Normal
                             ? QStringLiteral(" where codigo_referencia = ")
                             : QStringLiteral(" where codigo = ");
    // A query object of its own: the loop writes through Qry_Geral, and sharing one object would
    // replace the result still being walked.
    Consulta& leitura = w.qry_Geral2;
    leitura.LerConsulta(
        QStringList{QStringLiteral(" select codigo_referencia, codigo, tabela, alvora1, alvora2, "),
                    QStringLiteral("       alvora3, alvora4, alvora5, alvora6, estoque_atual,    "),
                    QStringLiteral("       custo_saida, custo_filial, preco_fabrica              "),
                    QStringLiteral(" from produtos "), onde + QStringLiteral(":Codigo"),
                    QStringLiteral(" order by codigo ")}
            .join(QLatin1Char('\n')),
        {{"Codigo", codigo}});
    // 3. One row per code; the read stays open meanwhile.
    for (; !leitura.fim(); leitura.proxima()) {
        const QDate hoje = QDate::currentDate();
        // Matching on codigo_promocional without the date keeps a single earlier price set per
        // code: the next save replaces it, so this is no running history. promocao_n is always
        // written as 0.
        w.Qry_Geral.ExecutarComando(
            QStringLiteral(
                "Update or insert into preco_anterior (Data, produto, codigo_promocional, tabela, "
                "promocao_n, preco1, preco2, preco3, preco4, preco5, preco6, custo_saida, custo_filial, "
                "preco_fabrica, estoque) Values (:Data, :produto, :cod_prom, :tabela, 0, :preco1, "
                ":preco2, :preco3, :preco4, :preco5, :preco6, :custo_saida, :custo_filial, "
                ":preco_fabrica, :estoque) Matching (codigo_promocional)"),
            {{"Data", hoje},
             {"produto", leitura.inteiro(QStringLiteral("codigo_referencia"))},
             {"cod_prom", leitura.inteiro(QStringLiteral("codigo"))},
             {"tabela", leitura.texto(QStringLiteral("tabela"))},
             {"preco1", leitura.real(QStringLiteral("alvora1"))},
             {"preco2", leitura.real(QStringLiteral("alvora2"))},
             {"preco3", leitura.real(QStringLiteral("alvora3"))},
             {"preco4", leitura.real(QStringLiteral("alvora4"))},
             {"preco5", leitura.real(QStringLiteral("alvora5"))},
             {"preco6", leitura.real(QStringLiteral("alvora6"))},
             {"custo_saida", leitura.real(QStringLiteral("custo_saida"))},
             {"custo_filial", leitura.real(QStringLiteral("custo_filial"))},
             {"preco_fabrica", leitura.real(QStringLiteral("preco_fabrica"))},
             {"estoque", leitura.inteiro(QStringLiteral("estoque_atual"))}});
    }
}

// Writes the promotional row of `codigo` with its four prices and four quantities. The class and
// name come from w.produto and codref from the text of lblCodigo, not from `codigo`, so the
// product the promotional code belongs to must be the one loaded in the workbench.
void Gravacao::GravarTabelaPromocional(long long codigo, const Quantidades& q, const ConjuntoValores& v,
                                       const QString& tabela) {
    // `promocao` is not part of the match: a row the code already has under another table is moved
    // to `tabela` rather than kept beside the new one.
    w.qryGeral.ExecutarComando(
        QStringLiteral(
            "Update or insert into tabela ( promocao, loja, valor1, valor2, valor3, valor4, quant1, "
            "quant2, quant3, quant4, codigo, classe, nome, filo, codref ) values ( :promocao, :loja, "
            ":valor1, :valor2, :valor3, :valor4, :quant1, :quant2, :quant3, :quant4, :codigo, :classe, "
            ":nome, :filo, :codref) matching (codigo)"),
        {{"promocao", tabela},
         {"loja", QStringLiteral("GRALHEM")},
         {"valor1", v.P1},
         {"valor2", v.P2},
         {"valor3", v.P3},
         {"valor4", v.P4},
         {"quant1", q.Q1},
         {"quant2", q.Q2},
         {"quant3", q.Q3},
         {"quant4", q.Q4},
         {"codigo", codigo},
         {"classe", w.produto.Classe},
         {"nome", w.produto.Nome},
         {"filo", w.g.LojaAtual.Filo},
         {"codref", codigoDoTexto(w.ctl(QStringLiteral("lblCodigo")).texto())}});
}

} // namespace tarifex
