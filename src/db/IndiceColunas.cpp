/*
 * Finds a column's number by its name. indiceDasColunas builds the index from upper-cased names,
 * splitting them into an ASCII list with a position map over it and a separate map for the rest;
 * lookups expect a name already in upper case and give -1 when it is absent.
 */
#include "db/IndiceColunas.h"

#include <algorithm>
#include <cstring>

namespace tarifex {

namespace {

bool ehAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

} // namespace

// Returns the place in `ascii`, not the column number; colunaDoNome makes that last step.
int IndiceColunas::posicaoAscii(const char* nome, int tamanho) const {
    const auto it = posicoes.find(std::string_view(nome, static_cast<std::size_t>(tamanho)));
    return it == posicoes.end() ? -1 : it->second;
}

int IndiceColunas::colunaDoNome(const QString& maiusculo) const {
    if (ehAscii(maiusculo)) {
        const QByteArray latin1 = maiusculo.toLatin1();
        const int p = posicaoAscii(latin1.constData(), static_cast<int>(latin1.size()));
        return p < 0 ? -1 : ascii[static_cast<std::size_t>(p)].second;
    }
    const auto it = outros.constFind(maiusculo);
    return it == outros.constEnd() ? -1 : it.value();
}

std::shared_ptr<const IndiceColunas> indiceDasColunas(const QStringList& nomes) {
    auto indice = std::make_shared<IndiceColunas>();
    for (int i = 0; i < nomes.size(); ++i) {
        const QString chave = nomes[i].toUpper();
        // The split is judged on the upper-cased key, as colunaDoNome judges it, so both pick the
        // same map.
        if (ehAscii(chave)) {
            QByteArray ascii = chave.toLatin1();
            const bool repetida =
                std::any_of(indice->ascii.begin(), indice->ascii.end(),
                            [&](const std::pair<QByteArray, int>& c) { return c.first == ascii; });
            // The first of equal names wins: ID, id, NOME gives (ID, 0), (NOME, 2), so NOME has
            // position 1 but column 2.
            if (!repetida) indice->ascii.emplace_back(std::move(ascii), i);
        } else if (!indice->outros.contains(chave)) {
            indice->outros.insert(chave, i);
        }
    }
    indice->posicoes.reserve(indice->ascii.size());
    for (std::size_t p = 0; p < indice->ascii.size(); ++p) {
        const QByteArray& nome = indice->ascii[p].first;
        indice->posicoes.emplace(std::string(nome.constData(), static_cast<std::size_t>(nome.size())),
                                 static_cast<int>(p));
    }
    return indice;
}

} // namespace tarifex
