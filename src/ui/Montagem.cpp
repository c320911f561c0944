/*
 * Creates the window's widgets from the model in two phases. While the sections are laid out,
 * controle and adotar mark each name in colocados_ and queue its widget in pendentes_; at the end
 * of montar the queue is handed to the Vinculador. A name can be placed once, so the first section
 * to ask for it gets the widget and later requests get null. A control the model lacks also gives
 * null, and the layout goes on without it.
 */
#include "ui/Montagem.h"

#include "pricing/Campo.h"
#include "ui/Estilo.h"
#include "ui/Vinculador.h"
#include "workbench/Workbench.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarifex {

namespace {

// Widths of the sheet's fields by what they hold.
int larguraDoCampo(const Campo& c) {
    // A field with two decimals is 78 wide for currency and 56 otherwise; with three or more it is
    // 84, currency or not.
    if (c.casas() == 0) return 50;
    if (c.casas() >= 3) return 84;
    return c.moeda() ? 78 : 56;
}

QComboBox* novaLista(QWidget* pai) {
    auto* lista = new QComboBox(pai);
    prepararLista(lista);
    return lista;
}

QWidget* novoWidget(const Controle& c, QWidget* pai) {
    // These two names are tested before the kind, so the kind the model gives them has no effect
    // on the widget.
    if (c.nome() == QLatin1String("eProgressBar")) return new QProgressBar(pai);
    if (c.nome() == QLatin1String("Panel1")) return new QLabel(pai); // the status banner
    switch (c.tipo()) {
    case TipoControle::Rotulo: {
        auto* r = new QLabel(pai);
        // Keeps Qt from reading a model text that looks like markup as rich text.
        r->setTextFormat(Qt::PlainText);
        return r;
    }
    case TipoControle::Texto:
    case TipoControle::Numero: {
        auto* e = new QLineEdit(pai);
        if (c.tipo() == TipoControle::Numero) {
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The cast is unchecked: a control of kind Numero must be a Campo.
            e->setFixedWidth(larguraDoCampo(static_cast<const Campo&>(c)));
        }
        return e;
    }
    case TipoControle::Combo:
        return novaLista(pai);
    case TipoControle::Data: {
        auto* d = new QDateEdit(pai);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Qt shows the special text in place of the minimum date, so 30/12/1899 appears blank. The
        // text is one space because an empty one would switch this off.
        d->setMinimumDate(QDate(1899, 12, 30));
        d->setSpecialValueText(QStringLiteral(" "));
        d->setFixedWidth(104);
        return d;
    }
    case TipoControle::Caixa:
        return new QCheckBox(pai);
    case TipoControle::Radio:
        return new QRadioButton(pai);
    case TipoControle::Botao: {
        auto* b = new QPushButton(pai);
        b->setAutoDefault(false);
        return b;
    }
    case TipoControle::Painel:
        return new QFrame(pai);
    }
    return new QWidget(pai);
}

} // namespace

Montagem::Montagem(Workbench& w, Vinculador& v, QWidget* janela) : w_(w), v_(v), janela_(janela) {}

QWidget* Montagem::controle(const QString& nome, const QString& legenda) {
    if (!w_.existe(nome) || colocados_.count(nome)) return nullptr;
    Controle& c = w_.ctl(nome);
    QWidget* wd = novoWidget(c, janela_);
    wd->setObjectName(nome);
    if (c.tipo() == TipoControle::Rotulo || c.tipo() == TipoControle::Painel) wd->setFocusPolicy(Qt::NoFocus);
    colocados_.insert(nome);
    pendentes_.push_back({wd, &c, legenda});
    return wd;
}

void Montagem::adotar(QWidget* wd, const QString& nome, const QString& legenda) {
    if (!w_.existe(nome) || colocados_.count(nome)) return;
    wd->setObjectName(nome);
    colocados_.insert(nome);
    pendentes_.push_back({wd, &w_.ctl(nome), legenda});
}

QLabel* Montagem::rotulo(const QString& texto, const char* papel) {
    auto* r = new QLabel(texto, janela_);
    r->setProperty("papel", papel);
    return r;
}

// A given `nome` makes the card itself a model control's widget. The closing stretch keeps the
// contents at the top when the card is taller than they need.
QWidget* Montagem::secao(const QString& titulo, QLayout* conteudo, const char* nome) {
    auto* cartao = new QFrame(janela_);
    cartao->setProperty("papel", "secao");
    auto* v = new QVBoxLayout(cartao);
    v->setContentsMargins(10, 6, 10, 8);
    v->setSpacing(6);
    if (!titulo.isEmpty()) v->addWidget(rotulo(titulo, "tituloSecao"));
    v->addLayout(conteudo);
    v->addStretch(1);
    if (nome) adotar(cartao, QString::fromLatin1(nome));
    return cartao;
}

void Montagem::linha(QGridLayout* grade, int l, const QString& legenda, const QString& campo,
                     const QString& valor) {
    // The caption is added even when the model lacks the field. The buddy lets an & in the caption
    // move the focus to the field.
    QLabel* r = rotulo(legenda);
    grade->addWidget(r, l, 0);
    if (QWidget* c = controle(campo)) {
        grade->addWidget(c, l, 1);
        r->setBuddy(c);
    }
    if (!valor.isEmpty())
        if (QWidget* v = controle(valor)) grade->addWidget(v, l, 2);
}

QWidget* Montagem::outros() {
    // Controls no section knows (added by a part later) are still shown, in a row of their own.
    auto* grade = new QGridLayout;
    int n = 0;
    for (Controle* c : w_.controles()) {
        if (colocados_.count(c->nome())) continue;
        QWidget* wd = controle(c->nome());
        if (!wd) continue;
        // Four pairs of caption and widget to a row: n = 5 goes to row 1, columns 2 and 3.
        grade->addWidget(rotulo(c->nome()), n / 4, (n % 4) * 2);
        grade->addWidget(wd, n / 4, (n % 4) * 2 + 1);
        ++n;
    }
    // The grid has no parent yet, so nothing else would free it.
    if (n == 0) {
        delete grade;
        return nullptr;
    }
    return secao(QStringLiteral("Outros"), grade);
}

void Montagem::montar() {
    auto* raiz = new QVBoxLayout(janela_);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(barraTitulo());

    auto* rolagem = new QScrollArea(janela_);
    rolagem->setObjectName(QStringLiteral("rolagemPrincipal"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    auto* conteudo = new QWidget(rolagem);
    conteudo->setObjectName(QStringLiteral("conteudo"));
    auto* v = new QVBoxLayout(conteudo);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(8);
    v->addWidget(cabecalho());
    v->addWidget(ficha());
    v->addWidget(rodape());
    // The two panels that cover the window, placed by the window itself.
    visaoGeral = painelCompras();
    banner = qobject_cast<QLabel*>(controle(QStringLiteral("Panel1")));
    // Must follow all the other pieces: run earlier, it would claim their controls and they would
    // get null.
    if (QWidget* resto = outros()) v->addWidget(resto);
    v->addStretch(1);
    // The contents have their layout before they are handed to the scroll area, as Qt requires.
    rolagem->setWidget(conteudo);
    raiz->addWidget(rolagem, 1);

    for (const Pendente& p : pendentes_)
        v_.vincular(p.widget, *p.controle, p.legenda);
    pendentes_.clear();
}

} // namespace tarifex
