/*
 * Converts between Windows-1252 bytes and UTF-16 through one table for 0x80-0x9F, which is indexed
 * when reading and searched when writing. Outside that range byte and character have the same
 * number.
 */
#include "db/Windows1252.h"

#include <array>

namespace tarifex {

namespace {

// 0x80-0x9F; the undefined bytes stand for themselves.
constexpr std::array<char16_t, 32> kAlto = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString deWindows1252(const char* bytes, qsizetype tamanho) {
    // Each byte gives exactly one UTF-16 unit, so the size is known and the loop fills every
    // position.
    QString r(tamanho, Qt::Uninitialized);
    QChar* saida = r.data();
    for (qsizetype i = 0; i < tamanho; ++i) {
        // Where char is signed, a byte such as 0xE7 would be negative and fail the range test
        // below without this cast.
        const auto b = static_cast<unsigned char>(bytes[i]);
        saida[i] = QChar(b >= 0x80 && b < 0xA0 ? kAlto[b - 0x80] : char16_t(b));
    }
    return r;
}

bool paraWindows1252(QStringView texto, QByteArray& bytes) {
    bytes.resize(0);
    bytes.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        // U+20AC is found at 0 and becomes byte 0x80; U+0178 is found at 31 and becomes 0x9F.
        int achado = -1;
        for (int i = 0; i < 32; ++i)
            if (kAlto[i] == u) {
                achado = i;
                break;
            }
        if (achado < 0) return false;
        bytes.append(static_cast<char>(0x80 + achado));
    }
    return true;
}

} // namespace tarifex
