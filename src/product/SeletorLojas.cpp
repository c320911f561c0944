#include "db/RegistroLojas.h"
#include "product/Guardas.h"
#include "product/LojasRodape.h"
#include "product/Paineis.h"
#include "workbench/Workbench.h"

// The footer's store selector: one group of radio buttons, and the fill for the checked store,
// which switches the main connection there and back.
namespace tarifex {

void Paineis::cLojaClick(const QString& radio) {
    if (!w.ctl(radio).marcado()) return;
    for (const RadioLoja& r : radiosLojas())
        if (r.radio != radio) w.ctl(r.radio).setMarcado(false);
    if (radio != "cTotal") w.ctl("cTotal").setMarcado(false);
}

bool Paineis::MarcarLojaDoRodape(const QString& loja) {
    const RadioLoja* r = radioDaLoja(loja);
    if (!r) return false;
    w.ctl(r->radio).setMarcado(true);
    return true;
}

void Paineis::RodapeDaLoja() {
    // 1.
    CursorEspera cursor(w.interacao);
    const QString anotado = w.AIBQOR.banco();
    // 2.
    LimparPaineis();
    // 3. to 5. Back to the noted database also when the switch or the fill fails.
    RetornoBanco retorno(w.AIBQOR, anotado);
    ConectarLojaMarcada();
    PreencherRodape();
    retorno.voltar();
}

void Paineis::ConectarLojaMarcada() {
    // TOTAL GERAL visits every store database in turn without reading; the footer then shows
    // the last one.
    if (w.ctl("cTotal").marcado()) {
        for (const RadioLoja& r : radiosLojas())
            w.AIBQOR.TrocarBanco(caminhoDaLoja(w.g.RegistroLojas, r.loja));
        return;
    }
    // Disconnect, the marked store's database (or the same one), connect: a switch, which keeps
    // the attachment it is already on without asking it first.
    QString banco = w.AIBQOR.banco();
    const std::vector<Controle*>& radios = radiosRodape();
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (radios[i]->marcado()) banco = caminhoDaLoja(w.g.RegistroLojas, radiosLojas()[i].loja);
    w.AIBQOR.TrocarBanco(banco);
}

const std::vector<Controle*>& Paineis::radiosRodape() {
    if (radios_.empty())
        for (const RadioLoja& r : radiosLojas())
            radios_.push_back(&w.ctl(r.radio));
    return radios_;
}

} // namespace tarifex
