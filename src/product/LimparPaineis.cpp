#include "pricing/Campo.h"
#include "product/GradeRodape.h"
#include "product/Paineis.h"
#include "workbench/Workbench.h"

// Clearing the arrivals area, the footer grid and the promotional panel.
namespace tarifex {

const Paineis::ControlesLimpeza& Paineis::controlesLimpeza() {
    if (limpeza_) return *limpeza_;
    ControlesLimpeza c;
    for (const char* n : {"Label12", "Label13", "Label17", "Label15", "LblUltimaChegada", "Label44",
                          "Label48", "Label56", "Label58"})
        c.vazios.push_back(&w.ctl(n));
    for (const LinhaRodape& l : linhasRodape()) {
        for (const QString& n : l.banda)
            c.zeros.push_back(&w.ctl(n));
        c.zeros.push_back(&w.ctl(l.vista));
        c.zeros.push_back(&w.ctl(l.total));
        for (const QString& n : {l.valor, l.lucro, l.percentual})
            if (!n.isEmpty()) c.zeros.push_back(&w.ctl(n));
    }
    for (const QString& n : camposPromocao())
        c.promocao.push_back(&w.campo(n));
    for (const QString& n : rotulosPromocao())
        c.codigos.push_back(&w.ctl(n));
    for (const char* n : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"})
        c.caixas.push_back(&w.ctl(n));
    return limpeza_.emplace(std::move(c));
}

void Paineis::LimparPaineis() {
    const ControlesLimpeza& c = controlesLimpeza();
    static const QString zero = QStringLiteral("0");
    for (Controle* r : c.vazios)
        r->setTexto({});
    for (Controle* r : c.zeros)
        r->setTexto(zero);
    for (Campo* f : c.promocao)
        f->setValor(0);
    // The code labels are emptied before the boxes are unchecked, so that an uncheck that writes
    // finds no code.
    for (Controle* r : c.codigos)
        r->setTexto({});
    for (Controle* r : c.caixas)
        r->setMarcado(false);
}

} // namespace tarifex
