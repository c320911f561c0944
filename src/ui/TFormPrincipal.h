#pragma once
// The pricing workbench window: borderless, maximized, white, every control of the workbench
// model as a widget of the same name, the status banner across the top and the overview panel.
#include <QElapsedTimer>
#include <QWidget>

class QWindow;

#include <memory>

namespace tarifex {

class AtendimentoExecucao;

struct Globais;
class Interacao;
class QtInteracao;
class Vinculador;
class Workbench;

// The property that marks a window of the plug-in made without an owner (true): the focus coming back
// from it to the workbench activates the workbench, as from the workbench's own dialogs.
inline constexpr char kJanelaDoPlugin[] = "tarifexJanelaDoPlugin";
// Whether a top-level window belongs to the plug-in: a workbench, a window owned by one, or marked.
bool janelaDoPlugin(const QWidget* janela);

class TFormPrincipal : public QWidget {
    Q_OBJECT
  public:
    // The window of the plug-in: its own workbench with Qt dialogs, owned by `dono` (freed with it).
    // Creation runs the workbench's FormCreate; a failure propagates to the caller.
    explicit TFormPrincipal(QWidget* dono, Globais* globais = nullptr);
    // A window over a workbench that lives elsewhere (tests, tools); nothing of it runs here.
    TFormPrincipal(Workbench& w, QWidget* dono = nullptr);
    ~TFormPrincipal() override;

    Workbench& workbench() { return *w_; }
    Vinculador& vinculador() { return *vinculador_; }
    QWidget* widgetDe(const QString& nome) const;
    // Places the overview panel (panCompras) at this position of the window's sheet.
    void posicionarCompras(int esquerda, int topo);
    // Runs the activation steps of the workbench now, or when the running handler has ended.
    void ativar();

  protected:
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

  private:
    void construir();
    void posicionarPaineis();
    void executarAtivacao();
    void aposDespacho();
    void janelaEmFoco(QWindow* janela);

    std::unique_ptr<QtInteracao> dialogos_;
    std::unique_ptr<Workbench> proprio_;
    Workbench* w_ = nullptr;
    std::unique_ptr<Vinculador> vinculador_;
    QWidget* banner_ = nullptr;
    QWidget* compras_ = nullptr;
    QPoint posicaoCompras_{7, 2};
    // Between two items of a batch run: "Parar" and Ctrl+Q get through.
    AtendimentoExecucao* atendimento_ = nullptr;
    // A close asked for during a run (the host's "Sair") waits for the run to stop.
    bool fecharAposExecucao_ = false;
    bool fecharTodasAposExecucao_ = false;
    bool ativacaoPendente_ = false;
    bool ativando_ = false;
    bool mostradaAgora_ = false;   // shown, not yet active
    bool vindoDoPlugin_ = false;   // the last other window in focus was one of the plug-in
    QElapsedTimer retornoDaFalha_; // since the end of the last activation that failed
};

} // namespace tarifex
