/*
 * Turns a batch item into a JSON object by walking the field numbers from 0 and pairing each
 * field's name with its converted value.
 */
#include "batch/CamposJson.h"

#include <QJsonValue>

namespace tarifex {

namespace {

QJsonValue valorJson(const QVariant& v) {
    // Tested before the type, since a null integer would otherwise come out as 0.
    if (v.isNull()) return QJsonValue::Null;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QJsonValue(v.toLongLong());
    case QMetaType::Double:
        return QJsonValue(v.toDouble());
    default:
        return QJsonValue(v.toString());
    }
}

} // namespace

QJsonObject camposJson(const ItemLote& item) {
    QJsonObject campos;
    for (int c = 0; c < QuantidadeCamposLote; ++c)
        campos.insert(camposLote()[static_cast<size_t>(c)].nome,
                      valorJson(item.valor(static_cast<CampoLote>(c))));
    return campos;
}

} // namespace tarifex
