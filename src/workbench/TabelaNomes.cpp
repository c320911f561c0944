#include "workbench/TabelaNomes.h"

#include <cstdint>
#include <cstring>

namespace tarifex {

namespace {

// A multiplicative hash over the units, mixed at the end so that the buckets' low bits vary.
std::uint64_t misturar(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

template <typename Unidades> std::size_t hashDasUnidades(const Unidades& nome) {
    std::uint64_t h = static_cast<std::uint64_t>(nome.size());
    for (qsizetype i = 0; i < nome.size(); ++i)
        h = h * 31 + nome[i];
    return static_cast<std::size_t>(misturar(h));
}

struct Latin1 {
    QLatin1StringView v;
    qsizetype size() const { return v.size(); }
    unsigned operator[](qsizetype i) const { return static_cast<unsigned char>(v.data()[i]); }
};

struct Utf16 {
    QStringView v;
    qsizetype size() const { return v.size(); }
    unsigned operator[](qsizetype i) const { return v.utf16()[i]; }
};

} // namespace

std::size_t TabelaNomes::Hash::operator()(QStringView nome) const {
    return hashDasUnidades(Utf16{nome});
}

std::size_t TabelaNomes::Hash::operator()(QLatin1StringView nome) const {
    return hashDasUnidades(Latin1{nome});
}

bool TabelaNomes::Igual::operator()(QStringView a, const QString& b) const {
    return a.size() == b.size() &&
           std::memcmp(a.utf16(), b.utf16(), static_cast<std::size_t>(a.size()) * sizeof(char16_t)) == 0;
}

bool TabelaNomes::Igual::operator()(QLatin1StringView a, const QString& b) const {
    if (a.size() != b.size()) return false;
    const ushort* u = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (u[i] != static_cast<unsigned char>(a.data()[i])) return false;
    return true;
}

void TabelaNomes::inserir(const QString& nome, Controle* controle) {
    porNome_.insert_or_assign(nome, controle);
}

Controle* TabelaNomes::achar(QStringView nome) const {
    const auto it = porNome_.find(nome);
    return it == porNome_.end() ? nullptr : it->second;
}

Controle* TabelaNomes::achar(QLatin1StringView nome) const {
    const auto it = porNome_.find(nome);
    return it == porNome_.end() ? nullptr : it->second;
}

} // namespace tarifex
