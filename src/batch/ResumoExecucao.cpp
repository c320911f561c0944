#include "batch/ResumoExecucao.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace tarifex {

bool temResultadoExecucao(const ListaLote& lista) {
    for (const ItemLote& item : lista.itens()) {
        if (!item.nulo(CampoLote::Motivo)) return true;
        for (int n = 1; n <= 6; ++n)
            if (!item.nulo(campoPrecoGravado(n))) return true;
    }
    return false;
}

QString resumoExecucao(const ListaLote& lista) {
    int sim = 0, nao = 0;
    std::vector<std::pair<QString, int>> motivos;
    for (const ItemLote& item : lista.itens()) {
        const QString marca = item.texto(CampoLote::Calculado);
        if (marca == u"SIM"_s) ++sim;
        if (marca != u"NÃO"_s) continue;
        ++nao;
        const QString motivo = item.nulo(CampoLote::Motivo) ? u"sem motivo"_s : item.texto(CampoLote::Motivo);
        auto it = motivos.begin();
        while (it != motivos.end() && it->first != motivo)
            ++it;
        if (it == motivos.end())
            motivos.emplace_back(motivo, 1);
        else
            ++it->second;
    }
    if (sim == 0 && nao == 0) return {};
    QString r = u"Calculados: %1 · Não calculados: %2"_s.arg(sim).arg(nao);
    if (!motivos.empty()) {
        QStringList partes;
        for (const auto& [motivo, n] : motivos)
            partes << u"%1: %2"_s.arg(motivo).arg(n);
        r += u" ("_s + partes.join(u"; "_s) + u")"_s;
    }
    return r;
}

} // namespace tarifex
