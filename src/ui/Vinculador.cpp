#include "ui/Vinculador.h"

#include "common/BarraProgresso.h"
#include "ui/ItensCombo.h"
#include "workbench/Workbench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace tarifex {

QColor corDoSistema(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

Tecla teclaDeComando(int teclaQt) {
    switch (teclaQt) {
    case Qt::Key_Backspace:
        return Tecla::Backspace;
    case Qt::Key_Escape:
        return Tecla::Escape;
    case Qt::Key_F5:
        return Tecla::F5;
    case Qt::Key_F6:
        return Tecla::F6;
    default:
        return Tecla::Nenhuma;
    }
}

namespace {

// The blank a date picker shows for the zero date or no date.
const QDate kDataVazia(1899, 12, 30);

// The text of an edit after `antes` became `depois` by an insertion that was not typed: the inserted
// characters go through the control's key handler one by one, and those it drops are left out.
// `cursor` is moved to the end of what was kept of the insertion.
QString filtrarInseridos(Controle& c, const QString& antes, const QString& depois, int& cursor) {
    qsizetype inicio = 0;
    while (inicio < antes.size() && inicio < depois.size() && antes[inicio] == depois[inicio])
        ++inicio;
    qsizetype fim = 0;
    while (fim < antes.size() - inicio && fim < depois.size() - inicio &&
           antes[antes.size() - 1 - fim] == depois[depois.size() - 1 - fim])
        ++fim;
    const QString inserido = depois.mid(inicio, depois.size() - inicio - fim);
    if (inserido.isEmpty() || !c.aoTecla) return depois;
    QString aceito;
    for (QChar ch : inserido) {
        EventoTecla e;
        e.tecla = Tecla::Caractere;
        e.caractere = ch;
        c.aoTecla(e);
        if (!e.descartada) aceito += e.caractere;
    }
    cursor = static_cast<int>(inicio + aceito.size());
    return depois.left(inicio) + aceito + depois.right(fim);
}

QString css(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// While the model changes a widget, Qt's own reactions (focus leaving a widget that is hidden or
// disabled, a date picker's change signal) are not the user's and must not reach the model.
class Aplicando {
  public:
    explicit Aplicando(int& n) : n_(n) { ++n_; }
    ~Aplicando() { --n_; }
    Aplicando(const Aplicando&) = delete;
    Aplicando& operator=(const Aplicando&) = delete;

  private:
    int& n_;
};

} // namespace

Vinculador::Vinculador(Workbench& w, QObject* pai)
    : QObject(pai), w_(w), antesDePintar_([this] { mostrarRetidos(); }) {
    relogioRetidos_.setSingleShot(true);
    relogioRetidos_.setInterval(kIntervaloPinturaLote);
    connect(&relogioRetidos_, &QTimer::timeout, this, &Vinculador::mostrarRetidos);
}

Vinculador::~Vinculador() {
    // The workbench may outlive its window: it must stop notifying widgets that are gone.
    for (auto& [nome, l] : ligacoes_)
        if (l.controle) l.controle->aoAlterar = nullptr;
}

QWidget* Vinculador::widget(const QString& nome) const {
    auto it = ligacoes_.find(nome);
    return it == ligacoes_.end() ? nullptr : it->second.widget.data();
}

Controle* Vinculador::controle(const QObject* widget) const {
    auto it = porWidget_.find(widget);
    if (it == porWidget_.end()) return nullptr;
    return ligacoes_.at(it->second).controle;
}

void Vinculador::vincular(QWidget* widget, Controle& controle, const QString& legenda) {
    Ligacao& l = ligacoes_[controle.nome()];
    l.widget = widget;
    l.controle = &controle;
    l.legenda = legenda;
    l.selecoes = controle.selecoes();
    l.estilo.clear(); // a widget bound anew has no sheet of ours yet
    l.coresFeitas = false;
    widget->setObjectName(controle.nome());
    porWidget_[widget] = controle.nome();
    widget->installEventFilter(this);
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        radio->setAutoExclusive(false); // the model groups them
    l.barra = dynamic_cast<const BarraProgresso*>(&controle) != nullptr;
    Ligacao* ligacao = &l; // a node of the map: it stays where it is
    controle.aoAlterar = [this, ligacao](const Controle& c) {
        Ligacao& l = *ligacao;
        // The progress bar is shown at once (it paints only with the rest), and so is a request to
        // select the whole text, which a later change of the text would undo.
        const bool reter = w_.CalculoEmLote && !l.barra && c.selecoes() == l.selecoes;
        if (!reter) {
            aplicar(l);
            return;
        }
        if (l.retida) return;
        l.retida = true;
        retidas_.push_back(&l);
        // The event loop shows them too, once an interval of paints has passed (a run left
        // waiting, or one run outside despachar).
        if (!relogioRetidos_.isActive()) relogioRetidos_.start();
    };
    ligarSinais(l);
    if (controle.tipo() == TipoControle::Rotulo && controle.aoClicar)
        widget->setCursor(Qt::PointingHandCursor);
    aplicar(l);
}

void Vinculador::mostrar(const Controle& c) {
    auto it = ligacoes_.find(c.nome());
    if (it != ligacoes_.end()) aplicar(it->second);
}

void Vinculador::mostrarRetidos() {
    if (retidas_.empty()) return;
    std::vector<Ligacao*> retidas;
    retidas.swap(retidas_);
    for (Ligacao* l : retidas)
        if (l->retida) aplicar(*l);
}

bool Vinculador::despachar(const std::function<void()>& acao) {
    ++profundidade_;
    const bool ok = w_.despachar(acao);
    --profundidade_;
    if (profundidade_ == 0) {
        mostrarRetidos();
        sincronizarFoco();
        if (aoTerminarDespacho) aoTerminarDespacho();
    }
    return ok;
}

void Vinculador::sincronizarFoco() {
    QWidget* alvo = widget(w_.focado());
    if (!alvo || alvo->hasFocus() || !alvo->isVisible() || !alvo->isEnabled()) return;
    // sincronizandoFoco_ blocks the FocusIn this setFocus sends: the model has the focus there already.
    sincronizandoFoco_ = true;
    alvo->setFocus(Qt::OtherFocusReason);
    sincronizandoFoco_ = false;
    // An edit entered from the keyboard or by the program has its text selected, so what the buyer
    // types replaces it (a click of the mouse places the cursor and never comes here).
    if (auto* edicao = qobject_cast<QLineEdit*>(alvo)) edicao->selectAll();
}

// ---- user -> model ---------------------------------------------------------------------------

void Vinculador::ligarSinais(Ligacao& l) {
    QWidget* wd = l.widget;
    Controle* c = l.controle;
    const QString nome = c->nome();
    if (auto* edicao = qobject_cast<QLineEdit*>(wd)) {
        connect(edicao, &QLineEdit::textEdited, this, [this, c, edicao](const QString& t) {
            if (digitando_) {
                despachar([c, t] { c->setTexto(t); });
                return;
            }
            // An edit that no single typed key made (paste, drop, the context menu): the characters
            // it inserts pass the control's key handler as typed ones do.
            int cursor = edicao->cursorPosition();
            despachar([c, t, &cursor] { c->setTexto(filtrarInseridos(*c, c->texto(), t, cursor)); });
            edicao->setCursorPosition(cursor);
        });
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(wd)) {
        connect(combo, &QComboBox::activated, this, [this, c, nome](int i) {
            despachar([this, c, nome, i] {
                c->setIndice(i);
                w_.clicar(nome);
            });
            mostrar(*c);
        });
        return;
    }
    if (auto* data = qobject_cast<QDateEdit*>(wd)) {
        connect(data, &QDateEdit::dateChanged, this, [this, c](const QDate& d) {
            if (aplicando_) return;
            despachar([c, d] { c->setData(d == kDataVazia ? QDate() : d); });
        });
        return;
    }
    if (auto* botao = qobject_cast<QAbstractButton*>(wd)) {
        // Check boxes and radio buttons change state in the model, which the click handler sees.
        connect(botao, &QAbstractButton::clicked, this, [this, c, nome] {
            despachar([this, nome] { w_.clicar(nome); });
            mostrar(*c);
        });
    }
}

bool Vinculador::tecla(Ligacao& l, QEvent* evento) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !mods) {
        if (w_.ordemTab.empty()) return false; // the window's own order
        const bool voltar = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
        despachar([this, voltar] { voltar ? w_.focarAnterior() : w_.focarProximo(); });
        return true;
    }
    EventoTecla e;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    e.tecla = enter ? Tecla::Enter : teclaDeComando(k->key());
    if (e.tecla == Tecla::Nenhuma) {
        const QString texto = k->text();
        if (mods || texto.size() != 1 || !texto[0].isPrint()) return false;
        e.tecla = Tecla::Caractere;
        e.caractere = texto[0];
    }
    if (k->isAutoRepeat() && e.tecla == Tecla::F5) return true; // one save per press
    // The control that had the focus when the key was pressed receives it, as in the model.
    Controle* c = l.controle;
    EventoTecla visto = e;
    const bool ok = despachar([this, e, &visto] { visto = w_.teclar(e); });
    if (!ok || visto.descartada) return true;
    // The command keys are the model's: once it has handled them no widget acts on them again (an
    // Enter passed on would reach the section around the field and move the focus a second time).
    // Backspace still edits the field when it did not move the focus away from it; when it did,
    // the field keeps the value it was left with.
    if (e.tecla == Tecla::Enter || e.tecla == Tecla::Escape || e.tecla == Tecla::F5 || e.tecla == Tecla::F6)
        return true;
    if (e.tecla == Tecla::Backspace) return w_.focado() != c->nome();
    if (e.tecla == Tecla::Caractere) {
        if (auto* edicao = qobject_cast<QLineEdit*>(l.widget.data())) {
            if (visto.caractere != e.caractere) {
                if (!edicao->isReadOnly()) {
                    edicao->insert(QString(visto.caractere));
                    const QString t = edicao->text();
                    if (c->texto() != t) despachar([c, t] { c->setTexto(t); });
                }
                return true;
            }
            // The edit gets the key now, so that the text it makes is known as typed (already
            // through the key handler) and not filtered a second time as a paste.
            // digitando_ blocks QLineEdit::textEdited of this key from filtering it again as a paste;
            // reenviandoTecla_ blocks the re-sent KeyPress coming back through eventFilter as a new key.
            digitando_ = true;
            reenviandoTecla_ = true;
            QCoreApplication::sendEvent(edicao, evento);
            reenviandoTecla_ = false;
            digitando_ = false;
            return true;
        }
    }
    return false;
}

bool Vinculador::eventFilter(QObject* objeto, QEvent* evento) {
    auto it = porWidget_.find(objeto);
    if (it == porWidget_.end()) return false;
    Ligacao& l = ligacoes_.at(it->second);
    Controle* c = l.controle;
    switch (evento->type()) {
    case QEvent::FocusIn: {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (sincronizandoFoco_ || aplicando_ || razao == Qt::ActiveWindowFocusReason ||
            razao == Qt::PopupFocusReason)
            return false;
        if (w_.focado() != c->nome()) {
            const QString nome = c->nome();
            despachar([this, nome] { w_.focar(nome); });
        }
        return false;
    }
    case QEvent::KeyPress: {
        if (reenviandoTecla_) return false;
        // A key the focused widget passed on to its parents is no key of this widget's own.
        QWidget* foco = QApplication::focusWidget();
        if (foco && foco != objeto && l.widget->isAncestorOf(foco)) return false;
        return tecla(l, evento);
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton && c->aoPressionarMouse)
            despachar([c] { c->aoPressionarMouse(); });
        return false;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(evento);
        // A caption or a panel is clicked on its own surface, not through a control inside it.
        const QPoint ponto = m->position().toPoint();
        const bool clicavel = (c->tipo() == TipoControle::Rotulo || c->tipo() == TipoControle::Painel) &&
                              c->aoClicar && l.widget->rect().contains(ponto) && !l.widget->childAt(ponto);
        if (reenviando_ || m->button() != Qt::LeftButton || (!c->aoSoltarMouse && !clicavel)) return false;
        // The widget handles the release first (a radio button is checked, its click runs), then
        // the release handler runs, as the window system orders them.
        // reenviando_ blocks the re-sent MouseButtonRelease coming back through eventFilter.
        reenviando_ = true;
        QCoreApplication::sendEvent(objeto, evento);
        reenviando_ = false;
        const QString nome = c->nome();
        if (clicavel) despachar([this, nome] { w_.clicar(nome); });
        if (c->aoSoltarMouse) despachar([c] { c->aoSoltarMouse(); });
        return true;
    }
    default:
        return false;
    }
}

// ---- model -> widget ---------------------------------------------------------------------------

void Vinculador::aplicar(Ligacao& l) {
    QWidget* wd = l.widget;
    l.retida = false;
    if (!wd) return;
    const Controle& c = *l.controle;
    // aplicando_ blocks QDateEdit::dateChanged from setDate and the FocusIn Qt sends when a widget
    // made hidden or disabled here passes its focus on.
    Aplicando guarda(aplicando_);
    const QString legenda = c.texto().isEmpty() ? l.legenda : c.texto();
    if (auto* edicao = qobject_cast<QLineEdit*>(wd)) {
        if (edicao->text() != c.texto()) edicao->setText(c.texto());
        if (edicao->isReadOnly() != c.somenteLeitura()) edicao->setReadOnly(c.somenteLeitura());
        // The model selected the whole text (Escape in the code field): the next key types over it.
        if (l.selecoes != c.selecoes()) {
            l.selecoes = c.selecoes();
            edicao->selectAll();
        }
    } else if (auto* rotulo = qobject_cast<QLabel*>(wd)) {
        if (rotulo->text() != legenda) rotulo->setText(legenda);
    } else if (auto* grupo = qobject_cast<QGroupBox*>(wd)) {
        if (grupo->title() != legenda) grupo->setTitle(legenda);
    } else if (auto* combo = qobject_cast<QComboBox*>(wd)) {
        igualarItens(*combo, c.itens());
        if (combo->currentIndex() != c.indice()) combo->setCurrentIndex(c.indice());
    } else if (auto* data = qobject_cast<QDateEdit*>(wd)) {
        const QDate d = c.data().isValid() ? c.data() : kDataVazia;
        if (data->date() != d) data->setDate(d);
    } else if (auto* botao = qobject_cast<QAbstractButton*>(wd)) {
        if (botao->text() != legenda) botao->setText(legenda);
        if (botao->isCheckable() && botao->isChecked() != c.marcado()) botao->setChecked(c.marcado());
    } else if (auto* barra = qobject_cast<QProgressBar*>(wd)) {
        if (const auto* b = dynamic_cast<const BarraProgresso*>(&c)) {
            if (barra->minimum() != b->minimo() || barra->maximum() != b->maximo())
                barra->setRange(b->minimo(), b->maximo());
            if (barra->value() != b->posicao()) {
                // QProgressBar repaints itself inside setValue whenever the painted bar changes:
                // a batch run moved it once an item, and painted it once an item. The bar is
                // painted with everything else at the next paint instead.
                barra->setUpdatesEnabled(false);
                barra->setValue(b->posicao());
                barra->setUpdatesEnabled(true);
            }
        } else {
            bool ok = false;
            const int posicao = c.texto().toInt(&ok);
            if (ok && barra->value() != posicao) barra->setValue(posicao);
        }
    }
    if (wd->focusPolicy() != Qt::NoFocus) {
        const Qt::FocusPolicy politica = c.tabStop() ? Qt::StrongFocus : Qt::ClickFocus;
        if (wd->focusPolicy() != politica) wd->setFocusPolicy(politica);
    }
    aplicarCores(l);
    if (wd->testAttribute(Qt::WA_ForceDisabled) == c.habilitado()) wd->setEnabled(c.habilitado());
    // A widget never shown or hidden on purpose follows its parent: the model decides it once.
    if (!wd->testAttribute(Qt::WA_WState_ExplicitShowHide) || wd->isHidden() == c.visivel())
        wd->setVisible(c.visivel());
}

void Vinculador::aplicarCores(Ligacao& l) {
    QWidget* wd = l.widget;
    const Controle& c = *l.controle;
    // The style sheet is made of the two colours alone: a field whose colours stay keeps its sheet
    // without making it again (a batch item shows most fields several times).
    if (l.coresFeitas && l.cor == c.cor() && l.corFonte == c.corFonte()) return;
    l.coresFeitas = true;
    l.cor = c.cor();
    l.corFonte = c.corFonte();
    const bool fundoProprio = c.cor() != cores::branco;
    const bool fontePropria = c.corFonte() != cores::preto;
    QString estilo;
    if (qobject_cast<QLineEdit*>(wd)) {
        // Edits always show the model's colours; a locked field is grey, a disabled one dimmed.
        const QColor fundo = corDoSistema(c.cor());
        const QColor desabilitado = fundoProprio ? fundo : QColor(0xF1, 0xF3, 0xF6);
        estilo = QStringLiteral("QLineEdit{background-color:%1;color:%2;}"
                                "QLineEdit:disabled{background-color:%3;color:#8A929C;}")
                     .arg(css(fundo), css(corDoSistema(c.corFonte())), css(desabilitado));
    } else if (fundoProprio || fontePropria) {
        const QString classe = QString::fromLatin1(wd->metaObject()->className());
        estilo = classe + QLatin1Char('{');
        if (fundoProprio) estilo += QStringLiteral("background-color:%1;").arg(css(corDoSistema(c.cor())));
        if (fontePropria) estilo += QStringLiteral("color:%1;").arg(css(corDoSistema(c.corFonte())));
        estilo += QLatin1Char('}');
    }
    if (estilo != l.estilo) {
        l.estilo = estilo;
        wd->setStyleSheet(estilo);
    }
}

} // namespace tarifex
