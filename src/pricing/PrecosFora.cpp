// Out-of-state prices: their editability, the derivation from the 30-day price, and the family's
// promotional prices shown from the normal or the out-of-state columns.
#include "common/Textos.h"
#include "pricing/MotorPrecos.h"
#include "workbench/Workbench.h"

namespace tarifex {

// Only the colour and tab stop stay as they are.
void MotorPrecos::AtualizarEdicaoFora() {
    long long codigo = w.codigoDigitado();
    bool editavel = lojaE("ROSVALEG") && codigo >= 1000000 && codigo <= 4999999;
    Ficha& f = w.ficha;
    for (Campo* c : {&f.vlrFora1, &f.vlrFora2, &f.vlrFora3, &f.vlrFora4})
        c->setSomenteLeitura(!editavel);
}

// No snapping, no recalculation, and the sheet is not marked as changed.
void MotorPrecos::vlrFora2Exit() {
    Ficha& f = w.ficha;
    double v = f.vlrFora2.valor();
    f.vlrFora1.setValor(v - v * 4.5 / 100);
    f.vlrFora3.setValor(v * 2.5 / 100 + v);
    f.vlrFora4.setValor(v * 5 / 100 + v);
}

void MotorPrecos::chForaClick() {
    bool fora = w.ctl("chFora").marcado();
    const QString p1 = fora ? QStringLiteral("Quintelha1") : QStringLiteral("Alvora1");
    const QString p2 = fora ? QStringLiteral("Quintelha2") : QStringLiteral("Alvora2");
    const QString p3 = fora ? QStringLiteral("Quintelha3") : QStringLiteral("Alvora3");
    const QString p4 = fora ? QStringLiteral("Quintelha4") : QStringLiteral("Alvora4");
    // The reference code travels as a parameter, not inside the statement.
    Consulta& q = w.Qry_Geral;
    q.LerConsulta(QStringLiteral("Select Codigo, Codigo_Referencia as CodRef, %1, %2, %3, %4 From Produtos "
                                 "Where Codigo_Referencia = :CodRef")
                      .arg(p1, p2, p3, p4),
                  {{QStringLiteral("CodRef"), inteiroDoTexto(w.ctl("lblCodigo").texto())}});
    Ficha& f = w.ficha;
    for (; !q.fim(); q.proxima()) {
        long long codigo = q.inteiro("Codigo");
        QString texto = QString::number(codigo);
        if (codigo >= 5000000 && codigo <= 5999999) {
            w.ctl("Label84").setTexto(texto);
            f.eVlr50.setValor(q.real(p1));
        } else if (codigo >= 6000000 && codigo <= 6999999) {
            w.ctl("Label90").setTexto(texto);
            f.eVlr60.setValor(q.real(p1));
            f.eVlr602.setValor(q.real(p2));
        } else if (codigo >= 7000000 && codigo <= 7999999) {
            w.ctl("Label106").setTexto(texto);
            f.eVlr70.setValor(q.real(p1));
        } else if (codigo >= 8000000 && codigo <= 8999999) {
            w.ctl("Label118").setTexto(texto);
            f.eVlr80.setValor(q.real(p1));
        } else if (codigo >= 9000000) {
            w.ctl("Label121").setTexto(texto);
            f.eVlr90.setValor(q.real(p1));
        }
    }
}

} // namespace tarifex
