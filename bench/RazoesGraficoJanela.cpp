// The family's chart as a buyer opens it, in the ratio table of `tarifex-bench --razoes`:
//   RAZAO grafico_janela <ms> <warm replay ms> <ratio>          (the footer's one store)
//   RAZAO grafico_janela_13_lojas <ms> <warm replay ms> <ratio> ("TOTAL GERAL" ticked)
// A real workbench window on the offscreen platform, demo chain (embedded), product 1000001
// loaded: the time runs from the mouse click on "Gráfico" to the end of the chart window's first
// paint (the chart drawn in the view), when the window is closed; the chart's statements of that
// span are recorded and replayed warm. Both sides are warm: a first open makes the attachments and
// statements, a recorded pass takes the statements, the recordings are replayed once untimed;
// then an open and a replay alternate, 3 of each a round, over 11 rounds, and the medians of the
// rounds' medians are printed, with the part up to the window's show. The chart window is kept,
// hidden, between opens, so these opens find it; `_nova` lines open a new window each time (the kept
// one deleted before the open, outside the time) against the same replay, 3 a round after the replays.
// Closing the window and giving the workbench its focus back are outside both sides; the limit has no
// widgets, no chart and no paint, only the statements (the series and what the window's activation reads).
#include "RazoesGraficoJanela.h"

#include "BancadaDemo.h"
#include "Reproducao.h"
#include "Saida.h"
#include "ui/JanelaGrafico.h"
#include "ui/Pintura.h"
#include "ui/TFormPrincipal.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <stdexcept>
#include <string>

namespace tarifex::bench {

namespace {

constexpr int kRodadas = 11;
constexpr int kVezes = 3;

// Stops the clock when the chart's view has been painted once: its paint event is seen here and
// the stop is queued behind the rest of that paint (the window's other widgets, the flush).
class FimDaPrimeiraPintura : public QObject {
  public:
    Relogio::time_point inicio;
    std::optional<double> ms;
    std::optional<double> mostrada; // ms to the chart window's show event
    size_t comandos = 0;            // statements recorded until the stop
    const Comandos* gravados = nullptr;

    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (e->type() == QEvent::Show && !mostrada && qobject_cast<JanelaGrafico*>(alvo))
            mostrada = milissegundos(inicio);
        if (e->type() != QEvent::Paint || armado_) return false;
        auto* w = qobject_cast<QWidget*>(alvo);
        auto* grafico = w ? qobject_cast<JanelaGrafico*>(w->window()) : nullptr;
        if (!grafico || w != grafico->vista()->viewport()) return false;
        armado_ = true;
        QPointer<JanelaGrafico> g(grafico);
        QTimer::singleShot(0, grafico, [this, g] {
            ms = milissegundos(inicio);
            if (g && qEnvironmentVariableIntValue("TARIFEX_BENCH_COMANDOS") &&
                !g->vista()->chart()->plotArea().isValid())
                linha(QStringLiteral("# grafico_janela: the chart was painted before its layout"));
            if (gravados) comandos = gravados->size();
            if (g) g->accept();
        });
        return false;
    }

  private:
    bool armado_ = false;
};

// One click on "Gráfico"; returns the ms to the chart's first paint, and in `mostrada` those to the
// window's show (the window built, the series read and the chart drawn; its layout and paint follow).
double abrir(QPushButton& botao, Comandos* gravados = nullptr, double* mostrada = nullptr) {
    FimDaPrimeiraPintura fim;
    fim.gravados = gravados;
    qApp->installEventFilter(&fim);
    // A window that never paints must not hold the run: it is closed and the run fails.
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] {
        if (auto* g = qobject_cast<JanelaGrafico*>(QApplication::activeModalWidget())) g->reject();
    });
    guarda.start(60000);
    fim.inicio = Relogio::now();
    QTest::mouseClick(&botao, Qt::LeftButton);
    qApp->removeEventFilter(&fim);
    if (!fim.ms) throw std::runtime_error("grafico_janela: the chart window was not painted");
    if (gravados) gravados->resize(fim.comandos);
    if (mostrada) *mostrada = fim.mostrada.value_or(0);
    return *fim.ms;
}

// The chart window kept by the workbench's window between opens, closed and deleted so that the
// next open makes a new one.
void esquecerJanela(QPushButton& botao) {
    delete botao.window()->findChild<JanelaGrafico*>(QString(), Qt::FindDirectChildrenOnly);
}

void medir(const char* nome, QPushButton& botao, size_t lojas) {
    const double primeira = abrir(botao); // attachments, statements, the chart's fonts and caches
    std::vector<Comandos> gravados;
    for (int i = 0; i < kVezes; ++i) {
        Gravador g;
        abrir(botao, &g.comandos);
        gravados.push_back(std::move(g.comandos));
    }
    Reprodutor r{QString()};
    for (const Comandos& c : gravados)
        r.reproduzir(c);
    std::vector<double> medidas, reproducoes, mostradas, novas;
    for (int k = 0; k < kRodadas; ++k) {
        std::vector<double> m;
        medidas.push_back(medianaDe(kVezes, [&](int) {
            double x = 0;
            abrir(botao, nullptr, &x);
            m.push_back(x);
        }));
        mostradas.push_back(mediana(m));
        reproducoes.push_back(medianaDe(kVezes, [&](int i) { r.reproduzir(gravados[i]); }));
        std::vector<double> n;
        for (int i = 0; i < kVezes; ++i) {
            esquecerJanela(botao);
            n.push_back(abrir(botao));
        }
        novas.push_back(mediana(n));
    }
    r.fechar();
    // TARIFEX_BENCH_COMANDOS=1: the statements of one open.
    if (qEnvironmentVariableIntValue("TARIFEX_BENCH_COMANDOS"))
        for (const Comando& c : gravados.front())
            linha(QStringLiteral("# %1 %2").arg(c.leitura ? QStringLiteral("read ") : QStringLiteral("write"),
                                                c.sql.simplified()));
    linha(QStringLiteral("# %1: %2 stores, %3 statements an open, %4 rounds of %5, embedded demo chain")
              .arg(QLatin1String(nome))
              .arg(lojas)
              .arg(gravados.front().size())
              .arg(kRodadas)
              .arg(kVezes));
    linha(QStringLiteral("# %1: %2 ms of it to the window's show, the rest its layout and first paint")
              .arg(QLatin1String(nome), ms(mediana(mostradas))));
    linha(QStringLiteral(
              "# %1: the window kept from the previous open; the line's first open in this process (its "
              "attachments and statements cold) took %2 ms")
              .arg(QLatin1String(nome), ms(primeira)));
    razao(nome, mediana(medidas), mediana(reproducoes));
    razao((std::string(nome) + "_nova").c_str(), mediana(novas), mediana(reproducoes));
}

} // namespace

void razoesGraficoJanela() {
    BancadaDemo b;
    TFormPrincipal janela(b.w);
    janela.resize(1400, 860);
    janela.show();
    janela.activateWindow();
    pintarJanelas();
    auto* botao = janela.findChild<QPushButton*>(QStringLiteral("btGrafico"));
    auto* total = qobject_cast<QAbstractButton*>(janela.widgetDe("cTotal"));
    if (!botao || !total) throw std::runtime_error("grafico_janela: no \"Gráfico\" or \"TOTAL GERAL\"");
    const QStringList doRodape = lojasDoRodape(b.w);
    medir("grafico_janela", *botao, static_cast<size_t>(doRodape.size()));
    QTest::mouseClick(total, Qt::LeftButton);
    pintarJanelas();
    const QStringList todas = lojasDoRodape(b.w);
    if (todas.size() != 13)
        linha(QStringLiteral("# grafico_janela_13_lojas: %1 stores ticked").arg(todas.size()));
    medir("grafico_janela_13_lojas", *botao, static_cast<size_t>(todas.size()));
}

} // namespace tarifex::bench
