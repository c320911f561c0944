#pragma once
// A read's column names by their upper case, the first of equal names winning. Made once per
// prepared statement and shared by every read of it, so that a read does not rebuild it.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace tarifex {

struct IndiceColunas {
    // Names whose upper case is ASCII, in a list scanned without copying the name asked for.
    std::vector<std::pair<QByteArray, int>> ascii;
    // The others.
    QHash<QString, int> outros;
};

std::shared_ptr<const IndiceColunas> indiceDasColunas(const QStringList& nomes);

} // namespace tarifex
