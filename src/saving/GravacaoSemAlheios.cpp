#include "saving/Gravacao.h"
#include "workbench/Workbench.h"

// The save against another user's save of the same product since this workbench loaded it.
//
// The check is made twice. First with the shared read, before any transaction: the buyer may be
// asked, and no transaction waits for the answer. Then inside the save's transaction, after a
// write that changes nothing has locked the product's row: every save of a product writes that
// row first (its prices, then its calculation record), so from here to the commit no other
// save of it can commit, and a read-committed read sees the last one that did. A save that
// committed while the buyer was being asked is found there: the transaction is rolled back and
// the buyer is asked again about it.
namespace tarifex {

void Gravacao::GuardarEstadoCarregado(long long codigo) {
    carregado_ = lerEstadoPrecos(conferencia_, codigo);
}

bool Gravacao::AbrirSemAlheios(long long codigo, std::optional<TransacaoGravacao>& t) {
    PoliticaAlheia politica = Alheios;
    if (w.CalculoAutomatico && politica == PoliticaAlheia::Perguntar) politica = PoliticaAlheia::Recusar;
    // A code typed but not loaded (or a save of another one) has nothing to compare with.
    if (politica == PoliticaAlheia::Sobrescrever || !carregado_ || carregado_->codigo != codigo) {
        t.emplace(w.AIBQOR);
        return true;
    }
    const bool dentroDoItem = w.AIBQOR.emGravacao();
    EstadoPrecos aceito = *carregado_;
    for (;;) {
        if (politica == PoliticaAlheia::Perguntar && !dentroDoItem) {
            const EstadoPrecos agora = lerEstadoPrecos(conferencia_, codigo);
            if (!(agora == aceito)) {
                if (!w.interacao.confirmar(perguntaAlteracao(agora, aceito), QStringLiteral("Confirmação")))
                    return false;
                aceito = agora;
            }
        }
        t.emplace(w.AIBQOR);
        conferencia_.ExecutarComando(
            QStringLiteral("Update Produtos Set Codigo = Codigo Where Codigo = :Codigo"),
            {{QStringLiteral("Codigo"), codigo}});
        const EstadoPrecos agora = lerEstadoPrecos(conferencia_, codigo);
        if (agora == aceito) return true;
        if (politica == PoliticaAlheia::Recusar || dentroDoItem) {
            RecusaAlheia = avisoAlteracao(agora, aceito);
            // A batch item keeps what it wrote before its save, as with any refusal of the save.
            if (dentroDoItem) t->confirmar();
            t.reset();
            return false;
        }
        t.reset(); // rolled back: nothing waits for the buyer's second answer
    }
}

} // namespace tarifex
