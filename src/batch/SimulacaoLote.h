#pragma once
// "Simular": the whole list through the workbench as "Executar" runs it (the same typing, engine,
// checks, locks and permissions), with every item's transaction rolled back. The result is a copy
// of the list with what the run would do: the prices it would save, the margin, the mark and its
// reason. The list itself, the journal and the list file are left alone.
#include "batch/ListaLote.h"
#include "batch/ProcessarItem.h"

namespace tarifex {

class Workbench;

struct Simulacao {
    ListaLote tabela;      // every item, with the run's fields as the run would leave them
    bool recusada = false; // the first item is not of the store: "Cálculo não realizado."
};

// `loja` is the batch window's store (the run refuses a list of another store). The options are
// the run's; ListaTemPrecos included. A failure of an item leaves by exception, nothing written.
Simulacao SimularLista(Workbench& w, const ListaLote& lista, const OpcoesExecucao& opcoes,
                       const QString& loja);

} // namespace tarifex
