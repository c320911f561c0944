/*
 * Shows the sheet's current purchase priced at several stores, with a column for each store and a
 * row for each figure. abrirTodasLojas finds or makes the dialog, has atualizar fill it, runs it
 * modally and then puts the focus back in the workbench window. atualizar takes the purchase from
 * the main workbench, hands it to the comparison model and rebuilds the table from the answer. Row
 * captions and cells are written in separate passes that share nothing but their order, so a row
 * added to one must be added at the same place in the other.
 */
#include "ui/JanelaTodasLojas.h"

#include "common/Controle.h"
#include "common/Numero.h"
#include "workbench/TodasLojas.h"
#include "workbench/Workbench.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarifex {

namespace {

// Used twice in the table: for the calculated prices and, with " atual" added, for the saved ones.
// The order must match that of both precos and atuais.
const char* nomesPrecos[6] = {"À vista", "30 dias", "30/60 dias", "30/60/90 dias", "Balcão I", "Balcão II"};

// A code that is neither red nor blue falls back to black.
QColor corDe(int cor) {
    switch (cor) {
    case cores::vermelho:
        return Qt::red;
    case cores::azul:
        return Qt::blue;
    default:
        return Qt::black;
    }
}

// Right alignment lines the decimals up. The flags leave out ItemIsEditable, so a cell can be
// selected but not typed into.
QTableWidgetItem* celula(const QString& texto) {
    auto* i = new QTableWidgetItem(texto);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

QString dinheiro(double v) {
    return formatarNumero(v, 2);
}

} // namespace

JanelaTodasLojas::JanelaTodasLojas(Workbench& principal, QWidget* dono)
    : QDialog(dono), modelo_(std::make_unique<TodasLojas>(principal)), principal_(principal) {
    setObjectName(QStringLiteral("JanelaTodasLojas"));
    setWindowTitle(QStringLiteral("Todas as lojas"));
    auto* v = new QVBoxLayout(this);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("lblTodasLojas"));
    v->addWidget(titulo_);
    tabela_ = new QTableWidget(this);
    tabela_->setObjectName(QStringLiteral("gradeTodasLojas"));
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setWordWrap(true);
    tabela_->verticalHeader()->setDefaultSectionSize(22);
    v->addWidget(tabela_, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("btFecharTodasLojas"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    h->addWidget(fechar);
    v->addLayout(h);
    resize(1280, 640);
}

// Defined here because the header only declares TodasLojas, and unique_ptr needs the full type to
// destroy it.
JanelaTodasLojas::~JanelaTodasLojas() = default;

void JanelaTodasLojas::atualizar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CompraDaFicha compra = compraDaFicha(principal_);
    const std::vector<PrecoLoja> colunas = modelo_->comparar(compra);
    QApplication::restoreOverrideCursor();

    // Only the title depends on a product being loaded; the table below is rebuilt in both cases
    // from what the comparison returned.
    if (compra.codigo.isEmpty())
        titulo_->setText(
            QStringLiteral("Nenhum produto carregado: carregue um produto para comparar as lojas."));
    else
        titulo_->setText(QStringLiteral("Produto %1 — %2; nada é gravado.")
                             .arg(compra.codigo, principal_.ctl("lblProduto").texto().trimmed()));
    // Rows: the profile, the entry cost, each exit tax, the exit cost, the six prices, the margin,
    // then the store's saved prices.
    QStringList linhas{QStringLiteral("Perfil"), QStringLiteral("Custo de entrada")};
    // The captions are fixed at nine, while the cells come from taxasSaida, one row for each
    // element. That list must hold these nine in this order, or the rows after it slide away from
    // their captions. The full table has 25 rows: taxes in 2 to 10, exit cost in 11, prices in 12
    // to 17, margin in 18, saved prices in 19 to 24.
    const size_t nTaxas = 9;
    static const char* taxas[nTaxas] = {"IPI",  "ICMS",     "PIS",         "Cofins",        "IRPJ",
                                        "CSLL", "Despesas", "Previdência", "Cartão Crédito"};
    for (const char* t : taxas)
        linhas << QString::fromUtf8(t) + QStringLiteral(" %");
    linhas << QStringLiteral("Custo de saída");
    for (const char* p : nomesPrecos)
        linhas << QString::fromUtf8(p);
    linhas << QStringLiteral("Margem %");
    for (const char* p : nomesPrecos)
        linhas << QString::fromUtf8(p) + QStringLiteral(" atual");

    tabela_->clear();
    // clear() removes items and headers but not spans, so a column merged for a store that failed
    // last time would stay merged.
    tabela_->clearSpans();
    tabela_->setRowCount(static_cast<int>(linhas.size()));
    tabela_->setColumnCount(static_cast<int>(colunas.size()));
    tabela_->setVerticalHeaderLabels(linhas);
    QStringList lojas;
    for (const PrecoLoja& p : colunas)
        lojas << p.loja;
    tabela_->setHorizontalHeaderLabels(lojas);
    for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
        const PrecoLoja& p = colunas[c];
        if (!p.precificado()) {
            // The reason in the store's own column, over all its rows.
            auto* i = new QTableWidgetItem(QString(p.falha).replace(QLatin1Char('\r'), QLatin1Char('\n')));
            i->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            i->setForeground(Qt::red);
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            i->setToolTip(i->text());
            tabela_->setItem(0, c, i);
            // The row count is already set here, so the span covers the whole column; no other
            // cell is made for this store.
            tabela_->setSpan(0, c, tabela_->rowCount(), 1);
            continue;
        }
        // Running row of this column: every setItem below moves it on by one, so the order of
        // these blocks is what places a figure beside its caption.
        int l = 0;
        auto* perfil = celula(p.perfil);
        perfil->setTextAlignment(Qt::AlignCenter);
        tabela_->setItem(l++, c, perfil);
        tabela_->setItem(l++, c, celula(formatarNumero(p.custoEntrada, 3)));
        for (const PrecoLoja::Taxa& t : p.taxasSaida) {
            auto* i = celula(formatarNumero(t.percentual, 2));
            // The cell shows the rate alone; the tooltip adds the tax's name and its amount to
            // four decimals.
            i->setToolTip(QStringLiteral("%1: %2 % = %3")
                              .arg(t.nome, formatarNumero(t.percentual, 2), formatarNumero(t.valor, 4)));
            tabela_->setItem(l++, c, i);
        }
        tabela_->setItem(l++, c, celula(dinheiro(p.custoSaida)));
        for (double v : p.precos)
            tabela_->setItem(l++, c, celula(dinheiro(v)));
        auto* margem = celula(formatarNumero(p.lucro, 2));
        // The colour comes from the model's own code, not from the sign of the number shown here.
        margem->setForeground(corDe(p.corLucro));
        QFont negrito = margem->font();
        negrito.setBold(true);
        margem->setFont(negrito);
        tabela_->setItem(l++, c, margem);
        for (double v : p.atuais) {
            auto* i = celula(dinheiro(v));
            i->setForeground(Qt::darkGray);
            tabela_->setItem(l++, c, i);
        }
        // Row 0 is the profile cell placed above, so it exists by now; the list goes in its
        // tooltip, one entry a line.
        if (!p.naoFeitas.isEmpty()) tabela_->item(0, c)->setToolTip(p.naoFeitas.join(QLatin1Char('\n')));
    }
    tabela_->resizeColumnsToContents();
    // A floor applied after the automatic sizing: a column measured at 60 pixels becomes 84, one
    // at 120 keeps its width.
    for (int c = 0; c < tabela_->columnCount(); ++c)
        if (tabela_->columnWidth(c) < 84) tabela_->setColumnWidth(c, 84);
}

void abrirTodasLojas(Workbench& principal, QWidget* janela) {
    auto* j = janela->findChild<JanelaTodasLojas*>(QString(), Qt::FindDirectChildrenOnly);
    if (!j) j = new JanelaTodasLojas(principal, janela);
    // The window gets the focus back on the widget of the control the workbench has focused (a
    // click on the button may have moved Qt's focus to the area around it); the reason tells the
    // binder that no control of the sheet is being entered.
    QPointer<QWidget> ativa = janela->window();
    j->atualizar();
    j->exec();
    // exec() runs its own event loop, during which the window behind may be closed or destroyed.
    // The QPointer is null in the second case, and either way there is nothing to give the focus
    // to.
    if (!ativa || !ativa->isVisible()) return;
    ativa->activateWindow();
    QWidget* foco = principal.focado().isEmpty() ? nullptr : ativa->findChild<QWidget*>(principal.focado());
    if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace tarifex
