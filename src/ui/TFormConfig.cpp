/*
 * Shows the form in which the user enters which spreadsheet column holds which value, and binds
 * each widget to the control of the same name in the model. The model keeps the rules: which
 * character a field takes, which field follows on Enter and what a change of price rule does. The
 * dialog builds the widgets in one pass, lets the binding object connect them, and filters the
 * keys of its edits and combo boxes by asking the model. Save, clear and rule changes go to the
 * model's handlers, so the widgets hold no logic of their own.
 */
#include "ui/TFormConfig.h"

#include "batch/FormConfig.h"
#include "ui/LigacaoControles.h"
#include "ui/Vinculador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

constexpr int CorFaixa = 12615680;

// Column letters are entered in capitals.
class ValidadorColuna : public QValidator {
  public:
    using QValidator::QValidator;
    // Rewrites the text in place through the reference and accepts whatever comes, so it converts
    // but never refuses. It also covers pasted text, which does not pass the character check in
    // eventFilter().
    State validate(QString& entrada, int&) const override {
        entrada = FormConfig::referencia(entrada);
        return Acceptable;
    }
};

} // namespace

// The binding is built from the member despachar_, not from the parameter, which has been moved
// from by then. This works because the class declares despachar_ before ligacao_, and members are
// initialised in that order.
TFormConfig::TFormConfig(FormConfig& modelo, Despacho despachar, QWidget* dono)
    : QDialog(dono), m_(modelo), despachar_(std::move(despachar)),
      ligacao_(std::make_unique<LigacaoControles>(despachar_)) {
    setWindowTitle(QString());
    setModal(true);
    construir();
    // Centred on the main window of the screen.
    if (dono) {
        // Sizes the dialog first, because rect() must already have its final size. With the
        // owner's centre at (800, 500) and a dialog of 600 by 400, whose own centre is (299, 199),
        // the corner goes to (501, 301).
        adjustSize();
        move(dono->window()->geometry().center() - rect().center());
    }
}

// Defined here, where LigacaoControles is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TFormConfig::~TFormConfig() = default;

QWidget* TFormConfig::widgetDe(const QString& nome) const {
    return ligacao_->widget(nome);
}

// Creates all widgets and binds each to the model's control of the same name. The names are put
// together from fixed parts and column suffixes, so they must match the model's names letter for
// letter.
void TFormConfig::construir() {
    // A field that a rule disables must look disabled: the application's style gives edits no
    // disabled look of their own (the workbench colours its fields itself).
    setStyleSheet(u"QLineEdit:disabled { color: #8a929c; background: #f1f3f6; }"_s);
    auto* raiz = new QVBoxLayout(this);
    auto* faixa = new QLabel(u"[  Informar as letras das colunas  ]"_s, this);
    faixa->setAlignment(Qt::AlignCenter);
    faixa->setAutoFillBackground(true);
    faixa->setStyleSheet(u"background-color: %1; color: white; font-weight: bold; padding: 6px;"_s.arg(
        corDoSistema(CorFaixa).name()));
    raiz->addWidget(faixa);

    // Makes one bound edit. The header row and the sheet number are numeric and go without length
    // limit and capitals; the other fields hold column letters, at most four characters. The key
    // filter finds a field by its object name, which is not set here, so it depends on the binding
    // to supply it.
    auto campo = [&](const QString& nome, QWidget* pai) {
        auto* e = new QLineEdit(pai);
        const bool numero = nome == u"eCabecalho"_s || nome == u"eAba"_s;
        if (!numero) e->setMaxLength(4);
        e->setFixedWidth(numero ? 60 : 50);
        ligacao_->ligar(e, m_.ctl(nome));
        if (!numero) e->setValidator(new ValidadorColuna(e));
        e->installEventFilter(this);
        return e;
    };

    auto* corpo = new QHBoxLayout;
    raiz->addLayout(corpo);
    // Left: header row, sheet, product columns and the purchase notes.
    auto* esquerda = new QVBoxLayout;
    auto* form = new QFormLayout;
    form->addRow(u"Linha Cabeçalho"_s, campo(u"eCabecalho"_s, this));
    form->addRow(u"Número da Aba"_s, campo(u"eAba"_s, this));
    form->addRow(u"Código"_s, campo(u"eCodigo"_s, this));
    form->addRow(u"Empresa"_s, campo(u"eEmpresa"_s, this));
    form->addRow(u"Origem"_s, campo(u"eOrigem"_s, this));
    for (int i = 1; i <= 6; ++i)
        form->addRow(u"Flag %1"_s.arg(i), campo(u"eFlag%1"_s.arg(i), this));
    form->addRow(u"ABC"_s, campo(u"eABC"_s, this));
    esquerda->addLayout(form);
    auto* compras = new QGroupBox(u" Flags Compras "_s, this);
    auto* formCompras = new QFormLayout(compras);
    formCompras->addRow(u"Ref. Qtd. Chd."_s, campo(u"eCompras1"_s, compras));
    formCompras->addRow(u"Ref. Vlr. Chd."_s, campo(u"eCompras2"_s, compras));
    formCompras->addRow(u"S/N"_s, campo(u"eCompras3"_s, compras));
    formCompras->addRow(u"Obs.:"_s, campo(u"eObs"_s, compras));
    esquerda->addWidget(compras);
    esquerda->addStretch();
    corpo->addLayout(esquerda);

    // Right: the six columns of price tables.
    auto* grade = new QGridLayout;
    const QStringList rotulos{u"Regra de Preços"_s, u"Preço 1"_s,    u"Preço 2"_s,
                              u"Preço 3"_s,         u"Preço 4"_s,    u"Preço 5"_s,
                              u"Preço 6"_s,         u"Quantidade"_s, u"Tabela S/N"_s};
    for (int r = 0; r < rotulos.size(); ++r)
        grade->addWidget(new QLabel(rotulos[r], this), r + 1, 0);
    // Suffixes and captions are two lists read with the same index, so they must have the same
    // length and order.
    const QStringList& sufixos = FormConfig::sufixosColunas();
    for (int c = 0; c < sufixos.size(); ++c) {
        const QString s = sufixos[c];
        auto* titulo = new QLabel(FormConfig::legendasColunas()[c], this);
        titulo->setAlignment(Qt::AlignCenter);
        // The captions of these two columns are shown greyed.
        titulo->setEnabled(s != u"60"_s && s != u"90"_s);
        grade->addWidget(titulo, 0, c + 1);
        auto* regra = new QComboBox(this);
        // The "Nr" column has a rule handler of its own; the others share one that is told the
        // suffix. The suffix is captured by value because the handler runs long after this loop
        // has ended.
        ligacao_->ligar(regra, m_.ctl(u"eRegra"_s + s), [this, s] {
            if (s == u"Nr"_s)
                m_.eRegraNrChange();
            else
                m_.eRegraChange(s);
        });
        regra->installEventFilter(this);
        grade->addWidget(regra, 1, c + 1);
        // For suffix "60" and n = 1 the name is "ePreco60_1". Row 0 is the caption and row 1 the
        // rule, so prices 1 to 6 take rows 2 to 7, beside their labels.
        for (int n = 1; n <= 6; ++n)
            grade->addWidget(campo(u"ePreco%1_%2"_s.arg(s).arg(n), this), n + 1, c + 1);
        // Some columns may lack a quantity or table field in the model; the cell then stays empty
        // and the rows below keep their place.
        if (m_.controles.existe(u"eQtd"_s + s)) grade->addWidget(campo(u"eQtd"_s + s, this), 8, c + 1);
        if (m_.controles.existe(u"eTabela"_s + s)) {
            auto* linha = new QHBoxLayout;
            linha->addWidget(campo(u"eTabela"_s + s, this));
            auto* caixa = new QCheckBox(this);
            // Fetched without a check of its own, so the model must have the check box wherever it
            // has the table field.
            ligacao_->ligar(caixa, m_.ctl(u"cbTabela"_s + s));
            linha->addWidget(caixa);
            grade->addLayout(linha, 9, c + 1);
        }
        auto* limpar = new QPushButton(this);
        ligacao_->ligar(limpar, m_.ctl(u"btLimpar"_s + s), [this, s] { m_.btLimparClick(s); });
        // Push buttons in a QDialog are automatic defaults unless told otherwise, and Enter would
        // then press one.
        limpar->setAutoDefault(false);
        grade->addWidget(limpar, 10, c + 1);
    }
    // The grid keeps its rows together at the top; the left-hand column is taller.
    auto* direita = new QVBoxLayout;
    direita->addLayout(grade);
    direita->addStretch();
    corpo->addLayout(direita);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = new QPushButton(this);
    ligacao_->ligar(ok, m_.ctl(u"btOk"_s), [this] {
        // The dialog ends with "Ok" even when the save failed (the error handler has shown why).
        despachar_([this] { m_.btOkClick(); });
        accept();
    });
    auto* cancelar = new QPushButton(this);
    // Leaves with Rejected and without calling the model's save.
    ligacao_->ligar(cancelar, m_.ctl(u"btCancelar"_s), [this] { reject(); });
    ok->setAutoDefault(false);
    cancelar->setAutoDefault(false);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    raiz->addLayout(botoes);
}

// Sees the keys of the edits and combo boxes on which it was installed, before they do; the
// buttons are not filtered. Returning true swallows the key, false lets the widget have it.
bool TFormConfig::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* widget = qobject_cast<QWidget*>(objeto);
    const QString nome = widget ? widget->objectName() : QString();
    if (tecla->key() == Qt::Key_Escape) return false; // the dialog closes without saving
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        const QString proximo = m_.proximoComEnter(nome);
        // Focus with the tab reason selects the whole text of an edit, so typing replaces it. If
        // the model names no known widget, the focus stays where it is and Enter is still
        // swallowed.
        if (QWidget* alvo = ligacao_->widget(proximo)) alvo->setFocus(Qt::TabFocusReason);
        return true; // Enter never presses a button here
    }
    const QString texto = tecla->text();
    // Only a single printable character is put to the model. Arrows have no text, and Backspace or
    // Ctrl+V yield control characters, so editing keys get through in every field.
    if (texto.size() == 1 && texto[0].isPrint() && !FormConfig::aceitaCaractere(nome, texto[0])) return true;
    return false;
}

} // namespace tarifex
