/*
 * Looks up the typed product code with one query and spreads the row found over the product
 * record, the sheet and the store context. CarregarProduto checks the code, runs the query and
 * hands over to TransferirProduto, which calls MostrarDolar for some products and
 * DefinirContextoLoja for all. These steps read the current row of the shared w.Qry_Geral, so
 * nothing they call may run another query on it before they finish.
 */
#include "common/Numero.h"
#include "pricing/Margem.h"
#include "pricing/MotorPrecos.h"
#include "product/CargaProduto.h"
#include "product/ConsultaProduto.h"
#include "product/TiposProduto.h"
#include "saving/FlagsProduto.h"
#include "saving/Gravacao.h"
#include "workbench/Workbench.h"

#include <limits>
#include <utility>

// The product query and its transfer into the product record, the sheet and the store context.
namespace tarifex {

namespace {
const QString separador = QStringLiteral("  -  ");
}

// Returns true only after a row was found and transferred. A refused code or an empty result
// leaves record and sheet as they were.
bool CargaProduto::CarregarProduto() {
    // 1.
    const long long codigo = w.codigoDigitado();
    if (codigo <= 0) return false;
    // Codes are INTEGER: a wider number names no product (bound as it stands it would wrap to
    // another product's code).
    if (codigo > std::numeric_limits<int>::max()) return false;
    // 2.
    w.MostrarStatus(QStringLiteral("Obtendo informações do produto"));
    // 3.
    w.Qry_Geral.LerConsulta(consultaProduto(), {{QStringLiteral("Codigo"), static_cast<int>(codigo)}});
    // 4. Several rows (two codes of one family in a band): the first one counts.
    if (w.Qry_Geral.vazia()) return false;
    TransferirProduto();
    // What a save of this product will compare with, to find another user's save meanwhile.
    w.gravacao().GuardarEstadoCarregado(codigo);
    return true;
}

void CargaProduto::TransferirProduto() {
    const Consulta& q = w.Qry_Geral;
    Ficha& f = w.ficha;
    TProdutoAtual& p = w.produto;

    // 5. Identification and classification.
    p.Codigo_Referencia = q.inteiro("Codigo_Referencia");
    p.Nome = q.texto("Nome");
    p.Classe = q.texto("Classe");
    // The query's "= null" test never holds, so a missing CAT arrives as null: it means 100 too.
    p.Cat = q.real("Cat") == 0 ? 100 : q.real("Cat");
    // The caption holds Codigo_Referencia, not the typed code. Its trailing space is trimmed by
    // code that reads the number back, such as HistoricoDoWorkbench.
    w.ctl("lblCodigo").setTexto(q.texto("Codigo_Referencia") + QLatin1Char(' '));
    w.ctl("lblProduto").setTexto(p.Nome + QLatin1Char(' ') + q.texto("Fabricante"));
    static const std::pair<const char*, const char*> itens[] = {
        {"ESTOQUE: ", "Estoque"},   {"EMBALAGEM: ", "Embalagem"},
        {"COR: ", "Cor"},           {"FILO: ", "Filo"},
        {"TIPO: ", "Tipo"},         {"ORIGEM: ", "Origem"},
        {"CST ICMS: ", "cst_icms"}, {"CST PIS/COFINS: ", "cst_pis"}};
    QString textoItens;
    textoItens.reserve(192);
    for (const auto& [rotulo, coluna] : itens) {
        // The separator goes before each part but the first: stock 5 and packaging CX give
        // "ESTOQUE: 5  -  EMBALAGEM: CX".
        if (!textoItens.isEmpty()) textoItens += separador;
        textoItens += QLatin1StringView(rotulo);
        textoItens += q.texto(coluna);
    }
    textoItens += QLatin1StringView("  ");
    w.ctl("lblItens").setTexto(textoItens);
    // Current prices, also the starting values of the calculation.
    Campo* atuais[] = {&f.vlAtual1, &f.vlAtual2, &f.vlAtual3, &f.vlAtual4, &f.VlAtual5, &f.VlAtual6};
    // Matched by position with atuais and colunasAlvora, so the three lists must keep the same
    // order. Levels 5 and 6 start in the VlBalcao fields.
    Campo* calculados[] = {&f.VlCalculado1, &f.VlCalculado2, &f.VlCalculado3,
                           &f.VlCalculado4, &f.VlBalcao5,    &f.VlBalcao6};
    static const char* const colunasAlvora[] = {"Alvora1", "Alvora2", "Alvora3",
                                                "Alvora4", "Alvora5", "Alvora6"};
    for (int i = 0; i < 6; ++i) {
        const double preco = q.real(colunasAlvora[i]);
        atuais[i]->setValor(preco);
        calculados[i]->setValor(preco);
    }
    Campo* fora[] = {&f.vlrFora1, &f.vlrFora2, &f.vlrFora3, &f.vlrFora4};
    static const char* const colunasFora[] = {"Quintelha1", "Quintelha2", "Quintelha3", "Quintelha4"};
    for (int i = 0; i < 4; ++i)
        fora[i]->setValor(q.real(colunasFora[i]));
    // Goes by the typed code and the store, not by the row: at ROSVALEG, code 4999999 leaves the
    // four fields editable and 5000000 makes them read-only.
    w.precos().AtualizarEdicaoFora();
    f.eDolarEntrada.setValor(q.real("Dolar_Entrada"));
    f.eDolarEntradaCalculado.setValor(q.real("Dolar_Entrada_Calculado"));
    // BikeUsada.
    p.BikeUsada = q.inteiro("classe_id") == 1016;
    // Taxes, CSTs, flags and minimum prices.
    p.Ipi_Saida = q.real("Ipi_Saida");
    p.CST_ICMS = q.texto("cst_icms");
    p.CST_PIS = q.texto("cst_pis");
    p.Custo_Filial = q.real("Custo_Filial");
    int* flags[] = {&p.Flag1, &p.Flag2, &p.Flag3, &p.Flag4, &p.Flag5, &p.Flag6};
    static const char* const colunasFlag[] = {"flag1", "flag2", "flag3", "flag4", "flag5", "flag6"};
    for (int i = 0; i < 6; ++i)
        *flags[i] = static_cast<int>(q.inteiro(colunasFlag[i]));
    p.FlagAbc = q.texto("flagAbc");
    // The numbers are crossed: Flag2 feeds the PromoNumerica pair and Flag1 the PromoComissao
    // pair, here and in the two sheet fields below.
    w.flags().PromoNumericaAtual = p.Flag2;
    w.flags().PromoComissaoAtual = p.Flag1;
    f.ePromoNumerica.setValor(p.Flag2);
    f.ePromoComissao.setValor(p.Flag1);
    p.preco_minimo = q.real("preco_minimo");
    p.preco_minimo2 = q.real("preco_minimo2");
    f.eDespesas.setValor(static_cast<double>(parteInteira(q.real("despesa"))));
    Controle& automatico = w.ctl("eAutomatico");
    automatico.setIndice(automatico.itens().indexOf(q.texto("Calc_Auto")));

    // 6.
    if (q.inteiro("Origem") == 1) MostrarDolar();

    // 7.
    const bool calcula = w.g.PERMISSAO_CALCULO && w.ctl("chCalculado").marcado();
    // Both buttons need the permission and a checked chCalculado, and are disabled when either is
    // lacking. Button5 needs the permission alone and is not disabled here.
    w.ctl("btGravar").setHabilitado(calcula);
    w.ctl("btRepetir").setHabilitado(calcula);
    if (w.g.PERMISSAO_CALCULO) w.ctl("Button5").setHabilitado(true);
    w.flags().AplicarTravaPromocao();

    // 8.
    DefinirContextoLoja();

    // 9.
    w.ctl("Label15").setTexto(formatarMascara(q.real("Estoque"), QStringLiteral("#,###,###,###")));
    f.eQuantMaxima.setValor(static_cast<double>(q.inteiro("quant1")));
    p.cod50 = q.texto("cod50");
    p.cod60 = q.texto("cod60");
    p.cod70 = q.texto("cod70");
    p.cod80 = q.texto("cod80");
    p.cod90 = q.texto("cod90");
    f.ePIS_Saida.setValor(q.real("PIS_Saida"));
    f.eCofins_Saida.setValor(q.real("cofins_Saida"));
    f.eCusto.setValor(q.real("custo_Saida"));
    // Computed from the two fields, not from the row, so eCusto and VlCalculado1 must already hold
    // this product's values.
    f.eLucro.setValor(PercentualLucro(f.eCusto.valor(), f.VlCalculado1.valor()));
    const double cat = q.real("Cat");
    const bool tirso = w.loja().Loja == "TIRSO";
    // Only TIRSO shows the product's own value; other stores show 100, and zero or null becomes
    // 100 everywhere. With Cat 80, TIRSO shows 80 and another store 100, while p.Cat is 80 in
    // both.
    f.eCAT.setValor((!tirso && cat != 100) || cat == 0 ? 100 : cat);
}

void CargaProduto::MostrarDolar() {
    const Consulta& q = w.Qry_Geral;
    Ficha& f = w.ficha;
    w.ctl("eDolar").setVisivel(true);
    f.eDolarEntrada.setHabilitado(true);
    f.eDolarEntradaCalculado.setHabilitado(true);
    f.eDolarNegociado.setValor(q.real("dola_negociado"));
    f.eDolarCalculado.setValor(q.real("dola_calculado"));
    f.eDolarPago.setValor(q.real("dola_pago"));
    f.eDolarRecalculado.setValor(q.real("dola_recalculado"));
    // At a negotiated rate of 0 the four date controls are left as they were.
    if (f.eDolarNegociado.valor() > 0) {
        w.ctl("eDtDolarNegociado").setData(q.data("dola_dt_negociado"));
        w.ctl("eDtDolarCalculado").setData(q.data("dola_dt_calculado"));
        w.ctl("eDtDolarPago").setData(q.data("dola_dt_pago"));
        w.ctl("eDtDolarRecalculado").setData(q.data("dola_dt_recalculado"));
    }
    // Editable, but grey and out of the tab order.
    for (Campo* c : {&f.eIPI_Saida, &f.ePIS_Saida, &f.eCofins_Saida, &f.eDespesas, &f.eCusto}) {
        c->setSomenteLeitura(false);
        c->setCor(cores::cinzaClaro);
        c->setTabStop(false);
    }
}

// The store record outlives a load, so the type marks are cleared first; a mark set for the
// previous product must not carry over to this one.
void CargaProduto::DefinirContextoLoja() {
    const Consulta& q = w.Qry_Geral;
    TLojaAtual& l = w.loja();
    l.Origem = static_cast<int>(q.inteiro("Origem"));
    l.Filo = q.texto("Filo");
    l.BicicletaEletrica = l.Bicicleta = l.Lubrificante = l.Tinta = false;
    l.Pneu = l.Camara = l.PneuOuCamara = false;
    w.produto.BikeUsada = false;
    if (q.inteiro("classe_id") == 1016) {
        w.produto.BikeUsada = true;
        w.ctl("eBikeUsada").setTexto(QStringLiteral("- BICICLETA USADA -"));
    }
    // Works from the lblProduto caption and the name, both filled early in TransferirProduto. Run
    // before that, it would classify by the previous product's text.
    DefinirTiposProduto(l, w.ctl("lblProduto").texto(), w.produto.Nome);
}

} // namespace tarifex
