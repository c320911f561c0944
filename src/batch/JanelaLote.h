#pragma once
// The batch window (TFrmLote, "Calculo em Lote") as a model without widgets: the batch list and
// its grid columns, the column map, the options the automatic command reads, the buttons, the
// insert panel and the count label. It works on the workbench's connection, dialogs and error
// handler.
#include "batch/ConjuntoControles.h"
#include "batch/GradeLote.h"
#include "batch/ListaLote.h"
#include "batch/MapaColunas.h"
#include "batch/ProcessarItem.h"
#include "db/Conexao.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarifex {

class Workbench;
class FormConfig;
struct Globais;
class Interacao;

namespace lote {
// Component names of the batch window.
inline const QString btImportar = QStringLiteral("btImportar");
inline const QString btTirarTabela = QStringLiteral("btTirarTabela");
inline const QString chNaoCalcular = QStringLiteral("chNaoCalcular");
inline const QString chPermitirLucroNegativo = QStringLiteral("chPermitirLucroNegativo");
inline const QString chGuardarPrecoAnterior = QStringLiteral("chGuardarPrecoAnterior");
inline const QString chMaiorValor = QStringLiteral("chMaiorValor");
inline const QString chObedecerMinimo = QStringLiteral("chObedecerMinimo");
inline const QString lblAumentar = QStringLiteral("lblAumentar");
inline const QString eAumentar = QStringLiteral("eAumentar");
inline const QString lblPercento = QStringLiteral("lblPercento");
inline const QString btTodos = QStringLiteral("btTodos");
inline const QString lblQtd = QStringLiteral("lblQtd");
inline const QString lblStatus = QStringLiteral("lblStatus");
// The counts of a run's result under the grid (empty while the list has no marks).
inline const QString lblResumo = QStringLiteral("lblResumo");
inline const QString btInserir = QStringLiteral("btInserir");
inline const QString btLimparLista = QStringLiteral("btLimparLista");
inline const QString btDeletar = QStringLiteral("btDeletar");
inline const QString btSalvar = QStringLiteral("btSalvar");
inline const QString btAbrir = QStringLiteral("btAbrir");
inline const QString btFiltrar = QStringLiteral("btFiltrar");
inline const QString btExecutar = QStringLiteral("btExecutar");
// "Simular": the run without writing, its result shown in the list.
inline const QString btSimular = QStringLiteral("btSimular");
inline const QString btFechar = QStringLiteral("btFechar");
inline const QString pnlInserir = QStringLiteral("pnlInserir");
inline const QString eCodigoInserir = QStringLiteral("eCodigoInserir");
inline const QString lblDica = QStringLiteral("lblDica");
inline const QString btFecharInserir = QStringLiteral("btFecharInserir");
} // namespace lote

class JanelaLote {
  public:
    // Creates the window's controls and reads the column map (CarregarMapaColunas).
    explicit JanelaLote(Workbench& w);
    ~JanelaLote();
    JanelaLote(const JanelaLote&) = delete;
    JanelaLote& operator=(const JanelaLote&) = delete;

    Workbench& w;
    Globais& g;           // ListaTemPrecos and ArquivoLote live here, for the library's life
    Interacao& interacao; // the workbench's dialogs
    ConjuntoControles controles;
    Controle& ctl(const QString& nome) { return controles.ctl(nome); }
    bool marcado(const QString& nome) { return ctl(nome).marcado(); }

    const QString Caption = QStringLiteral("Calculo em Lote");
    ListaLote csDados;
    // The record under the grid cursor (an index into csDados), -1 when there is none.
    int atual = -1;
    MapaColunas mapa;
    // The store the window was opened for (set before the window is shown).
    QString Loja;
    // "Executar" sets it and closes the window, "Fechar" clears it and closes it.
    bool ExecutarLote = false;
    // Which of the grid's columns are shown; the run's group follows the list (shown exactly when
    // an item carries what a run wrote).
    std::array<bool, QuantidadeColunasGrade> colunaVisivel;
    // The window's own query and transaction on the workbench's connection.
    Consulta qryLote;

    // The column map dialog, shown by the view; it returns true for "Ok" (after running the
    // dialog's save). Without it the dialog counts as cancelled.
    std::function<bool(FormConfig&)> exibirFormConfig;
    // Without a user (the command line): the map dialog is accepted as it was filled from
    // config_columns.ini, and the import takes the map the dialog shows, as "Ok" would save it,
    // without writing the file.
    void aceitarMapaSemGravar();
    // The view refreshes the grid (records, filter, cursor, column display).
    std::function<void()> aoMudarLista;
    // The window asks its view to close ("Executar", "Fechar").
    std::function<void()> aoFechar;
    // Messages shown while the last operation ran, for a view that reports them.
    bool importando() const { return importando_; }

    // ---- column map and display ------------------------------------------------------------
    void CarregarMapaColunas();
    // Shows or hides the grid's columns (v: the list carries prices).
    void OcultarColunas(bool v);
    // "Qtd.: " and the number of records.
    void AtualizarContagem();
    // Whole number of the "Aumentar" box (0 when the text is none).
    int aumentar();

    // ---- import and insert -----------------------------------------------------------------
    void ImportarPlanilha();
    void btInserirClick();
    // A key in the insert panel's "Código " entry (digits, Backspace, Enter, Esc).
    void eCodigoInserirKeyPress(EventoTecla& tecla);
    void btFecharInserirClick();
    // The focus went into the grid.
    void gradeEnter();

    // ---- maintenance and export ------------------------------------------------------------
    void btDeletarClick();
    void btLimparListaClick();
    void btTodosClick();
    // "Exibir todos", "Não calculado", "Lucro Negativo".
    static const QStringList& itensFiltro();
    void Filtrar(const QString& item);
    // "TODAS", "50.000" ... "90.000" and the condition each adds.
    static const QStringList& alvosRemocao();
    void RemoverDaTabela(const QString& alvo);
    void btSalvarClick();
    void ExportarPlanilha(const QString& arquivo);
    void btAbrirClick();
    // An edit in place: column `coluna` of the grid on record `registro`.
    void editarCelula(int registro, int coluna, const QString& texto);
    void chNaoCalcularClick();

    // ---- dry run -----------------------------------------------------------------------------
    // "Simular": runs every item as "Executar" would, with the window's options, and writes
    // nothing; the list shows what the run would leave (the prices it would save, the margin,
    // the mark and its reason) until the list changes. The list itself keeps its own fields, so
    // that "Executar" and the list file never take a simulated mark for a saved one.
    void btSimularClick();
    // The list as the last simulation left it (same items, same order); none after a change.
    std::optional<ListaLote> Simulada;
    // The four run options of the check boxes, and ListaTemPrecos from the globals.
    OpcoesExecucao opcoesExecucao();

    // ---- closing -----------------------------------------------------------------------------
    void btExecutarClick();
    void btFecharClick();
    // The window closes, by any way: the whole list goes to the working list file.
    void FormClose();
    // The working list file, CalcTemp.xml in the list folder.
    static QString caminhoArquivoTrabalho();
    // Writes every record (a filter does not restrict it) as a list file.
    void GravarArquivoLista(const QString& caminho);
    // Writes any list (the automatic command's run table) as a list file.
    static void GravarArquivoLista(const QString& caminho, const ListaLote& lista);
    // Replaces the list by a list file's records; a file that is no list file leaves the list
    // closed and throws.
    void CarregarArquivoLista(const QString& caminho);
    // A list file's records, found by field name; throws for a file that is no list file.
    static std::vector<ItemLote> LerItensArquivoLista(const QString& caminho);
    // Folds the journal of a run that stopped on the list file `caminho` into that file (written
    // again, the journal removed). False when there is no journal of that list.
    bool DobrarJornalNoArquivo(const QString& caminho);
    // Before the working list file is replaced: when a run's journal is still beside it (the run
    // stopped and its list was not opened again), the journal is folded into it and the list is
    // kept as CalcTemp-parado.xml, which "Abrir" and a resumed run take. Should the fold fail, the
    // list and its journal are kept there as they are, for "Abrir" to fold later.
    void GuardarListaParada(const QString& caminho);
    // Where GuardarListaParada keeps a stopped run's list.
    static QString caminhoListaParada();
    // "Abrir" and the command line's --continuar: loads a list file, folds into it the journal of
    // a run that stopped on it, and makes it ready to run again ("Executar", ListaTemPrecos).
    void AbrirLista(const QString& caminho);

    // The control with the focus in this window (empty: none of its own), as the command line
    // moves it, or as a view that is shown tells; the workbench's error handler names it.
    void focar(const QString& nome) { focado_ = nome; }
    QString focado() const { return focoDaVista ? focoDaVista() : focado_; }
    std::function<QString()> focoDaVista;

    // Runs an operation from a view or the command line; failures go to the workbench's error
    // handler. Returns false when it failed.
    bool despachar(const std::function<void()>& acao);

  private:
    bool mostrandoSimulacao_ = false;
    void criarControles();
    void mudou();
    void habilitarExecutar();
    bool importando_ = false;
    bool gravarMapa_ = true;
    QString focado_;
    std::function<QString()> focoAnterior_;
};

} // namespace tarifex
