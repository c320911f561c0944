// A list file opened again ("Abrir", `tarifex lote --continuar`): the journal of a run that
// stopped is folded into it, and the list can be run again; its "SIM" items are not run twice.
#include "batch/ArquivoLista.h"
#include "batch/AssinaturaItem.h"
#include "batch/JanelaLote.h"
#include "batch/JornalLote.h"
#include "workbench/Workbench.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace tarifex {

bool JanelaLote::DobrarJornalNoArquivo(const QString& caminho) {
    const QString jornal = JornalLote::caminhoDe(caminho);
    if (!QFile::exists(jornal)) return false;
    ListaLote lista;
    lista.substituir(LerItensArquivoLista(caminho));
    const bool dobrou = DobrarJornal(
        caminho, lista, [this](const QString& banco, long long codigo, const QString& assinatura) {
            return AssinaturaItemEm(w.AIBQOR, banco, codigo) == assinatura;
        });
    if (!dobrou) return false;
    GravarArquivoLista(caminho, lista);
    QFile::remove(jornal);
    return true;
}

QString JanelaLote::caminhoListaParada() {
    return pastaListas() + u"CalcTemp-parado.xml"_s;
}

void JanelaLote::GuardarListaParada(const QString& caminho) {
    const QString jornal = JornalLote::caminhoDe(caminho);
    if (!QFile::exists(jornal) || !QFile::exists(caminho)) return;
    const QString parada = caminhoListaParada();
    const QString jornalParada = JornalLote::caminhoDe(parada);
    bool dobrou = false;
    try {
        dobrou = DobrarJornalNoArquivo(caminho);
    } catch (const std::exception&) {
        // The marks cannot be settled now (the list file or a database did not answer): the list
        // and its journal move aside whole, and "Abrir" on the kept list folds them.
        QFile::remove(parada);
        QFile::remove(jornalParada);
        if (QFile::copy(caminho, parada)) QFile::rename(jornal, jornalParada);
        return;
    }
    // A journal of another list (the list file was replaced since) tells nothing of this one.
    if (!dobrou) return;
    QFile::remove(parada);
    QFile::remove(jornalParada);
    QFile::copy(caminho, parada);
}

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
