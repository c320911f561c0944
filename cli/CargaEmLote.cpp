/*
 * Loads rows into one database file through a connection that belongs to the object. inserir is
 * the working path: it opens a transaction, prepares once, runs the statement per row and commits,
 * while executar is the same path with one row without values. Failures surface as Erro carrying
 * the driver's text and the SQL.
 */
#include "CargaEmLote.h"

#include "common/Erro.h"
#include "db/Destino.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace tarifex::demo {

namespace {
// Gives each connection a name of its own; atomic because objects are created on several threads
// at once.
std::atomic<int> contador{0};

QString mensagemDe(const QSqlError& e, const QString& sql) {
    return QStringLiteral("%1\n%2").arg(e.text(), sql.simplified());
}
} // namespace

QVariant nulo() {
    return QVariant(QMetaType(QMetaType::QString));
}

CargaEmLote::CargaEmLote(const QString& caminho)
    : nomeConexao_(QStringLiteral("tarifex-demo-%1").arg(++contador)) {
    banco_ = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nomeConexao_);
    banco_.setDatabaseName(caminho);
    banco_.setUserName(QStringLiteral("SYSDBA"));
    conferirDestino(caminho);
    if (!banco_.open()) throw Erro(QStringLiteral("%1: %2").arg(caminho, banco_.lastError().text()));
}

CargaEmLote::~CargaEmLote() {
    banco_.close();
    // Qt wants no QSqlDatabase copy left when a connection is removed, so the member is emptied
    // first.
    banco_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nomeConexao_);
}

void CargaEmLote::inserir(const QString& sql, const Linhas& linhas) {
    if (linhas.empty()) return;
    // The driver prepares inside the transaction that is active at prepare time.
    if (!banco_.transaction()) throw Erro(mensagemDe(banco_.lastError(), sql));
    {
        // The inner block destroys the query before the commit.
        QSqlQuery q(banco_);
        if (!q.prepare(sql)) {
            QSqlError e = q.lastError();
            banco_.rollback();
            throw Erro(mensagemDe(e, sql));
        }
        for (const QVariantList& linha : linhas) {
            for (int i = 0; i < linha.size(); ++i)
                q.bindValue(i, linha[i]);
            if (!q.exec()) {
                QSqlError e = q.lastError();
                q.finish();
                banco_.rollback();
                throw Erro(mensagemDe(e, sql));
            }
        }
    }
    if (!banco_.commit()) throw Erro(mensagemDe(banco_.lastError(), sql));
}

void CargaEmLote::executar(const QString& sql) {
    // One empty row makes inserir run the statement once; an empty list would run nothing.
    inserir(sql, Linhas{QVariantList{}});
}

QVariant CargaEmLote::valor(const QString& sql) {
    QSqlQuery q(banco_);
    if (!q.exec(sql)) throw Erro(mensagemDe(q.lastError(), sql));
    return q.next() ? q.value(0) : QVariant();
}

} // namespace tarifex::demo
