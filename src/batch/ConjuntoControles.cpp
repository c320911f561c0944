/*
 * Owns controls in a map keyed by lower-cased name, with ordem_ pointing at the same objects in
 * creation order, so lookups ignore case.
 */
#include "batch/ConjuntoControles.h"

#include <stdexcept>

namespace tarifex {

Controle& ConjuntoControles::criar(const QString& nome, TipoControle tipo, const QString& texto) {
    auto& c = porNome_[nome.toLower()];
    // A taken name keeps its first type and text; the new arguments are ignored.
    if (!c) {
        c = std::make_unique<Controle>(nome, tipo);
        c->setTexto(texto);
        ordem_.push_back(c.get());
    }
    return *c;
}

Controle& ConjuntoControles::ctl(const QString& nome) {
    auto it = porNome_.find(nome.toLower());
    if (it == porNome_.end()) throw std::out_of_range("no control " + nome.toStdString());
    return *it->second;
}

const Controle& ConjuntoControles::ctl(const QString& nome) const {
    return const_cast<ConjuntoControles*>(this)->ctl(nome);
}

} // namespace tarifex
