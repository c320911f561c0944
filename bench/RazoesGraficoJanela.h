#pragma once
// The lines of the family's chart opened from a workbench window (RAZAO grafico_janela, RAZAO
// grafico_janela_13_lojas); needs a QApplication on the offscreen platform.
namespace tarifex::bench {
void razoesGraficoJanela();
}
