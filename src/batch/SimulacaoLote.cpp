#include "batch/SimulacaoLote.h"

#include "workbench/Workbench.h"

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// The run's markers and the connection's dry run for the simulation; whichever way it ends, they
// are put back as they were (the batch window is open inside "Automático", whose own markers stay
// set for the run that may follow).
class EmSimulacao {
  public:
    explicit EmSimulacao(Workbench& w)
        : w(w), automatico_(w.CalculoAutomatico), emLote_(w.CalculoEmLote), definidos_(w.PrecosDefinidos),
          arquivo_(w.ArquivoLote) {
        w.CalculoAutomatico = w.CalculoEmLote = true;
        w.PrecosDefinidos = false;
        w.ArquivoLote = w.g.ArquivoLote;
        w.AIBQOR.definirSimulacao(true);
    }
    ~EmSimulacao() {
        w.AIBQOR.definirSimulacao(false);
        w.CalculoAutomatico = automatico_;
        w.CalculoEmLote = emLote_;
        w.PrecosDefinidos = definidos_;
        w.ArquivoLote = arquivo_;
    }
    EmSimulacao(const EmSimulacao&) = delete;
    EmSimulacao& operator=(const EmSimulacao&) = delete;

  private:
    Workbench& w;
    bool automatico_, emLote_, definidos_;
    QString arquivo_;
};

} // namespace

Simulacao SimularLista(Workbench& w, const ListaLote& lista, const OpcoesExecucao& opcoes,
                       const QString& loja) {
    Simulacao s;
    s.tabela.substituir(lista.itens());
    const int n = s.tabela.quantidade();
    if (n == 0) return s;
    if (s.tabela.item(0).texto(CampoLote::Empresa) != loja) {
        s.recusada = true;
        return s;
    }
    EmSimulacao marcadores(w);
    for (int i = 0; i < n; ++i) {
        // An item a run before saved is not run again by "Executar" either.
        if (s.tabela.item(i).texto(CampoLote::Calculado) == u"SIM"_s) continue;
        ItemLote edicao = s.tabela.item(i);
        ProcessarItem(w, edicao, opcoes, i + 1, n);
        s.tabela.item(i) = edicao;
    }
    return s;
}

} // namespace tarifex
