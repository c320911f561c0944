#pragma once
// The workbench's controls by name: an open-addressing table that finds a name given as a
// QString or as a Latin-1 literal without making a QString of it, comparing the stored hash
// first and the name's own units after. Every rule reads and writes its controls through it.
// A std::unordered_map with a transparent hash in its place made the whole product load 3-5 %
// slower (tarifex-bench --razoes), so the table stays; a cache of controls by the address of a
// literal name showed no gain there beyond the noise between runs, and is gone.
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

namespace tarifex {

class Controle;

class TabelaNomes {
  public:
    // Adds or replaces.
    void inserir(const QString& nome, Controle* controle);
    Controle* achar(QStringView nome) const;
    Controle* achar(QLatin1StringView nome) const;

  private:
    struct Entrada {
        std::uint64_t hash = 0;
        QString nome;
        std::string latin1; // the name's bytes when every unit is Latin-1 (else empty)
        bool emLatin1 = false;
        Controle* controle = nullptr;
    };
    std::size_t posicao(std::uint64_t hash) const {
        return static_cast<std::size_t>(hash) & (entradas_.size() - 1);
    }
    void crescer();

    const Entrada* entradaDe(QLatin1StringView nome) const;

    std::vector<Entrada> entradas_; // a power of two in size, at most half full
    std::size_t quantidade_ = 0;
};

} // namespace tarifex
