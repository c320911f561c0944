/*
 * Builds the batch dialog over a JanelaLote it does not own and keeps the two in step. User
 * actions go to the model through the widgets bound by LigacaoControles, the menu actions, the
 * grid's selection and the event filter. The model answers through four callbacks that the
 * constructor sets and the destructor clears. One of them, aoMudarLista, runs mostrarLista, which
 * reloads the grid and restores the current record. Closing ends in done, which runs the model's
 * FormClose a single time.
 */
#include "ui/TFrmLote.h"

#include "batch/FormConfig.h"
#include "batch/JanelaLote.h"
#include "ui/LigacaoControles.h"
#include "ui/ModeloGradeLote.h"
#include "ui/TFormConfig.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tarifex {

TFrmLote::TFrmLote(JanelaLote& janela, QWidget* dono)
    : QDialog(dono), j_(janela), ligacao_(std::make_unique<LigacaoControles>(
                                     [this](const std::function<void()>& a) { return j_.despachar(a); })) {
    setWindowTitle(j_.Caption);
    setModal(true);
    // The widgets come before the callbacks and mostrarLista, because those use grade_ and
    // modelo_, which are null until construir has made them.
    construir();
    j_.aoMudarLista = [this] { mostrarLista(); };
    j_.aoFechar = [this] { close(); };
    // The settings dialog runs nested and modal over this one, with its actions sent through the
    // same despachar. The model gets true only when the dialog was accepted; cancelling or closing
    // it gives false.
    j_.exibirFormConfig = [this](FormConfig& form) {
        TFormConfig dialogo(
            form, [this](const std::function<void()>& a) { return j_.despachar(a); }, this);
        return dialogo.exec() == QDialog::Accepted;
    };
    // The model may have filled its list before aoMudarLista was set, so the first display is
    // asked for here.
    mostrarLista();
    resize(1200, 700);
    // The error handler asks which of the window's controls has the focus (an editor in the grid
    // counts as the grid).
    j_.focoDaVista = [this]() -> QString {
        // The walk climbs from the focused widget to the first ancestor the model knows by name
        // and stops at the dialog. With no such ancestor the answer is an empty name.
        for (QWidget* f = focusWidget(); f && f != this; f = f->parentWidget())
            if (f == grade_ || j_.controles.existe(f->objectName())) return f->objectName();
        return {};
    };
}

// The model is held by reference and can outlive the window. The callbacks capture this, so they
// are cleared before the widgets go.
TFrmLote::~TFrmLote() {
    j_.aoMudarLista = nullptr;
    j_.aoFechar = nullptr;
    j_.exibirFormConfig = nullptr;
    j_.focoDaVista = nullptr;
}

// The grid is not bound through ligacao_, so its name is answered here.
QWidget* TFrmLote::widgetDe(const QString& nome) const {
    if (nome == u"grade"_s) return grade_;
    return ligacao_->widget(nome);
}

void TFrmLote::construir() {
    auto* raiz = new QVBoxLayout(this);
    auto botao = [&](const QString& nome, std::function<void()> clique) {
        auto* b = new QPushButton(this);
        // In a QDialog, Enter presses an auto-default button; without this, Enter in a field could
        // start one of the batch actions.
        b->setAutoDefault(false);
        ligacao_->ligar(b, j_.ctl(nome), std::move(clique));
        return b;
    };
    auto caixa = [&](const QString& nome) {
        auto* c = new QCheckBox(this);
        ligacao_->ligar(c, j_.ctl(nome));
        return c;
    };

    // Top: import, removal and the five options.
    auto* topo = new QHBoxLayout;
    topo->addWidget(botao(lote::btImportar, [this] { j_.ImportarPlanilha(); }));
    // The empty callback leaves the click to the connection below, which opens the menu at the
    // button's lower left corner. The menu's actions are not bound by ligacao_, so they call
    // despachar themselves.
    auto* tirar = botao(lote::btTirarTabela, {});
    menuTirar_ = new QMenu(tirar);
    for (const QString& alvo : JanelaLote::alvosRemocao())
        menuTirar_->addAction(alvo, this, [this, alvo] { j_.despachar([&] { j_.RemoverDaTabela(alvo); }); });
    connect(tirar, &QPushButton::clicked, this,
            [this, tirar] { menuTirar_->popup(tirar->mapToGlobal(QPoint(0, tirar->height()))); });
    topo->addWidget(tirar);
    for (const QString& nome : {lote::chNaoCalcular, lote::chPermitirLucroNegativo,
                                lote::chGuardarPrecoAnterior, lote::chMaiorValor, lote::chObedecerMinimo})
        topo->addWidget(caixa(nome));
    topo->addStretch();
    raiz->addLayout(topo);

    // Middle: the grid.
    grade_ = new QTableView(this);
    grade_->setObjectName(u"grade"_s);
    modelo_ = new ModeloGradeLote(j_, this);
    grade_->setModel(modelo_);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->setDefaultSectionSize(20);
    grade_->installEventFilter(this);
    // setModel gives the view a new selection model, so this connection has to come after it. The
    // model remembers the record, not the row number, which changes with the list's contents.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { j_.atual = modelo_->registro(atual.row()); });
    raiz->addWidget(grade_, 1);

    auto* status = new QLabel(this);
    ligacao_->ligar(status, j_.ctl(lote::lblStatus));
    raiz->addWidget(status);
    auto* resumo = new QLabel(this);
    ligacao_->ligar(resumo, j_.ctl(lote::lblResumo));
    raiz->addWidget(resumo);

    // The insert panel, hidden until "Inserir Item".
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* linhaPainel = new QHBoxLayout(painel);
    linhaPainel->addWidget(new QLabel(u"Código "_s, painel));
    auto* codigo = new QLineEdit(painel);
    codigo->setAlignment(Qt::AlignRight);
    codigo->setFixedWidth(120);
    ligacao_->ligar(codigo, j_.ctl(lote::eCodigoInserir));
    // eventFilter recognises this field by its object name, which must stay equal to
    // lote::eCodigoInserir. Qt runs the filter installed last first, so this one goes in after the
    // binding.
    codigo->installEventFilter(this);
    linhaPainel->addWidget(codigo);
    auto* dica = new QLabel(painel);
    ligacao_->ligar(dica, j_.ctl(lote::lblDica));
    linhaPainel->addWidget(dica);
    auto* fecharPainel = new QPushButton(painel);
    fecharPainel->setAutoDefault(false);
    ligacao_->ligar(fecharPainel, j_.ctl(lote::btFecharInserir), [this] { j_.btFecharInserirClick(); });
    linhaPainel->addWidget(fecharPainel);
    linhaPainel->addStretch();
    ligacao_->ligar(painel, j_.ctl(lote::pnlInserir));
    raiz->addWidget(painel);

    // Bottom: the percentage, the count and the buttons.
    auto* base = new QHBoxLayout;
    auto* rotuloAumentar = new QLabel(this);
    ligacao_->ligar(rotuloAumentar, j_.ctl(lote::lblAumentar));
    base->addWidget(rotuloAumentar);
    auto* aumentar = new QSpinBox(this);
    // The range is set before binding: a QSpinBox starts with 0 to 99 and would clamp a model
    // value outside it.
    aumentar->setRange(-999, 9999);
    ligacao_->ligar(aumentar, j_.ctl(lote::eAumentar));
    base->addWidget(aumentar);
    auto* percento = new QLabel(this);
    ligacao_->ligar(percento, j_.ctl(lote::lblPercento));
    base->addWidget(percento);
    base->addWidget(botao(lote::btTodos, [this] { j_.btTodosClick(); }));
    auto* qtd = new QLabel(this);
    ligacao_->ligar(qtd, j_.ctl(lote::lblQtd));
    base->addWidget(qtd);
    base->addStretch();
    base->addWidget(botao(lote::btInserir, [this] {
        j_.btInserirClick();
        if (QWidget* e = ligacao_->widget(lote::eCodigoInserir)) e->setFocus(Qt::OtherFocusReason);
    }));
    base->addWidget(botao(lote::btLimparLista, [this] { j_.btLimparListaClick(); }));
    base->addWidget(botao(lote::btDeletar, [this] { j_.btDeletarClick(); }));
    base->addWidget(botao(lote::btSalvar, [this] { j_.btSalvarClick(); }));
    base->addWidget(botao(lote::btAbrir, [this] { j_.btAbrirClick(); }));
    auto* filtrar = botao(lote::btFiltrar, {});
    menuFiltrar_ = new QMenu(filtrar);
    for (const QString& item : JanelaLote::itensFiltro())
        menuFiltrar_->addAction(item, this, [this, item] { j_.despachar([&] { j_.Filtrar(item); }); });
    connect(filtrar, &QPushButton::clicked, this,
            [this, filtrar] { menuFiltrar_->popup(filtrar->mapToGlobal(QPoint(0, filtrar->height()))); });
    base->addWidget(filtrar);
    base->addWidget(botao(lote::btSimular, [this] { j_.btSimularClick(); }));
    base->addWidget(botao(lote::btExecutar, [this] { j_.btExecutarClick(); }));
    base->addWidget(botao(lote::btFechar, [this] { j_.btFecharClick(); }));
    raiz->addLayout(base);
}

void TFrmLote::mostrarLista() {
    modelo_->recarregar();
    for (int c = 0; c < QuantidadeColunasGrade; ++c)
        grade_->setColumnHidden(c, !j_.colunaVisivel[static_cast<size_t>(c)]);
    // The review puts the mark, its reason and the prices written beside the margin.
    if (!grupoExecucaoJunto_ && j_.colunaVisivel[PrimeiraColunaExecucao]) {
        grupoExecucaoJunto_ = true;
        QHeaderView* cabecalho = grade_->horizontalHeader();
        // Lucro is column 6 and Calculado 15; the group follows them, all to the right of Lucro.
        int destino = cabecalho->visualIndex(6);
        cabecalho->moveSection(cabecalho->visualIndex(15), ++destino);
        for (int c = PrimeiraColunaExecucao; c < QuantidadeColunasGrade; ++c)
            cabecalho->moveSection(cabecalho->visualIndex(c), ++destino);
    }
    const int linha = modelo_->linhaDoRegistro(j_.atual);
    // A negative row means the current record is not in the list shown; nothing is selected then.
    if (linha >= 0) {
        // Without the blocker, selectRow would fire currentRowChanged and write j_.atual back as
        // if the user had chosen the row.
        const QSignalBlocker bloqueio(grade_->selectionModel());
        grade_->selectRow(linha);
        grade_->scrollTo(modelo_->index(linha, 0));
    }
}

void TFrmLote::done(int resultado) {
    // Every way of closing passes here: the list goes to the working list file once.
    if (!fechado_) {
        // The flag is set before FormClose runs, so a close requested meanwhile through aoFechar
        // does not run it again. focoDaVista is cleared only afterwards, since an error in
        // FormClose may still ask for the focus.
        fechado_ = true;
        j_.despachar([this] { j_.FormClose(); });
        j_.focoDaVista = nullptr;
    }
    QDialog::done(resultado);
}

// Serves the grid and the insert field. The grid's FocusIn is reported to the model and then
// handled as usual; key presses in the insert field are translated to EventoTecla and offered to
// the model before the field sees them.
bool TFrmLote::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grade_ && evento->type() == QEvent::FocusIn) j_.gradeEnter();
    if (evento->type() != QEvent::KeyPress || objeto->objectName() != lote::eCodigoInserir)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    EventoTecla e;
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e.tecla = Tecla::Enter;
        break;
    case Qt::Key_Escape:
        e.tecla = Tecla::Escape;
        break;
    case Qt::Key_Backspace:
        e.tecla = Tecla::Backspace;
        break;
    default:
        // Keys without printable text go straight to the field, so cursor movement keeps working
        // without the model.
        if (tecla->text().isEmpty() || !tecla->text()[0].isPrint()) return false; // arrows, Home, ...
        e.tecla = Tecla::Caractere;
        e.caractere = tecla->text()[0];
        break;
    }
    j_.despachar([&] { j_.eCodigoInserirKeyPress(e); });
    if (e.tecla == Tecla::Enter || e.tecla == Tecla::Escape) {
        // Escape hands the focus to the grid; Enter leaves it where the handler put it.
        if (e.tecla == Tecla::Escape) grade_->setFocus(Qt::OtherFocusReason);
        return true; // neither closes the window
    }
    // A character the handler discarded is swallowed here and never reaches the field; one it kept
    // is typed by the QLineEdit itself.
    return e.descartada;
}

} // namespace tarifex
