/*
 * Creates the per-store blocks and later fills them from the footer. Button7Click marks a store
 * and calls RodapeDaLoja, which clears the panels, switches the database and runs PreencherRodape;
 * that one calls CopiarParaBloco while panCompras is visible. A main control and its copy in a
 * block are tied by name through nomeNoBloco, so creation and copy have to use the same name
 * lists.
 */
#include "common/Numero.h"
#include "common/Textos.h"
#include "product/GradeRodape.h"
#include "product/Guardas.h"
#include "product/LojasRodape.h"
#include "product/Paineis.h"
#include "saving/Promocoes.h"
#include "workbench/Workbench.h"

// The overview panel panCompras: one block per store for ALVORA, TALUÇENA, MIRANTEL, ROSVALEG
// and TIRSO, filled by running the footer for ten stores in turn.
namespace tarifex {

namespace {

// The footer cells a block repeats: rows 30, 90 and 366 days, without the percentages.
QStringList celulasDoBloco() {
    QStringList r;
    for (int i = 0; i < 3; ++i) {
        const LinhaRodape& l = linhasRodape()[i];
        for (const QString& n : l.banda)
            r << n;
        r << l.vista << l.total << l.valor << l.lucro;
    }
    return r;
}

} // namespace

void Paineis::CriarBlocos() {
    using T = TipoControle;
    for (const RadioLoja& r : radiosLojas()) {
        // A store with an empty block name has a footer radio button only; CopiarParaBloco skips
        // it in the same way.
        if (r.bloco.isEmpty()) continue;
        w.criar(nomeNoBloco(r.bloco, "Titulo"), T::Rotulo).setTexto(r.loja);
        for (const QString& n : rotulosChegada())
            w.criar(nomeNoBloco(r.bloco, n), T::Rotulo);
        for (const QString& n : celulasDoBloco())
            w.criar(nomeNoBloco(r.bloco, n), T::Rotulo).setTexto(QStringLiteral("0"));
        for (int i = 0; i < 3; ++i)
            w.criar(nomeNoBloco(r.bloco, linhasRodape()[i].percentual), T::Rotulo)
                .setTexto(QStringLiteral("0,0"));
        for (const QString& n : rotulosPromocao()) {
            // A click loads the code, as on the main panel's label.
            const QString nome = nomeNoBloco(r.bloco, n);
            // The handler passes the block's own label name, so a click refers to that label and
            // not to the main panel's.
            w.criar(nome, T::Rotulo).aoClicar = [this, nome] { w.promocoes().LabelCodigoClick(nome); };
        }
        for (const QString& n : camposPromocao()) {
            Controle& c = w.criar(nomeNoBloco(r.bloco, n), T::Texto);
            c.setTexto(w.ctl(n).texto());
            c.setSomenteLeitura(true);
        }
    }
}

void Paineis::Button7Click() {
    // 1.
    if (w.codigoDigitado() <= 0) return;
    {
        // 2.
        CursorEspera cursor(w.interacao);
        LimparPaineis();
        Controle& compras = w.ctl("panCompras");
        compras.setPosicao(1, 2);
        // Shown before the loop because PreencherRodape copies into a block only while this panel
        // is visible; hidden, the fills would leave the blocks unchanged.
        compras.setVisivel(true);
        w.interacao.pintar();
        // 3. A store that cannot be connected ends the loop there.
        for (const char* loja : {"ALVORA", "TALUÇENA", "MIRANTEL", "FERNAVIO", "ROSVALEG", "BASTEVO", "TIRSO",
                                 "KQ-ROSVALE", "KQ-LUMIO", "KQT-1"}) {
            MarcarLojaDoRodape(QString::fromUtf8(loja));
            RodapeDaLoja();
        }
        // 4.
        w.interacao.pintar();
    }
    w.interacao.pintar();
}

void Paineis::CopiarParaBloco() {
    const RadioLoja* marcada = nullptr;
    for (const RadioLoja& r : radiosLojas())
        if (w.ctl(r.radio).marcado()) marcada = &r;
    // With only cTotal checked no store matches, so nothing is copied.
    if (!marcada || marcada->bloco.isEmpty()) return;
    const QString& prefixo = marcada->bloco;
    for (const QStringList& nomes : {rotulosChegada(), celulasDoBloco(), rotulosPromocao(), camposPromocao()})
        for (const QString& n : nomes)
            w.ctl(nomeNoBloco(prefixo, n)).setTexto(w.ctl(n).texto());
    // The ratio is worked out anew, since the footer's own is still 0,0 here: PreencherRodape
    // calls PercentuaisDoRodape after the copy. Sales of 200 with a profit of 50 give 25; sales of
    // zero show 0,0 and avoid the division.
    for (int i = 0; i < 3; ++i) {
        const LinhaRodape& l = linhasRodape()[i];
        const double vendas = TextoParaValor(w.ctl(nomeNoBloco(prefixo, l.valor)).texto());
        const double lucro = TextoParaValor(w.ctl(nomeNoBloco(prefixo, l.lucro)).texto());
        w.ctl(nomeNoBloco(prefixo, l.percentual))
            .setTexto(vendas == 0 ? QStringLiteral("0,0")
                                  : formatarMascara(lucro / vendas * 100, mascaraPercentual));
    }
}

} // namespace tarifex
