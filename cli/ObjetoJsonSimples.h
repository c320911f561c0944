#pragma once
// A quick check of a request line: whether it is one JSON object written in the plain form a
// request mostly has (ASCII, no escape but the one-letter ones, numbers without an exponent, a
// shallow nesting). Every line it accepts is one Qt's reader accepts as an object; a line it does
// not accept is not therefore wrong, and goes to Qt's reader, which also names the fault.
#include <QByteArrayView>

namespace tarifex::cli {

bool objetoJsonSimples(QByteArrayView linha);

} // namespace tarifex::cli
