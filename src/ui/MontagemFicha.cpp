/*
 * Lays out the upper part of the workbench window: the title strip, the product header and the
 * cards of the calculation sheet. The builders ask controle for a widget by its control's name and
 * place it in a grid or box; when it returns null the cell is left out and the layout goes on.
 * ficha puts the cards side by side, while gradeDeTaxas and gradePromocional supply grids whose
 * row 0 holds headings, so data rows begin at 1. Names in the tables below are lookup keys and
 * must match the model's.
 */
#include "product/LojasRodape.h"
#include "ui/Montagem.h"
#include "workbench/Workbench.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The top of the workbench: title bar, product header and the calculation sheet.
namespace tarifex {

QWidget* Montagem::barraTitulo() {
    auto* barra = new QFrame(janela_);
    barra->setObjectName(QStringLiteral("barraTitulo"));
    auto* h = new QHBoxLayout(barra);
    h->setContentsMargins(12, 5, 12, 5);
    h->setSpacing(16);
    if (QWidget* c = controle(QStringLiteral("FCaption"))) h->addWidget(c);
    // The stretch keeps the caption at the left and pushes the label, progress bar and button to
    // the right edge.
    h->addStretch(1);
    if (QWidget* c = controle(QStringLiteral("Label8"))) h->addWidget(c);
    if (QWidget* c = controle(QStringLiteral("eProgressBar"))) {
        c->setFixedWidth(220);
        h->addWidget(c);
    }
    // "Parar" ends a batch run after its current item; it takes no focus from the sheet.
    if (QWidget* c = controle(QStringLiteral("btParar"))) {
        c->setFocusPolicy(Qt::NoFocus);
        h->addWidget(c);
    }
    return barra;
}

// The header is a grid of two rows, captions in row 0 and key fields in row 1. The product block
// and the last-calculation block to their right span both rows.
QWidget* Montagem::cabecalho() {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    // The ampersand in "&Código" makes Alt+C a shortcut, which works only because the label gets
    // the field as its buddy below.
    const QString nomes[][2] = {{"Loja", "eLojas"}, {"&Código", "eCodigo"}, {"Data", "eData"}};
    int coluna = 0;
    for (const auto& [legenda, nome] : nomes) {
        QLabel* r = rotulo(legenda);
        g->addWidget(r, 0, coluna);
        if (QWidget* c = controle(nome)) {
            // The kind of widget decides its size: a line edit is fixed at 110 pixels, a combo box
            // gets at least 130, and other kinds keep their own width.
            if (auto* codigo = qobject_cast<QLineEdit*>(c)) {
                // The code reads from the right, as the buyer types it.
                codigo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                codigo->setFixedWidth(110);
            } else if (qobject_cast<QComboBox*>(c)) {
                c->setMinimumWidth(130);
            }
            c->setProperty("papel", "chave");
            g->addWidget(c, 1, coluna);
            r->setBuddy(c);
        }
        // Moves on even when the control is absent, so the next caption never lands on this one.
        ++coluna;
    }

    // The product: family code and caption, what it is, and who calculated it last.
    auto* produto = new QVBoxLayout;
    produto->setSpacing(2);
    auto* nome = new QHBoxLayout;
    nome->setSpacing(6);
    for (const char* n : {"lblCodigo", "lblProduto"})
        if (QWidget* c = controle(QString::fromLatin1(n))) nome->addWidget(c);
    if (QWidget* c = controle(QStringLiteral("eBikeUsada"))) nome->addWidget(c);
    if (QWidget* c = controle(QStringLiteral("panEmbalagem"))) {
        // The layout is installed on the control's own widget, so the caption inside is shown and
        // hidden together with it.
        auto* h = new QHBoxLayout(c);
        h->setContentsMargins(6, 1, 6, 1);
        h->addWidget(rotulo(QStringLiteral("EMBALAGEM"), "etiqueta"));
        nome->addWidget(c);
    }
    nome->addStretch(1);
    produto->addLayout(nome);
    if (QWidget* c = controle(QStringLiteral("lblItens"))) produto->addWidget(c);
    // After the three key fields coluna is 3: the product goes there and the increment leaves 4
    // for the next block. The stretch is then set on coluna - 1, again 3, so the product text
    // takes the spare width.
    g->addLayout(produto, 0, coluna++, 2, 1);
    g->setColumnStretch(coluna - 1, 1);

    auto* ultimo = new QVBoxLayout;
    ultimo->setSpacing(2);
    for (const char* n : {"Label30", "Label57", "Label61"})
        if (QWidget* c = controle(QString::fromLatin1(n))) {
            // The cast is unchecked and relies on these three controls having QLabel widgets.
            static_cast<QLabel*>(c)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ultimo->addWidget(c);
        }
    g->addLayout(ultimo, 0, coluna, 2, 1);
    return secao({}, g);
}

// Four columns from left to right: entry with quotations, exit, prices with the action buttons,
// arrivals with the store. Only the price column has a stretch factor, so it takes the extra width
// when the window grows.
QWidget* Montagem::ficha() {
    auto* grupo = new QFrame(janela_);
    auto* h = new QHBoxLayout(grupo);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(8);
    esquerda->addWidget(secaoEntrada());
    esquerda->addWidget(secaoCotacoes());
    // The stretch at the bottom holds the cards at the top at their natural height; the right-hand
    // column does the same.
    esquerda->addStretch(1);
    h->addLayout(esquerda);
    h->addWidget(secaoSaida());
    auto* precos = new QVBoxLayout;
    precos->setSpacing(8);
    // Within this column the price card takes the spare height and the button strip keeps its own.
    precos->addWidget(secaoPrecos(), 1);
    precos->addWidget(secaoAcoes());
    h->addLayout(precos, 1);
    // What the buyer checks beside the prices: the last arrivals and the store of the footer.
    auto* direita = new QVBoxLayout;
    direita->setSpacing(8);
    direita->addWidget(chegadas({}));
    direita->addWidget(lojasDoRodape());
    direita->addStretch(1);
    h->addLayout(direita);
    // The frame itself stands for the control Grupo. Hiding or disabling a parent widget in Qt
    // reaches its children, so a change to this one acts on the whole sheet.
    adotar(grupo, QStringLiteral("Grupo"));
    return grupo;
}

// Column 0 is left without a heading because it holds the row captions.
QGridLayout* Montagem::gradeDeTaxas() {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    g->addWidget(rotulo(QStringLiteral("Taxa %"), "cabecalho"), 0, 1, Qt::AlignRight);
    g->addWidget(rotulo(QStringLiteral("Valor"), "cabecalho"), 0, 2, Qt::AlignRight);
    return g;
}

QWidget* Montagem::secaoEntrada() {
    QGridLayout* g = gradeDeTaxas();
    // Starts below the headings. Rows 1 to 8 are the document and tax lines, the factory value
    // takes row 9, and the date and dollar lines follow in 10 to 12.
    int l = 1;
    // A call without a fourth name is a line with no amount, as here and for the order number.
    linha(g, l++, QStringLiteral("&Nota Fiscal"), QStringLiteral("eNF"));
    linha(g, l++, QStringLiteral("Pedido"), QStringLiteral("ePedido"));
    linha(g, l++, QStringLiteral("IPI"), QStringLiteral("eIPI_Entrada"), QStringLiteral("vIPI_Entrada"));
    linha(g, l++, QStringLiteral("Subst. Tributária"), QStringLiteral("eSubstituicao"),
          QStringLiteral("vSubstituicao"));
    linha(g, l++, QStringLiteral("PIS"), QStringLiteral("ePIS_Entrada"), QStringLiteral("vPIS_Entrada"));
    linha(g, l++, QStringLiteral("Cofins"), QStringLiteral("eCofins_Entrada"),
          QStringLiteral("vCofins_Entrada"));
    linha(g, l++, QStringLiteral("Frete"), QStringLiteral("eFrete"), QStringLiteral("vFrete"));
    linha(g, l++, QStringLiteral("ICMS"), QStringLiteral("eICMS_Entrada"), QStringLiteral("vICMS_Entrada"));
    // The factory value sits under the amounts it sums.
    g->addWidget(rotulo(QStringLiteral("Valor de Fábrica"), "destaque"), l, 0, 1, 2);
    // The caption spans columns 0 and 1, which puts the value in column 2 with the amounts. Both
    // use the same row, so l moves on only afterwards.
    if (QWidget* c = controle(QStringLiteral("eValorFabrica"))) g->addWidget(c, l, 2);
    ++l;
    linha(g, l++, QStringLiteral("Data de entrada"), QStringLiteral("eDataEntrada"));
    linha(g, l++, QStringLiteral("Dolar Entrada"), QStringLiteral("eDolarEntrada"));
    linha(g, l++, QStringLiteral("Dolar Entrada Calculado"), QStringLiteral("eDolarEntradaCalculado"));
    // Spare width goes to the captions, which keeps the figures together at the right.
    g->setColumnStretch(0, 1);
    return secao(QStringLiteral("Compra e entrada"), g);
}

// The group box is itself the widget of a control, so it is built here instead of by secao, and
// its title is handed over through adotar with the control's name.
QWidget* Montagem::secaoCotacoes() {
    auto* caixa = new QGroupBox(janela_);
    auto* g = new QGridLayout(caixa);
    g->setContentsMargins(10, 6, 10, 8);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    const char* linhas[][3] = {{"Negociado", "eDolarNegociado", "eDtDolarNegociado"},
                               {"Calculado", "eDolarCalculado", "eDtDolarCalculado"},
                               {"Pago", "eDolarPago", "eDtDolarPago"},
                               {"Recalculado", "eDolarRecalculado", "eDtDolarRecalculado"}};
    int l = 0;
    for (const auto& [legenda, valor, data] : linhas) {
        // Captions can hold accented letters and are read as UTF-8; control names are plain ASCII,
        // for which Latin-1 gives the same text.
        g->addWidget(rotulo(QString::fromUtf8(legenda)), l, 0);
        if (QWidget* c = controle(QString::fromLatin1(valor))) g->addWidget(c, l, 1);
        if (QWidget* c = controle(QString::fromLatin1(data))) g->addWidget(c, l, 2);
        ++l;
    }
    g->setColumnStretch(0, 1);
    adotar(caixa, QStringLiteral("eDolar"), QStringLiteral(" Cotações ($) "));
    return caixa;
}

QWidget* Montagem::secaoSaida() {
    QGridLayout* g = gradeDeTaxas();
    // The ten lines fill rows 1 to 10, the rule takes row 11 and the three results rows 12 to 14.
    int l = 1;
    linha(g, l++, QStringLiteral("CAT"), QStringLiteral("eCAT"));
    linha(g, l++, QStringLiteral("IPI"), QStringLiteral("eIPI_Saida"), QStringLiteral("vIPI_Saida"));
    linha(g, l++, QStringLiteral("ICMS"), QStringLiteral("eICMS_Saida"), QStringLiteral("vICMS_Saida"));
    linha(g, l++, QStringLiteral("PIS"), QStringLiteral("ePIS_Saida"), QStringLiteral("vPIS_Saida"));
    linha(g, l++, QStringLiteral("Cofins"), QStringLiteral("eCofins_Saida"), QStringLiteral("vCofins_Saida"));
    linha(g, l++, QStringLiteral("IRPJ"), QStringLiteral("eIRPJ"), QStringLiteral("vIRPJ"));
    linha(g, l++, QStringLiteral("Cont. Social (CSLL)"), QStringLiteral("eCSLL"), QStringLiteral("vCSLL"));
    linha(g, l++, QStringLiteral("Despesas"), QStringLiteral("eDespesas"), QStringLiteral("vDespesas"));
    linha(g, l++, QStringLiteral("Previdência"), QStringLiteral("ePREVIDENCIA"),
          QStringLiteral("vPrevidencia"));
    linha(g, l++, QStringLiteral("Cartão Crédito"), QStringLiteral("eCartaoCredito"),
          QStringLiteral("vCartaoCredito"));
    auto* traco = new QFrame(janela_);
    traco->setFrameShape(QFrame::HLine);
    traco->setProperty("papel", "traco");
    // Spans the three columns, so the rule runs under caption, rate and amount alike.
    g->addWidget(traco, l++, 0, 1, 3);
    // The results: cost, branch value and the margin, where the eye ends.
    const char* resultados[][2] = {
        {"Custo de Saída", "eCusto"}, {"Valor Filial", "eFilial"}, {"Lucro", "eLucro"}};
    for (const auto& [legenda, nome] : resultados) {
        // A result has no rate, so its caption covers the rate column too and the value stays in
        // line with the amounts above.
        g->addWidget(rotulo(QString::fromUtf8(legenda), "destaque"), l, 0, 1, 2);
        if (QWidget* c = controle(QString::fromLatin1(nome))) {
            c->setProperty("papel", "resultado");
            g->addWidget(c, l, 2);
        }
        ++l;
    }
    g->setColumnStretch(0, 1);
    return secao(QStringLiteral("Saída"), g);
}

// Stacks three blocks in one card: the price grid, the check boxes with the button for the store
// comparison, and a small form of promotion and quantity fields. Each has its own grid, so the
// column widths of one do not affect the others.
QWidget* Montagem::secaoPrecos() {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    const char* colunas[] = {"Atual", "Calculado", "Alvora", "Valor p/ fora"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(rotulo(QString::fromUtf8(colunas[c]), "cabecalho"), 0, c + 1, Qt::AlignRight);
    const char* linhas[][5] = {{"A Vista", "vlAtual1", "VlCalculado1", "vlAlvora1", "vlrFora1"},
                               {"30 dias", "vlAtual2", "VlCalculado2", "vlAlvora2", "vlrFora2"},
                               {"30 60 dias", "vlAtual3", "VlCalculado3", "vlAlvora3", "vlrFora3"},
                               {"30 60 90 dias", "vlAtual4", "VlCalculado4", "vlAlvora4", "vlrFora4"}};
    int l = 1;
    // Entry 0 is the caption, and the index of each other entry is also its grid column. So
    // "VlCalculado1", at index 2, lands under "Calculado"; changing the order of the names moves
    // the fields.
    for (const auto& ln : linhas) {
        QLabel* r = rotulo(QString::fromUtf8(ln[0]));
        g->addWidget(r, l, 0);
        for (int c = 1; c < 5; ++c)
            if (QWidget* wd = controle(QString::fromLatin1(ln[c]))) {
                // Column 2 is the calculated price, the one given the "preco" role and tied to the
                // row's caption as its buddy.
                if (c == 2) {
                    wd->setProperty("papel", "preco");
                    r->setBuddy(wd);
                }
                g->addWidget(wd, l, c);
            }
        ++l;
    }
    // The counter prices, with the margin each one leaves.
    const char* balcao[][5] = {{"Balcão I", "VlAtual5", "VlBalcao5", "VlAlvora5", "eDifBalcao1"},
                               {"Balcão I I", "VlAtual6", "VlBalcao6", "VlAlvora6", "eDifBalcao2"}};
    const char* margens[] = {"%. Lucro B1", "% Lucro B2:"};
    // These rows continue the same grid at rows 5 and 6. Only entries 1 to 3 are prices under the
    // headings; entry 4 is the margin field, handled separately below.
    for (int i = 0; i < 2; ++i) {
        g->addWidget(rotulo(QString::fromUtf8(balcao[i][0])), l, 0);
        for (int c = 1; c < 4; ++c)
            if (QWidget* wd = controle(QString::fromLatin1(balcao[i][c]))) {
                if (c == 2) wd->setProperty("papel", "preco");
                g->addWidget(wd, l, c);
            }
        // Column 4 holds a caption and a field here instead of a price, so the two are put in a
        // box of their own and pushed to the right.
        auto* margem = new QHBoxLayout;
        margem->setSpacing(4);
        margem->addStretch(1);
        margem->addWidget(rotulo(QString::fromUtf8(margens[i]), "legendaPequena"));
        if (QWidget* wd = controle(QString::fromLatin1(balcao[i][4]))) margem->addWidget(wd);
        g->addLayout(margem, l, 4);
        ++l;
    }
    if (QWidget* c = controle(QStringLiteral("LabelLucroAlvora"))) {
        static_cast<QLabel*>(c)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 7 when the label exists, across columns 2 to 4. The cast above needs this control to
        // have a QLabel.
        g->addWidget(c, l++, 2, 1, 3);
    }
    g->setColumnStretch(0, 1);

    auto* v = new QVBoxLayout;
    v->setSpacing(8);
    v->addLayout(g);
    auto* chaves = new QGridLayout;
    chaves->setHorizontalSpacing(14);
    chaves->setVerticalSpacing(4);
    // Counts only the boxes actually placed, so an absent one leaves no hole and the later ones
    // move up.
    int n = 0;
    const char* caixas[][2] = {{"chCalculado", "Exibir calculado"},
                               {"chPrecoPadrao", "Preço Padrão"},
                               {"ePrecoMinimo", "Preço Mínimo"},
                               {"chFora", "Exibir valores para fora do Estado"}};
    for (const auto& [nome, legenda] : caixas)
        if (QWidget* c = controle(QString::fromLatin1(nome), QString::fromUtf8(legenda))) {
            // Three to a row: n = 2 gives row 0, column 2, and n = 3 gives row 1, column 0, where
            // the box spans three columns. The wide span belongs to the fourth position, not to a
            // particular name.
            chaves->addWidget(c, n / 3, n % 3, 1, n == 3 ? 3 : 1);
            ++n;
        }
    v->addLayout(chaves);
    // The purchase at every store (F8): a view action of its own, which takes no focus from the sheet.
    auto* todas = new QPushButton(QStringLiteral("Todas as lojas (F8)"), janela_);
    todas->setObjectName(QStringLiteral("btTodasLojas"));
    todas->setFocusPolicy(Qt::NoFocus);
    // In a dialog, push buttons are auto-default unless told otherwise and can then answer the
    // Enter key.
    todas->setAutoDefault(false);
    todas->setToolTip(QStringLiteral("Esta compra em todas as lojas, lado a lado"));
    // Row 2 is free because four boxes at most fill rows 0 and 1. A seventh box would reach this
    // row.
    chaves->addWidget(todas, 2, 0, 1, 3, Qt::AlignLeft);

    auto* numeros = new QGridLayout;
    numeros->setHorizontalSpacing(8);
    numeros->setVerticalSpacing(4);
    const char* campos[][2] = {{"Prom. Numér.", "ePromoNumerica"},
                               {"Prom. Comiss.", "ePromoComissao"},
                               {"Qde. Máxima de Venda", "eQuantMaxima"},
                               {"Cálculo automático", "eAutomatico"}};
    int i = 0;
    for (const auto& [legenda, nome] : campos) {
        QLabel* r = rotulo(QString::fromUtf8(legenda));
        // Two caption and field pairs to a row, the second starting at column 3: i = 1 goes to row
        // 0, columns 3 and 4, and i = 2 to row 1, columns 0 and 1.
        numeros->addWidget(r, i / 2, (i % 2) * 3);
        if (QWidget* c = controle(QString::fromLatin1(nome))) {
            numeros->addWidget(c, i / 2, (i % 2) * 3 + 1);
            r->setBuddy(c);
        }
        // Unlike the boxes above, a pair keeps its position when its control is absent, because
        // the caption has already been placed.
        ++i;
    }
    // Column 2 holds no widget and is the gap between the pairs; column 5 is also empty and
    // absorbs the spare width, so the fields are not stretched.
    numeros->setColumnMinimumWidth(2, 18);
    numeros->setColumnStretch(5, 1);
    v->addLayout(numeros);
    return secao(QStringLiteral("Preços de venda"), v);
}

QWidget* Montagem::secaoAcoes() {
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    const char* botoes[][3] = {{"btCalcular", "Calcular", ""},
                               {"btFlags", "Flags", ""},
                               {"Button7", "Rodapé Geral", ""},
                               {"Button5", "Automático", "Calcular em lote"},
                               {"btRepetir", "Repetir (F6)", "Repetir cálculo"},
                               {"btGravar", "Gravar (F5)", ""}};
    // Added before the buttons so that they gather at the right end of the strip.
    h->addStretch(1);
    for (const auto& [nome, legenda, dica] : botoes)
        if (QWidget* c = controle(QString::fromLatin1(nome), QString::fromUtf8(legenda))) {
            // Tests the first character, so only an entry with text sets a tooltip; Button5, for
            // example, gets "Calcular em lote".
            if (*dica) c->setToolTip(QString::fromUtf8(dica));
            c->setMinimumWidth(96);
            h->addWidget(c);
        }
    auto* cartao = new QFrame(janela_);
    cartao->setProperty("papel", "acoes");
    // The frame takes ownership of the layout, and the buttons in it become the frame's children.
    cartao->setLayout(h);
    h->setContentsMargins(10, 8, 10, 8);
    return cartao;
}

QWidget* Montagem::secaoPromocoes() {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    // Column 0 is headed here and not in gradePromocional, because the boxes below it belong to
    // the main panel alone.
    g->addWidget(rotulo(QStringLiteral("Tabela"), "cabecalho"), 0, 0);
    gradePromocional(g, {});
    return secao(QStringLiteral("Tabelas promocionais"), g);
}

// Fills a grid made by the caller, using rows 0 to 5 and leaving column 0 to the main panel. The
// prefix goes through nomeNoBloco with each code, value and quantity name, so the same table of
// names serves more than one block.
void Montagem::gradePromocional(QGridLayout* g, const QString& prefixo) {
    // Columns: the box (main panel only), the code, two values, four quantities.
    g->addWidget(rotulo(QStringLiteral("Código"), "cabecalho"), 0, 1);
    g->addWidget(rotulo(QStringLiteral("Valores"), "cabecalho"), 0, 2, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Quantidades"), "cabecalho"), 0, 4, 1, 4);
    struct Tabela {
        const char* caixa;
        const char* legenda;
        const char* codigo;
        QStringList valores;
        QStringList quantidades;
    };
    // The lists may differ in length from row to row: 60.000 has two values and one quantity,
    // 70.000 one value and four quantities, and 90.000 no quantities. Cells without a name stay
    // empty.
    const Tabela tabelas[] = {
        {"cb50000", "50.000", "Label84", {"eVlr50"}, {"eQde501", "eQde502", "eQde503"}},
        {"cb60000", "60.000", "Label90", {"eVlr60", "eVlr602"}, {"eQde60"}},
        {"cb70000", "70.000", "Label106", {"eVlr70"}, {"eQde701", "eQde702", "eQde703", "eQde704"}},
        {"cb80000", "80.000", "Label118", {"eVlr80"}, {"eQde80"}},
        {"cb90000", "90.000", "Label121", {"eVlr90"}, {}},
    };
    int l = 1;
    for (const Tabela& t : tabelas) {
        // The box's name is used as it stands, without nomeNoBloco, since it is asked for only
        // when there is no prefix.
        if (prefixo.isEmpty()) {
            if (QWidget* c = controle(QString::fromLatin1(t.caixa), QString::fromLatin1(t.legenda)))
                g->addWidget(c, l, 0);
        }
        if (QWidget* c = controle(nomeNoBloco(prefixo, QString::fromLatin1(t.codigo)))) {
            c->setProperty("papel", "codigo");
            c->setCursor(Qt::PointingHandCursor);
            g->addWidget(c, l, 1);
        }
        // Values start at column 2, and the heading covers two columns; a third value would run
        // into the first quantity.
        for (int i = 0; i < t.valores.size(); ++i)
            if (QWidget* c = controle(nomeNoBloco(prefixo, t.valores[i]))) {
                c->setFixedWidth(78);
                g->addWidget(c, l, 2 + i);
            }
        // Quantities start at column 4 whatever the number of values, so they line up between
        // rows: the four of 70.000 take columns 4 to 7, the full width of their heading.
        for (int i = 0; i < t.quantidades.size(); ++i)
            if (QWidget* c = controle(nomeNoBloco(prefixo, t.quantidades[i]))) {
                c->setFixedWidth(44);
                g->addWidget(c, l, 4 + i);
            }
        ++l;
    }
    // Keeps the code column from shrinking when its labels are short or blank.
    g->setColumnMinimumWidth(1, 62);
}

} // namespace tarifex
