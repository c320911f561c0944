#pragma once
// The entries of a zip container (.xlsx, .ods) read through liborcus.
#include <QByteArray>
#include <memory>
#include <optional>
#include <string_view>

namespace orcus {
class zip_archive;
class zip_archive_stream_blob;
} // namespace orcus

namespace tarifex {

class ArquivoZip {
  public:
    // Reads the zip's directory; throws std::exception on a damaged or cut archive.
    explicit ArquivoZip(const QByteArray& dados);
    ~ArquivoZip();
    ArquivoZip(const ArquivoZip&) = delete;
    ArquivoZip& operator=(const ArquivoZip&) = delete;

    bool contem(std::string_view nome) const;
    // The entry's bytes, or nothing when the zip has no such entry; throws on a damaged entry.
    std::optional<QByteArray> ler(std::string_view nome) const;

  private:
    QByteArray dados_;
    std::unique_ptr<orcus::zip_archive_stream_blob> fluxo_;
    std::unique_ptr<orcus::zip_archive> zip_;
};

} // namespace tarifex
