#pragma once
// The entries of a zip container (.xlsx, .ods) read through libzip, within a bound on each
// entry's unpacked size.
#include <QByteArray>
#include <optional>
#include <string_view>

struct zip;

namespace tarifex {

class ArquivoZip {
  public:
    // No part of a workbook this program reads may unpack to more (256 MB): a larger declared
    // size is refused before its memory is asked for.
    static constexpr unsigned long long kMaxParte = 256ull * 1024 * 1024;

    // Reads the zip's directory; throws std::runtime_error, its text the reason, on a damaged or
    // cut archive.
    explicit ArquivoZip(const QByteArray& dados);
    ~ArquivoZip();
    ArquivoZip(const ArquivoZip&) = delete;
    ArquivoZip& operator=(const ArquivoZip&) = delete;

    bool contem(std::string_view nome) const;
    // The entry's bytes, or nothing when the zip has no such entry; throws LimitePlanilha for an
    // entry that unpacks beyond kMaxParte, std::runtime_error for a damaged one.
    std::optional<QByteArray> ler(std::string_view nome) const;

  private:
    QByteArray dados_;
    struct zip* zip_ = nullptr;
};

} // namespace tarifex
