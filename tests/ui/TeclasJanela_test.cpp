// Keys of the workbench window pressed as a buyer presses them: Enter and Backspace through the
// focused widget, paste into the code field, Escape in the dialogs.
#include "batch/FormConfig.h"
#include "batch/JanelaLote.h"
#include "common/Bancada.h"
#include "product/Cenario.h"
#include "ui/QtInteracao.h"
#include "ui/QtTeste.h"
#include "ui/TFormConfig.h"
#include "ui/TFormFlags.h"
#include "ui/TFormPrincipal.h"
#include "ui/TFrmLote.h"
#include "ui/Vinculador.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class TeclasJanela : public testing::Test {
  protected:
    void SetUp() override {
        aplicacao();
        b.conectar();
        b.naLoja({ProdutoTeste{}.sql()});
        janela = std::make_unique<TFormPrincipal>(*b.w);
        janela->resize(1400, 860);
        ASSERT_TRUE(mostrarAtiva(*janela));
    }
    void carregar() {
        auto* codigo = janela->widgetDe("eCodigo");
        codigo->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(codigo, "1000001");
        QTest::keyClick(codigo, Qt::Key_Return);
        ASSERT_TRUE(esperar([&] { return focado() == "eData"; }));
    }
    Bancada b;
    std::unique_ptr<TFormPrincipal> janela;
};

// Presses a key in the focused widget, as the keyboard delivers it.
void pressionar(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla), mods);
}

TEST_F(TeclasJanela, EnterLevaOFocoAoProximoControleUmaVez) {
    // The family has its 50000 code in the promotional table: its three quantities are open.
    b.naLoja({promocional(5000001, 1000001, 90).sql(),
              "insert into Tabela (codigo, promocao) values (5000001, '50000')"});
    carregar();
    ASSERT_TRUE(b.w->ctl("eQde501").habilitado());
    b.dialogos.limpar(); // the origin help of the load
    struct Caso {
        const char* de;
        const char* para;
    };
    // The next control in tab order; the computed amounts beside the rates are no tab stops.
    const Caso casos[] = {
        {"eNF", "ePedido"},
        {"ePedido", "eIPI_Entrada"},
        {"eIPI_Entrada", "eSubstituicao"},
        {"eSubstituicao", "ePIS_Entrada"},
        {"eFrete", "eICMS_Entrada"},
        {"VlCalculado1", "VlCalculado2"},
        {"VlCalculado2", "VlCalculado3"},
        {"VlCalculado3", "VlCalculado4"},
        {"VlCalculado4", "VlBalcao5"},
        {"ePromoNumerica", "ePromoComissao"},
        {"ePromoComissao", "eQuantMaxima"},
        // the quantities of the promotional tables go to the next quantity that is open
        {"eQde501", "eQde502"},
        {"eQde502", "eQde503"},
        {"eQde503", "eQde60"},
    };
    for (const Caso& c : casos) {
        janela->widgetDe(c.de)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(focado(), c.de);
        pressionar(Qt::Key_Return);
        EXPECT_EQ(focado(), c.para) << "Enter in " << c.de;
        EXPECT_EQ(b.w->focado().toStdString(), c.para) << "Enter in " << c.de;
    }
    EXPECT_TRUE(b.dialogos.textos().isEmpty()) << b.dialogos.textos().join(" | ").toStdString();
}

TEST_F(TeclasJanela, CampoDeixadoComBackspaceTabOuEnterMostraOValorQueAFichaUsa) {
    carregar();
    struct Caso {
        const char* campo;
        const char* digitado;
        const char* anterior;
        const char* mostrado;
        double valor;
    };
    // 23,145 rounds half away from zero to 23,15; 1.234,5 keeps its thousands point.
    const Caso casos[] = {
        {"ePedido", "23,145", "eNF", "23,15", 23.15},
        {"eIPI_Entrada", "7,5", "ePedido", "7,50", 7.5},
        {"VlCalculado4", "1234,5", "VlCalculado3", "1.234,50", 1234.5},
    };
    for (const Caso& c : casos) {
        auto* campo = qobject_cast<QLineEdit*>(janela->widgetDe(c.campo));
        campo->setFocus(Qt::MouseFocusReason);
        campo->selectAll();
        QTest::keyClicks(campo, c.digitado);
        pressionar(Qt::Key_Backspace);
        EXPECT_EQ(focado(), c.anterior) << c.campo;
        EXPECT_EQ(campo->text().toStdString(), c.mostrado) << c.campo;
        EXPECT_EQ(b.w->campo(c.campo).texto().toStdString(), c.mostrado) << c.campo;
        EXPECT_DOUBLE_EQ(b.w->campo(c.campo).valor(), c.valor) << c.campo;
    }
    // Left forward with Tab or Enter the field shows the same.
    const std::pair<Qt::Key, const char*> teclas[] = {{Qt::Key_Tab, "Tab"}, {Qt::Key_Return, "Enter"}};
    for (const auto& [tecla, nomeTecla] : teclas) {
        for (const Caso& c : casos) {
            auto* campo = qobject_cast<QLineEdit*>(janela->widgetDe(c.campo));
            campo->setFocus(Qt::MouseFocusReason);
            campo->selectAll();
            QTest::keyClicks(campo, c.digitado);
            pressionar(tecla);
            EXPECT_NE(focado(), c.campo) << c.campo << " left with " << nomeTecla;
            EXPECT_EQ(campo->text().toStdString(), c.mostrado) << c.campo << " left with " << nomeTecla;
            EXPECT_DOUBLE_EQ(b.w->campo(c.campo).valor(), c.valor) << c.campo;
        }
    }
}

TEST_F(TeclasJanela, TextoColadoNoCampoDeCodigoFicaSoComSeusDigitos) {
    auto* codigo = qobject_cast<QLineEdit*>(janela->widgetDe("eCodigo"));
    const auto colarComMenu = [](QLineEdit* e) {
        std::unique_ptr<QMenu> menu(e->createStandardContextMenu());
        for (QAction* a : menu->actions())
            // Found by its shortcut: the caption is in the language of Qt's translations.
            if (a->text().endsWith(u'\t' +
                                   QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
                a->trigger();
    };
    struct Caso {
        const char* como;
        std::function<void(QLineEdit*)> colar;
    };
    const Caso casos[] = {
        {"Ctrl+V", [](QLineEdit*) { pressionar(Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QLineEdit*) { pressionar(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu", colarComMenu},
    };
    for (const Caso& c : casos) {
        codigo->setFocus(Qt::MouseFocusReason);
        codigo->clear();
        b.w->ctl("eCodigo").setTexto({});
        QTest::keyClicks(codigo, "10");
        QApplication::clipboard()->setText("cod 0-0001x");
        c.colar(codigo);
        EXPECT_EQ(codigo->text().toStdString(), "1000001") << c.como;
        EXPECT_EQ(b.w->ctl("eCodigo").texto().toStdString(), "1000001") << c.como;
        EXPECT_EQ(codigo->cursorPosition(), 7) << c.como;
    }
    // The sheet fields turn a pasted point into the decimal comma, as a typed one.
    auto* nf = qobject_cast<QLineEdit*>(janela->widgetDe("eNF"));
    nf->setFocus(Qt::MouseFocusReason);
    nf->selectAll();
    QApplication::clipboard()->setText("12.5");
    pressionar(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(b.w->ficha.eNF.texto(), "12,5");

    // The flag fields of the flags dialog take only digit keys: the paste keys are dropped as every
    // other key, and what the context menu pastes keeps only its digits (at most three in all).
    TFormFlags flags(janela.get());
    flags.show();
    auto* flag = flags.findChild<QLineEdit*>("eFlag2");
    ASSERT_NE(flag, nullptr);
    const char* naFlag[] = {"14", "14", "124"};
    for (int i = 0; i < 3; ++i) {
        flag->setFocus(Qt::MouseFocusReason);
        flag->clear();
        QTest::keyClicks(flag, "1a");
        QApplication::clipboard()->setText("x2-3 ");
        casos[i].colar(flag);
        QTest::keyClicks(flag, "4");
        EXPECT_EQ(flag->text().toStdString(), naFlag[i]) << casos[i].como;
    }
}

TEST_F(TeclasJanela, ODialogoDeFlagsAvancaComEnterEEscapeOCancela) {
    struct Caso {
        const char* de;
        const char* para;
    };
    const Caso casos[] = {{"eFlag1", "eFlag2"}, {"eFlag5", "eFlag6"}, {"eFlag6", "eFlagAbc"}};
    TFormFlags flags(janela.get());
    flags.show();
    const auto noDialogo = [&flags]() -> std::string {
        QWidget* f = flags.focusWidget();
        return f ? f->objectName().toStdString() : std::string();
    };
    for (const Caso& c : casos) {
        auto* de = flags.findChild<QWidget*>(c.de);
        de->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(noDialogo(), c.de);
        QTest::keyClick(de, Qt::Key_Return);
        EXPECT_EQ(noDialogo(), c.para) << "Enter in " << c.de;
    }
    EXPECT_TRUE(flags.isVisible()) << "Enter never closes the dialog";
    for (const char* campo : {"eFlag3", "eFlagAbc"}) {
        flags.setResult(-1);
        flags.show();
        auto* w = flags.findChild<QWidget*>(campo);
        w->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(flags.isVisible()) << "Escape in " << campo;
        EXPECT_EQ(flags.result(), QDialog::Rejected) << "Escape in " << campo;
    }
}

TEST_F(TeclasJanela, EscapeCancelaCadaDialogoDoWorkbench) {
    QtInteracao dialogos(janela.get());
    // Escape pressed once in the control that has the focus in the dialog, as soon as it is shown; a dialog
    // still open a good while later is closed by hand and counted.
    int escapes = 0;
    int abertos = 0;
    QPointer<QWidget> ultimo;
    int rodadas = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        // The dialog active and its first control in focus, as the buyer finds it.
        if (!dialogo || !dialogo->isActiveWindow() || !dialogo->focusWidget()) return;
        if (dialogo != ultimo) {
            ultimo = dialogo;
            rodadas = 0;
            ++escapes;
            QTest::keyClick(dialogo->focusWidget(), Qt::Key_Escape);
        } else if (++rodadas == 100) {
            ++abertos;
            if (auto* d = qobject_cast<QDialog*>(dialogo)) d->reject();
        }
    });
    relogio.start(20);
    struct Caso {
        const char* dialogo;
        std::function<QString()> abrir;
        const char* resposta;
    };
    const Caso casos[] = {
        {"question",
         [&] {
             return dialogos.confirmar("Deseja calcular todos os 3 itens?", "Confirmação") ? "Yes" : "No";
         },
         "No"},
        {"information", [&] { return dialogos.informar("Aviso"), QString("closed"); }, "closed"},
        {"error", [&] { return dialogos.erro("Falha"), QString("closed"); }, "closed"},
        {"message", [&] { return dialogos.mensagem("Aviso", "Tarifex"), QString("closed"); }, "closed"},
        {"open file", [&] { return dialogos.escolherArquivo("Abrir", "Planilhas|*.xlsx"); }, ""},
        {"open file in a folder",
         [&] {
             return dialogos.escolherArquivoEm("Abrir", "Listas|*.xml", QDir::tempPath(), "CalcTemp.xml",
                                               ".xml");
         },
         ""},
        {"save file", [&] { return dialogos.escolherArquivoSalvar("Salvar", "Planilhas|*.xlsx", ".xlsx"); },
         ""},
        {"flags",
         [&] {
             DadosFlags dados;
             return dialogos.editarFlags(dados) ? QString("Ok") : QString("Cancelar");
         },
         "Cancelar"},
    };
    for (const Caso& c : casos) {
        const int antes = escapes;
        abertos = 0;
        EXPECT_EQ(c.abrir().toStdString(), c.resposta) << c.dialogo;
        EXPECT_EQ(escapes, antes + 1) << c.dialogo;
        EXPECT_EQ(abertos, 0) << c.dialogo << ": Escape did not close it";
    }
}

// A highlighted entry shows its text: inside the entry (its border left out) some pixels stand far
// apart in lightness from the entry's most common colour.
bool celulaLegivel(QAbstractItemView* vista, const QModelIndex& indice) {
    const QRect area = vista->visualRect(indice).adjusted(3, 3, -3, -3);
    const QImage imagem = vista->viewport()->grab(area).toImage();
    std::map<QRgb, int> contagem;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            ++contagem[imagem.pixel(x, y)];
    QRgb fundo = 0;
    int maximo = 0;
    for (const auto& [cor, n] : contagem)
        if (n > maximo) maximo = n, fundo = cor;
    const int luzFundo = QColor(fundo).lightness();
    for (const auto& [cor, n] : contagem)
        if (std::abs(QColor(cor).lightness() - luzFundo) > 100) return true;
    return false;
}

// The entry `linha` of an open drop-down, made the current one.
bool entradaLegivel(QComboBox* lista, int linha) {
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    if (!esperar([&] { return vista->isVisible(); })) {
        ADD_FAILURE() << "not shown";
        return false;
    }
    const QModelIndex indice = vista->model()->index(linha, 0);
    vista->setCurrentIndex(indice);
    const bool legivel = celulaLegivel(vista, indice);
    lista->hidePopup();
    return legivel;
}

TEST_F(TeclasJanela, AEntradaRealcadaDeUmaListaAbertaMostraSeuTexto) {
    for (const char* nome : {"eLojas", "eAutomatico"}) {
        auto* lista = qobject_cast<QComboBox*>(janela->widgetDe(nome));
        ASSERT_NE(lista, nullptr) << nome;
        EXPECT_TRUE(entradaLegivel(lista, 1)) << nome;
    }
    // The open store list shows every store, the last one included, without scrolling.
    auto* lojas = qobject_cast<QComboBox*>(janela->widgetDe("eLojas"));
    ASSERT_GE(lojas->count(), 13);
    lojas->showPopup();
    ASSERT_TRUE(esperar([&] { return lojas->view()->isVisible(); }));
    const QModelIndex ultima = lojas->view()->model()->index(lojas->count() - 1, 0);
    EXPECT_TRUE(lojas->view()->viewport()->rect().contains(lojas->view()->visualRect(ultima)));
    lojas->hidePopup();

    TFormFlags flags(janela.get());
    flags.show();
    auto* abc = flags.findChild<QComboBox*>("eFlagAbc");
    ASSERT_NE(abc, nullptr);
    EXPECT_TRUE(entradaLegivel(abc, 3)) << "eFlagAbc";
    // The rule lists of the column map dialog, opened over the workbench as the batch window does.
    FormConfig modelo;
    TFormConfig mapa(
        modelo,
        [](const std::function<void()>& acao) {
            acao();
            return true;
        },
        janela.get());
    mapa.show();
    for (const char* nome : {"eRegraNr", "eRegra70"}) {
        auto* regra = qobject_cast<QComboBox*>(mapa.widgetDe(nome));
        ASSERT_NE(regra, nullptr) << nome;
        EXPECT_TRUE(entradaLegivel(regra, 1)) << nome;
    }
    mapa.hide();
    flags.hide();

    // The calendar of a date picker, opened by its arrow: the chosen day.
    auto* data = qobject_cast<QDateEdit*>(janela->widgetDe("eData"));
    ASSERT_NE(data, nullptr);
    QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(data->width() - 6, data->height() / 2));
    QCalendarWidget* calendario = data->calendarWidget();
    ASSERT_NE(calendario, nullptr);
    ASSERT_TRUE(esperar([&] { return calendario->isVisible(); }));
    auto* dias = calendario->findChild<QAbstractItemView*>();
    ASSERT_NE(dias, nullptr);
    ASSERT_FALSE(dias->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_TRUE(celulaLegivel(dias, dias->selectionModel()->selectedIndexes().first())) << "calendar";
    calendario->window()->hide();

    // The grid of the batch window, over the workbench, with its selected row.
    JanelaLote modeloLote(*b.w);
    ItemLote item;
    item.definir(CampoLote::Codigo, 1000001);
    item.definir(CampoLote::Produto, QStringLiteral("PNEU ARO 26"));
    modeloLote.csDados.adicionar(item);
    modeloLote.csDados.adicionar(item);
    TFrmLote lote(modeloLote, janela.get());
    lote.show();
    if (modeloLote.aoMudarLista) modeloLote.aoMudarLista();
    QTableView* grade = lote.grade();
    grade->setFocus();
    grade->selectRow(1);
    const QModelIndex produto = grade->model()->index(1, 2);
    ASSERT_EQ(produto.data().toString(), QStringLiteral("PNEU ARO 26"));
    EXPECT_TRUE(celulaLegivel(grade, produto)) << "batch grid";
}

} // namespace
