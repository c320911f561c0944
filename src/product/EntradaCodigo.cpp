/*
 * Handles the life of the code field, from entry to exit. Entering it disables the action buttons,
 * forgets the remembered taxes and flags, and clears the panels and the sheet, so nothing of the
 * former product remains while a new code is typed. Enter then passes the focus on to eData
 * through BuscarCodigo, and a click on the caption puts the shown code back in the field.
 */
#include "common/Textos.h"
#include "pricing/MotorPrecos.h"
#include "product/CargaProduto.h"
#include "product/Hoje.h"
#include "saving/Promocoes.h"
#include "workbench/Workbench.h"

// The code field: entering it resets everything of the previous product, its keys, leaving it,
// and the click on the product captions.
namespace tarifex {

void CargaProduto::eCodigoEnter() {
    // 1.
    w.interacao.cursorEspera(false);
    // Dropped before step 6 unchecks the promotional boxes, for the same reason as in
    // Paineis::MostrarFamilia: changing a box by code must not write a promotion.
    w.EditarPromocao = false;
    w.promocoes().DesligarPromocoes();
    // 2.
    w.ctl("btGravar").setHabilitado(false);
    w.ctl("btRepetir").setHabilitado(false);
    Controle& compras = w.ctl("panCompras");
    if (compras.visivel()) {
        compras.setVisivel(false);
        w.focar("eDataEntrada");
    }
    // 3.
    w.ctl("Button7").setHabilitado(false);
    w.ctl("btCalcular").setHabilitado(false);
    // 4.
    auto& l = w.precos().lembrados;
    l.ipiNaEntrada = l.ipiDigitado = 0;
    l.substNaEntrada = l.substDigitado = 0;
    l.icmsNaEntrada = l.icmsDigitado = 0;
    l.icmsSaidaDigitado = 0;
    l.pisEntrada = l.cofinsEntrada = 0;
    w.produto.Cat = 0;
    // 5.
    w.ctl("Panel1").setVisivel(false);
    w.ctl("panEmbalagem").setVisivel(false);
    w.ctl("btFlags").setHabilitado(false);
    TProdutoAtual& p = w.produto;
    p.Flag1 = p.Flag2 = p.Flag3 = p.Flag4 = p.Flag5 = p.Flag6 = 0;
    p.FlagAbc.clear();
    // 6.
    w.LimparPaineis();
    // 7.
    for (const char* n : {"eBikeUsada", "Label61", "Label57", "Label30", "LabelLucroAlvora"})
        w.ctl(n).setTexto({});
    w.ctl("eAutomatico").setIndice(-1);
    // 8.
    LimparFicha();
    // 9.
    w.loja().Loja = w.ctl("eLojas").texto();
    // Comes after LimparFicha, so whatever setting the fields did to this flag, a new code starts
    // with no pending change.
    w.CalculoAlterado = false;
    // 10.
    w.interacao.pintar();
}

void CargaProduto::eCodigoKeyPress(EventoTecla& e) {
    switch (e.tecla) {
    case Tecla::Escape:
        w.ctl("eCodigo").selecionarTudo();
        break;
    case Tecla::Enter:
        BuscarCodigo();
        break;
    case Tecla::Caractere:
        // Only the characters 0 to 9 get through; Enter and Escape arrive as keys of their own and
        // never reach this test.
        if (e.caractere < '0' || e.caractere > '9') e.descartada = true;
        break;
    default:
        break;
    }
}

// Runs no query itself: it resets the default entry ICMS, dates eData today and moves the focus
// there.
void CargaProduto::BuscarCodigo() {
    w.loja().ICMSEntradaPadrao = 0;
    w.ctl("eData").setData(dataDeHoje());
    w.focar("eData");
}

void CargaProduto::eCodigoExit() {
    // With no positive code typed, the panels are left alone.
    if (w.codigoDigitado() > 0) w.LimparPaineis();
}

void CargaProduto::lblCodigoClick() {
    Controle& codigo = w.ctl("eCodigo");
    codigo.setTexto(SomenteDigitos(w.ctl("lblCodigo").texto()));
    w.focar("eCodigo");
    // Selecting comes last, once the field has its text and the focus, so that typing replaces the
    // whole code.
    codigo.selecionarTudo();
}

} // namespace tarifex
