#pragma once
// Turning displayed numbers and captions back into values.
#include <QString>

namespace tarifex {

// Empty gives "0,00"; otherwise every "." (thousands separator) is removed.
QString RemoverPontos(const QString& texto);
// The number in RemoverPontos(texto), read with the decimal comma; unreadable text gives 0.
double TextoParaValor(const QString& texto);
// Every character other than 0-9 removed (empty stays empty).
QString SomenteDigitos(const QString& texto);
// A caption such as "1000001 " trimmed and read as an integer; 0 when it is none.
long long inteiroDoTexto(const QString& texto);
// The text itself, never a null QString: a null QString binds as NULL, an empty text must be
// stored as ''.
QString textoNaoNulo(const QString& texto);

// A text for a message: at most `maximo` characters of it, and when it was longer, how long it
// was (a path or a value of megabytes is not echoed whole).
QString encurtar(const QString& texto, int maximo = 200);

} // namespace tarifex
