#pragma once
// The workbench window opened as the plug-in's CallProc opens it (a host window as owner) and
// driven as a buyer drives it: the store picked from the eLojas list, the code typed and confirmed
// with Enter, each input clicked and typed. What it shows is read back widget by widget.
#include "ui/ChamadaPlugin.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

namespace tarifex::teste {

// One input as `tarifex calcular` takes it: "campo=valor" visits the field and types the value,
// "campo" only visits it.
struct EntradaJanela {
    QString campo;
    std::optional<QString> valor;
};

inline std::vector<EntradaJanela> lerEntradas(const QStringList& argumentos) {
    std::vector<EntradaJanela> r;
    for (const QString& a : argumentos) {
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        if (igual < 0)
            r.push_back({a, std::nullopt});
        else
            r.push_back({a.left(igual), a.mid(igual + 1)});
    }
    return r;
}

// The text a widget shows: an edit's text, a caption, a group's title, a combo's entry.
inline QString textoMostrado(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return QString();
}

class JanelaDoPlugin {
  public:
    // CallProc's window on `banco` for `usuario` (with `senha` over a server), activated; its
    // dialogs are answered with OK.
    JanelaDoPlugin(const QString& banco, const QString& usuario, const QString& senha = QString())
        : dono_(std::make_unique<QWidget>()) {
        dono_->setWindowTitle(QStringLiteral("QOR"));
        AbrirWorkbench(QStringLiteral("Tarifex"), dono_.get(), 1, banco, usuario, senha);
        janela_ = dono_->findChild<TFormPrincipal*>();
        // The activation (store registry, standard prices, permissions) runs once the window is active.
        if (janela_) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return janela_->isActiveWindow(); }, 5000))
                << "the window was never activated";
        }
        esvaziarEventos(); // the activation it queued
    }
    ~JanelaDoPlugin() {
        // Closing disconnects the workbench; the window goes with its owner, as in the host.
        if (janela_) janela_->close();
        esvaziarEventos();
        dono_.reset();
        esvaziarEventos();
    }
    JanelaDoPlugin(const JanelaDoPlugin&) = delete;
    JanelaDoPlugin& operator=(const JanelaDoPlugin&) = delete;

    TFormPrincipal* janela() const { return janela_; }
    // The texts of the dialogs shown so far.
    const QStringList& dialogos() const { return fecha_.textos; }
    // Answers the boxes that `responder` takes; every other box is accepted as before.
    void responderCaixas(std::function<bool(QMessageBox*)> responder) {
        fecha_.responder = std::move(responder);
    }

    // The one widget of that name (null, with a failure, when there is none or several).
    template <typename T = QWidget> T* widget(const QString& nome) const {
        const auto achados = janela_->findChildren<T*>(nome);
        EXPECT_EQ(achados.size(), 1) << nome.toStdString();
        return achados.size() == 1 ? achados.front() : nullptr;
    }

    // Opens the store list with a click and clicks the store's entry.
    void escolherLoja(const QString& loja) {
        auto* lojas = widget<QComboBox>(QStringLiteral("eLojas"));
        ASSERT_NE(lojas, nullptr);
        const int indice = lojas->findText(loja);
        ASSERT_GE(indice, 0) << loja.toStdString();
        clicar(lojas);
        QAbstractItemView* lista = lojas->view();
        ASSERT_TRUE(esperar([lista] { return lista->isVisible(); })) << "the store list did not open";
        const QModelIndex entrada = lista->model()->index(indice, lojas->modelColumn(), lista->rootIndex());
        lista->scrollTo(entrada);
        const QPoint ponto = lista->visualRect(entrada).center();
        QTest::mouseMove(lista->viewport(), ponto);
        // The list ignores a release that comes within a double-click time of its opening: the
        // buyer clicks again until it takes the click and closes.
        ASSERT_TRUE(esperar([lista, ponto] {
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
            return !lista->isVisible();
        })) << "the store list never took the click";
        esvaziarEventos();
        ASSERT_EQ(lojas->currentText().toStdString(), loja.toStdString());
    }

    // Clicks the code field, types the code and presses Enter.
    void digitarCodigo(const QString& codigo) {
        auto* campo = widget<QLineEdit>(QStringLiteral("eCodigo"));
        ASSERT_NE(campo, nullptr);
        clicar(campo);
        QTest::keyClicks(campo, codigo);
        ASSERT_EQ(campo->text().toStdString(), codigo.toStdString());
        QTest::keyClick(campo, Qt::Key_Return);
        esvaziarEventos();
    }

    // Each input as a buyer: a click into the field, then, with a value and an editable field, the
    // old text selected and the value typed. A field the buyer cannot click is left out.
    void preencher(const std::vector<EntradaJanela>& entradas) {
        for (const EntradaJanela& e : entradas) {
            QWidget* alvo = widget(e.campo);
            ASSERT_NE(alvo, nullptr);
            if (!alvo->isEnabled() || !alvo->isVisible()) continue;
            clicar(alvo);
            auto* edicao = qobject_cast<QLineEdit*>(alvo);
            if (!e.valor || !edicao || edicao->isReadOnly()) continue;
            QTest::keyClick(edicao, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edicao, *e.valor);
            esvaziarEventos();
        }
    }

    // Scrolls the widget into view and clicks its middle; the click must land on it.
    void clicar(QWidget* alvo) {
        ASSERT_NE(alvo, nullptr);
        for (QWidget* p = alvo->parentWidget(); p; p = p->parentWidget())
            if (auto* rolagem = qobject_cast<QScrollArea*>(p)) {
                // The whole widget, not only an edit's cursor, as ensureWidgetVisible would.
                const QPoint meio = alvo->mapTo(rolagem->widget(), alvo->rect().center());
                rolagem->ensureVisible(meio.x(), meio.y(), alvo->width() / 2 + 4, alvo->height() / 2 + 4);
            }
        esvaziarEventos();
        // A box or a round button takes clicks on its indicator and caption only.
        const bool indicador = qobject_cast<QCheckBox*>(alvo) || qobject_cast<QRadioButton*>(alvo);
        const QPoint meio = indicador ? QPoint(7, alvo->height() / 2) : alvo->rect().center();
        QWidget* atingido = alvo->window()->childAt(alvo->mapTo(alvo->window(), meio));
        ASSERT_TRUE(atingido == alvo || alvo->isAncestorOf(atingido))
            << alvo->objectName().toStdString() << " is covered by "
            << (atingido ? atingido->objectName().toStdString() : std::string("nothing"));
        QTest::mouseClick(alvo, Qt::LeftButton, {}, meio);
        esvaziarEventos();
    }

  private:
    FechaDialogos fecha_; // first: it makes the application the owner window needs
    std::unique_ptr<QWidget> dono_;
    TFormPrincipal* janela_ = nullptr;
};

} // namespace tarifex::teste
