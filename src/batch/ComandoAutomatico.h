#pragma once
// The workbench's "Automático" (Button5): a batch window for the current store, the run of its
// whole list through ProcessarItem with a progress bar, the list file, and a second batch window
// to review the result.
#include "batch/ListaLote.h"
#include "batch/ProcessarItem.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarifex {

class Workbench;
class JanelaLote;
class JornalLote;

// A batch window as the command uses it, made for one use and shown modally (the batch window
// model behind its view, or a stand-in).
class VisaoLote {
  public:
    virtual ~VisaoLote() = default;
    // The store the window imports and inserts for.
    virtual void definirLoja(const QString& loja) = 0;
    virtual void habilitarExecutar(bool habilitado) = 0;
    // "Executar" sets it and closes the window, "Fechar" clears it.
    virtual bool executarLote() const = 0;
    virtual void limparExecutarLote() = 0;
    // Shows the window until the user closes it; its closing writes the working list file.
    virtual void exibirModal() = 0;
    // The whole list, also the items a filter hides.
    virtual const ListaLote& lista() const = 0;
    // The four run options of the window's check boxes (ListaTemPrecos comes from the globals).
    virtual OpcoesExecucao opcoes() const = 0;
    // Column display by `comPrecos`.
    virtual void OcultarColunas(bool comPrecos) = 0;
    // Replaces the list by the working list file's.
    virtual void carregarArquivoLista() = 0;
};

class ComandoAutomatico {
  public:
    explicit ComandoAutomatico(Workbench& w);
    ~ComandoAutomatico();

    void Button5Click();

    // Shows a batch window modally until the buyer closes it; the closing, by any way, runs the
    // window's FormClose. The Qt window and the command line give theirs; without one a window
    // counts as closed with "Fechar" at once.
    std::function<void(JanelaLote&)> exibirJanela;
    // Makes the batch windows: by default the batch window model shown through exibirJanela.
    std::function<std::unique_ptr<VisaoLote>()> novaJanela;
    // Writes a list as the working list file (by default CalcTemp.xml in the list folder).
    std::function<void(const ListaLote&)> escreverArquivoLista;
    // The run's journal (by default beside CalcTemp.xml); empty: no journal.
    std::function<QString()> caminhoJornal;

    // Called before each item of a run, where a stop may be asked for (the window lets the
    // buyer's "Parar" and Ctrl+Q through, the command line looks at its signals).
    std::function<void()> entreItens;
    // Ends the run before its next item: the item running finishes whole. With `semRevisao` the
    // review window is not shown (the program is closing).
    void pedirParada(bool semRevisao = false);
    bool executando() const { return executando_; }

    // What the last command did, for the command line's report.
    struct Resultado {
        bool confirmado = false; // the buyer answered Yes to the run's question
        bool executado = false;  // the run went through every item (the list file may have failed)
        bool recusado = false;   // "Cálculo não realizado."
        bool parado = false;     // a stop ended the run before its last item
        int itens = 0;
        int processados = 0; // items run before the end or the failure
        int pulados = 0;     // items already "SIM" when the run began, not run again
        QString itemComErro; // code of the item the run failed on
        ListaLote tabela;    // the run table as written to the list file
    };
    const Resultado& resultado() const { return resultado_; }

    // The store name the batch window gets from the store list.
    static QString nomeLojaLote(const QString& loja);

  private:
    void executar(ListaLote& tabela, const OpcoesExecucao& opcoes);
    void gravarLista(const ListaLote& tabela);
    Workbench& w;
    Resultado resultado_;
    std::unique_ptr<JornalLote> jornal_;
    bool executando_ = false;
    bool parada_ = false;
    bool semRevisao_ = false;
};

} // namespace tarifex
