/*
 * Connects the code, date and caption controls to their handlers and loads a product when the date
 * field is entered. eDataEnter first clears what the previous product left, then queries the new
 * one, recalls its last calculation, fills the panels and recalculates if that is ticked. The
 * resets must stay ahead of the load, which refills many of the same fields, and the recalculation
 * must follow it.
 */
#include "product/CargaProduto.h"
#include "product/Hoje.h"

#include "pricing/MotorPrecos.h"
#include "product/Paineis.h"
#include "saving/FlagsProduto.h"
#include "saving/Promocoes.h"
#include "workbench/Workbench.h"

// The wiring of the code field's events and the product load (entering eData).
namespace tarifex {

// The handlers capture this, so the object must stay alive at the same address for as long as the
// controls can raise these events.
CargaProduto::CargaProduto(Workbench& w) : w(w) {
    Controle& codigo = w.ctl("eCodigo");
    codigo.aoEntrar = [this] { eCodigoEnter(); };
    codigo.aoTecla = [this](EventoTecla& e) { eCodigoKeyPress(e); };
    codigo.aoSair = [this] { eCodigoExit(); };
    w.ctl("eData").aoEntrar = [this] { eDataEnter(); };
    w.ctl("lblCodigo").aoClicar = [this] { lblCodigoClick(); };
    w.ctl("lblProduto").aoClicar = [this] { lblCodigoClick(); };
}

void CargaProduto::eDataEnter() {
    // 1. No code: back to the code field.
    if (w.codigoDigitado() <= 0) {
        w.focar("eCodigo");
        return;
    }
    // 2.
    w.ctl("Button7").setHabilitado(true);
    w.ctl("btCalcular").setHabilitado(true);
    // Only the end of a complete load sets this back to true; the returns for a missing store or
    // an unknown code leave it false.
    w.EditarPromocao = false;
    w.promocoes().DesligarPromocoes();
    w.ctl("Panel1").setVisivel(false);
    w.ctl("eDolar").setVisivel(false);
    // 3.
    LimparFicha();
    // 4.
    w.flags().PromoNumericaAtual = 0;
    w.flags().PromoComissaoAtual = 0;
    w.produto.Ipi_Saida = 0;
    // 5.
    const QDate hoje = dataDeHoje();
    for (const char* n : {"eDtDolarNegociado", "eDtDolarCalculado", "eDtDolarPago", "eDtDolarRecalculado"})
        w.ctl(n).setData(hoje);
    w.ctl("btFlags").setHabilitado(true);
    // MostrarDolar enables these two again, and only for a product with Origem 1.
    w.ficha.eDolarEntrada.setHabilitado(false);
    w.ficha.eDolarEntradaCalculado.setHabilitado(false);
    // Emptied before the query, so a code that is not found leaves no family codes of the previous
    // product behind.
    w.produto.cod50.clear();
    w.produto.cod60.clear();
    w.produto.cod70.clear();
    w.produto.cod80.clear();
    w.produto.cod90.clear();
    // 6.
    if (w.ctl("eLojas").indice() < 0) {
        w.interacao.erro("Escolha uma loja");
        w.focar("eLojas");
        return;
    }
    // 7.
    w.AtualizarBotoes();
    w.interacao.pintar();
    // 8.
    if (!w.CalculoAutomatico) {
        UltimoCalculista();
        w.paineis().PainelAlvora();
        w.loja().ICMSEntradaPadrao = 6;
    }
    // 9.
    if (!CarregarProduto()) {
        w.interacao.bipe();
        w.interacao.erro("Código não encontrado");
        w.focar("eCodigo");
        return;
    }
    // 10.
    if (!w.CalculoAutomatico) MostrarOrigem();
    // 11.
    RecuperarCalculo();
    // 12.
    w.paineis().EsquecerFamilia();
    if (w.ctl("eRodape").marcado()) {
        w.paineis().MarcarLojaDoRodape(w.ctl("eLojas").texto());
        w.ctl("Panel1").setVisivel(false);
        w.paineis().RodapeDaLoja();
    }
    // 13.
    if (w.ctl("eAutomatico").texto() == "SIM") w.promocoes().LigarPromocoes();
    // 14.
    w.paineis().PreencherFamiliaDaCarga();
    // 15.
    auto& lembrados = w.precos().lembrados;
    lembrados.icmsNaEntrada = lembrados.icmsDigitado = 0;
    lembrados.substNaEntrada = lembrados.substDigitado = 0;
    // 16.
    w.precos().PercentuaisBalcao();
    // 17.
    if (w.ctl("chCalculado").marcado()) w.precos().Recalcular();
    // 18.
    w.EditarPromocao = true;
    // 19.
    w.focar("eData");
}

} // namespace tarifex
