#pragma once
// The workbench's dialogs as real Qt dialogs, owned by the workbench window.
#include "common/Interacao.h"

#include <QPointer>
#include <QWidget>

namespace tarifex {

class QtInteracao : public Interacao {
  public:
    explicit QtInteracao(QWidget* janela = nullptr) : janela_(janela) {}
    ~QtInteracao() override;
    void definirJanela(QWidget* janela) { janela_ = janela; }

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
    // After a dialog closes the focus returns to the workbench window, which activates it again.
    void devolverFoco();
    QPointer<QWidget> janela_;
    bool cursorOcupado_ = false;
};

} // namespace tarifex
