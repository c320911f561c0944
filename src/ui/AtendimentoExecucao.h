#pragma once
// Between two items of a batch run the window lets through only what may stop it: a click on
// "Parar" and the host's Ctrl+Q ("Sair"); every other key and click of that moment is dropped, so
// nothing the buyer does reaches the workbench while its fields hold the run's item.
#include <QObject>

class QWidget;

namespace tarifex {

class AtendimentoExecucao : public QObject {
  public:
    explicit AtendimentoExecucao(QObject* dono = nullptr) : QObject(dono) {}
    // Handles the events waiting now, input filtered as above; `parar` is the "Parar" widget.
    void atender(QWidget* parar);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QWidget* parar_ = nullptr;
};

} // namespace tarifex
