#pragma once
// A saddle's purchase and prices typed on the sheet at a store, with no database behind it: what the
// benchmarks of Recalcular and DerivarPrecos run on.
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

namespace tarifex::bench {

inline void preencherFicha(Workbench& w, Globais& g, const QString& loja) {
    Controle& lojas = w.ctl(QStringLiteral("eLojas"));
    lojas.setIndice(lojas.itens().indexOf(loja));
    g.LojaAtual.Loja = loja;
    g.LojaAtual.Filo = QStringLiteral("M");
    g.LojaAtual.Origem = 1;
    w.ctl(QStringLiteral("eCodigo")).setTexto(QStringLiteral("1000001"));
    w.ctl(QStringLiteral("lblProduto")).setTexto(QStringLiteral("SELIM CONFORT ACME"));
    w.produto.Ipi_Saida = 10;
    Ficha& f = w.ficha;
    f.eNF.setValor(123.45);
    f.ePedido.setValor(120.10);
    f.eIPI_Entrada.setValor(10);
    f.ePIS_Entrada.setValor(1.65);
    f.eCofins_Entrada.setValor(7.6);
    f.eFrete.setValor(3);
    f.eICMS_Entrada.setValor(12);
    f.VlCalculado1.setValor(259.90);
    f.VlBalcao5.setValor(279.90);
    f.VlBalcao6.setValor(289.90);
}

} // namespace tarifex::bench
