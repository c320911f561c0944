#pragma once
// The streams of an OLE compound file (the container of an .xls), read from its bytes.
#include <QByteArray>
#include <optional>

namespace tarifex {

// The stream named `nome` (case ignored), or nothing when the container is damaged or lacks it.
// Every sector, chain and size is checked against the file; never throws.
std::optional<QByteArray> fluxoOle(const QByteArray& arquivo, const char16_t* nome);

} // namespace tarifex
