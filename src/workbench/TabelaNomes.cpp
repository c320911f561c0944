/*
 * Finds controls by name in a hash table with linear probing, behind a 256-slot cache keyed by the
 * address of a literal. Lookups start at the slot given by the low hash bits and step on until the
 * name or a free slot turns up; a null controle marks a free slot. Cached pointers lead into
 * entradas_, so inserir drops them before it changes the table.
 */
#include "workbench/TabelaNomes.h"

#include <algorithm>
#include <cstring>

namespace tarifex {

namespace {

// A multiplicative hash over the UTF-16 units (so that a Latin-1 name hashes as its QString
// does), mixed at the end so that the table's low bits vary.
std::uint64_t misturar(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// Starts from the length and folds in each unit: "AB" gives 2*31+65 = 127, then 127*31+66 = 4003,
// before mixing. Both overloads must stay in step, or a literal would miss a name inserted as
// QString.
std::uint64_t hashDe(QStringView nome) {
    std::uint64_t h = static_cast<std::uint64_t>(nome.size());
    for (const QChar c : nome)
        h = h * 31 + c.unicode();
    return misturar(h);
}

std::uint64_t hashDe(QLatin1StringView nome) {
    std::uint64_t h = static_cast<std::uint64_t>(nome.size());
    for (const char c : nome)
        h = h * 31 + static_cast<unsigned char>(c);
    return misturar(h);
}

bool mesmoNome(const QString& nome, QStringView outro) {
    return nome.size() == outro.size() &&
           std::memcmp(nome.utf16(), outro.utf16(),
                       static_cast<std::size_t>(outro.size()) * sizeof(char16_t)) == 0;
}

} // namespace

void TabelaNomes::inserir(const QString& nome, Controle* controle) {
    // crescer moves the entries to new storage, which would leave the remembered pointers
    // dangling.
    if (algoLembrado_) {
        std::fill(lembrados_.begin(), lembrados_.end(), Lembrado{});
        algoLembrado_ = false;
    }
    // Keeping half the slots free ensures that every probe ends. With 64 slots the 33rd name makes
    // 66 > 64 and doubles the table.
    if ((quantidade_ + 1) * 2 > entradas_.size()) crescer();
    const std::uint64_t h = hashDe(QStringView(nome));
    for (std::size_t i = posicao(h);; i = (i + 1) & (entradas_.size() - 1)) {
        Entrada& e = entradas_[i];
        if (!e.controle) {
            e.hash = h;
            e.nome = nome;
            e.emLatin1 = true;
            for (const QChar c : nome)
                if (c.unicode() > 0xff) e.emLatin1 = false;
            e.latin1 = e.emLatin1 ? nome.toLatin1().toStdString() : std::string();
            e.controle = controle;
            ++quantidade_;
            return;
        }
        if (e.hash == h && e.nome == nome) {
            e.controle = controle;
            return;
        }
    }
}

Controle* TabelaNomes::achar(QStringView nome) const {
    // An empty table has no slots to probe, and posicao needs a size that is a power of two.
    if (entradas_.empty()) return nullptr;
    const std::uint64_t h = hashDe(nome);
    for (std::size_t i = posicao(h);; i = (i + 1) & (entradas_.size() - 1)) {
        const Entrada& e = entradas_[i];
        if (!e.controle) return nullptr;
        if (e.hash == h && mesmoNome(e.nome, nome)) return e.controle;
    }
}

const TabelaNomes::Entrada* TabelaNomes::entradaDe(QLatin1StringView nome) const {
    if (entradas_.empty()) return nullptr;
    const std::uint64_t h = hashDe(nome);
    const std::size_t tamanho = static_cast<std::size_t>(nome.size());
    for (std::size_t i = posicao(h);; i = (i + 1) & (entradas_.size() - 1)) {
        const Entrada& e = entradas_[i];
        if (!e.controle) return nullptr;
        // The emLatin1 test keeps out names with wider units, whose latin1 is empty and would
        // otherwise equal an empty search name.
        if (e.hash == h && e.emLatin1 && e.latin1.size() == tamanho &&
            std::memcmp(e.latin1.data(), nome.data(), tamanho) == 0)
            return &e;
    }
}

Controle* TabelaNomes::achar(QLatin1StringView nome) const {
    const Entrada* e = entradaDe(nome);
    return e ? e->controle : nullptr;
}

namespace {

// Dropping three bits and keeping eight gives 0 to 255, so addresses 2048 bytes apart share a slot
// and the later one replaces the earlier.
std::size_t lugarDoEndereco(const char* nome) {
    return (reinterpret_cast<std::uintptr_t>(nome) >> 3) & 255;
}

} // namespace

Controle* TabelaNomes::lembrado(const char* nome) const {
    const Lembrado& l = lembrados_[lugarDoEndereco(nome)];
    if (l.nome != nome || !l.entrada) return nullptr;
    return std::strcmp(nome, l.entrada->latin1.c_str()) == 0 ? l.entrada->controle : nullptr;
}

void TabelaNomes::lembrar(const char* nome, QLatin1StringView latin1) const {
    if (const Entrada* e = entradaDe(latin1)) {
        lembrados_[lugarDoEndereco(nome)] = {nome, e};
        algoLembrado_ = true;
    }
}

void TabelaNomes::crescer() {
    std::vector<Entrada> antigas = std::move(entradas_);
    entradas_.assign(antigas.empty() ? 64 : antigas.size() * 2, Entrada{});
    quantidade_ = 0;
    for (Entrada& e : antigas)
        if (e.controle) {
            // The wider mask can change an entry's slot, so each is placed again from its stored
            // hash; names are already unique and need no comparison.
            for (std::size_t i = posicao(e.hash);; i = (i + 1) & (entradas_.size() - 1))
                if (!entradas_[i].controle) {
                    entradas_[i] = std::move(e);
                    ++quantidade_;
                    break;
                }
        }
}

} // namespace tarifex
