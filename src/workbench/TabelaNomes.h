#pragma once
// The workbench's controls by name: a std::unordered_map whose hash and comparison take a name as
// a QString or as a Latin-1 literal, so a literal is found without making a QString of it. Every
// rule reads and writes its controls through it.
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <unordered_map>

namespace tarifex {

class Controle;

class TabelaNomes {
  public:
    // Adds or replaces.
    void inserir(const QString& nome, Controle* controle);
    Controle* achar(QStringView nome) const;
    Controle* achar(QLatin1StringView nome) const;

  private:
    // The same hash for a name's UTF-16 units and for its Latin-1 bytes.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(QStringView nome) const;
        std::size_t operator()(QLatin1StringView nome) const;
        std::size_t operator()(const QString& nome) const { return (*this)(QStringView(nome)); }
    };
    // Unit by unit, without Qt's mixed-encoding comparison.
    struct Igual {
        using is_transparent = void;
        bool operator()(const QString& a, const QString& b) const { return a == b; }
        bool operator()(QStringView a, const QString& b) const;
        bool operator()(const QString& a, QStringView b) const { return (*this)(b, a); }
        bool operator()(QLatin1StringView a, const QString& b) const;
        bool operator()(const QString& a, QLatin1StringView b) const { return (*this)(b, a); }
    };
    std::unordered_map<QString, Controle*, Hash, Igual> porNome_;
};

} // namespace tarifex
