#pragma once
// Named parameters of a statement (":Codigo") turned into positional ones ("?") with their values
// in order. Names match without regard to case; a name used twice takes the value twice; a
// placeholder without a value binds NULL. Quoted texts, quoted names and comments are left alone.
// A text value is passed as text (the server converts it to the target's type and refuses a text
// that does not convert, as "conversion error from string").
#include "db/Conexao.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace tarifex {

struct Parametrizacao {
    QString sql;                   // the statement with "?" in place of each named parameter
    std::vector<QVariant> valores; // one value per "?", in order
};

// Throws ErroBanco when a value names no parameter of the statement.
Parametrizacao parametrizar(const QString& sql, const Parametros& parametros);

} // namespace tarifex
