// A list file opened again ("Abrir", `tarifex lote --continuar`): the journal of a run that
// stopped is folded into it, and the list can be run again; its "SIM" items are not run twice.
#include "batch/AssinaturaItem.h"
#include "batch/JanelaLote.h"
#include "batch/JornalLote.h"
#include "workbench/Workbench.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace tarifex {

void JanelaLote::AbrirLista(const QString& caminho) {
    CarregarArquivoLista(caminho);
    try {
        const bool dobrou = DobrarJornal(
            caminho, csDados, [this](const QString& banco, long long codigo, const QString& assinatura) {
                return AssinaturaItemEm(w.AIBQOR, banco, codigo) == assinatura;
            });
        if (dobrou) {
            GravarArquivoLista(caminho);
            QFile::remove(JornalLote::caminhoDe(caminho));
            mudou();
        }
    } catch (...) {
        // Marks that could not be settled are no list to run: the journal stays for the next try.
        csDados.fechar();
        atual = -1;
        AtualizarContagem();
        mudou();
        throw;
    }
    // The list carries prices when an item has a new one, as the import that made it said.
    bool comPrecos = false;
    for (const ItemLote& item : csDados.itens())
        for (int n = 1; n <= 6 && !comPrecos; ++n)
            comPrecos = item.real(campoNovoPreco(n)) > 0;
    g.ListaTemPrecos = comPrecos;
    ctl(lote::chNaoCalcular).setHabilitado(comPrecos);
    habilitarExecutar();
}

} // namespace tarifex
