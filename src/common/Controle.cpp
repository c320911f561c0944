#include "common/Controle.h"

namespace tarifex {

void Controle::setTexto(const QString& t) {
    if (texto() == t) return;
    texto_ = t;
    if (tipo_ == TipoControle::Combo) indice_ = itens_.indexOf(t);
    textoDefinido();
    avisarMudancaTexto();
}

void Controle::setMarcado(bool v) {
    if (marcado_ == v) return;
    marcado_ = v;
    notificar();
    if (aoClicar) aoClicar();
}

void Controle::setItens(const QStringList& itens) {
    itens_ = itens;
    indice_ = itens_.indexOf(texto_);
    notificar();
}

void Controle::setIndice(int i) {
    if (i < -1 || i >= itens_.size()) i = -1;
    QString novo = i < 0 ? QString() : itens_[i];
    // A selection set by the program runs no handler; the views call the click handler.
    indice_ = i;
    texto_ = novo;
    notificar();
}

} // namespace tarifex
