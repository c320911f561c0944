/*
 * Builds the footer's Qt layouts by asking controle for each widget by name, tagging it with a
 * papel property and placing it in a grid or row. The prefix decides whose controls are used:
 * rodape passes an empty one for the family, while painelCompras has blocoDaLoja pass the block
 * name of one store. gradeVendas serves both cases, and chegadas changes its shape with the
 * prefix. A null answer from controle leaves the place blank or the widget out, so callers need no
 * check of their own.
 */
#include "product/GradeRodape.h"
#include "product/LojasRodape.h"
#include "ui/Montagem.h"
#include "workbench/Workbench.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// The bottom of the workbench: the family's sales per table, the arrivals, the footer's store
// choice, and the overview panel with one block per store.
namespace tarifex {

// The row is filled while it has no widget of its own; setLayout at the end hands it to faixa,
// which then becomes the parent of the cards in it.
QWidget* Montagem::rodape() {
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    auto* vendas = new QVBoxLayout;
    vendas->addWidget(gradeVendas({}, true));
    // The family's history as a chart: a view action of its own, which takes no focus from the sheet.
    auto* grafico = new QPushButton(QStringLiteral("Gráfico"), janela_);
    grafico->setObjectName(QStringLiteral("btGrafico"));
    grafico->setFocusPolicy(Qt::NoFocus);
    grafico->setAutoDefault(false);
    grafico->setToolTip(QStringLiteral("Vendas mensais e preço à vista da família nos últimos 24 meses"));
    vendas->addWidget(grafico, 0, Qt::AlignLeft);
    QWidget* cartaoVendas = secao(QStringLiteral("Vendas da família"), vendas);
    cartaoVendas->setObjectName(QStringLiteral("secaoVendasFamilia"));
    cartaoVendas->setContextMenuPolicy(Qt::CustomContextMenu);
    h->addWidget(cartaoVendas, 0);
    h->addWidget(secaoPromocoes(), 0);
    h->addStretch(1);
    auto* faixa = new QWidget(janela_);
    faixa->setLayout(h);
    return faixa;
}

// Row 0 holds the headings and column 0 the period names, so the value for line l and column c
// sits at (l + 1, c + 1). With transferencias false the fourth line is not built.
QWidget* Montagem::gradeVendas(const QString& prefixo, bool transferencias) {
    auto* grade = new QWidget(janela_);
    grade->setProperty("papel", "grade");
    auto* g = new QGridLayout(grade);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(0);
    g->setVerticalSpacing(0);
    // This order must match the order in which celulas is filled below: five bands, then vista,
    // total, valor, lucro and percentual. Index 6 is therefore the total and 7 to 9 are the value
    // columns, which the styling and width tests rely on.
    const char* colunas[] = {"Normal",  "50 000", "60 000", "70 000",      "80 000",
                             "À VISTA", "Total",  "Vendas", "Lucro Bruto", "% Lucro"};
    for (int c = 0; c < 10; ++c) {
        QLabel* r = rotulo(QString::fromUtf8(colunas[c]), c >= 7 ? "colunaValor" : "colunaGrade");
        r->setAlignment(Qt::AlignCenter);
        g->addWidget(r, 0, c + 1);
    }
    const char* linhas[] = {"30 dias", "90 dias", "366 dias", "Transferências"};
    for (int l = 0; l < (transferencias ? 4 : 3); ++l) {
        // The index is not checked: linhasRodape must hold an entry for each line built, in the
        // same order as linhas.
        const LinhaRodape& dados = linhasRodape()[l];
        g->addWidget(rotulo(QString::fromUtf8(linhas[l]), "linhaGrade"), l + 1, 0);
        QStringList celulas;
        for (const QString& b : dados.banda)
            celulas << b;
        celulas << dados.vista << dados.total << dados.valor << dados.lucro << dados.percentual;
        for (int c = 0; c < celulas.size(); ++c) {
            // An empty name and a control that is not found both end as an empty label, so the
            // grid keeps its full shape.
            QWidget* wd = celulas[c].isEmpty() ? nullptr : controle(nomeNoBloco(prefixo, celulas[c]));
            if (!wd) {
                wd = rotulo({}, "celulaVazia");
            } else {
                // The cast is unchecked, so the names listed in linhasRodape must belong to QLabel
                // controls.
                static_cast<QLabel*>(wd)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                wd->setProperty("papel", c == 6 ? "celulaTotal" : c >= 7 ? "celulaValor" : "celula");
            }
            wd->setMinimumWidth(c >= 7 ? 86 : 62);
            g->addWidget(wd, l + 1, c + 1);
        }
    }
    return grade;
}

// Captions sit over their values in four columns, with the supplier across all four below them.
// Only the empty prefix adds the earlier arrivals and a titled card; a store's version stays a
// plain widget because blocoDaLoja already draws the card around it.
QWidget* Montagem::chegadas(const QString& prefixo) {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(4);
    const char* campos[][2] = {{"Data", "Label12"},
                               {"Estoque anterior", "Label13"},
                               {"Quantidade", "Label17"},
                               {"Estoque atual", "Label15"}};
    int c = 0;
    for (const auto& [legenda, nome] : campos) {
        g->addWidget(rotulo(QString::fromUtf8(legenda), "cabecalho"), 0, c);
        if (QWidget* wd = controle(nomeNoBloco(prefixo, QString::fromLatin1(nome)))) {
            wd->setProperty("papel", "valorChegada");
            g->addWidget(wd, 1, c);
        }
        // Advances even when the control was not found, so each caption keeps its own column.
        ++c;
    }
    g->addWidget(rotulo(QStringLiteral("Fornecedor"), "cabecalho"), 2, 0, 1, 4);
    if (QWidget* wd = controle(nomeNoBloco(prefixo, QStringLiteral("LblUltimaChegada")))) {
        wd->setProperty("papel", "valorChegada");
        g->addWidget(wd, 3, 0, 1, 4);
    }
    if (prefixo.isEmpty()) {
        g->addWidget(rotulo(QStringLiteral("Chegadas anteriores"), "cabecalho"), 4, 0, 1, 4);
        const char* anteriores[][2] = {{"Label44", "Label48"}, {"Label56", "Label58"}};
        // Rows 0 to 4 are taken by the captions and values above, so the two earlier arrivals go
        // to rows 5 and 6.
        int l = 5;
        for (const auto& [data, quantidade] : anteriores) {
            if (QWidget* wd = controle(QString::fromLatin1(data))) g->addWidget(wd, l, 0);
            if (QWidget* wd = controle(QString::fromLatin1(quantidade))) g->addWidget(wd, l, 1);
            ++l;
        }
    }
    g->setColumnStretch(3, 1);
    if (!prefixo.isEmpty()) {
        auto* caixa = new QWidget(janela_);
        caixa->setLayout(g);
        return caixa;
    }
    return secao(QStringLiteral("Última chegada"), g);
}

QWidget* Montagem::lojasDoRodape() {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(3);
    int n = 0;
    for (const RadioLoja& r : radiosLojas())
        if (QWidget* wd = controle(r.radio, r.loja)) {
            // Fills downwards, seven to a column: the ninth radio found has n = 8 and goes to row
            // 1, column 1. Because n counts only radios that were found, a missing one leaves no
            // gap.
            g->addWidget(wd, n % 7, n / 7);
            ++n;
        }
    // This cell is fixed and is the one n = 13 would get (13 % 7 = 6, 13 / 7 = 1), so the layout
    // has room for 13 store radios before one shares it.
    if (QWidget* wd = controle(QStringLiteral("cTotal"), QStringLiteral("TOTAL GERAL")))
        g->addWidget(wd, 6, 1);
    if (QWidget* wd = controle(QStringLiteral("eRodape"), QStringLiteral("Exibir rodapé"))) {
        wd->setProperty("papel", "chaveRodape");
        g->addWidget(wd, 7, 0, 1, 2);
    }
    return secao(QStringLiteral("Rodapé por loja"), g);
}

QWidget* Montagem::blocoDaLoja(const QString& prefixo) {
    auto* cartao = new QFrame(janela_);
    cartao->setProperty("papel", "secao");
    auto* v = new QVBoxLayout(cartao);
    v->setContentsMargins(10, 6, 10, 8);
    v->setSpacing(6);
    if (QWidget* titulo = controle(nomeNoBloco(prefixo, QStringLiteral("Titulo")))) {
        titulo->setProperty("papel", "tituloLoja");
        v->addWidget(titulo);
    }
    auto* h = new QHBoxLayout;
    h->setSpacing(16);
    h->addWidget(chegadas(prefixo));
    h->addWidget(gradeVendas(prefixo, false));
    // The family's promotional codes with their values and quantities.
    auto* promo = new QGridLayout;
    promo->setHorizontalSpacing(6);
    promo->setVerticalSpacing(3);
    gradePromocional(promo, prefixo);
    h->addLayout(promo);
    h->addStretch(1);
    v->addLayout(h);
    // Whatever else the part put into the block.
    auto* resto = new QHBoxLayout;
    // The underscore keeps one prefix from matching a longer one: for B1, the name B1_x matches
    // and B10_x does not. The loop does not skip names requested by the steps above, so it depends
    // on what controle answers to a second request, and it belongs after them.
    for (Controle* c : w_.controles())
        if (c->nome().startsWith(prefixo + QLatin1Char('_')))
            if (QWidget* wd = controle(c->nome())) resto->addWidget(wd);
    resto->addStretch(1);
    v->addLayout(resto);
    return cartao;
}

QWidget* Montagem::painelCompras() {
    auto* rolagem = new QScrollArea(janela_);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget(rolagem);
    conteudo->setObjectName(QStringLiteral("conteudoCompras"));
    auto* v = new QVBoxLayout(conteudo);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(8);
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo(QStringLiteral("Rodapé Geral"), "tituloVisao"));
    topo->addStretch(1);
    topo->addWidget(
        rotulo(QStringLiteral("Esc fecha o Rodapé Geral, limpa o cálculo e vai para a data de entrada"),
               "legendaPequena"));
    v->addLayout(topo);
    // Stores without a block name are skipped; an empty prefix would make blocoDaLoja ask for the
    // family's controls instead.
    for (const RadioLoja& r : radiosLojas())
        if (!r.bloco.isEmpty()) v->addWidget(blocoDaLoja(r.bloco));
    v->addStretch(1);
    // QScrollArea needs the content's layout in place before setWidget, so this comes after the
    // blocks are added.
    rolagem->setWidget(conteudo);
    adotar(rolagem, QStringLiteral("panCompras"));
    return rolagem;
}

} // namespace tarifex
