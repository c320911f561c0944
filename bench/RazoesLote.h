#pragma once
// The batch run's lines of the ratio table (RAZAO lote_item, RAZAO lote_janela); needs a
// QApplication on the offscreen platform.
namespace tarifex::bench {
void razoesLote(bool servidor);
}
