#pragma once
// Builds the workbench window from the model's controls: each control gets the widget of its kind,
// named after it, bound to it and placed in its section. Static captions are the view's own.
#include "common/Controle.h"

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

class QGridLayout;
class QLabel;
class QLayout;
class QWidget;

namespace tarifex {

class Workbench;
class Vinculador;

class Montagem {
  public:
    Montagem(Workbench& w, Vinculador& v, QWidget* janela);

    // The whole window: title bar, product header, sheet, side panel, footer, and the two panels
    // that cover the window (status banner and overview).
    void montar();

    QLabel* banner = nullptr;      // Panel1
    QWidget* visaoGeral = nullptr; // panCompras

  private:
    // ---- pieces (MontagemFicha.cpp) ----
    QWidget* barraTitulo();
    QWidget* cabecalho();
    QWidget* ficha();
    // The grid of the entry and exit sections: caption, rate and amount, headed in row 0.
    QGridLayout* gradeDeTaxas();
    QWidget* secaoEntrada();
    QWidget* secaoCotacoes();
    QWidget* secaoSaida();
    QWidget* secaoPrecos();
    QWidget* secaoAcoes();
    QWidget* secaoPromocoes();
    // The promotional tables' rows: code, values and quantities (and the boxes in the main panel).
    void gradePromocional(QGridLayout* grade, const QString& prefixo);
    // ---- pieces (MontagemRodape.cpp) ----
    QWidget* rodape();
    QWidget* gradeVendas(const QString& prefixo, bool transferencias);
    QWidget* chegadas(const QString& prefixo);
    QWidget* lojasDoRodape();
    QWidget* painelCompras();
    QWidget* blocoDaLoja(const QString& prefixo);
    QWidget* outros();

    // The widget of a model control, bound and marked as placed; null when the model lacks it.
    QWidget* controle(const QString& nome, const QString& legenda = {});
    // A widget of the view's own making that stands for a model control (a section card).
    void adotar(QWidget* widget, const QString& nome, const QString& legenda = {});
    // A caption of the view itself.
    QLabel* rotulo(const QString& texto, const char* papel = "legenda");
    // A titled card holding `conteudo`.
    QWidget* secao(const QString& titulo, QLayout* conteudo, const char* nome = nullptr);
    // Adds a row "caption | field | amount" to a form grid.
    void linha(QGridLayout* grade, int linha, const QString& legenda, const QString& campo,
               const QString& valor = {});

    Workbench& w_;
    Vinculador& v_;
    QWidget* janela_;
    std::set<QString> colocados_;
    // Bound once the layout is complete, so that no widget changes parent after binding.
    struct Pendente {
        QWidget* widget;
        Controle* controle;
        QString legenda;
    };
    std::vector<Pendente> pendentes_;
};

} // namespace tarifex
