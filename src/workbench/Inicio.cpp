/*
 * Connects a workbench to the given database, then resets its panels, flags and labels and settles
 * on the first store.
 */
#include "workbench/Inicio.h"

#include "workbench/Workbench.h"

namespace tarifex {

void IniciarWorkbench(Workbench& w, const QString& caption, const QString& banco, const QString& usuario,
                      const QString& senha) {
    w.Caption = caption;
    w.ctl("FCaption").setTexto(caption);
    w.UsuarioSessao = usuario;
    w.AIBQOR.desconectar();
    w.AIBQOR.definirBanco(banco);
    w.AIBQOR.definirCredenciais(usuario, senha);
    w.AIBQOR.conectar();
    w.g.BancoAtual = banco;
    EstadoInicial(w);
}

void EstadoInicial(Workbench& w) {
    w.LimparPaineis();
    w.CalculoAutomatico = false;
    w.CalculoEmLote = false;
    for (const char* n : {"Label57", "Label8", "LabelLucroAlvora"})
        w.ctl(n).setTexto({});
    w.ctl("eLojas").setIndice(0);
    w.focar("eLojas");
    // Index 0 is ALVORA; with the name stored here, an eLojasClick on that same store finds no
    // change and keeps the connection.
    w.loja().Loja = w.ctl("eLojas").texto();
    w.focar("eCodigo");
}

} // namespace tarifex
