/*
 * Builds and searches a map from upper-cased column names to column numbers. indiceDasColunas puts
 * ASCII names in a list with an open-addressing table over it, and the others in a QHash;
 * colunaDoNome applies the same ASCII test, so a name is looked up where it was stored. The
 * builder and posicaoAscii must keep the same hash, mask and probing step, or stored names would
 * no longer be found.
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

std::uint64_t hashColuna(const char* nome, int tamanho) {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (int i = 0; i < tamanho; ++i) {
        // The cast keeps a byte within 0 to 255 where char is signed; a negative value would also
        // flip the upper bits.
        h ^= static_cast<unsigned char>(nome[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// Gives a position in the list, not a column: for columns A, A, B the name B has position 1 but
// column 2.
int IndiceColunas::posicaoAscii(const char* nome, int tamanho) const {
    // An index not yet filled has no slots, and the mask below would wrap around.
    if (tabela.empty()) return -1;
    const std::size_t mascara = tabela.size() - 1;
    // The loop ends because the builder leaves at least half of the slots free.
    for (std::size_t i = hashColuna(nome, tamanho) & mascara;; i = (i + 1) & mascara) {
        const std::uint32_t p = tabela[i];
        if (p == 0) return -1;
        const QByteArray& candidato = ascii[p - 1].first;
        if (candidato.size() == tamanho && std::memcmp(candidato.constData(), nome, tamanho) == 0)
            return static_cast<int>(p - 1);
    }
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
        if (ehAscii(chave)) {
            QByteArray ascii = chave.toLatin1();
            const bool repetida =
                std::any_of(indice->ascii.begin(), indice->ascii.end(),
                            [&](const std::pair<QByteArray, int>& c) { return c.first == ascii; });
            if (!repetida) indice->ascii.emplace_back(std::move(ascii), i);
        } else if (!indice->outros.contains(chave)) {
            indice->outros.insert(chave, i);
        }
    }
    // The size stays a power of two, so the mask can replace a modulo: 5 names need 10 slots and
    // get 16.
    std::size_t tamanho = 8;
    while (tamanho < indice->ascii.size() * 2)
        tamanho *= 2;
    indice->tabela.assign(tamanho, 0);
    for (std::size_t p = 0; p < indice->ascii.size(); ++p) {
        const QByteArray& nome = indice->ascii[p].first;
        std::size_t i = hashColuna(nome.constData(), static_cast<int>(nome.size())) & (tamanho - 1);
        while (indice->tabela[i] != 0)
            i = (i + 1) & (tamanho - 1);
        indice->tabela[i] = static_cast<std::uint32_t>(p + 1);
    }
    return indice;
}

} // namespace tarifex
