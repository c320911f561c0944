#pragma once
// The entries of a combo box brought to the model's list. The combo is refilled only when the lists
// differ, so its current entry survives an unchanged list.
#include <QStringList>

class QComboBox;

namespace tarifex {

void igualarItens(QComboBox& combo, const QStringList& itens);

} // namespace tarifex
