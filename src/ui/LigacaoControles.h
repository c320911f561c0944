#pragma once
// Keeps the widgets of a small window (the batch window, the column map dialog) in step with the
// controls of its model: caption or text, enabled, visible, checked, the combo's entries and index,
// the font colour; and forwards the user's edits, clicks and selections. Every entry into the model
// passes through the given dispatcher, so failures reach the workbench's error handler.
#include "common/Controle.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace tarifex {

class LigacaoControles : public QObject {
    Q_OBJECT
  public:
    using Despacho = std::function<bool(const std::function<void()>&)>;
    explicit LigacaoControles(Despacho despachar, QObject* pai = nullptr);
    ~LigacaoControles() override;

    // Binds `widget` (its objectName becomes the control's name); `aoClicar` runs for a button's
    // click, a box toggled by the user or a combo entry chosen by the user.
    void ligar(QWidget* widget, Controle& controle, std::function<void()> aoClicar = {});
    void mostrar(const Controle& c);
    QWidget* widget(const QString& nome) const;
    bool despachar(const std::function<void()>& acao) { return despachar_(acao); }

  private:
    struct Ligacao {
        QPointer<QWidget> widget;
        Controle* controle = nullptr;
        int selecoes = 0;
    };
    Despacho despachar_;
    std::vector<Ligacao> ligacoes_;
    int aplicando_ = 0;
};

} // namespace tarifex
