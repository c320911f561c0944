/*
 * Presents the batch list to a Qt view as a table of filtered records. linhas_ maps a grid row to
 * a record number, and reads and edits go through that map before they touch the list. It is a
 * copy taken by recarregar, which must run again after the list or its filter changes. Edits pass
 * through the batch window's dispatcher, and its answer decides what the view is told.
 */
#include "ui/ModeloGradeLote.h"

#include "batch/JanelaLote.h"

#include <QColor>

namespace tarifex {

ModeloGradeLote::ModeloGradeLote(JanelaLote& janela, QObject* pai)
    : QAbstractTableModel(pai), janela_(janela) {}

// The reset pair tells attached views to drop their indexes, which would otherwise point at rows
// of the old map.
void ModeloGradeLote::recarregar() {
    beginResetModel();
    linhas_ = janela_.csDados.visiveis();
    endResetModel();
}

// With linhas_ holding 2, 5 and 9, row 1 gives record 5 and row 3 gives -1.
int ModeloGradeLote::registro(int linha) const {
    return linha >= 0 && linha < static_cast<int>(linhas_.size()) ? linhas_[static_cast<size_t>(linha)] : -1;
}

// The inverse of registro, by linear search; -1 means that the filter hides the record.
int ModeloGradeLote::linhaDoRegistro(int registro) const {
    for (size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i] == registro) return static_cast<int>(i);
    return -1;
}

// A table's cells have no children, so a valid parent has no rows; columnCount follows the same
// rule.
int ModeloGradeLote::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloGradeLote::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : QuantidadeColunasGrade;
}

QVariant ModeloGradeLote::data(const QModelIndex& indice, int papel) const {
    const int r = registro(indice.row());
    // The map can be older than the list, so a record number past its present end yields an empty
    // value instead of an access out of range.
    if (r < 0 || r >= janela_.csDados.quantidade()) return {};
    const ColunaGrade& c = colunasGrade()[static_cast<size_t>(indice.column())];
    // A simulation's result is shown over the list; an edit starts from the list's own text.
    const ItemLote& mostrado = janela_.Simulada && r < janela_.Simulada->quantidade()
                                   ? janela_.Simulada->item(r)
                                   : janela_.csDados.item(r);
    switch (papel) {
    case Qt::DisplayRole:
        return mostrado.textoExibicao(c.campo);
    case Qt::EditRole:
        return janela_.csDados.item(r).textoExibicao(c.campo);
    case Qt::ForegroundRole:
        // The margin in the workbench's colours: red below 0, blue above.
        if (c.campo != CampoLote::Lucro || mostrado.nulo(CampoLote::Lucro)) return {};
        if (mostrado.real(CampoLote::Lucro) < 0) return QColor(Qt::red);
        if (mostrado.real(CampoLote::Lucro) > 0) return QColor(Qt::blue);
        // A margin of exactly 0 keeps the view's default colour.
        return {};
    case Qt::TextAlignmentRole:
        switch (c.alinhamento) {
        case AlinhamentoColuna::Centro:
            return int(Qt::AlignCenter);
        case AlinhamentoColuna::Direita:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case AlinhamentoColuna::Esquerda:
            break;
        }
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ModeloGradeLote::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (papel != Qt::DisplayRole) return {};
    if (orientacao == Qt::Vertical) return {};
    if (secao < 0 || secao >= QuantidadeColunasGrade) return {};
    return colunasGrade()[static_cast<size_t>(secao)].titulo;
}

Qt::ItemFlags ModeloGradeLote::flags(const QModelIndex& indice) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    // Whether a cell can be edited depends on its column alone, not on the record.
    if (indice.isValid() && !colunasGrade()[static_cast<size_t>(indice.column())].somenteLeitura)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloGradeLote::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    if (papel != Qt::EditRole) return false;
    const int r = registro(indice.row());
    if (r < 0) return false;
    // The model is given the record number, not the grid row, since the two differ under a filter.
    const bool ok = janela_.despachar([&] { janela_.editarCelula(r, indice.column(), valor.toString()); });
    // Sent only when the dispatcher reports success; a false return tells the view that the edit
    // was not taken.
    if (ok) emit dataChanged(indice, indice);
    return ok;
}

} // namespace tarifex
