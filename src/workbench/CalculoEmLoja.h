#pragma once
// One purchase priced at one store on an activated workbench, as a buyer does it: the store
// chosen in eLojas, the code typed and confirmed with Enter, each input visited in turn and typed,
// the last field left. The command line and the all-stores comparison share it.
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarifex {

class Workbench;
class InteracaoRegistrada;

// One input: visit `campo` and, with a value, type it (a date picker takes the date, a list the
// entry of that text).
struct EntradaFicha {
    QString campo;
    std::optional<QString> valor;
};

struct ResultadoEmLoja {
    // Why the store could not be priced (its database, the code, the load or an input failed);
    // empty when the sheet holds the store's result.
    QString falha;
    // Inputs that could not be done (disabled, hidden or read-only): the sheet holds the rest.
    QStringList naoFeitas;
    bool precificado() const { return falha.isEmpty(); }
};

// A date as the date pickers take it typed: dd/mm/yyyy (day and month may have one digit); an
// invalid date when the text is none.
QDate lerData(const QString& texto);

// Why `e.valor` is none for its control (empty when it is one): a number field takes a number,
// a date picker a date dd/mm/yyyy, a list one of its entries; boxes, buttons and labels no value.
QString valorInvalido(Workbench& w, const EntradaFicha& e);

// One input as a buyer clicking the field: leave the previous one, enter this one, type. A
// disabled or hidden control cannot be clicked, and a read-only one takes no typing: such an input
// is not done and `naoFeita` says why (empty otherwise). False when entering or typing failed (a
// dialog says why).
bool DigitarEntrada(Workbench& w, const EntradaFicha& e, QString& naoFeita);

// Prices code `codigo` at `loja` with the inputs. The dialogs go to `dialogos` (the workbench's
// own); the failure names those shown from this call on.
ResultadoEmLoja CalcularEmLoja(Workbench& w, InteracaoRegistrada& dialogos, const QString& loja,
                               const QString& codigo, const std::vector<EntradaFicha>& entradas,
                               bool semPrecoPadrao);

} // namespace tarifex
