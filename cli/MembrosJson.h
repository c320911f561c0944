#pragma once
// The members of a JSON object in the order they are written (Qt's objects keep them sorted and
// keep one of two equal names), and each value as written (a number with all its digits).
#include <QByteArray>
#include <QString>

#include <vector>

namespace tarifex::cli {

struct MembroJson {
    QString nome;
    QByteArray valor; // the member's value as written
};

// `objeto` must be one valid JSON object (checked by the caller with QJsonDocument).
std::vector<MembroJson> membrosEmOrdem(const QByteArray& objeto);
// The elements of one valid JSON array, each as written.
std::vector<QByteArray> elementosEmOrdem(const QByteArray& lista);

} // namespace tarifex::cli
