#include "ui/JanelaGrafico.h"

#include "common/Numero.h"
#include "product/RotulosMeses.h"
#include "workbench/Workbench.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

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
    vista_ = new QChartView(new QChart, this);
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

void JanelaGrafico::desenhar() {
    unidades.clear();
    precos.clear();
    auto* grafico = new QChart;
    const size_t n = historico_.meses.size();
    QStringList falhas;
    titulo_->setText(
        historico_.codigo > 0
            ? QStringLiteral("Família %1: unidades vendidas por mês e preço à vista").arg(historico_.codigo)
            : QStringLiteral("Nenhum produto carregado"));

    auto* eixoMeses = new QCategoryAxis;
    eixoMeses->setTitleText(QStringLiteral("Mês"));
    eixoMeses->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    for (size_t i = 0; i < n; ++i)
        eixoMeses->append(rotuloDoMes(historico_.meses[i]), static_cast<double>(i) + 0.5);
    eixoMeses->setRange(-0.5, static_cast<double>(n) - 0.5);
    eixoMeses->setLabelsAngle(-60);
    auto* eixoUnidades = new QValueAxis;
    eixoUnidades->setTitleText(QStringLiteral("Unidades vendidas"));
    eixoUnidades->setLabelFormat(QStringLiteral("%d"));
    auto* eixoPreco = new QValueAxis;
    eixoPreco->setTitleText(QStringLiteral("Preço à vista (R$)"));
    eixoPreco->setLabelFormat(QStringLiteral("%.2f"));
    grafico->addAxis(eixoMeses, Qt::AlignBottom);
    grafico->addAxis(eixoUnidades, Qt::AlignLeft);
    grafico->addAxis(eixoPreco, Qt::AlignRight);

    long long maiorUnidades = 0;
    double maiorPreco = 0;
    for (const SerieLoja& s : historico_.lojas) {
        const QColor cor = coresLojas[static_cast<int>(listaLojas().indexOf(s.loja)) % 13];
        if (!s.falha.isEmpty()) {
            falhas << s.loja + QStringLiteral(": ") +
                          QString(s.falha).replace(QLatin1Char('\r'), QLatin1Char(' '));
            continue;
        }
        auto* linha = new QLineSeries;
        linha->setName(s.loja + QStringLiteral(" — unidades"));
        linha->setPen(QPen(cor, 2));
        linha->setPointsVisible(true);
        for (size_t i = 0; i < n; ++i) {
            linha->append(static_cast<double>(i), static_cast<double>(s.unidades[i]));
            maiorUnidades = std::max(maiorUnidades, s.unidades[i]);
        }
        grafico->addSeries(linha);
        linha->attachAxis(eixoMeses);
        linha->attachAxis(eixoUnidades);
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

        // The price as steps: one segment per run of months whose price is known.
        QLineSeries* degrau = nullptr;
        QPen tracejado(cor, 2, Qt::DashLine);
        for (size_t i = 0; i < n; ++i) {
            const std::optional<double>& p = s.precoAVista[i];
            if (!p) {
                degrau = nullptr;
                continue;
            }
            maiorPreco = std::max(maiorPreco, *p);
            if (!degrau) {
                degrau = new QLineSeries;
                degrau->setName(s.loja + QStringLiteral(" — preço à vista"));
                degrau->setPen(tracejado);
                grafico->addSeries(degrau);
                degrau->attachAxis(eixoMeses);
                degrau->attachAxis(eixoPreco);
                const bool primeiro = precos[s.loja].empty();
                precos[s.loja].push_back(degrau);
                if (!primeiro)
                    for (QLegendMarker* m : grafico->legend()->markers(degrau))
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
            degrau->append(static_cast<double>(i) - 0.5, *p);
            degrau->append(static_cast<double>(i) + 0.5, *p);
        }
    }
    eixoUnidades->setRange(0, std::max<long long>(5, maiorUnidades + maiorUnidades / 10 + 1));
    eixoPreco->setRange(0, std::max(1.0, maiorPreco * 1.15));
    eixoUnidades->applyNiceNumbers();
    eixoPreco->applyNiceNumbers();
    grafico->legend()->setVisible(true);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    if (!falhas.isEmpty())
        titulo_->setText(titulo_->text() + QStringLiteral("\n") + falhas.join(QLatin1Char('\n')));
    // The view takes its size from the window's layout before the chart is laid out in it, so that
    // the chart is laid out once, at the size it is shown at, not once here and again at the show.
    layout()->activate();
    QChart* antigo = vista_->chart();
    vista_->setChart(grafico);
    delete antigo;
}

void abrirGrafico(Workbench& w, QWidget* janela) {
    QPointer<QWidget> ativa = janela->window();
    JanelaGrafico grafico(w, lojasDoRodape(w), janela);
    grafico.atualizar();
    grafico.exec();
    if (!ativa || !ativa->isVisible()) return;
    ativa->activateWindow();
    QWidget* foco = w.focado().isEmpty() ? nullptr : ativa->findChild<QWidget*>(w.focado());
    if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace tarifex
