// "Automático" in the window, as a buyer uses it: the batch window opens, a small spreadsheet is
// imported through the column map dialog and the file dialog, "Executar" and Yes run it with the
// progress bar on screen, the review window shows the result, and the rows are saved.
#include "ui/QtTeste.h"

#include "batch/JanelaLote.h"
#include "cli/ProgramaTarifex.h"
#include "common/Ini.h"
#include "common/Numero.h"
#include "planilha/EscritaPlanilha.h"
#include "ui/ChamadaPlugin.h"
#include "ui/TFormConfig.h"
#include "ui/TFormPrincipal.h"
#include "ui/TFrmLote.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

// Runs `passo` from inside the modal loop of the first modal window of type T that becomes active.
template <typename T> void quandoModal(std::function<void(T*)> passo) {
    // Parenting the timer to the application keeps it alive after this function returns, while the
    // caller goes on to open the window. Every 10 ms it looks at the active modal window and does
    // nothing until that is a T.
    auto* relogio = new QTimer(QCoreApplication::instance());
    relogio->setInterval(10);
    QObject::connect(relogio, &QTimer::timeout, [relogio, passo] {
        if (auto* janela = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopping first makes the step run once, even though it may keep events going for a
            // long time and open further dialogs. Deletion is deferred because this lambda, with
            // its copy of the step, is still running as the timer's slot.
            relogio->stop();
            relogio->deleteLater();
            passo(janela);
        }
    });
    // Callers arm this before the click that opens the window: a modal loop holds up the code that
    // opened it, so only something already waiting can act inside it.
    relogio->start();
}

// A failed assertion leaves this helper only, and the caller goes on. Checking that the button is
// enabled turns a click Qt would ignore into a named failure.
void clicar(QWidget* botao) {
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
    QTest::mouseClick(botao, Qt::LeftButton);
}

TEST(AutomaticoJanela, ImportaExecutaMostraOProgressoERevisa) {
    aplicacao();
    const QString pasta = copiaDemo();
    const QString banco = ArquivoIni(pasta + u"/dbconfig.ini"_s).ler(u"DB"_s, u"ALVORA"_s);
    const QString listas = novaPasta();
    const QByteArray hostAnterior = qgetenv("TARIFEX_HOST_DIR");
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    qputenv("TARIFEX_LISTA_DIR", listas.toLocal8Bit());
    // Code in A, store in B, the normal table's six prices in C to H with the rule "Individual".
    {
        // The block ends the file's life, which closes and flushes it before the column map dialog
        // is opened.
        QFile ini(pasta + u"/config_columns.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                  "[NORMAL]\r\nPreco1=C\r\nPreco2=D\r\nPreco3=E\r\nPreco4=F\r\nPreco5=G\r\nPreco6=H\r\n"
                  "RegraPrecoCalculo=1\r\n");
    }
    const QString planilha = pasta + u"/precos.xlsx"_s;
    // The second row fills only P1, with 300; its other five prices are null cells. It is still
    // expected to be imported, calculated and saved.
    EscreverPlanilhaXlsx(
        planilha, {u"Codigo"_s, u"Loja"_s, u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s},
        {{1000012, u"ALVORA"_s, 210.0, 215.0, 220.0, 225.0, 230.0, 240.0},
         {1000005, u"ALVORA"_s, 300.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});

    // The workbench is made as a descendant of this widget: findChild reaches it there, and
    // destroying the widget at the end destroys it too.
    auto dono = std::make_unique<QWidget>();
    AbrirWorkbench(u"Tarifex"_s, dono.get(), 1, banco, u"DEMO"_s, QString());
    TFormPrincipal* janela = dono->findChild<TFormPrincipal*>();
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(esperar([janela] { return janela->isActiveWindow(); }));
    esvaziarEventos();

    // The progress bar as it is painted.
    auto* barra = qobject_cast<QProgressBar*>(janela->widgetDe(u"eProgressBar"_s));
    ASSERT_NE(barra, nullptr);
    EXPECT_FALSE(barra->isVisible());
    // "Exibir rodapé" as the buyer sees it while the bar moves: unticked for the run.
    auto* rodape = qobject_cast<QCheckBox*>(janela->widgetDe(u"eRodape"_s));
    ASSERT_NE(rodape, nullptr);
    if (!rodape->isChecked()) clicar(rodape);
    ASSERT_TRUE(rodape->isChecked());
    std::vector<int> posicoes;
    int maximo = 0;
    bool rodapeNaExecucao = true;
    // Only changes seen while the bar is visible count as positions. rodapeNaExecucao starts true
    // and drops to false at a visible position above 0 with the footer unticked; without such a
    // moment it stays true and the check at the end fails.
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
        if (barra->isVisible()) posicoes.push_back(v);
        if (barra->isVisible() && v > 0) rodapeNaExecucao = rodapeNaExecucao && rodape->isChecked();
        maximo = barra->maximum();
    });

    // The starting values are ones the final checks reject, such as -1 rows or a bar visible in
    // the review, so a step that never ran shows up as a failure. The lambdas below are written
    // last step first because each one names the step it arms.
    QString tituloLote, pergunta;
    int linhasImportadas = -1;
    bool executarRevisao = true;
    QStringList calculadosRevisao;
    bool barraNaRevisao = true;

    // 5. The review window: the result, "Executar" disabled; Escape closes it.
    auto revisar = [&](TFrmLote* revisao) {
        QAbstractItemModel* m = revisao->grade()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            calculadosRevisao << m->index(r, 15).data().toString();
        executarRevisao = revisao->widgetDe(lote::btExecutar)->isEnabled();
        barraNaRevisao = barra->isVisible();
        QTest::keyClick(revisao, Qt::Key_Escape);
    };
    // 4. The question, answered Yes.
    auto confirmar = [&](QMessageBox* caixa) {
        pergunta = caixa->text();
        // The batch window is a TFrmLote as well, so this wait starts only now, while the message
        // box is the active modal window; started earlier, it could take the batch window for the
        // review.
        quandoModal<TFrmLote>(revisar);
        clicar(caixa->button(QMessageBox::Yes));
    };
    // 3. The file dialog: the spreadsheet's path typed, Enter.
    auto escolher = [&](QFileDialog* dialogo) {
        // fileNameEdit is the name field of Qt's own file dialog; a native dialog has no such
        // child, and the assertion would fail.
        auto* nome = dialogo->findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(nome, nullptr);
        // The path as pasted (typing it would open the completer's popup over the field).
        nome->setText(planilha);
        QTest::keyClick(nome, Qt::Key_Return);
    };
    // 2. The column map dialog as the file has it: "Ok".
    auto mapa = [&](TFormConfig* config) {
        quandoModal<QFileDialog>(escolher);
        clicar(config->widgetDe(u"btOk"_s));
    };
    // 1. The batch window: "Importar Excel", then "Executar".
    auto lote = [&](TFrmLote* frm) {
        tituloLote = frm->windowTitle();
        quandoModal<TFormConfig>(mapa);
        clicar(frm->widgetDe(lote::btImportar));
        ASSERT_TRUE(esperar([frm] { return frm->grade()->model()->rowCount() == 2; }));
        linhasImportadas = frm->grade()->model()->rowCount();
        quandoModal<QMessageBox>(confirmar);
        clicar(frm->widgetDe(lote::btExecutar));
    };
    // One click starts the whole chain: a step that leads to another window arms the wait for it
    // before pressing the button. The results are read only when no modal window is left.
    quandoModal<TFrmLote>(lote);
    clicar(janela->widgetDe(u"Button5"_s));
    ASSERT_TRUE(esperar([] { return QApplication::activeModalWidget() == nullptr; }));
    esvaziarEventos();

    EXPECT_EQ(tituloLote, u"Calculo em Lote"_s);
    EXPECT_EQ(linhasImportadas, 2);
    EXPECT_EQ(pergunta, u"Deseja calcular todos os 2 itens?"_s);
    EXPECT_EQ(maximo, 2);
    EXPECT_EQ(posicoes, (std::vector<int>{1, 2})) << "each item's position painted while the run goes";
    EXPECT_FALSE(barraNaRevisao) << "the bar is hidden once the run has ended";
    EXPECT_EQ(calculadosRevisao, (QStringList{u"SIM"_s, u"SIM"_s}));
    EXPECT_FALSE(executarRevisao);
    EXPECT_FALSE(barra->isVisible());
    EXPECT_FALSE(rodapeNaExecucao) << "the footer is not filled while the run goes";
    EXPECT_TRUE(rodape->isChecked()) << "ticked again when the run has ended";

    // The saved rows: batch calculations of the spreadsheet's products.
    for (const char* codigo : {"1000012", "1000005"}) {
        SCOPED_TRACE(codigo);
        const QString onde = u" from calculo where codigo = "_s + QString::fromLatin1(codigo);
        EXPECT_EQ(consultar(banco, u"select calculo_lote"_s + onde).toString(), u"S"_s);
        EXPECT_EQ(consultar(banco, u"select arquivo"_s + onde).toString(), planilha);
    }
    EXPECT_NE(consultar(banco, u"select alvora1 from produtos where codigo = 1000012"_s).toDouble(), 199.9);
    EXPECT_TRUE(QFile::exists(listas + u"/CalcTemp.xml"_s));

    // The window closes first and its owner goes next, with pending events delivered after each;
    // the environment is put back last, so nothing done while closing sees the folders change.
    // janela must not be used once dono is reset.
    janela->close();
    esvaziarEventos();
    dono.reset();
    esvaziarEventos();
    qputenv("TARIFEX_HOST_DIR", hostAnterior);
    qunsetenv("TARIFEX_LISTA_DIR");
}

} // namespace
} // namespace tarifex::teste

namespace tarifex::teste {

namespace {

// BRUNO runs a list whose first product carries the protected promotion 10: in the window the run
// types nothing into its locked prices, and the review shows, beside the margin, the mark, its
// reason and the six prices written, with the line that counts them.
TEST(AutomaticoJanela, RevisaoMostraOItemTravadoEOsPrecosGravados) {
    aplicacao();
    const QString pasta = copiaDemo();
    const QString banco = ArquivoIni(pasta + u"/dbconfig.ini"_s).ler(u"DB"_s, u"ALVORA"_s);
    const QString listas = novaPasta();
    const QByteArray hostAnterior = qgetenv("TARIFEX_HOST_DIR");
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    qputenv("TARIFEX_LISTA_DIR", listas.toLocal8Bit());
    {
        QFile ini(pasta + u"/config_columns.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                  "[NORMAL]\r\nPreco1=C\r\nPreco2=D\r\nPreco3=E\r\nPreco4=F\r\nPreco5=G\r\nPreco6=H\r\n"
                  "RegraPrecoCalculo=1\r\n");
    }
    const QString planilha = pasta + u"/precos.xlsx"_s;
    EscreverPlanilhaXlsx(planilha,
                         {u"Codigo"_s, u"Loja"_s, u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s},
                         {{1000002, u"ALVORA"_s, 900.0, 910.0, 920.0, 930.0, 940.0, 950.0},
                          {1000012, u"ALVORA"_s, 210.0, 215.0, 220.0, 225.0, 230.0, 240.0}});
    // For n = 1 and product 1000012 this runs "select alvora1 from produtos where codigo =
    // 1000012". The prices become text so that the list can be compared directly with the cells of
    // the review.
    auto precos = [&](int codigo) {
        QStringList r;
        for (int n = 1; n <= 6; ++n)
            r << formatarNumero(
                consultar(banco, u"select alvora%1 from produtos where codigo = %2"_s.arg(n).arg(codigo))
                    .toDouble(),
                2, false);
        return r;
    };
    // Read before the window opens, so the check after the run can show that the locked product
    // kept its prices.
    const QStringList travadosAntes = precos(1000002);

    auto dono = std::make_unique<QWidget>();
    AbrirWorkbench(u"Tarifex"_s, dono.get(), 1, banco, u"BRUNO"_s, QString());
    TFormPrincipal* janela = dono->findChild<TFormPrincipal*>();
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(esperar([janela] { return janela->isActiveWindow(); }));
    esvaziarEventos();

    // The cells are copied out as text because the review window is closed before the checks run.
    struct Linha {
        QString codigo, calculado, motivo;
        QStringList gravados;
    };
    std::vector<Linha> revisao;
    QString resumo;
    bool grupoVisivel = false;
    // With all four left at -1 the checks on neighbouring columns fail, as -1 is not -1 + 1, so a
    // review that never opened can't pass them.
    int posicaoMarca = -1, posicaoLucro = -1, posicaoMotivo = -1, posicaoGravado1 = -1;

    auto revisar = [&](TFrmLote* frm) {
        QTableView* grade = frm->grade();
        QAbstractItemModel* m = grade->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            Linha l{m->index(r, 0).data().toString(),
                    m->index(r, 15).data().toString(),
                    m->index(r, 36).data().toString(),
                    {}};
            for (int c = 37; c <= 42; ++c)
                l.gravados << m->index(r, c).data().toString();
            revisao.push_back(l);
        }
        // Stays true only if none of the seven columns 36 to 42, the reason and the six written
        // prices, is hidden.
        grupoVisivel = true;
        for (int c = 36; c <= 42; ++c)
            grupoVisivel = grupoVisivel && !grade->isColumnHidden(c);
        EXPECT_EQ(m->headerData(37, Qt::Horizontal).toString(), u"Gravado 1"_s);
        QHeaderView* cabecalho = grade->horizontalHeader();
        // visualIndex turns a model column into its place on screen. With the margin at place 6,
        // for instance, the mark, the reason and the first written price must be at 7, 8 and 9,
        // although their model columns are 15, 36 and 37.
        posicaoLucro = cabecalho->visualIndex(6);
        posicaoMarca = cabecalho->visualIndex(15);
        posicaoMotivo = cabecalho->visualIndex(36);
        posicaoGravado1 = cabecalho->visualIndex(37);
        auto* rotulo = qobject_cast<QLabel*>(frm->widgetDe(lote::lblResumo));
        // Without the label resumo stays empty and the comparison at the end fails, while Escape
        // is still sent to close the modal window.
        if (rotulo) resumo = rotulo->text();
        QTest::keyClick(frm, Qt::Key_Escape);
    };
    auto confirmar = [&](QMessageBox* caixa) {
        quandoModal<TFrmLote>(revisar);
        clicar(caixa->button(QMessageBox::Yes));
    };
    auto escolher = [&](QFileDialog* dialogo) {
        auto* nome = dialogo->findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(nome, nullptr);
        // The dialog opens on the file of the import before (the last spreadsheet pre-set).
        dialogo->selectFile(planilha);
        nome->setText(planilha);
        QTest::keyClick(nome, Qt::Key_Return);
    };
    auto mapa = [&](TFormConfig* config) {
        quandoModal<QFileDialog>(escolher);
        clicar(config->widgetDe(u"btOk"_s));
    };
    auto lote = [&](TFrmLote* frm) {
        quandoModal<TFormConfig>(mapa);
        clicar(frm->widgetDe(lote::btImportar));
        ASSERT_TRUE(esperar([frm] { return frm->grade()->model()->rowCount() == 2; }));
        EXPECT_TRUE(frm->grade()->isColumnHidden(36)) << "the run's group waits for a run";
        quandoModal<QMessageBox>(confirmar);
        clicar(frm->widgetDe(lote::btExecutar));
    };
    quandoModal<TFrmLote>(lote);
    clicar(janela->widgetDe(u"Button5"_s));
    ASSERT_TRUE(esperar([] { return QApplication::activeModalWidget() == nullptr; }));
    esvaziarEventos();

    // Fatal, since the checks below index rows 0 and 1, which are expected in the spreadsheet's
    // order: the locked 1000002 first.
    ASSERT_EQ(revisao.size(), 2u);
    EXPECT_EQ(revisao[0].codigo, u"1000002"_s);
    EXPECT_EQ(revisao[0].calculado, u"NÃO"_s);
    EXPECT_EQ(revisao[0].motivo, u"Preços travados"_s);
    // Six empty texts: the cells stay blank for the locked item, and the spreadsheet's 900 to 950
    // are not shown as written.
    EXPECT_EQ(revisao[0].gravados, QStringList(6, QString()));
    EXPECT_EQ(precos(1000002), travadosAntes) << "the locked prices stay";
    EXPECT_EQ(revisao[1].calculado, u"SIM"_s);
    EXPECT_EQ(revisao[1].motivo, QString());
    // The product is read again after the run, so the review is held against the database and not
    // against the spreadsheet's 210 to 240.
    EXPECT_EQ(revisao[1].gravados, precos(1000012)) << "the prices the product holds, as written";
    EXPECT_TRUE(grupoVisivel);
    EXPECT_EQ(posicaoMarca, posicaoLucro + 1);
    EXPECT_EQ(posicaoMotivo, posicaoLucro + 2);
    EXPECT_EQ(posicaoGravado1, posicaoLucro + 3);
    // The two counts add up to the two rows, and the brackets split the uncalculated one by
    // reason.
    EXPECT_EQ(resumo, u"Calculados: 1 · Não calculados: 1 (Preços travados: 1)"_s);

    janela->close();
    esvaziarEventos();
    dono.reset();
    esvaziarEventos();
    qputenv("TARIFEX_HOST_DIR", hostAnterior);
    qunsetenv("TARIFEX_LISTA_DIR");
}

} // namespace
} // namespace tarifex::teste
