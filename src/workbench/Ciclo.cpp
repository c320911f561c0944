#include "workbench/Workbench.h"

#include "saving/Gravacao.h"
#include "saving/Promocoes.h"

// Lifecycle of the workbench: creation, keys, closing, the status banner.
namespace tarifex {

void Workbench::FormCreate() {
    // 1. Every entry into the workbench passes through despachar, which hands each failure to this
    //    workbench's tratarErro: that is the handler's installation.
    // 2.
    for (const char* nome : {"lblProduto", "lblItens", "lblCodigo"})
        ctl(nome).setTexto({});
    // 3. The code field shows its text right-aligned: a property of its view.
    // 4.
    promocoes().DesligarPromocoes();
}

void Workbench::FormKeyDown(EventoTecla& evento) {
    // The key is not consumed: the focused control still receives it afterwards.
    switch (evento.tecla) {
    case Tecla::Backspace:
        focarAnterior();
        break;
    case Tecla::Escape:
        focar(QStringLiteral("eCodigo"));
        break;
    case Tecla::F5:
        CalculoEmLote = false;
        if (g.PERMISSAO_CALCULO && CalculoAlterado && ctl(QStringLiteral("btGravar")).visivel())
            gravacao().GravarCalculo();
        break;
    case Tecla::F6:
        // "Repetir (F6)" has no action of its own.
        if (g.PERMISSAO_CALCULO && ctl(QStringLiteral("btRepetir")).aoClicar)
            ctl(QStringLiteral("btRepetir")).aoClicar();
        break;
    default:
        break;
    }
}

void Workbench::FormClose() {
    // Disconnects and closes every attachment the connection kept open.
    AIBQOR.fecharAnexos();
}

void Workbench::MostrarStatus(const QString& texto) {
    Controle& painel = banner();
    painel.setVisivel(true);
    // The banner's left edge (5) is kept by its view.
    painel.setTexto(texto);
    // Paints the banner without delivering user input: a key or click cannot start another
    // operation (a second save) inside the one that shows the banner.
    interacao.pintar();
}

void Workbench::AtualizarBotoes() {
    interacao.pintar();
}

} // namespace tarifex
