/*
 * Reads entries by name from a ZIP archive held in memory. The constructor loads the archive once
 * from its bytes, and the lookups then work on that loaded archive.
 */
#include "batch/ArquivoZip.h"

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <vector>

namespace tarifex {

// The stream keeps a raw pointer into dados_, so dados_ must be initialised before fluxo_ and stay
// unchanged while the archive is in use.
ArquivoZip::ArquivoZip(const QByteArray& dados)
    : dados_(dados), fluxo_(std::make_unique<orcus::zip_archive_stream_blob>(
                         reinterpret_cast<const uint8_t*>(dados_.constData()), size_t(dados_.size()))),
      zip_(std::make_unique<orcus::zip_archive>(fluxo_.get())) {
    zip_->load();
}

ArquivoZip::~ArquivoZip() = default;

bool ArquivoZip::contem(std::string_view nome) const {
    for (size_t i = 0; i < zip_->get_file_entry_count(); ++i)
        if (zip_->get_file_entry_name(i) == nome) return true;
    return false;
}

std::optional<QByteArray> ArquivoZip::ler(std::string_view nome) const {
    if (!contem(nome)) return std::nullopt;
    std::vector<unsigned char> bytes;
    if (!zip_->read_file_entry(nome, bytes)) return std::nullopt;
    // The zip reader ends the entry's bytes with a NUL of its own.
    size_t n = bytes.size();
    // Takes off one zero byte at most: "ab", 0, 0 comes out as "ab", 0.
    if (n > 0 && bytes[n - 1] == 0) --n;
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(n));
}

} // namespace tarifex
