#pragma once
// A reason as the command line writes it on standard error.
#include <QString>

namespace tarifex::cli {

// Dialog texts end their lines with carriage returns, which a terminal would print over: they
// become line ends. No line of megabytes (a path, a pasted value) is kept whole.
QString aviso(const QString& texto);

} // namespace tarifex::cli
