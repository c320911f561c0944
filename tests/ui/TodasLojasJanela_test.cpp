// "Todas as lojas" opened from the workbench window with F8 and with its button: the sheet's
// purchase priced at every store, a store that does not open showing why in its column, and the
// workbench behind left as it was (store, product, sheet, focus).
#include "common/Bancada.h"
#include "common/ConteudoArquivo.h"
#include "product/Cenario.h"
#include "ui/JanelaTodasLojas.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <map>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

// What the buyer would notice changed on the workbench.
struct Estado {
    // PrintTo, estadoDe and the defaulted comparison work on these fields together; a field filled
    // in estadoDe joins the equality check by itself, but PrintTo has to be extended by hand.
    QString loja;
    int indiceLoja = -1;
    QString codigo, produto;
    // Keyed by field name, so two snapshots compare field by field whatever order campos() gives.
    std::map<QString, QString> ficha;
    // The focus is kept twice: as the workbench records it, and as focado() reports it for the
    // window. Either one moving breaks the equality.
    QString focoModelo;
    std::string focoJanela;
    bool operator==(const Estado&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when an EXPECT_EQ on Estado fails, so it has
// to stay in the same namespace as the struct.
void PrintTo(const Estado& e, std::ostream* os) {
    *os << "loja " << e.loja.toStdString() << " (" << e.indiceLoja << "), codigo " << e.codigo.toStdString()
        << ", foco " << e.focoModelo.toStdString() << " / " << e.focoJanela << ", ficha:";
    for (const auto& [nome, texto] : e.ficha)
        *os << " " << nome.toStdString() << "=" << texto.toStdString();
}

Estado estadoDe(Workbench& w) {
    Estado e;
    e.loja = w.loja().Loja;
    e.indiceLoja = w.ctl("eLojas").indice();
    e.codigo = w.ctl("lblCodigo").texto();
    e.produto = w.ctl("lblProduto").texto();
    // The lock is folded into the text, so a field that is only locked or unlocked still counts as
    // a change: "3,00" against "3,00 travado".
    for (const Campo* c : w.ficha.campos())
        e.ficha[c->nome()] = c->texto() + (CampoTravado(*c) ? u" travado"_s : QString());
    e.focoModelo = w.focado();
    e.focoJanela = focado();
    return e;
}

class TodasLojasJanela : public testing::Test {
  protected:
    void SetUp() override {
        // The application object has to exist before the window below is built, since Qt allows no
        // widget without it.
        aplicacao();
        b.conectar();
        b.naLoja({ProdutoTeste{}.sql()});
        janela = std::make_unique<TFormPrincipal>(*b.w);
        janela->resize(1400, 860);
        ASSERT_TRUE(mostrarAtiva(*janela));
        // The product loaded and a purchase typed as the buyer does, the focus left in ePedido.
        auto* codigo = janela->widgetDe("eCodigo");
        codigo->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(codigo, "1000001");
        QTest::keyClick(codigo, Qt::Key_Return);
        // Return is taken as handled once the focus reaches eData; typing into other fields before
        // that would race with the move.
        ASSERT_TRUE(esperar([&] { return focado() == "eData"; }));
        // Drops whatever dialogs loading the product recorded, so that a later check for an empty
        // record speaks only of the comparison window.
        b.dialogos.limpar();
        digitarEm("eNF", "80");
        digitarEm("ePedido", "75");
    }
    // Returns void because ASSERT_TRUE expands to a plain return. The click gives the field a real
    // focus change, and selectAll makes the typed keys replace the old text instead of adding to
    // it.
    void digitarEm(const char* nome, const char* texto) {
        QWidget* campo = janela->widgetDe(QString::fromLatin1(nome));
        QTest::mouseClick(campo, Qt::LeftButton);
        ASSERT_TRUE(esperar([&] { return focado() == nome; }));
        auto* e = qobject_cast<QLineEdit*>(campo);
        e->selectAll();
        QTest::keyClicks(campo, QString::fromLatin1(texto));
    }
    // Declared before janela so that it is destroyed after it: the window is built on the
    // workbench held here.
    Bancada b;
    std::unique_ptr<TFormPrincipal> janela;
};

// Runs `abrir`, waits for the window to be active, hands it to `olhar`, then closes it with
// Escape pressed where its focus is.
void comAJanela(const std::function<void()>& abrir, const std::function<void(JanelaTodasLojas&)>& olhar) {
    bool visto = false;
    // Queued before abrir() runs, because abrir() does not return while the modal window is open;
    // the callback fires from the event loop running inside that call. This is also why capturing
    // locals by reference works.
    QTimer::singleShot(0, [&] {
        JanelaTodasLojas* j = nullptr;
        const bool aberta = esperar([&] {
            // Looked up again at each poll, so after a timeout j is either null or a window of the
            // right type that never became active.
            j = qobject_cast<JanelaTodasLojas*>(QApplication::activeModalWidget());
            return j && j->isActiveWindow();
        });
        if (!aberta) {
            // Closes a window that opened without becoming active, otherwise abrir() would stay
            // blocked and the test would hang instead of failing.
            if (j) j->reject();
            return;
        }
        // A failed ASSERT inside olhar returns from olhar only, so the Escape below is still sent
        // and the window still closes.
        olhar(*j);
        visto = true;
        QTest::keyClick(j->focusWidget() ? j->focusWidget() : j, Qt::Key_Escape);
    });
    abrir();
    ASSERT_TRUE(visto);
}

// Finds a row by its exact header text, so the tests do not depend on the order of the rows; -1
// when no row has that title.
int linha(QTableWidget* t, const QString& titulo) {
    for (int l = 0; l < t->rowCount(); ++l)
        if (t->verticalHeaderItem(l)->text() == titulo) return l;
    return -1;
}

// A missing row and a missing item both give "(none)", which lets a comparison fail with readable
// text instead of dereferencing null.
QString celula(QTableWidget* t, const QString& titulo, int coluna) {
    const int l = linha(t, titulo);
    return l >= 0 && t->item(l, coluna) ? t->item(l, coluna)->text() : u"(none)"_s;
}

TEST_F(TodasLojasJanela, F8EOBotaoMostramACompraEmCadaLojaEDeixamOWorkbenchComoEstava) {
    const Estado antes = estadoDe(*b.w);
    // The starting point of both cases: F8 goes to the widget with the focus, so it has to be the
    // purchase field.
    ASSERT_EQ(antes.focoJanela, "ePedido");
    // ePedido is typed but not yet left: the comparison prices the purchase as typed.
    QString aVista, margem, corMargem;
    struct Caso {
        const char* nome;
        std::function<void()> abrir;
    };
    const Caso casos[] = {
        {"F8", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); }},
        {"button",
         [&] { QTest::mouseClick(janela->findChild<QPushButton*>(u"btTodasLojas"_s), Qt::LeftButton); }},
    };
    for (const Caso& c : casos) {
        // Column 0 is read as the workbench's own store. Both rounds overwrite aVista, margem and
        // corMargem, so the values checked after the loop come from the button's round.
        comAJanela(c.abrir, [&](JanelaTodasLojas& j) {
            QTableWidget* t = j.tabela();
            // Fatal, because the loop below indexes the headers and the store list with the same
            // k.
            ASSERT_EQ(t->columnCount(), listaLojas().size()) << c.nome;
            for (int k = 0; k < t->columnCount(); ++k)
                EXPECT_EQ(t->horizontalHeaderItem(k)->text(), listaLojas()[k]);
            // Kept to be held against the workbench's own sheet once ePedido is left.
            aVista = celula(t, u"À vista"_s, 0);
            margem = celula(t, u"Margem %"_s, 0);
            corMargem = t->item(linha(t, u"Margem %"_s), 0)->foreground().color().name();
            // The saved prices of the product beside them, and every store's profile.
            EXPECT_EQ(celula(t, u"À vista atual"_s, 5), u"100,00"_s);
            EXPECT_EQ(celula(t, u"Balcão II atual"_s, 5), u"90,00"_s);
            EXPECT_EQ(celula(t, u"Perfil"_s, 5), u"TIRSO"_s);
            // A profile need not carry its store's name: the FERNAVIO column reads MIRANTEL. The
            // column is looked up in listaLojas(), whose order the header check above has
            // confirmed.
            EXPECT_EQ(celula(t, u"Perfil"_s, listaLojas().indexOf(u"FERNAVIO"_s)), u"MIRANTEL"_s);
            EXPECT_NE(celula(t, u"ICMS %"_s, 0), u"(none)"_s);
        });
        // Activation and focus come back through events after the modal window closes, so the
        // snapshot waits for them; taken too early, it could miss the focus.
        EXPECT_TRUE(esperar([&] { return janela->isActiveWindow() && QApplication::focusWidget(); }))
            << c.nome;
        // Besides being the check itself, this equality means the second case starts from the same
        // state as the first.
        EXPECT_EQ(estadoDe(*b.w), antes) << c.nome << ": focus " << focado();
        EXPECT_TRUE(b.dialogos.registros.empty()) << c.nome;
    }
    // Tab, pressed where the focus came back, leaves ePedido as the buyer leaves it; the recalculated
    // sheet then shows what the comparison showed for this store.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(esperar([&] { return b.w->focado() != u"ePedido"_s; }));
    EXPECT_EQ(b.w->ficha.VlCalculado1.texto(), aVista);
    EXPECT_EQ(b.w->ficha.eLucro.texto(), margem);
    const int cor = b.w->ficha.eLucro.corFonte();
    // The workbench holds its own colour constant while the table holds a QColor, so the constant
    // is mapped first and both are compared as names, red being "#ff0000".
    EXPECT_EQ(corMargem, QColor(cor == cores::vermelho ? Qt::red
                                : cor == cores::azul   ? Qt::blue
                                                       : Qt::black)
                             .name());
}

TEST_F(TodasLojasJanela, LojaQueNaoAbreDizPorQueNaSuaColunaEAsOutrasSeguem) {
    QByteArray ini = conteudoDoArquivo(b.pastaHost + "/dbconfig.ini");
    const qsizetype i = ini.indexOf("TIRSO=");
    // Cuts the whole entry with its line end: with the entry at 10 and its '\n' at 29, the count
    // is 29 + 1 - 10 = 20 bytes.
    ini.remove(i, ini.indexOf('\n', i) + 1 - i);
    {
        // The enclosing block destroys f, which flushes and closes the file before F8 causes the
        // stores to be opened.
        QFile f(b.pastaHost + "/dbconfig.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini + "TIRSO=/nao/existe/tirso.fdb\r\n");
    }
    const Estado antes = estadoDe(*b.w);
    comAJanela(
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); },
        [&](JanelaTodasLojas& j) {
            QTableWidget* t = j.tabela();
            const int tirso = static_cast<int>(listaLojas().indexOf(u"TIRSO"_s));
            ASSERT_NE(t->item(0, tirso), nullptr);
            EXPECT_TRUE(t->item(0, tirso)->text().contains(u"cannot open the database of store TIRSO"_s))
                << t->item(0, tirso)->text().toStdString();
            EXPECT_TRUE(t->item(0, tirso)->text().contains(u"/nao/existe/tirso.fdb"_s));
            // The reason takes one cell spanning every row, so the store that failed has no price
            // cells of its own.
            EXPECT_EQ(t->rowSpan(0, tirso), t->rowCount());
            // One store failing must not stop the rest: each other column still shows the
            // product's saved price.
            for (int k = 0; k < t->columnCount(); ++k) {
                if (k == tirso) continue;
                EXPECT_EQ(celula(t, u"À vista atual"_s, k), u"100,00"_s) << listaLojas()[k].toStdString();
            }
        });
    EXPECT_TRUE(esperar([&] { return janela->isActiveWindow() && QApplication::focusWidget(); }));
    EXPECT_EQ(estadoDe(*b.w), antes);
}

// Uses no fixture, since the one above loads a product in its SetUp, and here the sheet has to be
// empty.
TEST(TodasLojasSemProduto, F8SemProdutoCarregadoDizQueNaoHaOQueComparar) {
    aplicacao();
    Bancada b;
    b.conectar();
    TFormPrincipal janela(*b.w);
    janela.resize(1400, 860);
    ASSERT_TRUE(mostrarAtiva(janela));
    janela.widgetDe("eCodigo")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(esperar([] { return focado() == "eCodigo"; }));
    comAJanela(
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); },
        [](JanelaTodasLojas& j) {
            // With nothing to compare the window still opens, but without store columns, and the
            // explanation goes in its label instead of a message dialog.
            EXPECT_EQ(j.tabela()->columnCount(), 0);
            EXPECT_TRUE(
                j.findChild<QLabel*>(u"lblTodasLojas"_s)->text().startsWith(u"Nenhum produto carregado"_s));
        });
    EXPECT_TRUE(b.dialogos.registros.empty());
    EXPECT_EQ(b.w->focado(), u"eCodigo"_s);
}

} // namespace
