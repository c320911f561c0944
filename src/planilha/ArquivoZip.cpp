#include "planilha/ArquivoZip.h"

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <stdexcept>
#include <vector>

namespace tarifex {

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

namespace {

uint32_t le32(const QByteArray& d, qsizetype i) {
    return uint32_t(uint8_t(d[i])) | uint32_t(uint8_t(d[i + 1])) << 8 | uint32_t(uint8_t(d[i + 2])) << 16 |
           uint32_t(uint8_t(d[i + 3])) << 24;
}
uint16_t le16(const QByteArray& d, qsizetype i) {
    return uint16_t(uint8_t(d[i]) | uint8_t(d[i + 1]) << 8);
}

// No part of a workbook this program reads is larger; a bigger declared size is a damaged or
// hostile file, refused before its memory is asked for.
constexpr uint64_t kMaxParte = 256ull * 1024 * 1024;

// Whether the sizes the zip declares for an entry, in its central directory and in the local
// header that directory points to, are ones to read: within the bound, the compressed data
// inside the file.
bool tamanhosAceitaveis(const QByteArray& d, std::string_view nome) {
    // The end-of-directory record sits in the last 64 KB + 22 bytes.
    qsizetype fim = -1;
    for (qsizetype i = d.size() - 22; i >= 0 && i >= d.size() - 65557; --i)
        if (le32(d, i) == 0x06054b50) {
            fim = i;
            break;
        }
    if (fim < 0) return false;
    qsizetype pos = le32(d, fim + 16);
    for (int n = le16(d, fim + 10); n > 0 && pos >= 0 && pos + 46 <= d.size(); --n) {
        if (le32(d, pos) != 0x02014b50) return false;
        qsizetype tamNome = le16(d, pos + 28), extra = le16(d, pos + 30), comentario = le16(d, pos + 32);
        if (pos + 46 + tamNome > d.size()) return false;
        if (std::string_view(d.constData() + pos + 46, size_t(tamNome)) == nome) {
            qsizetype local = le32(d, pos + 42);
            if (le32(d, pos + 24) > kMaxParte || le32(d, pos + 20) > uint64_t(d.size())) return false;
            if (local < 0 || local + 30 > d.size() || le32(d, local) != 0x04034b50) return false;
            return le32(d, local + 22) <= kMaxParte && le32(d, local + 18) <= uint64_t(d.size());
        }
        pos += 46 + tamNome + extra + comentario;
    }
    return false;
}

} // namespace

std::optional<QByteArray> ArquivoZip::ler(std::string_view nome) const {
    if (!contem(nome)) return std::nullopt;
    if (!tamanhosAceitaveis(dados_, nome)) throw std::length_error("zip entry of a size out of bounds");
    std::vector<unsigned char> bytes;
    if (!zip_->read_file_entry(nome, bytes)) return std::nullopt;
    // The zip reader ends the entry's bytes with a NUL of its own.
    size_t n = bytes.size();
    if (n > 0 && bytes[n - 1] == 0) --n;
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(n));
}

} // namespace tarifex
