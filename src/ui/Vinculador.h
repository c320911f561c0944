#pragma once
// Keeps each widget of a window in step with its model control (text, enabled, read-only, colours,
// visible, checked, combo entries and index, date) and forwards the user's actions to the model:
// focus, keys, text edits, clicks, mouse presses and releases. Every entry into the model passes
// through despachar, so every failure reaches the workbench's error handler.
#include "common/Controle.h"
#include "ui/Pintura.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace tarifex {

class Workbench;

// A window system colour (BGR integer: red in the low byte) as a Qt colour.
QColor corDoSistema(int bgr);
// The model's key for a command key a window passes on (Escape, F5, F6, Backspace); Tecla::Nenhuma
// for any other Qt key.
Tecla teclaDeComando(int teclaQt);

class Vinculador : public QObject {
    Q_OBJECT
  public:
    explicit Vinculador(Workbench& w, QObject* pai = nullptr);
    ~Vinculador() override;

    // Binds `widget` (objectName = the control's name) to `controle` and shows the control's state.
    // `legenda` is the caption the widget shows while the model gives none (buttons, boxes, groups).
    void vincular(QWidget* widget, Controle& controle, const QString& legenda = {});
    QWidget* widget(const QString& nome) const;
    Controle* controle(const QObject* widget) const;

    // Runs a model handler; afterwards the widget focus follows the model's focus. Nested calls
    // (a dialog's own events inside a handler) count as one.
    bool despachar(const std::function<void()>& acao);
    bool emDespacho() const { return profundidade_ > 0; }
    // Called each time the outermost despachar has ended.
    std::function<void()> aoTerminarDespacho;

    // Moves the widget focus to the control the model has focused.
    void sincronizarFoco();
    // Shows the model state of a control on its widget again.
    void mostrar(const Controle& c);
    // During a batch run the widgets follow their controls at the run's paints, not at every
    // change: an item changes most fields several times, and each change made Qt lay out text,
    // reload a style sheet or show and hide a field at once. What is held is shown here, by the
    // next paint, before a dialog, when the outermost despachar ends, and by the event loop once
    // a paint interval has passed.
    void mostrarRetidos();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct Ligacao {
        QPointer<QWidget> widget;
        Controle* controle = nullptr;
        QString legenda;
        QString estilo;           // style sheet last applied
        bool coresFeitas = false; // the sheet was made of these colours
        int cor = 0;
        int corFonte = 0;
        int selecoes = 0;    // the control's select-all requests already shown
        bool retida = false; // changed during a batch run, not yet shown
        bool barra = false;  // a progress bar
    };
    void ligarSinais(Ligacao& l);
    void aplicar(Ligacao& l);
    void aplicarCores(Ligacao& l);
    bool tecla(Ligacao& l, QEvent* evento);
    void clicarRadio(Ligacao& l);

    Workbench& w_;
    std::map<QString, Ligacao> ligacoes_;
    std::map<const QObject*, QString> porWidget_;
    std::vector<Ligacao*> retidas_; // in the order their controls first changed
    MostrarAntesDePintar antesDePintar_;
    QTimer relogioRetidos_;
    int profundidade_ = 0;
    bool sincronizandoFoco_ = false;
    bool reenviando_ = false;
    bool reenviandoTecla_ = false; // a typed key handed on to its edit
    bool digitando_ = false;       // the edit is taking a typed key
    int aplicando_ = 0;
};

} // namespace tarifex
