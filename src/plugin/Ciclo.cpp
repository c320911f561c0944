#include "plugin/Workbench.h"

// Lifecycle of the workbench: creation, activation, keys, closing, banner, error handler.
namespace tarifex {

void Workbench::FormCreate() {}
void Workbench::ProcessarAtivacao() {}
void Workbench::FormKeyDown(EventoTecla&) {}
void Workbench::FormClose() { AIBQOR.desconectar(); }
void Workbench::MostrarStatus(const QString& texto) {
    Controle& p = ctl("Panel1");
    p.setVisivel(true);
    p.setTexto(texto);
    interacao.pintar();
}
void Workbench::AtualizarBotoes() { interacao.pintar(); }
void Workbench::tratarErro(const std::exception& e) { interacao.informar(QString::fromStdString(e.what())); }

} // namespace tarifex
