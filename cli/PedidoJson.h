#pragma once
// One request line of `tarifex calcular --entrada`: a JSON object with the meaning of the single
// command's options,
//   {"loja": "ALVORA", "codigo": 1000001, "campos": {"eNF": "30", "VlCalculado1": 59.90},
//    "gravar": false, "sim": false, "sem_preco_padrao": false, "sobrescrever": false}
// "campos" are visited in the order written: an object's members as they stand in the line (a
// name given twice is visited twice), or an array whose elements are a name alone ("chFora",
// ["chFora"]) or a name and its value (["eNF", "30"]). A value is a text typed as it stands, a
// number typed with the decimal comma in place of its point, or null for a visit without typing.
#include "Argumentos.h"

#include <QByteArray>

namespace tarifex::cli {

// The request of one line, or the reason it is none (in `erro`); `usuario` is left empty.
std::optional<ArgumentosCalculo> lerPedido(const QByteArray& linha, QString& erro);

} // namespace tarifex::cli
