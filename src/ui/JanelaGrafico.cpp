#include "ui/JanelaGrafico.h"

#include "common/Numero.h"
#include "product/RotulosMeses.h"
#include "workbench/Workbench.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarifex {

namespace {

const QColor coresLojas[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                             QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                             QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
                             QColor(0x17, 0xbe, 0xcf), QColor(0x39, 0x3b, 0x79), QColor(0x63, 0x79, 0x39),
                             QColor(0x84, 0x3c, 0x39)};

int mesDoPonto(double x, size_t meses) {
    return std::clamp(static_cast<int>(std::lround(x)), 0, static_cast<int>(meses) - 1);
}

QColor corDaLoja(const QString& loja) {
    return coresLojas[static_cast<int>(listaLojas().indexOf(loja)) % 13];
}

// The runs of months whose price is known, [first, last + 1): one step segment each.
std::vector<std::pair<size_t, size_t>> trechos(const SerieLoja& s) {
    std::vector<std::pair<size_t, size_t>> t;
    for (size_t i = 0; i < s.precoAVista.size(); ++i) {
        if (!s.precoAVista[i]) continue;
        if (t.empty() || t.back().second != i) t.emplace_back(i, i);
        t.back().second = i + 1;
    }
    return t;
}

QList<QPointF> pontosUnidades(const SerieLoja& s) {
    QList<QPointF> p;
    p.reserve(static_cast<qsizetype>(s.unidades.size()));
    for (size_t i = 0; i < s.unidades.size(); ++i)
        p.append(QPointF(static_cast<double>(i), static_cast<double>(s.unidades[i])));
    return p;
}

// A segment's steps: each month's price from half a month before it to half a month after.
QList<QPointF> pontosDegrau(const SerieLoja& s, std::pair<size_t, size_t> trecho) {
    QList<QPointF> p;
    for (size_t i = trecho.first; i < trecho.second; ++i) {
        p.append(QPointF(static_cast<double>(i) - 0.5, *s.precoAVista[i]));
        p.append(QPointF(static_cast<double>(i) + 0.5, *s.precoAVista[i]));
    }
    return p;
}

// The range from 0 to `maior` in round numbers, with the ticks a new axis takes for it; set only
// where it changes, so that an axis that stays the same is not laid out again.
void faixaRedonda(QValueAxis* eixo, double maior) {
    QValueAxis conta;
    conta.setRange(0, maior);
    conta.applyNiceNumbers();
    eixo->setRange(conta.min(), conta.max());
    eixo->setTickCount(conta.tickCount());
}

// The chart draws itself with its theme's colours whether its window is active or not, yet a
// QGraphicsWidget repaints itself whenever its window is activated: the chart window's activation,
// which follows its show, painted the chart a second time, the same.
class SemPinturaNaAtivacao : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate;
    }
};

} // namespace

JanelaGrafico::JanelaGrafico(Workbench& w, const QStringList& lojas, QWidget* dono) : QDialog(dono), w_(w) {
    setObjectName(QStringLiteral("JanelaGrafico"));
    setWindowTitle(QStringLiteral("Gráfico da família"));
    auto* v = new QVBoxLayout(this);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("lblGrafico"));
    v->addWidget(titulo_);
    auto* escolha = new QGridLayout;
    int i = 0;
    for (const QString& loja : listaLojas()) {
        auto* c = new QCheckBox(loja, this);
        c->setObjectName(QStringLiteral("chGrafico_") + loja);
        c->setChecked(lojas.contains(loja));
        connect(c, &QCheckBox::toggled, this, &JanelaGrafico::atualizar);
        escolha->addWidget(c, i / 7, i % 7);
        caixas_[loja] = c;
        ++i;
    }
    v->addLayout(escolha);

    grafico_ = new QChart;
    grafico_->installEventFilter(new SemPinturaNaAtivacao(grafico_));
    eixoMeses_ = new QCategoryAxis;
    eixoMeses_->setTitleText(QStringLiteral("Mês"));
    eixoMeses_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    eixoMeses_->setLabelsAngle(-60);
    eixoUnidades_ = new QValueAxis;
    eixoUnidades_->setTitleText(QStringLiteral("Unidades vendidas"));
    eixoUnidades_->setLabelFormat(QStringLiteral("%d"));
    eixoPreco_ = new QValueAxis;
    eixoPreco_->setTitleText(QStringLiteral("Preço à vista (R$)"));
    eixoPreco_->setLabelFormat(QStringLiteral("%.2f"));
    grafico_->legend()->setVisible(true);
    grafico_->legend()->setAlignment(Qt::AlignBottom);
    vista_ = new QChartView(grafico_, this);
    // The scene polishes the chart from a posted call, and the legend's polish lays the whole chart
    // out again: done here, before the series, the chart is laid out once, when it is drawn.
    QCoreApplication::sendPostedEvents(vista_->scene(), QEvent::MetaCall);
    vista_->setObjectName(QStringLiteral("graficoFamilia"));
    vista_->setRenderHint(QPainter::Antialiasing);
    vista_->setMouseTracking(true);
    v->addWidget(vista_, 1);
    auto* h = new QHBoxLayout;
    valor_ = new QLabel(this);
    valor_->setObjectName(QStringLiteral("lblValorGrafico"));
    h->addWidget(valor_, 1);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("btFecharGrafico"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    h->addWidget(fechar);
    v->addLayout(h);
    resize(1100, 640);
}

void JanelaGrafico::reabrir(const QStringList& lojas) {
    for (const auto& [loja, caixa] : caixas_) {
        const QSignalBlocker bloqueio(caixa);
        caixa->setChecked(lojas.contains(loja));
    }
    // As a new window: its size, centred over the workbench, the focus on the first of its widgets
    // and no value under the mouse.
    resize(1100, 640);
    setAttribute(Qt::WA_Moved, false);
    if (QWidget* f = focusWidget()) f->clearFocus();
    valor_->clear();
    atualizar();
}

void JanelaGrafico::atualizar() {
    QStringList lojas;
    for (const QString& loja : listaLojas())
        if (caixas_[loja]->isChecked()) lojas << loja;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    historico_ = HistoricoDoWorkbench(w_, lojas);
    QApplication::restoreOverrideCursor();
    desenhar();
}

void JanelaGrafico::mostrarValor(const QString& texto) {
    valor_->setText(texto);
    if (!texto.isEmpty()) QToolTip::showText(QCursor::pos(), texto, vista_);
}

bool JanelaGrafico::mesmasSeries() const {
    size_t lojas = 0;
    for (const SerieLoja& s : historico_.lojas) {
        if (!s.falha.isEmpty()) continue;
        ++lojas;
        const auto p = precos.find(s.loja);
        const size_t degraus = p == precos.end() ? 0 : p->second.size();
        if (!unidades.count(s.loja) || degraus != trechos(s).size()) return false;
    }
    return lojas == unidades.size();
}

void JanelaGrafico::criarSeries() {
    grafico_->removeAllSeries();
    unidades.clear();
    precos.clear();
    for (const SerieLoja& s : historico_.lojas) {
        if (!s.falha.isEmpty()) continue;
        const QColor cor = corDaLoja(s.loja);
        auto* linha = new QLineSeries;
        linha->setName(s.loja + QStringLiteral(" — unidades"));
        linha->setPen(QPen(cor, 2));
        linha->setPointsVisible(true);
        grafico_->addSeries(linha);
        linha->attachAxis(eixoMeses_);
        linha->attachAxis(eixoUnidades_);
        const QString loja = s.loja;
        connect(linha, &QLineSeries::hovered, this, [this, loja](const QPointF& p, bool sobre) {
            if (!sobre) return mostrarValor({});
            const SerieLoja* serie = nullptr;
            for (const SerieLoja& x : historico_.lojas)
                if (x.loja == loja) serie = &x;
            if (!serie) return;
            const int m = mesDoPonto(p.x(), historico_.meses.size());
            mostrarValor(
                QStringLiteral("%1, %2: %3 unidades")
                    .arg(loja, nomeDoMes(historico_.meses[m]), formatarNumero(serie->unidades[m], 0)));
        });
        unidades[s.loja] = linha;

        // The price as steps: one segment per run of months whose price is known, one legend entry.
        const QPen tracejado(cor, 2, Qt::DashLine);
        for (size_t k = 0; k < trechos(s).size(); ++k) {
            auto* degrau = new QLineSeries;
            degrau->setName(s.loja + QStringLiteral(" — preço à vista"));
            degrau->setPen(tracejado);
            grafico_->addSeries(degrau);
            degrau->attachAxis(eixoMeses_);
            degrau->attachAxis(eixoPreco_);
            precos[s.loja].push_back(degrau);
            if (k > 0)
                for (QLegendMarker* m : grafico_->legend()->markers(degrau))
                    m->setVisible(false);
            connect(degrau, &QLineSeries::hovered, this, [this, loja](const QPointF& ponto, bool sobre) {
                if (!sobre) return mostrarValor({});
                for (const SerieLoja& x : historico_.lojas) {
                    if (x.loja != loja) continue;
                    const int m = mesDoPonto(ponto.x(), historico_.meses.size());
                    if (x.precoAVista[m])
                        mostrarValor(QStringLiteral("%1, %2: preço à vista R$ %3")
                                         .arg(loja, nomeDoMes(historico_.meses[m]),
                                              formatarNumero(*x.precoAVista[m], 2)));
                }
            });
        }
    }
}

void JanelaGrafico::desenhar() {
    const size_t n = historico_.meses.size();
    QStringList falhas;
    QString titulo =
        historico_.codigo > 0
            ? QStringLiteral("Família %1: unidades vendidas por mês e preço à vista").arg(historico_.codigo)
            : QStringLiteral("Nenhum produto carregado");

    QStringList rotulos;
    for (size_t i = 0; i < n; ++i)
        rotulos << rotuloDoMes(historico_.meses[i]);
    if (eixoMeses_->categoriesLabels() != rotulos) {
        for (const QString& r : eixoMeses_->categoriesLabels())
            eixoMeses_->remove(r);
        for (size_t i = 0; i < n; ++i)
            eixoMeses_->append(rotulos[static_cast<qsizetype>(i)], static_cast<double>(i) + 0.5);
    }
    eixoMeses_->setRange(-0.5, static_cast<double>(n) - 0.5);

    long long maiorUnidades = 0;
    double maiorPreco = 0;
    for (const SerieLoja& s : historico_.lojas) {
        if (!s.falha.isEmpty()) {
            falhas << s.loja + QStringLiteral(": ") +
                          QString(s.falha).replace(QLatin1Char('\r'), QLatin1Char(' '));
            continue;
        }
        for (long long u : s.unidades)
            maiorUnidades = std::max(maiorUnidades, u);
        for (const std::optional<double>& p : s.precoAVista)
            if (p) maiorPreco = std::max(maiorPreco, *p);
    }
    faixaRedonda(eixoUnidades_,
                 static_cast<double>(std::max<long long>(5, maiorUnidades + maiorUnidades / 10 + 1)));
    faixaRedonda(eixoPreco_, std::max(1.0, maiorPreco * 1.15));
    // The axes join the chart with their months and ranges: a change of range on an axis laid out
    // lays it out there and then, once a change.
    if (grafico_->axes().isEmpty()) {
        grafico_->addAxis(eixoMeses_, Qt::AlignBottom);
        grafico_->addAxis(eixoUnidades_, Qt::AlignLeft);
        grafico_->addAxis(eixoPreco_, Qt::AlignRight);
    }

    // The same stores with as many steps take their new points; otherwise the series are made again.
    if (!mesmasSeries()) criarSeries();
    for (const SerieLoja& s : historico_.lojas) {
        if (!s.falha.isEmpty()) continue;
        unidades.at(s.loja)->replace(pontosUnidades(s));
        const auto t = trechos(s);
        for (size_t k = 0; k < t.size(); ++k)
            precos.at(s.loja)[k]->replace(pontosDegrau(s, t[k]));
    }
    if (!falhas.isEmpty()) titulo += QStringLiteral("\n") + falhas.join(QLatin1Char('\n'));
    titulo_->setText(titulo);

    // The view takes its size from the window's layout and the chart is laid out in it now, once, at
    // the size it is shown at; the show finds it laid out.
    layout()->activate();
    grafico_->resize(vista_->size());
    grafico_->layout()->activate();
    // The scene's posted calls mark what changed for the view's next paint; flushed here, before the
    // show, they leave the show's paint as the only one (after it they would paint the chart again).
    QCoreApplication::sendPostedEvents(vista_->scene(), QEvent::MetaCall);
}

void abrirGrafico(Workbench& w, QWidget* janela) {
    QPointer<QWidget> ativa = janela->window();
    auto* grafico = janela->findChild<JanelaGrafico*>(QString(), Qt::FindDirectChildrenOnly);
    if (grafico && &grafico->bancada() != &w) delete std::exchange(grafico, nullptr);
    if (!grafico) grafico = new JanelaGrafico(w, {}, janela);
    grafico->reabrir(lojasDoRodape(w));
    grafico->exec();
    if (!ativa || !ativa->isVisible()) return;
    ativa->activateWindow();
    QWidget* foco = w.focado().isEmpty() ? nullptr : ativa->findChild<QWidget*>(w.focado());
    if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace tarifex
