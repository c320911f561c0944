#pragma once
// The pricing workbench (TFormPrincipal) as a model without widgets: its named controls, the
// calculation sheet, the flags, the product record, the store context and the connection.
// Focus is modelled: focar() runs the leave handler of the control that had the focus, then
// the enter handler of the new one, as Tab does in a window.
#include "common/BarraProgresso.h"
#include "common/Controle.h"
#include "common/Interacao.h"
#include "db/Conexao.h"
#include "db/LeitorRegistro.h"
#include "pricing/Ficha.h"
#include "product/ProdutoAtual.h"
#include "workbench/Globais.h"
#include "workbench/TabelaNomes.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tarifex {

class MotorPrecos;
class CargaProduto;
class Paineis;
class Gravacao;
class Promocoes;
class FlagsProduto;
class ComandoAutomatico;

// The thirteen stores of the selector eLojas, in order.
const QStringList& listaLojas();

class Workbench {
  public:
    // `globais` defaults to the library's shared values; tests pass their own.
    explicit Workbench(Interacao& interacao, Globais* globais = nullptr);
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // ---- controls ------------------------------------------------------------------------
    Ficha ficha;
    // Any control by component name (sheet fields included); throws std::out_of_range for an
    // unknown name.
    Controle& ctl(const QString& nome);
    Campo& campo(const QString& nome);
    // A name written in the code (a literal, a table of names) is looked up as it stands, without
    // making a QString of it.
    Controle& ctl(const char* nome);
    Campo& campo(const char* nome);
    bool existe(const QString& nome) const;
    // Every control in creation order (the views build themselves from this).
    const std::vector<Controle*>& controles() const { return ordem_; }
    // Adds a control owned by the workbench (subsystems register their own, e.g. the overview
    // blocks). Returns the existing one when the name is taken.
    Controle& criar(const QString& nome, TipoControle tipo);
    // The progress bar of the automatic command (hidden unless a run is going on).
    BarraProgresso& eProgressBar() { return *barra_; }

    // ---- focus and keys ------------------------------------------------------------------
    // Name of the control with the focus (empty when none); while desfocar() runs a leave
    // handler, the control being left.
    const QString& focado() const { return focado_.isEmpty() ? saindo_ : focado_; }
    // A window over the workbench with controls of its own (the batch window) names the one that
    // has the focus there; while that name is not empty the error handler logs it.
    std::function<QString()> focoSobreposto;
    // Move the focus: leave handler of the old control, then enter handler of the new one.
    // Focusing the control that already has it does nothing.
    void focar(const QString& nome);
    // Take the focus away from every control (runs the leave handler).
    void desfocar();
    // Whether a control is on screen: visible itself and inside no hidden group box.
    bool mostrado(const QString& nome);
    // The tab order of the sheet; proximo/anterior skip disabled, invisible and non-tab-stop
    // controls.
    std::vector<QString> ordemTab;
    void focarProximo();
    void focarAnterior();
    // A key pressed in the focused control: FormKeyDown first (KeyPreview), then the control's
    // own key handler. Returns the event as the control finally sees it.
    EventoTecla teclar(EventoTecla evento);
    // Typing text into the focused control (each character through teclar, then set as text).
    void digitar(const QString& texto);
    // A click on a control (button, label, check box toggled by the user, combo selection).
    void clicar(const QString& nome);

    // ---- failures --------------------------------------------------------------------------
    // Runs a handler from a view, a timer or the command line; every exception goes to the
    // error handler. Returns false when the handler failed.
    bool despachar(const std::function<void()>& acao);
    // The workbench's exception handler (deadlock repair, error log, dialog).
    void tratarErro(const std::exception& erro);

    // ---- lifecycle -------------------------------------------------------------------------
    void FormCreate();
    void ProcessarAtivacao();
    void FormKeyDown(EventoTecla& evento);
    void FormClose();
    void MostrarStatus(const QString& texto);
    void AtualizarBotoes();
    void LimparPaineis();
    // The store choice (eLojas) and the switch of the main connection to the selected store.
    void eLojasClick();
    void TrocarLoja();
    void Recalcular();

    // ---- state -----------------------------------------------------------------------------
    Interacao& interacao;
    Globais& g;
    TLojaAtual& loja() { return g.LojaAtual; }
    TProdutoAtual produto;
    QString UsuarioSessao;
    QString Caption;
    Conexao AIBQOR;
    Consulta Qry_Geral;
    Consulta qryGeral;
    Consulta qry_Geral2;

    bool CalculoAlterado = false;
    bool CalculoAutomatico = false;
    bool CalculoEmLote = false;
    QString ArquivoLote;
    // The price update of a batch item wrote its prices.
    bool PrecosDefinidos = false;
    bool EditarPromocao = false;
    bool ForaUFFeito = false;

    // Integer value of eCodigo (0 when it is no whole number).
    long long codigoDigitado() const;
    // The status banner (Panel1).
    Controle& banner() { return *banner_; }
    // The same as a parameter of an INTEGER column: NULL, which matches no row, when the column
    // cannot hold it (bound as it stands it would fail or name another product).
    QVariant codigoComoParametro() const;

    // ---- parts -------------------------------------------------------------------------------
    MotorPrecos& precos() { return *precos_; }
    CargaProduto& carga() { return *carga_; }
    Paineis& paineis() { return *paineis_; }
    Gravacao& gravacao() { return *gravacao_; }
    Promocoes& promocoes() { return *promocoes_; }
    FlagsProduto& flags() { return *flags_; }
    ComandoAutomatico& automatico() { return *automatico_; }

  private:
    void criarControles();
    Controle& registrar(std::unique_ptr<Controle> controle);
    TabelaNomes porNome_; // looked up on every rule's read and write
    std::vector<Controle*> ordem_;
    std::vector<std::unique_ptr<Controle>> proprios_;
    QString focado_;
    BarraProgresso* barra_ = nullptr;
    // The code field and the status banner, read at almost every step of a load and a
    // recalculation; the controls live as long as the workbench.
    Controle* eCodigo_ = nullptr;
    Controle* banner_ = nullptr;
    QString saindo_;
    // dbconfig.ini as the last activation found it.
    LeitorRegistro leitorRegistro_;
    std::unique_ptr<MotorPrecos> precos_;
    std::unique_ptr<CargaProduto> carga_;
    std::unique_ptr<Paineis> paineis_;
    std::unique_ptr<Gravacao> gravacao_;
    std::unique_ptr<Promocoes> promocoes_;
    std::unique_ptr<FlagsProduto> flags_;
    std::unique_ptr<ComandoAutomatico> automatico_;
};

} // namespace tarifex
