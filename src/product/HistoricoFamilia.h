#pragma once
// The family's history by month: the units sold at each store chosen and its cash price over the
// same months, a step that follows the price history (preco_anterior: the price before the date
// of the automatic calculation) and the calculation record (Calculo: the price saved from its
// date on). Read through a connection's kept attachments, which stays on its own database.
#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace tarifex {

class Conexao;
class Workbench;

struct SerieLoja {
    QString loja;
    QString falha;                   // why the store's database could not be read
    std::vector<long long> unidades; // one per month: units sold, transfers left out
    std::vector<std::optional<double>>
        precoAVista; // one per month: the cash price at its end; none when unknown
};

struct HistoricoFamilia {
    long long codigo = 0;
    std::vector<QDate> meses; // the first day of each month, oldest first; the last is today's month
    std::vector<SerieLoja> lojas;
};

// The `meses` months up to the month of `hoje`, day 1 of each.
std::vector<QDate> mesesAte(const QDate& hoje, int meses);

// Reads the family `codigo` (its normal code) at each store of `lojas` from the store registry.
// A store whose database does not open or read has its reason in `falha` and the others go on.
HistoricoFamilia LerHistoricoFamilia(Conexao& conexao, const std::map<QString, QString>& registro,
                                     const QStringList& lojas, long long codigo, int meses,
                                     const QDate& hoje);

// The stores the footer has chosen: the one whose radio button is checked, or all thirteen with
// "TOTAL GERAL"; the store of eLojas when none is checked.
QStringList lojasDoRodape(Workbench& w);

// The history of the workbench's family (the trimmed lblCodigo caption) at `lojas`, through its
// main connection, which stays where it is. An empty history (codigo 0) when no family is loaded.
HistoricoFamilia HistoricoDoWorkbench(Workbench& w, const QStringList& lojas, int meses = 24);

} // namespace tarifex
