#pragma once
// "Todas as lojas": the sheet's purchase priced at every store, one column a store, over the
// workbench window. The comparison runs on a hidden workbench of its own (TodasLojas) kept with
// this window, so the workbench behind is left as it was.
#include <QDialog>

#include <memory>

class QTableWidget;
class QLabel;

namespace tarifex {

class TodasLojas;
class Workbench;

class JanelaTodasLojas : public QDialog {
    Q_OBJECT
  public:
    JanelaTodasLojas(Workbench& principal, QWidget* dono);
    ~JanelaTodasLojas() override;

    // Prices the purchase as the sheet holds it now and fills the table.
    void atualizar();
    QTableWidget* tabela() const { return tabela_; }

  private:
    std::unique_ptr<TodasLojas> modelo_;
    Workbench& principal_;
    QTableWidget* tabela_ = nullptr;
    QLabel* titulo_ = nullptr;
};

// Opens the window over `janela`'s workbench, made once and kept as its child for the next time.
void abrirTodasLojas(Workbench& principal, QWidget* janela);

} // namespace tarifex
