#pragma once
// A read's column names by their upper case, the first of equal names winning. Made once per
// prepared statement and shared by every read of it, so that a read does not rebuild it.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tarifex {

struct IndiceColunas {
    // Names whose upper case is ASCII, in the read's order, found without copying the name asked
    // for: by a hash table over them (`tabela`, a power of two in size, holding positions in
    // `ascii` plus one, 0 for a free slot).
    std::vector<std::pair<QByteArray, int>> ascii;
    std::vector<std::uint32_t> tabela;
    // The others.
    QHash<QString, int> outros;

    // The position in `ascii` of an upper-case ASCII name, or -1.
    int posicaoAscii(const char* nome, int tamanho) const;
    // The column of a name already in upper case (of any characters), or -1.
    int colunaDoNome(const QString& maiusculo) const;
};

std::uint64_t hashColuna(const char* nome, int tamanho);

std::shared_ptr<const IndiceColunas> indiceDasColunas(const QStringList& nomes);

} // namespace tarifex
