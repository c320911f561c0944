/*
 * Compares the entries' texts in order, so even a mere reordering refills the combo and loses its
 * current entry.
 */
#include "ui/ItensCombo.h"

#include <QComboBox>

namespace tarifex {

void igualarItens(QComboBox& combo, const QStringList& itens) {
    QStringList atuais;
    for (int i = 0; i < combo.count(); ++i)
        atuais << combo.itemText(i);
    if (atuais == itens) return;
    combo.clear();
    combo.addItems(itens);
}

} // namespace tarifex
