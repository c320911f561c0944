#pragma once
// What a run left in a batch list, for the review: whether any item carries the run's fields, and
// the line that counts the items calculated, not calculated and why.
#include "batch/ListaLote.h"

#include <utility>
#include <vector>

namespace tarifex {

// The counts of a list's marks: items "SIM", items "NÃO" and, of these, how many for each reason
// ("sem motivo" for none), the reasons in the order they first appear.
struct ContagemExecucao {
    int calculados = 0;
    int naoCalculados = 0;
    std::vector<std::pair<QString, int>> motivos;
};
// Every record counts, whatever a filter shows.
ContagemExecucao contarExecucao(const ListaLote& lista);

// True when an item holds a price the run wrote or the reason of a "NÃO".
bool temResultadoExecucao(const ListaLote& lista);

// "Calculados: 3 · Não calculados: 2 (Preços travados: 1; Sem novo preço 1: 1)", the reasons in
// the order they first appear (contarExecucao); empty for a list without marks.
QString resumoExecucao(const ListaLote& lista);

} // namespace tarifex
