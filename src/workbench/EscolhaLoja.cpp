#include "workbench/Workbench.h"

#include "common/Textos.h"
#include "db/RegistroLojas.h"

// The store choice in eLojas: the main connection follows the selected store.
namespace tarifex {

void Workbench::eLojasClick() {
    const QString selecionada = ctl(QStringLiteral("eLojas")).texto();
    if (loja().Loja != selecionada) TrocarLoja();
    // Not reached when the switch failed: choosing the same store again retries.
    loja().Loja = selecionada;
    focar(QStringLiteral("eCodigo"));
}

void Workbench::TrocarLoja() {
    const Controle& lojas = ctl(QStringLiteral("eLojas"));
    if (lojas.indice() < 0) return;
    AIBQOR.desconectar();
    AIBQOR.definirBanco(caminhoDaLoja(g.RegistroLojas, lojas.texto()));
    try {
        AIBQOR.conectar();
    } catch (const ErroBanco& e) {
        // The database's own message, then which store, which path and where the path came from,
        // so that a wrong or missing dbconfig.ini entry can be found.
        throw ErroBanco(e.mensagem() + QStringLiteral("\r\rLoja: ") + lojas.texto() +
                        QStringLiteral("\rBanco: ") + encurtar(AIBQOR.banco()) + QStringLiteral("\r") +
                        origemDoCaminho(g.RegistroLojas, lojas.texto()));
    }
    loja().GrupoBike = ehGrupoBike(lojas.texto());
}

} // namespace tarifex
