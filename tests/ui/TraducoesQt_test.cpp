// Qt's own dialogs read Portuguese, as the rest of the windows: a question's buttons, pressed
// through the real message box, and the file dialogs' buttons and labels.
#include "ui/QtInteracao.h"
#include "ui/QtTeste.h"
#include "ui/TraducoesQt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

// Runs `agir` once on the first modal dialog of type T that becomes the active window.
template <typename T> void quandoAtivo(std::function<void(T*)> agir) {
    // Has to be set up before the call that opens the dialog, as that call blocks; the timer then
    // polls from the dialog's own event loop. Being a child of the application, it outlives this
    // function and is freed at exit if no dialog appears.
    auto* relogio = new QTimer(QCoreApplication::instance());
    relogio->setInterval(10);
    // Captured by value, because this function has returned by the time the timer fires.
    QObject::connect(relogio, &QTimer::timeout, [relogio, agir] {
        auto* dialogo = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isActiveWindow()) return;
        // Stopped before agir runs: agir may process events itself, and another tick would run it
        // a second time on the same dialog.
        relogio->stop();
        relogio->deleteLater();
        agir(dialogo);
    });
    relogio->start();
}

// Removes the mnemonic mark, "&Abrir" becoming "Abrir", so labels compare by their words alone.
// The parameter is a copy, since remove() edits in place.
QString semAtalho(QString texto) {
    return texto.remove(u'&');
}

class TraducoesQt : public testing::Test {
  protected:
    void SetUp() override {
        // Done before any dialog is created, as a dialog's texts are translated when it is built.
        ASSERT_TRUE(CarregarTraducoesQt());
        janela.resize(400, 300);
        ASSERT_TRUE(mostrarAtiva(janela));
    }
    // Members are built in this order: the application first, then the window that needs it, then
    // dialogos, which takes the window's address.
    QApplication& app = aplicacao(); // before any widget
    QWidget janela;
    QtInteracao dialogos{&janela};
};

TEST_F(TraducoesQt, OsBotoesDeUmaPerguntaDizemSimENaoESaoEssesQueSePressionam) {
    const struct {
        const char* caso;
        std::function<void(QMessageBox*)> responder;
        bool resposta;
    } casos[] = {
        {"click Sim", [](QMessageBox* c) { QTest::mouseClick(c->button(QMessageBox::Yes), Qt::LeftButton); },
         true},
        {"click Não", [](QMessageBox* c) { QTest::mouseClick(c->button(QMessageBox::No), Qt::LeftButton); },
         false},
        // The underlined letters are the Portuguese words' own.
        {"Alt+S", [](QMessageBox* c) { QTest::keyClick(c, Qt::Key_S, Qt::AltModifier); }, true},
        {"Alt+N", [](QMessageBox* c) { QTest::keyClick(c, Qt::Key_N, Qt::AltModifier); }, false},
        {"Enter: No is the default",
         [](QMessageBox* c) { QTest::keyClick(c->focusWidget() ? c->focusWidget() : c, Qt::Key_Return); },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QString sim, nao;
        // The texts are read before the answer is given, while the box is still open. A missing
        // button gives an empty string, which fails the comparisons below instead of crashing. The
        // delayed reject has the box as its context, so it is dropped if the box is destroyed
        // first.
        quandoAtivo<QMessageBox>([&](QMessageBox* caixa) {
            sim = caixa->button(QMessageBox::Yes) ? caixa->button(QMessageBox::Yes)->text() : QString();
            nao = caixa->button(QMessageBox::No) ? caixa->button(QMessageBox::No)->text() : QString();
            c.responder(caixa);
            // A key that pressed nothing would leave the question open: Escape answers No.
            QTimer::singleShot(2000, caixa, [caixa] { caixa->reject(); });
        });
        // Blocks until the callback armed above has answered, so sim and nao are filled by the
        // time they are checked.
        EXPECT_EQ(dialogos.confirmar(u"Gravar os preços deste produto?"_s, u"Confirmação"_s), c.resposta);
        EXPECT_EQ(sim, u"&Sim"_s);
        EXPECT_EQ(nao, u"&Não"_s);
    }
    EXPECT_TRUE(CarregarTraducoesQt()) << "a second call finds them installed";
}

TEST_F(TraducoesQt, OsBotoesERotulosDoDialogoDeArquivoSaoEmPortugues) {
    QTemporaryDir pasta;
    const struct {
        const char* caso;
        std::function<QString()> abrir;
        QString aceitar;
    } casos[] = {
        {"open",
         [&] {
             return dialogos.escolherArquivoEm(u"Abrir lista"_s, u"Planilhas|*.xlsx"_s, pasta.path(), {},
                                               u".xlsx"_s);
         },
         u"Abrir"_s},
        {"save",
         [&] { return dialogos.escolherArquivoSalvar(u"Salvar lista"_s, u"Planilhas|*.xlsx"_s, u".xlsx"_s); },
         u"Salvar"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList botoes, rotulos;
        quandoAtivo<QFileDialog>([&](QFileDialog* d) {
            if (auto* caixa = d->findChild<QDialogButtonBox*>())
                for (QAbstractButton* b : caixa->buttons())
                    botoes << semAtalho(b->text());
            // These are the object names Qt gives the labels in its own widget-based file dialog;
            // a label that is not found is left out of the list, and the comparison below then
            // fails.
            for (const char* nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                if (auto* r = d->findChild<QLabel*>(QLatin1String(nome))) rotulos << semAtalho(r->text());
            // Pressed through the dialog: its Cancel button.
            QAbstractButton* cancelar = nullptr;
            if (auto* caixa = d->findChild<QDialogButtonBox*>())
                cancelar = caixa->button(QDialogButtonBox::Cancel);
            // Either way the dialog gets closed, since c.abrir() does not return until it is.
            if (cancelar)
                QTest::mouseClick(cancelar, Qt::LeftButton);
            else
                d->reject();
        });
        // Cancelling gives an empty string from both the open and the save call.
        EXPECT_EQ(c.abrir(), QString());
        // The whole list is compared, so an extra button, a missing one or an untranslated one
        // fails as well.
        EXPECT_EQ(botoes, QStringList({c.aceitar, u"Cancelar"_s}));
        EXPECT_EQ(rotulos, QStringList({u"Procurar em:"_s, u"Nome do arquivo:"_s, u"Arquivos do tipo:"_s}));
    }
}

} // namespace
