#pragma once
// The family's history as a chart: units sold by month, one line per store chosen, and the cash
// price of each as a step line on its own axis, with the months in Portuguese and the value under
// the mouse. Opened from the footer ("Gráfico" and its context menu); it reads, never writes.
// The window and its chart are kept, hidden, between opens: an open reads the series again and
// puts their points in the series already laid out, so that only what changed is laid out again.
#include "product/HistoricoFamilia.h"

#include <QDialog>

#include <map>

class QCategoryAxis;
class QCheckBox;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace tarifex {

class Workbench;

class JanelaGrafico : public QDialog {
    Q_OBJECT
  public:
    // `lojas`: the stores ticked at first (the footer's choice).
    JanelaGrafico(Workbench& w, const QStringList& lojas, QWidget* dono);

    // Ticks `lojas` (the footer's choice at this open) as a new window has them, and draws.
    void reabrir(const QStringList& lojas);
    // Reads the ticked stores again and draws the chart.
    void atualizar();
    Workbench& bancada() const { return w_; }
    const HistoricoFamilia& historico() const { return historico_; }
    QChartView* vista() const { return vista_; }
    // The series drawn, by store: units and the segments of the price step.
    std::map<QString, QLineSeries*> unidades;
    std::map<QString, std::vector<QLineSeries*>> precos;

  private:
    void desenhar();
    // Whether the series drawn are those of historico_ (the same stores, as many price steps).
    bool mesmasSeries() const;
    void criarSeries();
    void mostrarValor(const QString& texto);
    Workbench& w_;
    HistoricoFamilia historico_;
    std::map<QString, QCheckBox*> caixas_;
    QChart* grafico_ = nullptr;
    QCategoryAxis* eixoMeses_ = nullptr;
    QValueAxis* eixoUnidades_ = nullptr;
    QValueAxis* eixoPreco_ = nullptr;
    QChartView* vista_ = nullptr;
    QLabel* titulo_ = nullptr;
    QLabel* valor_ = nullptr;
};

// Opens the chart over `janela` for the footer's stores.
void abrirGrafico(Workbench& w, QWidget* janela);

} // namespace tarifex
