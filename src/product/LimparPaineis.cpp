#include "product/GradeRodape.h"
#include "product/Paineis.h"
#include "workbench/Workbench.h"

// Clearing the arrivals area, the footer grid and the promotional panel.
namespace tarifex {

void Paineis::LimparPaineis() {
    for (const char* n : {"Label12", "Label13", "Label17", "Label15", "LblUltimaChegada", "Label44",
                          "Label48", "Label56", "Label58"})
        w.ctl(n).setTexto({});
    for (const LinhaRodape& l : linhasRodape()) {
        for (const QString& n : l.banda)
            w.ctl(n).setTexto("0");
        w.ctl(l.vista).setTexto("0");
        w.ctl(l.total).setTexto("0");
        for (const QString& n : {l.valor, l.lucro, l.percentual})
            if (!n.isEmpty()) w.ctl(n).setTexto("0");
    }
    for (const QString& n : camposPromocao())
        w.campo(n).setValor(0);
    // The code labels are emptied before the boxes are unchecked, so that an uncheck that writes
    // finds no code.
    for (const QString& n : rotulosPromocao())
        w.ctl(n).setTexto({});
    for (const char* n : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"})
        w.ctl(n).setMarcado(false);
}

} // namespace tarifex
