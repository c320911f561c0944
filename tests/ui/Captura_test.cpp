// A picture of the workbench as a buyer sees it, with a product of the demonstration chain loaded
// and a price typed. Runs only when asked for:
//   TARIFEX_DEMO=<folder made by `tarifex demo`> TARIFEX_CAPTURAS=<output folder>
//   xvfb-run -s "-screen 0 1600x900x24" env QT_QPA_PLATFORM=xcb testes_ui --gtest_filter='Captura*'
#include "batch/JanelaLote.h"
#include "common/Ini.h"
#include "ui/QtTeste.h"
#include "ui/TFormConfig.h"
#include "ui/TFormFlags.h"
#include "ui/TFormPrincipal.h"
#include "ui/TFrmLote.h"
#include "ui/Vinculador.h"
#include "workbench/Globais.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// The workbench full screen on store ALVORA of the demonstration chain in `demo`, as the host opens
// it for user DEMO; the message boxes it shows are answered and their texts kept.
struct WorkbenchDemo {
    explicit WorkbenchDemo(const QString& demo) {
        qputenv("TARIFEX_HOST_DIR", demo.toLocal8Bit());
        const QString alvora = ArquivoIni(demo + "/dbconfig.ini").ler("DB", "ALVORA");
        janela = std::make_unique<TFormPrincipal>(nullptr, &globais);
        IniciarWorkbench(janela->workbench(), QString::fromUtf8("Tarifex - Cálculo de Preços"), alvora,
                         "DEMO", "");
        janela->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        janela->show();
        janela->activateWindow();
        esvaziarEventos();
    }
    FechaDialogos dialogos; // first: it starts the application
    Globais globais;
    std::unique_ptr<TFormPrincipal> janela;
};

void digitar(TFormPrincipal& janela, const char* campo, const QString& texto) {
    auto* e = janela.findChild<QLineEdit*>(QString::fromLatin1(campo));
    ASSERT_NE(e, nullptr) << campo;
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
    esvaziarEventos();
}

TEST(Captura, WorkbenchComUmProdutoDeDemonstracaoCarregado) {
    const QString destino = qEnvironmentVariable("TARIFEX_CAPTURAS");
    const QString demo = qEnvironmentVariable("TARIFEX_DEMO");
    if (destino.isEmpty() || demo.isEmpty()) GTEST_SKIP() << "set TARIFEX_DEMO and TARIFEX_CAPTURAS";
    WorkbenchDemo aberto(demo);
    TFormPrincipal& janela = *aberto.janela;

    auto* codigo = janela.findChild<QLineEdit*>("eCodigo");
    ASSERT_NE(codigo, nullptr);
    codigo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(codigo, qEnvironmentVariable("TARIFEX_CAPTURA_CODIGO", "1000001"));
    QTest::keyClick(codigo, Qt::Key_Return);
    esvaziarEventos();
    digitar(janela, "eNF", "42,50");
    digitar(janela, "ePedido", "42,50");
    digitar(janela, "eIPI_Entrada", "5");
    digitar(janela, "eFrete", "3");
    digitar(janela, "VlCalculado1", "89,90");
    esvaziarEventos();
    EXPECT_TRUE(janela.grab().save(destino + "/workbench.png"));

    janela.vinculador().despachar(
        [&] { janela.workbench().MostrarStatus(QString::fromUtf8("Obtendo informações do produto")); });
    esvaziarEventos();
    EXPECT_TRUE(janela.grab().save(destino + "/workbench-banner.png"));
    janela.vinculador().despachar([&] { janela.workbench().ctl("Panel1").setVisivel(false); });

    if (auto* geral = janela.findChild<QPushButton*>("Button7")) {
        QTest::mouseClick(geral, Qt::LeftButton);
        esvaziarEventos();
        EXPECT_TRUE(janela.grab().save(destino + "/visao-geral.png"));
    }
    std::fprintf(stderr, "dialogs: %s\n", aberto.dialogos.textos.join(" | ").toUtf8().constData());
}

// The open drop-down of the store selector with the mouse over an entry: the current and the
// hovered entries must be readable. The list is a window of its own, so the screen is grabbed.
TEST(Captura, ListaDeLojasAberta) {
    const QString destino = qEnvironmentVariable("TARIFEX_CAPTURAS");
    const QString demo = qEnvironmentVariable("TARIFEX_DEMO");
    if (destino.isEmpty() || demo.isEmpty()) GTEST_SKIP() << "set TARIFEX_DEMO and TARIFEX_CAPTURAS";
    WorkbenchDemo aberto(demo);
    TFormPrincipal& janela = *aberto.janela;
    for (const char* nome : {"eLojas", "eAutomatico"}) {
        auto* combo = janela.findChild<QComboBox*>(QString::fromLatin1(nome));
        ASSERT_NE(combo, nullptr) << nome;
        combo->showPopup();
        esvaziarEventos();
        QAbstractItemView* lista = combo->view();
        const QRect item = lista->visualRect(lista->model()->index(2, 0));
        QTest::mouseMove(lista->viewport(), item.center());
        esvaziarEventos();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(destino + "/lista-" +
                                                                         QString::fromLatin1(nome) + ".png"));
        combo->hidePopup();
        esvaziarEventos();
    }
    // The calendar of a date picker, opened by its arrow.
    auto* data = janela.findChild<QDateEdit*>("eData");
    ASSERT_NE(data, nullptr);
    QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(data->width() - 6, data->height() / 2));
    esvaziarEventos();
    if (QCalendarWidget* calendario = data->calendarWidget()) {
        if (auto* dias = calendario->findChild<QAbstractItemView*>()) {
            QTest::mouseMove(dias->viewport(), dias->viewport()->rect().center());
            esvaziarEventos();
        }
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(destino + "/lista-eData.png"));
        calendario->window()->hide();
        esvaziarEventos();
    }
    // The ABC list of the flags dialog.
    TFormFlags flags(&janela);
    flags.show();
    esvaziarEventos();
    auto* abc = flags.findChild<QComboBox*>("eFlagAbc");
    ASSERT_NE(abc, nullptr);
    abc->setCurrentIndex(2);
    abc->showPopup();
    esvaziarEventos();
    QTest::mouseMove(abc->view()->viewport(), abc->view()->visualRect(abc->model()->index(4, 0)).center());
    esvaziarEventos();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(destino + "/lista-eFlagAbc.png"));
    abc->hidePopup();
}

// The flags dialog on its own, the batch window that "Automático" opens, with a row of the list
// selected, and the column map dialog that its "Importar" opens over it.
TEST(Captura, FlagsJanelaDoLoteEDialogoDoMapa) {
    const QString destino = qEnvironmentVariable("TARIFEX_CAPTURAS");
    const QString demo = qEnvironmentVariable("TARIFEX_DEMO");
    if (destino.isEmpty() || demo.isEmpty()) GTEST_SKIP() << "set TARIFEX_DEMO and TARIFEX_CAPTURAS";
    WorkbenchDemo aberto(demo);
    TFormPrincipal& janela = *aberto.janela;

    {
        TFormFlags flags(&janela);
        flags.show();
        esvaziarEventos();
        EXPECT_TRUE(flags.grab().save(destino + "/flags.png"));
    }

    // The batch window and the map dialog are modal: what follows runs from timers while they are
    // shown (one timer each, as a timer waits for its own slot to return).
    bool loteVisto = false;
    bool mapaVisto = false;
    QTimer relogioMapa;
    QObject::connect(&relogioMapa, &QTimer::timeout, [&] {
        auto* mapa = qobject_cast<TFormConfig*>(QApplication::activeModalWidget());
        if (!mapa || mapaVisto) return;
        mapaVisto = true;
        esvaziarEventos();
        EXPECT_TRUE(mapa->grab().save(destino + "/mapa.png"));
        mapa->reject();
    });
    relogioMapa.start(50);
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        auto* lote = qobject_cast<TFrmLote*>(QApplication::activeModalWidget());
        if (!lote) return;
        if (loteVisto) {
            lote->reject();
            return;
        }
        loteVisto = true;
        for (int i = 0; i < 3; ++i) {
            ItemLote item;
            item.definir(CampoLote::Codigo, 1000001 + i);
            item.definir(CampoLote::Produto, QStringLiteral("PNEU ARO %1").arg(26 + i));
            item.definir(CampoLote::Lucro, 20.5 - 12 * i);
            lote->janela().csDados.adicionar(item);
        }
        if (lote->janela().aoMudarLista) lote->janela().aoMudarLista();
        esvaziarEventos();
        lote->grade()->setFocus();
        lote->grade()->selectRow(1);
        esvaziarEventos();
        EXPECT_TRUE(lote->grab().save(destino + "/lote.png"));
        QTest::mouseClick(qobject_cast<QPushButton*>(lote->widgetDe(lote::btImportar)), Qt::LeftButton);
    });
    relogio.start(50);
    QTest::mouseClick(qobject_cast<QPushButton*>(janela.widgetDe("Button5")), Qt::LeftButton);
    relogio.stop();
    relogioMapa.stop();
    EXPECT_TRUE(loteVisto);
    EXPECT_TRUE(mapaVisto);
}

} // namespace
