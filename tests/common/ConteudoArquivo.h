#pragma once
// What a test reads back from a file the program wrote.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace tarifex::teste {

// The whole file; empty when it does not exist or cannot be read.
inline QByteArray conteudoDoArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace tarifex::teste
