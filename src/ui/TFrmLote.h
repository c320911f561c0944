#pragma once
// The batch window "Calculo em Lote": a modal window bound to its model JanelaLote. Closing it by
// any way (a button, the close box, Esc) writes the working list file.
#include <QDialog>

#include <memory>

class QTableView;
class QMenu;

namespace tarifex {

class JanelaLote;
class LigacaoControles;
class ModeloGradeLote;

class TFrmLote : public QDialog {
    Q_OBJECT
  public:
    TFrmLote(JanelaLote& janela, QWidget* dono = nullptr);
    ~TFrmLote() override;
    JanelaLote& janela() { return j_; }
    QWidget* widgetDe(const QString& nome) const;
    QTableView* grade() const { return grade_; }
    QMenu* menuFiltrar() const { return menuFiltrar_; }
    QMenu* menuTirarTabela() const { return menuTirar_; }

    void done(int resultado) override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void construir();
    void mostrarLista();
    JanelaLote& j_;
    std::unique_ptr<LigacaoControles> ligacao_;
    ModeloGradeLote* modelo_ = nullptr;
    QTableView* grade_ = nullptr;
    QMenu* menuFiltrar_ = nullptr;
    QMenu* menuTirar_ = nullptr;
    bool fechado_ = false;
    bool grupoExecucaoJunto_ = false; // the run's group moved beside the margin
};

} // namespace tarifex
