/*
 * Turns the marks a run left on the items into counts and one line of text: resumoExecucao words
 * what contarExecucao gathers, while temResultadoExecucao goes by reasons and written prices, not
 * by the mark.
 */
#include "batch/ResumoExecucao.h"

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

ContagemExecucao contarExecucao(const ListaLote& lista) {
    ContagemExecucao c;
    for (const ItemLote& item : lista.itens()) {
        const QString marca = item.texto(CampoLote::Calculado);
        if (marca == u"SIM"_s) ++c.calculados;
        // Past this line only "NÃO" items remain: a reason on a "SIM" item is not tallied, and an
        // item with neither mark enters no count.
        if (marca != u"NÃO"_s) continue;
        ++c.naoCalculados;
        const QString motivo = item.nulo(CampoLote::Motivo) ? u"sem motivo"_s : item.texto(CampoLote::Motivo);
        auto it = c.motivos.begin();
        // A linear search over a vector keeps the reasons in order of first appearance, which a
        // sorted map would lose.
        while (it != c.motivos.end() && it->first != motivo)
            ++it;
        if (it == c.motivos.end())
            c.motivos.emplace_back(motivo, 1);
        else
            ++it->second;
    }
    return c;
}

QString resumoExecucao(const ListaLote& lista) {
    const ContagemExecucao c = contarExecucao(lista);
    if (c.calculados == 0 && c.naoCalculados == 0) return {};
    QString r = u"Calculados: %1 · Não calculados: %2"_s.arg(c.calculados).arg(c.naoCalculados);
    if (!c.motivos.empty()) {
        QStringList partes;
        for (const auto& [motivo, n] : c.motivos)
            partes << u"%1: %2"_s.arg(motivo).arg(n);
        r += u" ("_s + partes.join(u"; "_s) + u")"_s;
    }
    return r;
}

} // namespace tarifex
