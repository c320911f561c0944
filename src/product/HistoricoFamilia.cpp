/*
 * Builds, store by store, a family's units sold and cash price for each month up to today.
 * HistoricoDoWorkbench takes the code from the sheet and passes it to LerHistoricoFamilia, which
 * reads sales, calculation record and previous price through one reused Consulta. The list from
 * mesesAte fixes the month slots, and both series of a store are indexed by it.
 */
#include "product/HistoricoFamilia.h"

#include "db/Conexao.h"
#include "db/RegistroLojas.h"
#include "product/LojasRodape.h"
#include "workbench/Workbench.h"

namespace tarifex {

namespace {

// Sales by month; a transfer moves stock, it sells nothing.
const QString sqlVendas = QStringLiteral(
    "select extract(year from m.data) as ano, extract(month from m.data) as mes, sum(p.quantidade) as quant "
    "from pedidos_mestre m inner join pedidos_produtos p on (p.cod_pedido = m.pedido) "
    "where (m.data >= :Inicio) and (m.data <= :Fim) and (p.codigo_referencia = :Codigo) "
    "and (m.tipo_pedido is distinct from 'TRANSFERENCIA') group by 1, 2");
// Here and in sqlAnterior the date must be named data and the price must come second, because
// degrau() finds the price by position.
const QString sqlCalculo = QStringLiteral("select data, vlr_avista from calculo where codigo = :Codigo");
const QString sqlAnterior =
    QStringLiteral("select data, preco1 from preco_anterior where codigo_promocional = :Codigo");

struct Degrau {
    std::optional<QDate> data;
    double preco = 0;
};

// Uses the first row only. No row or a null date gives no step, so a returned Degrau has a date
// and the caller can dereference it.
std::optional<Degrau> degrau(Consulta& q) {
    if (q.vazia() || q.nulo(u"data")) return std::nullopt;
    return Degrau{q.data(u"data"), q.real(q.colunas().value(1))};
}

} // namespace

// Steps back from day 1, so addMonths never has to shorten a day. For 15 March and 3 months it
// gives 1 January, 1 February and 1 March. The count must be at least 1 for LerHistoricoFamilia,
// which takes front() of the list.
std::vector<QDate> mesesAte(const QDate& hoje, int meses) {
    std::vector<QDate> r;
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    for (int i = meses - 1; i >= 0; --i)
        r.push_back(primeiro.addMonths(-i));
    return r;
}

HistoricoFamilia LerHistoricoFamilia(Conexao& conexao, const std::map<QString, QString>& registro,
                                     const QStringList& lojas, long long codigo, int meses,
                                     const QDate& hoje) {
    HistoricoFamilia h;
    h.codigo = codigo;
    h.meses = mesesAte(hoje, meses);
    Consulta q(conexao, QStringLiteral("qryHistorico"));
    for (const QString& loja : lojas) {
        SerieLoja s;
        s.loja = loja;
        s.unidades.assign(h.meses.size(), 0);
        s.precoAVista.assign(h.meses.size(), std::nullopt);
        const QString banco = caminhoDaLoja(registro, loja);
        try {
            q.LerConsultaEm(banco, sqlVendas,
                            {{QStringLiteral("Inicio"), h.meses.front()},
                             {QStringLiteral("Fim"), hoje},
                             {QStringLiteral("Codigo"), codigo}});
            const auto ano = q.coluna(u"ano"), mes = q.coluna(u"mes"), quant = q.coluna(u"quant");
            for (; !q.fim(); q.proxima()) {
                const QDate d(static_cast<int>(q.inteiro(ano)), static_cast<int>(q.inteiro(mes)), 1);
                for (size_t i = 0; i < h.meses.size(); ++i)
                    if (h.meses[i] == d) s.unidades[i] += q.inteiro(quant);
            }
            // The price saved from the record's date on; before the automatic calculation's date,
            // the price it replaced; between them (or with neither) it is not known.
            q.LerConsultaEm(banco, sqlCalculo, {{QStringLiteral("Codigo"), codigo}});
            const std::optional<Degrau> calculo = degrau(q);
            q.LerConsultaEm(banco, sqlAnterior, {{QStringLiteral("Codigo"), codigo}});
            const std::optional<Degrau> anterior = degrau(q);
            q.fechar();
            for (size_t i = 0; i < h.meses.size(); ++i) {
                // The current month ends today. With today 15 March, a calculation of 10 March at
                // 50 and a previous price of 45 dated 5 February, January gets 45, February lies
                // between the dates and stays unknown, and March gets 50.
                const QDate fim = std::min(h.meses[i].addMonths(1).addDays(-1), hoje);
                if (calculo && *calculo->data <= fim)
                    s.precoAVista[i] = calculo->preco;
                else if (anterior && fim < *anterior->data)
                    s.precoAVista[i] = anterior->preco;
            }
        } catch (const std::exception& e) {
            s.falha = QString::fromUtf8(e.what()) + QStringLiteral("\rLoja: ") + loja +
                      QStringLiteral("\rBanco: ") + banco;
            // The failure may come after sales were already counted, so both series are reset and
            // no partial figures stay beside the reason.
            s.unidades.assign(h.meses.size(), 0);
            s.precoAVista.assign(h.meses.size(), std::nullopt);
        }
        h.lojas.push_back(std::move(s));
    }
    return h;
}

QStringList lojasDoRodape(Workbench& w) {
    if (w.existe(QStringLiteral("cTotal")) && w.ctl("cTotal").marcado()) return listaLojas();
    for (const RadioLoja& r : radiosLojas())
        if (w.existe(r.radio) && w.ctl(r.radio).marcado()) return {r.loja};
    return {w.ctl("eLojas").texto()};
}

HistoricoFamilia HistoricoDoWorkbench(Workbench& w, const QStringList& lojas, int meses) {
    bool ok = false;
    const long long codigo = w.ctl("lblCodigo").texto().trimmed().toLongLong(&ok);
    // An empty or non-numeric caption ends here: the result has its months but no stores, and no
    // database is read.
    if (!ok || codigo <= 0) {
        HistoricoFamilia vazio;
        vazio.meses = mesesAte(QDate::currentDate(), meses);
        return vazio;
    }
    return LerHistoricoFamilia(w.AIBQOR, w.g.RegistroLojas, lojas, codigo, meses, QDate::currentDate());
}

} // namespace tarifex
