#pragma once
// A read's column names by their upper case, the first of equal names winning. Made once per
// prepared statement and shared by every read of it, so that a read does not rebuild it.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarifex {

struct IndiceColunas {
    // Names whose upper case is ASCII, in the read's order, and their positions there by name,
    // found without copying the name asked for (the hash and comparison take a string_view).
    struct HashTexto {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::pair<QByteArray, int>> ascii;
    std::unordered_map<std::string, int, HashTexto, std::equal_to<>> posicoes;
    // The others.
    QHash<QString, int> outros;

    // The position in `ascii` of an upper-case ASCII name, or -1.
    int posicaoAscii(const char* nome, int tamanho) const;
    // The column of a name already in upper case (of any characters), or -1.
    int colunaDoNome(const QString& maiusculo) const;
};

std::shared_ptr<const IndiceColunas> indiceDasColunas(const QStringList& nomes);

} // namespace tarifex
