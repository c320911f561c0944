/*
 * Carries state both ways between bound pairs of widget and control. ligar records the pair, hooks
 * the widget's signal to the matching setter of the control and points the control's aoAlterar at
 * mostrar, which writes the control's state back to the widget. Those writes can make Qt emit the
 * same change signals as a user's edit, so aplicando_ is above zero while they run and the
 * handlers return early; without it a refresh would re-enter the model.
 */
#include "ui/LigacaoControles.h"

#include "ui/ItensCombo.h"
#include "ui/Vinculador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tarifex {

LigacaoControles::LigacaoControles(Despacho despachar, QObject* pai)
    : QObject(pai), despachar_(std::move(despachar)) {
    ligacoes_.reserve(128);
}

// Each aoAlterar holds this object, so it is cleared here; the bound controls must therefore still
// exist at this point.
LigacaoControles::~LigacaoControles() {
    for (auto& l : ligacoes_)
        if (l.controle) l.controle->aoAlterar = nullptr;
}

// Gives null for an unknown name and also for a bound widget that has since been destroyed, as its
// QPointer has emptied.
QWidget* LigacaoControles::widget(const QString& nome) const {
    for (const auto& l : ligacoes_)
        if (l.controle && l.controle->nome() == nome) return l.widget;
    return nullptr;
}

void LigacaoControles::ligar(QWidget* widget, Controle& controle, std::function<void()> aoClicar) {
    widget->setObjectName(controle.nome());
    // The present selection count is stored as already seen, so only later requests select the
    // text.
    ligacoes_.push_back({widget, &controle, controle.selecoes()});
    const size_t indice = ligacoes_.size() - 1;
    controle.aoAlterar = [this](const Controle& c) { mostrar(c); };
    Controle* c = &controle;
    if (auto* caixa = qobject_cast<QCheckBox*>(widget)) {
        connect(caixa, &QCheckBox::toggled, this, [this, c, aoClicar](bool v) {
            if (aplicando_) return;
            despachar_([&] {
                c->setMarcado(v);
                if (aoClicar) aoClicar();
            });
        });
    } else if (auto* botao = qobject_cast<QPushButton*>(widget)) {
        if (aoClicar) connect(botao, &QPushButton::clicked, this, [this, aoClicar] { despachar_(aoClicar); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, [this, c](const QString& t) {
            if (aplicando_) return;
            despachar_([&] { c->setTexto(t); });
        });
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, c](int v) {
            if (aplicando_) return;
            despachar_([&] { c->setTexto(QString::number(v)); });
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this, [this, c, aoClicar](int i) {
            if (aplicando_) return;
            despachar_([&] {
                c->setIndice(i);
                if (aoClicar) aoClicar();
            });
        });
    }
    (void)indice;
    // The pair must already be in ligacoes_, where mostrar looks the control up.
    mostrar(controle);
}

void LigacaoControles::mostrar(const Controle& c) {
    for (auto& l : ligacoes_) {
        if (l.controle != &c || !l.widget) continue;
        ++aplicando_;
        QWidget* w = l.widget;
        w->setEnabled(c.habilitado());
        // Only the control's own state: a widget inside a hidden parent stays hidden.
        if (w->isHidden() == c.visivel()) w->setVisible(c.visivel());
        if (auto* caixa = qobject_cast<QCheckBox*>(w)) {
            caixa->setText(c.texto());
            caixa->setChecked(c.marcado());
        } else if (auto* botao = qobject_cast<QPushButton*>(w)) {
            botao->setText(c.texto());
        } else if (auto* rotulo = qobject_cast<QLabel*>(w)) {
            rotulo->setText(c.texto());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Setting an equal text would still move the cursor to the end while the user types.
            if (edit->text() != c.texto()) edit->setText(c.texto());
            if (c.selecoes() != l.selecoes) {
                l.selecoes = c.selecoes();
                edit->selectAll();
            }
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            bool ok = false;
            const int v = c.texto().toInt(&ok);
            // Text that is no whole number leaves the spin box as it is.
            if (ok && spin->value() != v) spin->setValue(v);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Entries go first, since the index counts within the new list.
            igualarItens(*combo, c.itens());
            combo->setCurrentIndex(c.indice());
        }
        if (c.corFonte() != cores::preto && (qobject_cast<QCheckBox*>(w) || qobject_cast<QLabel*>(w))) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, corDoSistema(c.corFonte()));
            w->setPalette(p);
        }
        --aplicando_;
    }
}

} // namespace tarifex
