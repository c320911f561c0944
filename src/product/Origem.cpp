/*
 * Shows a message with fixed credit rates, chosen by the current store, the Filo value and the
 * product kind held in w.loja(). MostrarOrigem tests the store first, then the kind, and passes
 * the chosen lines through textoOrigem to w.interacao. Nothing is calculated: the rates are plain
 * text, so a changed rate means editing the literal here. Other stores get no message.
 */
#include "product/CargaProduto.h"
#include "workbench/Workbench.h"

#include <QStringList>

// The origin help: ICMS credit rates of the product's origin for ALVORA, ROSVALEG and TIRSO.
namespace tarifex {

namespace {

// "ORIGEM DO PRODUTO", an empty line, then the rate lines; carriage returns between lines.
QString textoOrigem(const QStringList& linhas) {
    // The empty second item becomes the blank line under the title once the items are joined.
    return (QStringList{"ORIGEM DO PRODUTO", ""} + linhas).join(QChar(13));
}

// Shared by all three stores, so an edit here changes the lubricant message of each.
const QStringList lubrificante{"Dentro UF - 0,00%", "N/NE - 35,41%", "S/SE - 35,41%"};

} // namespace

// The tests are separate ifs, not an else chain, and each one that holds sends its own message. A
// new case must therefore exclude the kinds already covered by the others.
void CargaProduto::MostrarOrigem() {
    const TLojaAtual& l = w.loja();
    const bool m = l.Filo == "M";
    // The caption matters only for ROSVALEG, where the search for CARRO MAO is case-sensitive.
    const QString produto = w.ctl("lblProduto").texto();
    auto mostrar = [&](const QStringList& linhas) { w.interacao.informar(textoOrigem(linhas)); };

    if (l.Loja == "ALVORA") {
        if (!m && !l.Lubrificante)
            mostrar({"Dentro UF - 1,00%", "Crédito 4/7/0 -  3,50%", "Crédito 12 -  3,00%",
                     "Imp.Direta - 3,50%", "Imp.Nacional -  3,50%"});
        // The general list for Filo M: tyres, tubes and lubricants are excluded because they have
        // lists of their own below.
        if (m && !l.PneuOuCamara && !l.Lubrificante)
            mostrar({"Dentro UF - 0,00%", "N/NE - 3,00%", "S/SE - 3,50%", "Imp.Direta - 3,50%",
                     "Imp.Nacional - 3,50%"});
        if (m && l.Camara)
            mostrar({"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%", "Imp.Direta - 0,00%",
                     "Imp.Nacional - 28,67%"});
        if (m && l.Pneu)
            mostrar({"Dentro UF - 0,00%", "N/NE - 21,79%", "S/SE - 28,31%", "Imp.Direta - 0,00%",
                     "Imp.Nacional - 32,17%"});
        // Does not look at Filo, so a lubricant gets this list whatever its value.
        if (l.Lubrificante) mostrar(lubrificante);
        if (m && l.Camara)
            mostrar({"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%", "Imp.Direta - 0,00%",
                     "Imp.Nacional - 28,88%"});
    }
    if (l.Loja == "ROSVALEG") {
        if (!m || produto.contains("CARRO MAO"))
            mostrar({"Dentro UF - 0,00%", "N/NE -  2,00%", "S/SE -  3,00%", "Imp.Direta - 2,50%",
                     "Imp.Nacional -  3,00%"});
        if (m && !l.PneuOuCamara && !l.Lubrificante)
            mostrar({"Dentro UF - 0,00%", "N/NE - 9,22%", "S/SE - 9,74%", "Imp.Direta - 2,50%",
                     "Imp.Nacional - 10,06%"});
        if (m && l.Camara)
            mostrar({"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%", "Imp.Direta - 2,50%",
                     "Imp.Nacional - 28,88%"});
        // For a tyre with Filo M the general list is ruled out by PneuOuCamara, and this one shows
        // 28,31% for S/SE.
        if (m && l.Pneu)
            mostrar({"Dentro UF - 0,00%", "N/NE - 21,79%", "S/SE - 28,31%", "Imp.Direta - 2,50%",
                     "Imp.Nacional - 32,17%"});
        if (l.Lubrificante) mostrar(lubrificante);
    }
    if (l.Loja == "TIRSO") {
        // This store has no list for products outside Filo M, so apart from lubricants they show
        // nothing.
        if (m && !l.PneuOuCamara && !l.Lubrificante)
            mostrar({"Dentro UF - 0,00%", "N/NE - 20,07%", "S/SE - 25,71%", "Imp.Direta - 0,00%",
                     "Imp.Nacional - 28,71%"});
        if (m && l.Camara)
            mostrar({"Dentro UF - 0,00%", "N/NE - 16,74", "S/SE - 23,20%", "Imp.Direta - 0,00%",
                     "Imp.Nacional - 26,88%"});
        if (m && l.Pneu)
            mostrar({"Dentro UF - 0,00%", "N/NE - 19,60%", "S/SE - 26,26%", "Imp.Direta - 0,00%",
                     "Imp.Nacional - 30,03%"});
        if (l.Lubrificante) mostrar(lubrificante);
    }
}

} // namespace tarifex
