// The family's chart opened from the footer with the "Gráfico" button and with the footer's
// context menu: the lines drawn are the sums of the rows inserted, the months read in Portuguese,
// the value under the mouse is shown, another store can be ticked, and the workbench is left as it was.
#include "common/Bancada.h"
#include "product/Cenario.h"
#include "product/RotulosMeses.h"
#include "ui/JanelaGrafico.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include <functional>
#include <map>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

class GraficoJanela : public testing::Test {
  protected:
    void SetUp() override {
        aplicacao();
        b.conectar();
        const QDate mes = QDate(hoje.year(), hoje.month(), 1);
        QStringList sql{ProdutoTeste{}.sql()};
        // Sales of the family 1, 3 and 3 months ago (two in one month) and a transfer, which sells nothing.
        const int atras[] = {1, 3, 3, 3};
        const int quantidades[] = {4, 6, 9, 50};
        for (int i = 0; i < 4; ++i)
            sql << u"insert into pedidos_mestre (pedido, data, tipo_pedido) values (%1, '%2', '%3')"_s
                       .arg(i + 1)
                       .arg(mes.addMonths(-atras[i]).addDays(4).toString(u"yyyy-MM-dd"_s),
                            i == 3 ? u"TRANSFERENCIA"_s : u"VENDA"_s)
                << u"insert into pedidos_produtos (id, cod_pedido, codigo, codigo_referencia, quantidade) "
                   u"values "
                   "(%1, %1, 1000001, 1000001, %2)"_s.arg(i + 1)
                       .arg(quantidades[i]);
        sql << u"insert into calculo (codigo, data, vlr_avista) values (1000001, '%1', 100)"_s.arg(
            mes.addMonths(-2).toString(u"yyyy-MM-dd"_s));
        b.naLoja(sql);
        janela = std::make_unique<TFormPrincipal>(*b.w);
        janela->resize(1400, 860);
        ASSERT_TRUE(mostrarAtiva(*janela));
        auto* codigo = janela->widgetDe("eCodigo");
        codigo->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(codigo, "1000001");
        QTest::keyClick(codigo, Qt::Key_Return);
        ASSERT_TRUE(esperar([&] { return focado() == "eData"; }));
        b.dialogos.limpar();
    }
    QDate hoje = QDate::currentDate();
    Bancada b;
    std::unique_ptr<TFormPrincipal> janela;
};

// Runs `acao` once a window that `achar` finds is active, polling without a nested event loop, so
// that windows opened from one another (the menu, then the chart) each get theirs.
void quandoAtiva(const std::function<QWidget*()>& achar, const std::function<void(QWidget*)>& acao) {
    auto* relogio = new QTimer(QCoreApplication::instance());
    relogio->setInterval(10);
    QObject::connect(relogio, &QTimer::timeout, [relogio, achar, acao] {
        QWidget* j = achar();
        if (!j || !j->isVisible() || !(j->isActiveWindow() || qobject_cast<QMenu*>(j))) return;
        relogio->stop();
        relogio->deleteLater();
        acao(j);
    });
    relogio->start();
}

// Hands the chart to `olhar` once it is active, then presses Escape where its focus is.
void comOGrafico(const std::function<void()>& abrir, const std::function<void(JanelaGrafico&)>& olhar) {
    bool visto = false;
    quandoAtiva([] { return qobject_cast<JanelaGrafico*>(QApplication::activeModalWidget()); },
                [&](QWidget* j) {
                    olhar(*static_cast<JanelaGrafico*>(j));
                    visto = true;
                    QTest::keyClick(j->focusWidget() ? j->focusWidget() : j, Qt::Key_Escape);
                });
    abrir();
    ASSERT_TRUE(visto);
}

TEST_F(GraficoJanela, BotaoEMenuDoRodapeMostramAsVendasEOPrecoDaFamilia) {
    const QString focoAntes = b.w->focado();
    const QString lojaAntes = b.w->loja().Loja;
    const QString precoAntes = b.w->ficha.VlCalculado1.texto();
    struct Caso {
        const char* nome;
        std::function<void()> abrir;
    };
    const Caso casos[] = {
        {"button",
         [&] { QTest::mouseClick(janela->findChild<QPushButton*>(u"btGrafico"_s), Qt::LeftButton); }},
        {"context menu",
         [&] {
             // The menu is opened by the right button; its entry is chosen with Down and Enter.
             quandoAtiva([] { return QApplication::activePopupWidget(); },
                         [](QWidget* w) {
                             auto* menu = qobject_cast<QMenu*>(w);
                             ASSERT_NE(menu, nullptr);
                             ASSERT_EQ(menu->actions().size(), 1);
                             EXPECT_EQ(menu->actions()[0]->text(), u"Gráfico"_s);
                             QTest::keyClick(menu, Qt::Key_Down);
                             QTest::keyClick(menu, Qt::Key_Return);
                         });
             // Through the window, as the mouse delivers it, so that the right button makes its
             // context-menu event.
             QWidget* rodape = janela->findChild<QWidget*>(u"secaoVendasFamilia"_s);
             QTest::mouseClick(janela->windowHandle(), Qt::RightButton, {},
                               rodape->mapTo(janela.get(), QPoint(20, 12)));
         }},
    };
    for (const Caso& c : casos) {
        comOGrafico(c.abrir, [&](JanelaGrafico& g) {
            // The footer's store, ALVORA, is ticked; its units are the sums inserted, month by month.
            EXPECT_TRUE(g.findChild<QCheckBox*>(u"chGrafico_ALVORA"_s)->isChecked()) << c.nome;
            ASSERT_EQ(g.unidades.size(), 1u) << c.nome;
            QLineSeries* unidades = g.unidades.at(u"ALVORA"_s);
            ASSERT_EQ(unidades->count(), 24);
            for (int i = 0; i < 24; ++i) {
                const int atras = 23 - i;
                EXPECT_EQ(unidades->at(i).y(), atras == 1 ? 4 : atras == 3 ? 15 : 0) << c.nome << " " << i;
            }
            // The price from the record's month on, as one step.
            ASSERT_EQ(g.precos.at(u"ALVORA"_s).size(), 1u);
            QLineSeries* preco = g.precos.at(u"ALVORA"_s)[0];
            ASSERT_EQ(preco->count(), 6); // the last three months, two points each
            EXPECT_EQ(preco->at(0), QPointF(20.5, 100));
            EXPECT_EQ(preco->at(5), QPointF(23.5, 100));
            // Axis titles, the legend, the months in Portuguese.
            QChart* grafico = g.vista()->chart();
            auto* meses = qobject_cast<QCategoryAxis*>(grafico->axes(Qt::Horizontal).value(0));
            ASSERT_NE(meses, nullptr);
            EXPECT_EQ(meses->titleText(), u"Mês"_s);
            EXPECT_EQ(meses->categoriesLabels().last(), rotuloDoMes(QDate(hoje.year(), hoje.month(), 1)));
            QStringList titulos;
            for (QAbstractAxis* e : grafico->axes(Qt::Vertical))
                titulos << e->titleText();
            EXPECT_EQ(titulos, (QStringList{u"Unidades vendidas"_s, u"Preço à vista (R$)"_s}));
            EXPECT_TRUE(grafico->legend()->isVisible());

            // The mouse over the point of 3 months ago shows its value (once: the chart is the same
            // whichever way it was opened).
            if (std::string(c.nome) == "button") {
                const QDate mes = QDate(hoje.year(), hoje.month(), 1).addMonths(-3);
                esvaziarEventos(); // the chart lays its plot out from posted events
                const QPointF cena = grafico->mapToPosition(unidades->at(20), unidades);
                const QPoint ponto = g.vista()->mapFromScene(grafico->mapToScene(cena));
                QWidget* area = g.vista()->viewport();
                QTest::mouseMove(g.windowHandle(), area->mapTo(&g, ponto + QPoint(3, 0)));
                QTest::mouseMove(g.windowHandle(), area->mapTo(&g, ponto));
                auto* valor = g.findChild<QLabel*>(u"lblValorGrafico"_s);
                EXPECT_TRUE(esperar([&] { return !valor->text().isEmpty(); })) << c.nome;
                EXPECT_EQ(valor->text(), u"ALVORA, "_s + nomeDoMes(mes) + u": 15 unidades"_s);
            }

            // Ticking another store adds its line (all stores share the test database here).
            auto* tirso = g.findChild<QCheckBox*>(u"chGrafico_TIRSO"_s);
            QTest::mouseClick(tirso, Qt::LeftButton, {}, QPoint(6, tirso->height() / 2));
            ASSERT_EQ(g.unidades.count(u"TIRSO"_s), 1u);
            EXPECT_EQ(g.unidades.size(), 2u);
            EXPECT_EQ(g.unidades.at(u"TIRSO"_s)->at(20).y(), 15);
        });
        EXPECT_TRUE(esperar([&] { return janela->isActiveWindow() && QApplication::focusWidget(); }))
            << c.nome;
        EXPECT_EQ(b.w->focado(), focoAntes) << c.nome;
        EXPECT_EQ(focado(), focoAntes.toStdString()) << c.nome;
        EXPECT_EQ(b.w->loja().Loja, lojaAntes);
        EXPECT_EQ(b.w->ficha.VlCalculado1.texto(), precoAntes);
        EXPECT_TRUE(b.dialogos.registros.empty()) << c.nome;
    }
}

// The window is opened again on other families: each open shows the family loaded at that open,
// its units and its price step, never the lines of the family drawn before; with as many steps the
// series take the new points, with another number of steps they are made again.
TEST_F(GraficoJanela, ReabertoEmOutraFamiliaMostraAsSeriesDela) {
    const QDate mes = QDate(hoje.year(), hoje.month(), 1);
    QStringList sql;
    for (long long codigo : {1000002LL, 1000003LL}) {
        ProdutoTeste p;
        p.codigo = codigo;
        sql << p.sql();
    }
    // 1000002: 7 units 5 months ago, no price record. 1000003: 2 and 8 units 0 and 10 months ago,
    // its price from 5 months ago on.
    const struct {
        int pedido;
        long long codigo;
        int atras;
        int quantidade;
    } vendas[] = {{11, 1000002, 5, 7}, {12, 1000003, 0, 2}, {13, 1000003, 10, 8}};
    for (const auto& v : vendas)
        sql << u"insert into pedidos_mestre (pedido, data, tipo_pedido) values (%1, '%2', 'VENDA')"_s
                   .arg(v.pedido)
                   .arg(mes.addMonths(-v.atras).toString(u"yyyy-MM-dd"_s))
            << u"insert into pedidos_produtos (id, cod_pedido, codigo, codigo_referencia, quantidade) values "
               u"(%1, %1, %2, %2, %3)"_s.arg(v.pedido)
                   .arg(v.codigo)
                   .arg(v.quantidade);
    sql << u"insert into calculo (codigo, data, vlr_avista) values (1000003, '%1', 250)"_s.arg(
        mes.addMonths(-5).toString(u"yyyy-MM-dd"_s));
    b.naLoja(sql);

    struct Caso {
        const char* nome;
        const char* codigo;
        std::map<int, int> vendas; // months ago → units
        int degraus;               // price steps
        QPointF primeiro, ultimo;  // the first and last points of the step
    };
    const Caso casos[] = {
        {"no price", "1000002", {{5, 7}}, 0, {}, {}},
        {"another price", "1000003", {{0, 2}, {10, 8}}, 1, {17.5, 250}, {23.5, 250}},
        {"the first again", "1000001", {{1, 4}, {3, 15}}, 1, {20.5, 100}, {23.5, 100}},
        {"another price again", "1000003", {{0, 2}, {10, 8}}, 1, {17.5, 250}, {23.5, 250}},
    };
    for (const Caso& c : casos) {
        // The workbench has its focus back from the chart before the family is typed.
        ASSERT_TRUE(esperar([&] { return janela->isActiveWindow() && QApplication::focusWidget(); }))
            << c.nome;
        auto* codigo = janela->widgetDe("eCodigo");
        codigo->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(codigo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(codigo, c.codigo);
        QTest::keyClick(codigo, Qt::Key_Return);
        ASSERT_TRUE(esperar([&] {
            return focado() == "eData" &&
                   b.w->ctl(u"lblCodigo"_s).texto().trimmed() == QLatin1String(c.codigo);
        })) << c.nome
            << " " << b.w->ctl(u"lblCodigo"_s).texto().toStdString() << " " << focado();
        comOGrafico(
            [&] { QTest::mouseClick(janela->findChild<QPushButton*>(u"btGrafico"_s), Qt::LeftButton); },
            [&](JanelaGrafico& g) {
                EXPECT_TRUE(
                    g.findChild<QLabel*>(u"lblGrafico"_s)->text().contains(QString::fromLatin1(c.codigo)))
                    << c.nome;
                ASSERT_EQ(g.unidades.size(), 1u) << c.nome;
                QLineSeries* unidades = g.unidades.at(u"ALVORA"_s);
                ASSERT_EQ(unidades->count(), 24) << c.nome;
                for (int i = 0; i < 24; ++i) {
                    const auto v = c.vendas.find(23 - i);
                    EXPECT_EQ(unidades->at(i).y(), v == c.vendas.end() ? 0 : v->second) << c.nome << " " << i;
                }
                const auto p = g.precos.find(u"ALVORA"_s);
                const size_t degraus = p == g.precos.end() ? 0 : p->second.size();
                ASSERT_EQ(degraus, static_cast<size_t>(c.degraus)) << c.nome;
                // What the chart draws: its series are those of the maps, no other.
                QChart* grafico = g.vista()->chart();
                EXPECT_EQ(grafico->series().size(), static_cast<qsizetype>(1 + degraus)) << c.nome;
                EXPECT_TRUE(grafico->series().contains(unidades)) << c.nome;
                if (degraus == 0) return;
                QLineSeries* preco = p->second[0];
                EXPECT_TRUE(grafico->series().contains(preco)) << c.nome;
                EXPECT_EQ(preco->at(0), c.primeiro) << c.nome;
                EXPECT_EQ(preco->at(preco->count() - 1), c.ultimo) << c.nome;
                // The price axis reaches above the family's price.
                const QList<QAbstractAxis*> eixos = grafico->axes(Qt::Vertical, preco);
                ASSERT_EQ(eixos.size(), 1) << c.nome;
                EXPECT_GT(qobject_cast<QValueAxis*>(eixos[0])->max(), c.ultimo.y()) << c.nome;
                EXPECT_LT(qobject_cast<QValueAxis*>(eixos[0])->max(), 2 * c.ultimo.y()) << c.nome;
            });
    }
}

} // namespace
