/*
 * Runs queries on a test database and copies the rows into memory, so a test can look at them
 * after the transaction has ended. A named connection is opened, the records are read whole, and
 * columns are then handed out as Lido or as plain values. LeituraCrua keeps its connection for its
 * lifetime, while lerLinhas opens and removes one per call. Database errors are recorded as
 * non-fatal googletest failures, so the calling test runs on.
 */
#include "common/LeituraCrua.h"

#include "common/BancoTeste.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <limits>

namespace tarifex::teste {

namespace {

bool ehTexto(const QVariant& v) {
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// Lets an expected double match a column of another numeric type: numero(5) equals an Int 5.
bool ehNumero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QSqlDatabase abrir(const QString& nome, const QString& banco) {
    QSqlDatabase db = conexaoSysdba(nome, banco);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    EXPECT_TRUE(db.open()) << banco.toStdString() << ": " << db.lastError().text().toStdString();
    return db;
}

std::vector<QSqlRecord> lerRegistros(QSqlDatabase& db, const QString& sql) {
    std::vector<QSqlRecord> r;
    // abrir has already recorded the failed open, so this adds no second failure.
    if (!db.isOpen()) return r;
    db.transaction();
    {
        // The inner block destroys the query before the commit, so no statement is still active
        // when the transaction ends.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        } else {
            while (q.next())
                r.push_back(q.record());
        }
    }
    // Reached after a refused query too, so the next read starts a fresh transaction.
    db.commit();
    return r;
}

} // namespace

QString Lido::mostrar() const {
    switch (estado_) {
    case Estado::SemLinha:
        return QStringLiteral("(no row)");
    case Estado::Nulo:
        return QStringLiteral("NULL");
    case Estado::Valor:
        break;
    }
    if (ehTexto(valor_)) return QLatin1Char('\'') + valor_.toString() + QLatin1Char('\'');
    // 17 significant digits tell any two different doubles apart; 0.1 shows as
    // 0.10000000000000001.
    if (valor_.typeId() == QMetaType::Double || valor_.typeId() == QMetaType::Float)
        return QString::number(valor_.toDouble(), 'g', 17);
    if (valor_.typeId() == QMetaType::QDate) return valor_.toDate().toString(Qt::ISODate);
    return valor_.toString();
}

bool operator==(const Lido& a, const Lido& b) {
    if (a.estado_ != b.estado_) return false;
    if (a.estado_ != Lido::Estado::Valor) return true;
    const QVariant& x = a.valor_;
    const QVariant& y = b.valor_;
    // A text equals only another text: '5' does not match the number 5.
    if (ehTexto(x) || ehTexto(y)) return ehTexto(x) && ehTexto(y) && x.toString() == y.toString();
    if (ehNumero(x) && ehNumero(y)) {
        const double d = x.toDouble(), e = y.toDouble();
        // The tolerance is absolute up to 1 and grows with b beyond it: 1e-6 for an expected 1000.
        // NaN matches nothing.
        return std::fabs(d - e) <= 1e-9 * std::max(1.0, std::fabs(e));
    }
    // With a date on one side, a timestamp on the other loses its time of day. Two timestamps skip
    // this branch and compare whole.
    if (x.typeId() == QMetaType::QDate || y.typeId() == QMetaType::QDate) {
        const QDate d = x.typeId() == QMetaType::QDateTime ? x.toDateTime().date() : x.toDate();
        const QDate e = y.typeId() == QMetaType::QDateTime ? y.toDateTime().date() : y.toDate();
        return d.isValid() && d == e;
    }
    return x == y;
}

Lido LinhasCruas::operator[](const QString& coluna) const {
    if (fim()) return Lido::semLinha();
    const QSqlRecord& r = linhas_[atual_];
    const int i = r.indexOf(coluna);
    if (i < 0) {
        ADD_FAILURE() << "the read returned no column " << coluna.toStdString();
        return Lido::semLinha();
    }
    return Lido::de(r.value(i));
}

// An invalid QVariant is the sign of failure for the typed getters, which then return their
// substitutes. It cannot be mistaken for a real value, since Lido::de turns null variants into
// Nulo.
QVariant LinhasCruas::exigir(const QString& coluna) const {
    const Lido l = (*this)[coluna];
    if (l.estado() != Lido::Estado::Valor) {
        ADD_FAILURE() << coluna.toStdString() << " holds no value: " << l.mostrar().toStdString();
        return {};
    }
    return l.valor();
}

double LinhasCruas::real(const QString& coluna) const {
    const QVariant v = exigir(coluna);
    return v.isValid() ? v.toDouble() : std::numeric_limits<double>::quiet_NaN();
}

long long LinhasCruas::inteiro(const QString& coluna) const {
    const QVariant v = exigir(coluna);
    return v.isValid() ? v.toLongLong() : -1;
}

QString LinhasCruas::texto(const QString& coluna) const {
    const QVariant v = exigir(coluna);
    return v.isValid() ? v.toString() : QStringLiteral("<NULL>");
}

QDate LinhasCruas::data(const QString& coluna) const {
    const QVariant v = exigir(coluna);
    if (!v.isValid()) return {};
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

LeituraCrua::LeituraCrua(const QString& banco) {
    // Qt finds connections by name, so each object needs its own; the atomic counter keeps names
    // distinct across threads too.
    static std::atomic<int> n{0};
    nome_ = QStringLiteral("tarifex-teste-leitura-crua-%1").arg(++n);
    abrir(nome_, banco);
}

LeituraCrua::~LeituraCrua() {
    ultima_ = LinhasCruas();
    // The handle is a temporary that is gone by the end of the statement, because removeDatabase
    // expects no live copy of the connection. Passing false avoids opening it again.
    QSqlDatabase::database(nome_, false).close();
    QSqlDatabase::removeDatabase(nome_);
}

// The reference points at ultima_, so the next read through this object, celula or texto included,
// replaces its rows and puts the cursor back on the first.
LinhasCruas& LeituraCrua::ler(const QString& sql) {
    QSqlDatabase db = QSqlDatabase::database(nome_, false);
    ultima_ = LinhasCruas(lerRegistros(db, sql));
    return ultima_;
}

std::vector<QVariantList> lerLinhas(const QString& banco, const QString& sql) {
    static std::atomic<int> n{0};
    const QString nome = QStringLiteral("tarifex-teste-linhas-%1").arg(++n);
    std::vector<QVariantList> linhas;
    {
        // db lives in this inner block so that it is destroyed before removeDatabase runs below.
        QSqlDatabase db = abrir(nome, banco);
        for (const QSqlRecord& r : lerRegistros(db, sql)) {
            QVariantList linha;
            for (int i = 0; i < r.count(); ++i)
                linha << r.value(i);
            linhas.push_back(linha);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return linhas;
}

QString mostrarLinha(const QVariantList& linha) {
    QStringList campos;
    for (const QVariant& v : linha)
        campos << Lido::de(v).mostrar();
    return campos.join(QLatin1Char(' '));
}

QStringList retratoDe(const QString& banco, std::initializer_list<const char*> consultas) {
    QStringList r;
    // Each query gets its own connection and transaction, so the picture is not one snapshot
    // across queries.
    for (const char* sql : consultas)
        for (const QVariantList& linha : lerLinhas(banco, QString::fromLatin1(sql)))
            r << mostrarLinha(linha);
    return r;
}

} // namespace tarifex::teste
