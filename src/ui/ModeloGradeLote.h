#pragma once
// The batch window's grid as a Qt table model: the records the list's filter lets through, in the
// 36 columns of the grid; edits of the editable columns go to the batch window's model.
#include <QAbstractTableModel>

#include <vector>

namespace tarifex {

class JanelaLote;

class ModeloGradeLote : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ModeloGradeLote(JanelaLote& janela, QObject* pai = nullptr);
    // Reads the list again (records, filter).
    void recarregar();
    // The record of a grid row, -1 for none.
    int registro(int linha) const;
    int linhaDoRegistro(int registro) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

  private:
    JanelaLote& janela_;
    std::vector<int> linhas_;
};

} // namespace tarifex
