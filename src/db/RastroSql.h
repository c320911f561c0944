#pragma once
// What the statement trace shows of a statement: its text, never a value. The arguments of a
// procedure call that are written into its text (numbers, quoted texts) show as "?".
#include <QString>

namespace tarifex {

QString textoDoRastro(const QString& sql);

} // namespace tarifex
