#pragma once
// Little-endian unsigned integers at an offset of a byte buffer, as the OLE compound file and its
// BIFF8 records store them. The caller has checked that the bytes are there.
#include <QByteArray>

#include <cstdint>

namespace tarifex {

inline uint16_t u16(const QByteArray& d, qsizetype i) {
    return uint16_t(uint8_t(d[i]) | (uint8_t(d[i + 1]) << 8));
}
inline uint32_t u32(const QByteArray& d, qsizetype i) {
    return uint32_t(u16(d, i)) | (uint32_t(u16(d, i + 2)) << 16);
}

} // namespace tarifex
