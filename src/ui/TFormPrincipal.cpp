#include "ui/TFormPrincipal.h"

#include "batch/ComandoAutomatico.h"
#include "batch/JanelaLote.h"
#include "ui/AtendimentoExecucao.h"
#include "ui/Estilo.h"
#include "ui/JanelaGrafico.h"
#include "ui/JanelaTodasLojas.h"
#include "ui/Montagem.h"
#include "ui/QtInteracao.h"
#include "ui/TFrmLote.h"
#include "ui/Vinculador.h"
#include "workbench/Workbench.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace tarifex {

TFormPrincipal::TFormPrincipal(QWidget* dono, Globais* globais)
    : QWidget(dono, Qt::Window | Qt::FramelessWindowHint), dialogos_(std::make_unique<QtInteracao>(this)) {
    proprio_ = std::make_unique<Workbench>(*dialogos_, globais);
    w_ = proprio_.get();
    // A batch run's paints are spaced; the buyer still sees its progress move.
    dialogos_->espacarPinturas = [this] { return w_->CalculoEmLote; };
    construir();
    w_->FormCreate();
}

TFormPrincipal::TFormPrincipal(Workbench& w, QWidget* dono)
    : QWidget(dono, Qt::Window | Qt::FramelessWindowHint), w_(&w) {
    construir();
}

TFormPrincipal::~TFormPrincipal() {
    // Unbind first: the widgets go with this window, the workbench may stay.
    if (w_) {
        w_->automatico().exibirJanela = nullptr;
        w_->automatico().entreItens = nullptr;
    }
    vinculador_.reset();
    proprio_.reset();
}

void TFormPrincipal::construir() {
    setObjectName(QStringLiteral("TFormPrincipal"));
    setAttribute(Qt::WA_StyledBackground, true);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(11);
    setFont(fonte);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    setWindowTitle(w_->Caption);

    vinculador_ = std::make_unique<Vinculador>(*w_);
    vinculador_->aoTerminarDespacho = [this] { aposDespacho(); };
    Montagem montagem(*w_, *vinculador_, this);
    montagem.montar();
    banner_ = montagem.banner;
    compras_ = montagem.visaoGeral;
    setStyleSheet(estiloDoWorkbench());

    // Widget tab order as the sheet's own (the model moves the focus; this keeps Qt consistent).
    QWidget* anterior = nullptr;
    for (const QString& nome : w_->ordemTab) {
        QWidget* atual = widgetDe(nome);
        if (!atual) continue;
        if (anterior) setTabOrder(anterior, atual);
        anterior = atual;
    }
    // The caption follows the model's FCaption, which CallProc sets.
    if (w_->existe(QStringLiteral("FCaption"))) {
        Controle& legenda = w_->ctl(QStringLiteral("FCaption"));
        auto anterior = legenda.aoAlterar;
        legenda.aoAlterar = [this, anterior](const Controle& c) {
            if (anterior) anterior(c);
            setWindowTitle(w_->Caption.isEmpty() ? c.texto() : w_->Caption);
        };
    }
    // The overview panel stands where the model places it (CallProc, "Rodapé Geral").
    if (w_->existe(QStringLiteral("panCompras"))) {
        Controle& compras = w_->ctl(QStringLiteral("panCompras"));
        auto anterior = compras.aoAlterar;
        compras.aoAlterar = [this, anterior](const Controle& c) {
            if (anterior) anterior(c);
            if (c.posicionado() && (c.esquerda() != posicaoCompras_.x() || c.topo() != posicaoCompras_.y()))
                posicionarCompras(c.esquerda(), c.topo());
        };
        if (compras.posicionado()) posicaoCompras_ = QPoint(compras.esquerda(), compras.topo());
    }
    posicionarPaineis();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TFormPrincipal::janelaEmFoco);
    // "Todas as lojas": the button of the price area and F8 from anywhere in the window.
    auto todasLojas = [this] { abrirTodasLojas(*w_, this); };
    if (auto* b = findChild<QPushButton*>(QStringLiteral("btTodasLojas")))
        connect(b, &QPushButton::clicked, this, todasLojas);
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, this, todasLojas);
    // The family's chart: the footer's button and its context menu.
    auto grafico = [this] { abrirGrafico(*w_, this); };
    if (auto* b = findChild<QPushButton*>(QStringLiteral("btGrafico")))
        connect(b, &QPushButton::clicked, this, grafico);
    if (auto* rodape = findChild<QWidget*>(QStringLiteral("secaoVendasFamilia")))
        connect(rodape, &QWidget::customContextMenuRequested, this, [this, rodape, grafico](const QPoint& p) {
            QMenu menu(this);
            menu.setObjectName(QStringLiteral("menuRodape"));
            connect(menu.addAction(QStringLiteral("Gráfico")), &QAction::triggered, this, grafico);
            menu.exec(rodape->mapToGlobal(p));
        });
    // "Automático" shows its batch windows modally over this one.
    w_->automatico().exibirJanela = [this](JanelaLote& janela) {
        vinculador_->mostrarRetidos(); // the workbench behind it as the run left it
        TFrmLote lote(janela, this);
        lote.exec();
    };
    atendimento_ = new AtendimentoExecucao(this);
    w_->automatico().entreItens = [this] {
        // "Parar" is on screen for the click it waits for, whatever else waits for the next paint.
        const QString parar = QStringLiteral("btParar");
        vinculador_->mostrar(w_->ctl(parar));
        atendimento_->atender(widgetDe(parar));
    };
}

QWidget* TFormPrincipal::widgetDe(const QString& nome) const {
    return vinculador_->widget(nome);
}

void TFormPrincipal::posicionarCompras(int esquerda, int topo) {
    posicaoCompras_ = QPoint(esquerda, topo);
    posicionarPaineis();
}

void TFormPrincipal::posicionarPaineis() {
    // The banner is docked to the top of the sheet (left edge 5); the overview covers the sheet.
    QWidget* corpo = findChild<QWidget*>(QStringLiteral("rolagemPrincipal"));
    const int topo = corpo ? corpo->geometry().top() : 0;
    if (banner_) {
        banner_->setGeometry(5, topo + 4, width() - 10, 32);
        banner_->raise();
    }
    if (compras_) {
        compras_->setGeometry(posicaoCompras_.x(), topo + posicaoCompras_.y(),
                              width() - 2 * posicaoCompras_.x(), height() - topo - posicaoCompras_.y() - 4);
        compras_->raise();
        if (banner_) banner_->raise();
    }
}

void TFormPrincipal::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    posicionarPaineis();
}

void TFormPrincipal::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    posicionarPaineis();
    vinculador_->sincronizarFoco();
    // The first activation after the window is shown is one of the workbench's own.
    mostradaAgora_ = true;
}

bool janelaDoPlugin(const QWidget* janela) {
    // A window of the plug-in is a workbench, or is owned by one (its dialogs), or says so itself
    // (a window of the plug-in made without an owner).
    for (const QWidget* w = janela; w; w = w->parentWidget())
        if (qobject_cast<const TFormPrincipal*>(w) || w->property(kJanelaDoPlugin).toBool()) return true;
    return false;
}

void TFormPrincipal::janelaEmFoco(QWindow* janela) {
    // No window in focus: the user went to another program; that leaves the mark as it was.
    if (!janela || janela == windowHandle()) return;
    // An open list or calendar belongs to the window it drops from: no window of its own.
    if (janela->type() == Qt::Popup || janela->type() == Qt::ToolTip) return;
    for (QWidget* topo : QApplication::topLevelWidgets())
        if (topo->windowHandle() == janela) {
            vindoDoPlugin_ = janelaDoPlugin(topo);
            return;
        }
    vindoDoPlugin_ = false;
}

void TFormPrincipal::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // The workbench activates when it is shown and when the focus comes back to it from another
    // window of the plug-in; coming back from another program or from the host's own windows is
    // no activation (it would tick "Preço Mínimo" again behind the buyer's back).
    const bool ativacao = mostradaAgora_ || vindoDoPlugin_;
    mostradaAgora_ = vindoDoPlugin_ = false;
    if (ativacao) ativar();
}

void TFormPrincipal::ativar() {
    // The focus coming back from the dialog that reported a failed activation is no new activation:
    // running it again would fail again and show the same dialog without end.
    if (retornoDaFalha_.isValid()) {
        const bool logoApos = retornoDaFalha_.elapsed() < 2000;
        retornoDaFalha_.invalidate();
        if (logoApos) return;
    }
    // Never inside a running handler (a dialog it showed has just closed): the activation switches
    // the connection, which would close the queries the handler still reads.
    ativacaoPendente_ = true;
    QTimer::singleShot(0, this, [this] { executarAtivacao(); });
}

void TFormPrincipal::executarAtivacao() {
    if (!ativacaoPendente_ || ativando_ || vinculador_->emDespacho()) return;
    ativando_ = true;
    const bool ok = vinculador_->despachar([this] { w_->ProcessarAtivacao(); });
    ativacaoPendente_ = false;
    ativando_ = false;
    if (!ok) retornoDaFalha_.start();
}

void TFormPrincipal::aposDespacho() {
    if (ativacaoPendente_ && !ativando_) QTimer::singleShot(0, this, [this] { executarAtivacao(); });
    if (fecharAposExecucao_ && !w_->automatico().executando()) {
        fecharAposExecucao_ = false;
        const bool todas = fecharTodasAposExecucao_;
        fecharTodasAposExecucao_ = false;
        QTimer::singleShot(0, this, [this, todas] {
            if (!todas) {
                close();
                return;
            }
            // The program's own close of every window (the host's "Sair") that the run held back:
            // done again now, and the program ends when no window is left, as "Sair" does.
            QApplication::closeAllWindows();
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (janela->isVisible() && janela->windowType() != Qt::Popup &&
                    janela->windowType() != Qt::ToolTip)
                    return;
            QCoreApplication::quit();
        });
    }
}

void TFormPrincipal::closeEvent(QCloseEvent* evento) {
    // During a batch run the window closes once the item in progress has finished and the list
    // file holds the marks; the run shows no review then.
    if (w_->automatico().executando()) {
        fecharAposExecucao_ = true;
        // The user closing this window alone comes from the window system; the program closing
        // its windows (the host's "Sair") does not.
        fecharTodasAposExecucao_ = fecharTodasAposExecucao_ || !evento->spontaneous();
        w_->automatico().pedirParada(true);
        evento->ignore();
        return;
    }
    // The window is hidden, not freed: it goes with its owner.
    vinculador_->despachar([this] { w_->FormClose(); });
    evento->accept();
}

void TFormPrincipal::keyPressEvent(QKeyEvent* evento) {
    // Keys with no control focused still reach the workbench's key handler.
    if (vinculador_->controle(QApplication::focusWidget())) return QWidget::keyPressEvent(evento);
    EventoTecla e;
    e.tecla = teclaDeComando(evento->key());
    if (e.tecla == Tecla::Nenhuma) return QWidget::keyPressEvent(evento);
    vinculador_->despachar([this, e] { w_->teclar(e); });
}

} // namespace tarifex
