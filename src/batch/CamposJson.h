#pragma once
// An item of the list as a JSON object: the run's journal keeps it, `tarifex lote` prints it.
#include "batch/ListaLote.h"

#include <QJsonObject>

namespace tarifex {

// Every field by its name: null where it was never assigned, whole numbers and reals as numbers,
// texts as strings.
QJsonObject camposJson(const ItemLote& item);

} // namespace tarifex
