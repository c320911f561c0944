/*
 * Drives a workbench through one purchase by raising the events a user would raise, and reports
 * the outcome as text. CalcularEmLoja picks the store, loads the product, passes each input to
 * DigitarEntrada and leaves the last field; a failed store, load or input ends the run at once.
 * The steps depend on the focus left by the one before, so their order matters. Positions taken in
 * the dialog log before a step let a failure quote what was shown since.
 */
#include "workbench/CalculoEmLoja.h"

#include "common/Interacao.h"
#include "common/Numero.h"
#include "common/Textos.h"
#include "workbench/Workbench.h"

#include <QDate>

namespace tarifex {

namespace {

// Must equal the dialog's whole text, because mostrouDesde compares for equality.
const QString textoNaoEncontrado = QStringLiteral("Código não encontrado");

// `desde` is the log's size at an earlier moment: with 3 then and 5 entries now, entries 3 and 4
// are joined. Beeps and empty texts are left out.
QString dialogosDesde(const InteracaoRegistrada& d, qsizetype desde) {
    QStringList t;
    for (qsizetype i = desde; i < static_cast<qsizetype>(d.registros.size()); ++i)
        if (!d.registros[i].texto.isEmpty() && d.registros[i].tipo != QLatin1String("bipe"))
            t << encurtar(d.registros[i].texto, 2000);
    return t.join(QLatin1Char('\n'));
}

bool mostrouDesde(const InteracaoRegistrada& d, qsizetype desde, const QString& texto) {
    for (qsizetype i = desde; i < static_cast<qsizetype>(d.registros.size()); ++i)
        if (d.registros[i].texto == texto) return true;
    return false;
}

} // namespace

// "5/3/2024" fails the two-digit format and is read by the second one as 5 March; "31/02/2024"
// fails both and gives an invalid date.
QDate lerData(const QString& texto) {
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(texto.trimmed(), QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    return {};
}

bool DigitarEntrada(Workbench& w, const EntradaFicha& e, QString& naoFeita) {
    naoFeita.clear();
    Controle& c = w.ctl(e.campo);
    // Tested before the focus moves, so a skipped input leaves the focus where it was. It returns
    // true because a skip does not end the run.
    if (!c.habilitado() || !w.mostrado(e.campo)) {
        naoFeita = QStringLiteral("%1 is disabled or hidden: input skipped").arg(e.campo);
        return true;
    }
    bool feito = w.despachar([&] { w.focar(e.campo); });
    // An input without a value is a visit only and ends here; everything below can therefore
    // dereference e.valor.
    if (!feito || !e.valor) return feito;
    if (c.tipo() == TipoControle::Data) {
        // A date picker takes the date itself, not the typed characters.
        const QDate data = lerData(*e.valor);
        return w.despachar([&] { c.setData(data); });
    }
    if (c.tipo() == TipoControle::Combo) {
        // The whole text must match, case included, as in valorInvalido; with duplicate entries
        // the first one is chosen.
        const int i = static_cast<int>(c.itens().indexOf(*e.valor));
        // The index is set before the click, so that the click's handler finds the new choice.
        return w.despachar([&] {
            c.setIndice(i);
            w.clicar(e.campo);
        });
    }
    // The field has already been entered by now: a read-only input is still visited, only its
    // typing is left out.
    if (c.somenteLeitura()) {
        naoFeita = QStringLiteral("%1 is read-only: %2 not typed").arg(e.campo, encurtar(*e.valor));
        return true;
    }
    // digitar is given no field name, so it relies on the focus set above.
    return w.despachar([&] { w.digitar(*e.valor); });
}

QString valorInvalido(Workbench& w, const EntradaFicha& e) {
    if (!e.valor) return {};
    const Controle& c = w.ctl(e.campo);
    const QString valor = encurtar(*e.valor);
    double numero = 0;
    switch (c.tipo()) {
    case TipoControle::Numero:
        // The parsed number is dropped; only whether the text parses counts here.
        if (!lerNumero(*e.valor, numero)) return QStringLiteral("%1: %2 is no number").arg(e.campo, valor);
        return {};
    case TipoControle::Data:
        if (!lerData(*e.valor).isValid())
            return QStringLiteral("%1: %2 is no date (dd/mm/yyyy)").arg(e.campo, valor);
        return {};
    case TipoControle::Combo:
        if (!c.itens().contains(*e.valor))
            return QStringLiteral("%1: %2 is none of its entries (%3)")
                .arg(e.campo, valor, c.itens().join(", "));
        return {};
    case TipoControle::Texto:
        return {};
    default:
        return QStringLiteral("%1 takes no value (give its name alone): %2").arg(e.campo, valor);
    }
}

ResultadoEmLoja CalcularEmLoja(Workbench& w, InteracaoRegistrada& dialogos, const QString& loja,
                               const QString& codigo, const std::vector<EntradaFicha>& entradas,
                               bool semPrecoPadrao) {
    ResultadoEmLoja r;
    const qsizetype inicio = dialogos.registros.size();
    const int indice = static_cast<int>(listaLojas().indexOf(loja));
    if (indice < 0) {
        r.falha = QStringLiteral("unknown store %1").arg(encurtar(loja));
        return r;
    }

    // 1. The store selector, as the buyer chooses an entry of the focused list.
    w.despachar([&] { w.focar("eLojas"); });
    w.ctl("eLojas").setIndice(indice);
    w.despachar([&] { w.clicar("eLojas"); });
    // The results of the dispatches above are not used: the store counts as open only if the
    // workbench now holds it and its database is connected.
    if (w.loja().Loja != loja || !w.AIBQOR.conectado()) {
        const QString motivo = dialogosDesde(dialogos, inicio);
        r.falha = QStringLiteral("cannot open the database of store %1").arg(loja) +
                  (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo);
        return r;
    }

    // 2. The standard-price switch is unchecked before the load, so that the load's own
    // recalculation already works without snapping.
    if (semPrecoPadrao && w.ctl("chPrecoPadrao").marcado()) {
        w.despachar([&] { w.focar("chPrecoPadrao"); });
        if (!w.despachar([&] { w.clicar("chPrecoPadrao"); })) {
            r.falha = dialogosDesde(dialogos, inicio);
            return r;
        }
    }

    // 3. The code, typed and confirmed with Enter: the interactive product load.
    const qsizetype antesDaCarga = dialogos.registros.size();
    // Each step runs only if the one before succeeded, so a code that failed to be typed is never
    // confirmed with Enter.
    bool carregou = w.despachar([&] { w.focar("eCodigo"); });
    carregou = carregou && w.despachar([&] { w.digitar(codigo); });
    carregou = carregou && w.despachar([&] {
        EventoTecla enter;
        enter.tecla = Tecla::Enter;
        w.teclar(enter);
    });
    // Tested before `carregou`, so an unknown code gets its own message whether or not the
    // dispatches succeeded.
    if (mostrouDesde(dialogos, inicio, textoNaoEncontrado)) {
        r.falha = QStringLiteral("code %1 not found in store %2: %3")
                      .arg(encurtar(codigo), loja, dialogosDesde(dialogos, antesDaCarga));
        return r;
    }
    if (!carregou) {
        r.falha = QStringLiteral("the product %1 could not be loaded:\n%2")
                      .arg(encurtar(codigo), dialogosDesde(dialogos, antesDaCarga));
        return r;
    }

    // 4. Each input as a buyer clicking the field: leave the previous one, enter this one, type.
    // A disabled or hidden control cannot be clicked, and a read-only one takes no typing.
    for (const EntradaFicha& e : entradas) {
        const qsizetype antes = dialogos.registros.size();
        QString naoFeita;
        const bool feito = DigitarEntrada(w, e, naoFeita);
        // A skipped input is noted and the loop goes on; a failed one ends the run, with the notes
        // so far kept in the result.
        if (!naoFeita.isEmpty()) r.naoFeitas << naoFeita;
        if (!feito) {
            r.falha = QStringLiteral("%1 failed:\n%2").arg(e.campo, dialogosDesde(dialogos, antes));
            return r;
        }
    }

    // 5. The last field is left as the buyer leaves it to look at the result.
    if (!entradas.empty()) {
        const qsizetype antes = dialogos.registros.size();
        // Read before desfocar, while the field to be named in a failure still has the focus.
        const QString ultimo = w.focado();
        if (!w.despachar([&] { w.desfocar(); }))
            r.falha = QStringLiteral("%1 failed:\n%2").arg(ultimo, dialogosDesde(dialogos, antes));
    }
    return r;
}

} // namespace tarifex
