#pragma once
// Texts of the Windows-1252 columns, byte for byte: 0x80-0x9F map as Windows maps them, and the
// five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the C1 control
// characters of the same value, so every byte read comes back unchanged when written.
#include <QByteArray>
#include <QString>

namespace tarifex {

QString deWindows1252(const char* bytes, qsizetype tamanho);
inline QString deWindows1252(const QByteArray& bytes) {
    return deWindows1252(bytes.constData(), bytes.size());
}

// False when a character has no byte in the code page (`bytes` then holds what came before it).
bool paraWindows1252(QStringView texto, QByteArray& bytes);

} // namespace tarifex
