/*
 * Builds one query that sums up a product's rows in six tables as text, so that two readings can
 * be compared for a change. The SQL texts are built once and shared; each public function runs one
 * of them with the code as :Codigo, and ler joins the result columns into the signature.
 */
#include "batch/AssinaturaItem.h"

#include "db/Conexao.h"

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// RDB$RECORD_VERSION is the number of the transaction that wrote the row's current version.
const QString& sqlAssinatura() {
    static const QString sql = [] {
        const std::pair<const char*, const char*> tabelas[] = {
            {"Produtos", "Codigo"}, {"Calculo", "Codigo"},     {"preco_anterior", "codigo_promocional"},
            {"Tabela", "codigo"},   {"N_Promocao", "produto"}, {"n_compras", "produto"}};
        QString s = u"select "_s;
        int n = 0;
        // The position in the list names the column, s0 to s5, and ler walks exactly six of them:
        // a table added here must be counted there too.
        for (const auto& [tabela, chave] : tabelas) {
            if (n) s += u", "_s;
            // A table with 2 rows, the newest written by transaction 731, gives "2:731"; one
            // without rows gives "0:0", as coalesce keeps the null maximum from turning the whole
            // text null. The count is there because deleting an older row leaves the maximum as it
            // was.
            s +=
                u"(select count(*) || ':' || coalesce(max(rdb$record_version), 0) from %1 where %2 = :Codigo) s%3"_s
                    .arg(QLatin1String(tabela), QLatin1String(chave))
                    .arg(n);
            ++n;
        }
        return s + u" from rdb$database"_s;
    }();
    return sql;
}

// The same columns and the product load's check, in one statement.
const QString& sqlAssinaturaECarga() {
    // The replaced text must match the tail that sqlAssinatura appends, letter for letter;
    // otherwise the statement stays without the carregavel column that AssinaturaAntes reads.
    static const QString sql = QString(sqlAssinatura())
                                   .replace(u" from rdb$database"_s,
                                            u", (select count(*) from Produtos p Inner Join Produtos pnr on "
                                            "(pnr.Codigo = p.Codigo_Referencia) Where p.Codigo = :Codigo) "
                                            "carregavel from rdb$database"_s);
    return sql;
}

QString ler(Consulta& q) {
    QString s;
    for (int i = 0; i < 6; ++i) {
        if (i) s += u';';
        s += q.texto(u"s%1"_s.arg(i));
    }
    return s;
}

} // namespace

QString AssinaturaItem(Conexao& conexao, long long codigo) {
    Consulta q(conexao, u"qryAssinatura"_s);
    q.LerConsulta(sqlAssinatura(), {{u"Codigo"_s, static_cast<int>(codigo)}});
    return ler(q);
}

AssinaturaAntesDoItem AssinaturaAntes(Conexao& conexao, long long codigo) {
    Consulta q(conexao, u"qryAssinatura"_s);
    q.LerConsulta(sqlAssinaturaECarga(), {{u"Codigo"_s, static_cast<int>(codigo)}});
    return {ler(q), q.inteiro(u"carregavel"_s) > 0};
}

QString AssinaturaItemEm(Conexao& conexao, const QString& banco, long long codigo) {
    Consulta q(conexao, u"qryAssinatura"_s);
    q.LerConsultaEm(banco, sqlAssinatura(), {{u"Codigo"_s, static_cast<int>(codigo)}});
    return ler(q);
}

} // namespace tarifex
