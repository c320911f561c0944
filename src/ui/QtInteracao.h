#pragma once
// The workbench's dialogs as real Qt dialogs, owned by the workbench window.
#include "common/Interacao.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tarifex {

class QtInteracao : public Interacao {
  public:
    explicit QtInteracao(QWidget* janela = nullptr) : janela_(janela) {}
    ~QtInteracao() override;
    void definirJanela(QWidget* janela) { janela_ = janela; }
    // While it answers true (a batch run), paints are spaced by kIntervaloPinturaLote.
    std::function<bool()> espacarPinturas;

    void informar(const QString& texto) override;
    void erro(const QString& texto) override;
    void mensagem(const QString& texto, const QString& titulo = {}) override;
    bool confirmar(const QString& texto, const QString& titulo) override;
    QString escolherArquivo(const QString& titulo, const QString& filtro) override;
    QString escolherArquivoEm(const QString& titulo, const QString& filtro, const QString& pasta,
                              const QString& arquivo, const QString& extensao) override;
    QString escolherArquivoSalvar(const QString& titulo, const QString& filtro,
                                  const QString& extensao) override;
    void bipe(bool informacao = false) override;
    void pintar() override;
    void cursorEspera(bool espera) override;
    bool editarFlags(DadosFlags& dados) override;

    // Texts with the window system's carriage returns ("\r", "\r\n") as line breaks.
    static QString quebrasDeLinha(const QString& texto);
    // A filter written as "Description|*.xls|..." in the form Qt's file dialog reads.
    static QString filtroQt(const QString& filtro);

  private:
    // The window active when a dialog opens (the workbench, or a modal window over it such as the
    // batch window) and the control with the focus there.
    struct FocoAnterior {
        QPointer<QWidget> janela;
        QPointer<QWidget> controle;
    };
    static FocoAnterior focoAtual();
    // After a dialog closes the focus returns to the window and control that had it; the workbench
    // window, activated again, runs its activation.
    void devolverFoco(const FocoAnterior& anterior);
    QPointer<QWidget> janela_;
    bool cursorOcupado_ = false;
};

} // namespace tarifex
