/*
 * Asks Firebird, through its C client API, for the plan it chooses for a statement, which is
 * prepared but not executed. Named parameters first become placeholders; then attach, transaction,
 * allocation and prepare run in order, stopping at the first failure. The handles are released
 * before an error is thrown.
 */
#include "PlanoConsulta.h"

#include "BancoTeste.h"

#include "db/Parametrizacao.h"

#include <QFile>
#include <QRegularExpression>

#include <ibase.h>

#include <stdexcept>

namespace tarifex::teste {

namespace {

std::string mensagem(const ISC_STATUS* st) {
    std::string m;
    char b[1024];
    const ISC_STATUS* p = st;
    // fb_interpret moves p forward by one message per call and returns 0 at the end.
    while (fb_interpret(b, sizeof b, &p))
        m += std::string(b) + "; ";
    return m;
}

} // namespace

QString planoDe(const QString& banco, const QString& sql) {
    // Each named parameter, whatever its value, is one placeholder.
    Parametros p;
    static const QRegularExpression nome(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList vistos;
    for (auto m = nome.globalMatch(sql); m.hasNext();) {
        const QString n = m.next().captured(1).toUpper();
        // Names are compared in upper case, so :id and :ID make one entry. Null values do, as
        // nothing is executed.
        if (!vistos.contains(n)) p.push_back({n, QVariant()});
        vistos << n;
    }
    const QByteArray texto = parametrizar(sql, p).sql.toUtf8();

    QByteArray dpb;
    dpb.append(static_cast<char>(isc_dpb_version1));
    auto item = [&](char i, const QByteArray& v) {
        dpb.append(i);
        // The length takes one byte, so a value may have at most 255 bytes.
        dpb.append(static_cast<char>(v.size()));
        dpb.append(v);
    };
    item(isc_dpb_user_name, "SYSDBA");
    // A colon without a leading slash means host:path, which needs the server's password; other
    // paths attach without one.
    const QString senha =
        banco.contains(QLatin1Char(':')) && !banco.startsWith(QLatin1Char('/')) ? senhaServidor() : QString();
    if (!senha.isEmpty()) item(isc_dpb_password, senha.toUtf8());
    item(isc_dpb_lc_ctype, "UTF8");
    ISC_STATUS_ARRAY st;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    isc_stmt_handle h = 0;
    const QByteArray arquivo = QFile::encodeName(banco);
    std::string falha;
    QString plano;
    if (isc_attach_database(st, 0, arquivo.constData(), &db, static_cast<short>(dpb.size()),
                            dpb.constData())) {
        falha = mensagem(st);
    } else if (isc_start_transaction(st, &tr, 1, &db, 0, nullptr) ||
               isc_dsql_allocate_statement(st, &db, &h) ||
               isc_dsql_prepare(st, &tr, &h, 0, texto.constData(), 3, nullptr)) {
        falha = mensagem(st);
    } else {
        const char pedido[] = {isc_info_sql_get_plan};
        std::vector<char> r(32000);
        if (isc_dsql_sql_info(st, &h, sizeof pedido, pedido, static_cast<short>(r.size()), r.data())) {
            falha = mensagem(st);
        } else if (r[0] == isc_info_sql_get_plan) {
            // The reply holds the item code in byte 0, a little-endian length in bytes 1 and 2,
            // and the text from byte 3.
            const int n = isc_vax_integer(r.data() + 1, 2);
            plano = QString::fromUtf8(r.data() + 3, n).trimmed();
        }
    }
    // Handles still zero were not obtained and are skipped. The order is the reverse of their
    // creation.
    ISC_STATUS_ARRAY fim;
    if (h) isc_dsql_free_statement(fim, &h, DSQL_drop);
    if (tr) isc_rollback_transaction(fim, &tr);
    if (db) isc_detach_database(fim, &db);
    if (!falha.empty()) throw std::runtime_error(falha + " in: " + texto.toStdString());
    return plano.simplified();
}

} // namespace tarifex::teste
