// How long the buyer waits after picking the plug-in in the host's menu: from the call of the
// exported CallProc (library loaded with dlopen, as a host does) until the workbench window has
// been painted, and until its first activation (store registry, standard prices and the four
// permission reads in the support database) has run. Embedded store and support databases,
// offscreen platform. The medians of the iterations are the counters mostrada_ms and pronta_ms.
#include "PastaHost.h"
#include "common/BancoTeste.h"
#include "plugin/Exportacoes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

QApplication& aplicacao() {
    static int argc = 1;
    static char nome[] = "tarifex-bench";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Notes the first paint of the workbench window.
class Pintura : public QObject {
  public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && objeto->objectName() == QLatin1String("TFormPrincipal"))
            pintada = true;
        return false;
    }
    bool pintada = false;
};

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void CallProcAteAJanelaMostrada(benchmark::State& estado) {
    aplicacao();
    void* modulo = dlopen(TARIFEX_BIN_DIR "/libtarifex.so", RTLD_NOW | RTLD_LOCAL);
    auto callProc = modulo ? reinterpret_cast<TCallProc>(dlsym(modulo, "CallProc")) : nullptr;
    if (!callProc) {
        estado.SkipWithError("libtarifex.so not built");
        return;
    }
    // A host folder: one store database for every store, the support database with permissions.
    const QString loja = tarifex::teste::novaLoja();
    const QString suporte = tarifex::teste::novoSuporte();
    tarifex::teste::executar(
        suporte, {"insert into Propriedade (ID, NOME, VALOR) values (1, 'PERMISSAO_CALCULO', 'SYSDBA')",
                  "insert into VALORES_PADRAO (VALOR) values (9.9)",
                  "insert into VALORES_PADRAO (VALOR) values (19.9)"});
    const QString pasta =
        QFileInfo(tarifex::bench::escreverPastaHost(QStringLiteral("host-bench-callproc"), suporte, loja))
            .path();
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    const QByteArray banco = loja.toUtf8();

    Pintura pintura;
    qApp->installEventFilter(&pintura);
    std::vector<double> mostrada, pronta;
    for (auto _ : estado) {
        auto* dono = new QWidget;
        pintura.pintada = false;
        const auto inicio = Relogio::now();
        callProc("Tarifex", dono, 1, 0, banco.constData(), "SYSDBA", "", nullptr);
        while (!pintura.pintada)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const auto pintou = Relogio::now();
        QApplication::processEvents(); // the activation queued by the show
        const auto fim = Relogio::now();
        const double segundos = std::chrono::duration<double>(pintou - inicio).count();
        estado.SetIterationTime(segundos);
        mostrada.push_back(segundos * 1000);
        pronta.push_back(std::chrono::duration<double>(fim - inicio).count() * 1000);
        delete dono;
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&pintura);
    estado.counters["mostrada_ms"] = mediana(mostrada);
    estado.counters["pronta_ms"] = mediana(pronta);
}

} // namespace

BENCHMARK(CallProcAteAJanelaMostrada)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
