#pragma once
// Creating a database file from one of the schema scripts (isql-fb, embedded engine).
#include <QString>

namespace tarifex {

// Creates `caminho` (must not exist) with character set WIN1252, dialect 3, and runs the script
// `arquivoSql` in it. Throws Erro with isql's output when it fails.
void criarBanco(const QString& caminho, const QString& arquivoSql);

} // namespace tarifex
