#pragma once
// What a run left in a batch list, for the review: whether any item carries the run's fields, and
// the line that counts the items calculated, not calculated and why.
#include "batch/ListaLote.h"

namespace tarifex {

// True when an item holds a price the run wrote or the reason of a "NÃO".
bool temResultadoExecucao(const ListaLote& lista);

// "Calculados: 3 · Não calculados: 2 (Preços travados: 1; Sem novo preço 1: 1)", the reasons in
// the order they first appear; empty for a list without marks. Every record counts, whatever a
// filter shows.
QString resumoExecucao(const ListaLote& lista);

} // namespace tarifex
