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

// `objeto` must be one valid JSON object (checked by the caller: ObjetoJsonSimples.h, or else
// QJsonDocument).
std::vector<MembroJson> membrosEmOrdem(const QByteArray& objeto);
// The elements of one valid JSON array, each as written.
std::vector<QByteArray> elementosEmOrdem(const QByteArray& lista);

// The kind of one value as written in valid JSON: its first character tells it.
enum class TipoJson { Texto, Numero, Logico, Nulo, Objeto, Lista };
TipoJson tipoJson(const QByteArray& valor);
// The text of one JSON string as written (quotes included) in valid JSON. Most have no escape:
// their bytes between the quotes are already the text (the line's check refused it otherwise);
// one with an escape is decoded by Qt's reader.
QString textoJson(const QByteArray& valor);

} // namespace tarifex::cli
