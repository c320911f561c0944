#include "db/IndiceColunas.h"

#include <algorithm>

namespace tarifex {

namespace {

bool ehAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

} // namespace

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
    return indice;
}

} // namespace tarifex
