#pragma once
// The workbench's controls by name: an open-addressing table that finds a name given as a
// QString or as a Latin-1 literal without making a QString of it, comparing the stored hash
// first and the name's own units after. Every rule reads and writes its controls through it.
// Measured on the whole product load (tarifex-bench --razoes): a std::unordered_map with a
// transparent hash in its place was 3-5 % slower, and the cache by a literal's address below saves
// 2-3 %, so both stay.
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
    // A name written in the code, by the address of its text: the control found for that address
    // the last time, when the text there still reads as its name (so a reused address is no
    // fault); else null. `lembrar` notes what achar found for it.
    Controle* lembrado(const char* nome) const;
    void lembrar(const char* nome, QLatin1StringView latin1) const;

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
    struct Lembrado {
        const char* nome = nullptr;
        const Entrada* entrada = nullptr;
    };
    // Forgotten whenever the entries change.
    mutable std::vector<Lembrado> lembrados_ = std::vector<Lembrado>(256);
    mutable bool algoLembrado_ = false; // the inserts that build a workbench then clear nothing
};

} // namespace tarifex
