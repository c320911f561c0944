/*
 * Sends parameterised writes straight through the Firebird C API, grouped by the caller into
 * transactions. Call executar for each write of an item, then confirmar; the next executar opens a
 * new transaction, while the prepared statements stay cached across commits. Each cached statement
 * owns the buffers its parameters point to. All API calls share one status vector, which falhar
 * turns into an exception, and whatever is unconfirmed at destruction is rolled back.
 */
#pragma once
// The writes of one batch item replayed in one transaction that commits at the item's end, on an
// attachment of the client library's own (the system's layer commits every write on its own).
// Statements are prepared once per text; every value is sent as text and converted by the server
// to the parameter's type (NULL as NULL), which costs the server a conversion per value.
#include "db/Parametrizacao.h"
#include "db/Windows1252.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <ibase.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tarifex::bench {

class EscritasNumaTransacao {
  public:
    // The parameter block is a version byte followed by tagged items, with the password left out
    // when empty. If the attach fails the constructor throws, so the destructor does not run.
    EscritasNumaTransacao(const QString& banco, const QString& senha) {
        QByteArray dpb(1, static_cast<char>(isc_dpb_version1));
        item(dpb, isc_dpb_user_name, "SYSDBA");
        if (!senha.isEmpty()) item(dpb, isc_dpb_password, senha.toUtf8());
        item(dpb, isc_dpb_lc_ctype, "WIN1252");
        const QByteArray nome = QFile::encodeName(banco);
        if (isc_attach_database(st_, 0, nome.constData(), &db_, static_cast<short>(dpb.size()),
                                dpb.constData()))
            falhar("attach");
    }
    // Statements go first, then an open transaction is rolled back, and the detach comes last
    // because it fails while a transaction is active.
    ~EscritasNumaTransacao() {
        for (auto& [texto, c] : comandos_)
            if (c->h) isc_dsql_free_statement(st_, &c->h, DSQL_drop);
        if (tr_) isc_rollback_transaction(st_, &tr_);
        if (db_) isc_detach_database(st_, &db_);
    }
    EscritasNumaTransacao(const EscritasNumaTransacao&) = delete;
    EscritasNumaTransacao& operator=(const EscritasNumaTransacao&) = delete;

    // Runs the write in the item's transaction, started by its first write.
    void executar(const QString& sql, const Parametros& parametros) {
        if (!tr_) {
            static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
            if (isc_start_transaction(st_, &tr_, 1, &db_, sizeof tpb, tpb)) falhar("start");
        }
        const Parametrizacao p = parametrizar(sql, parametros);
        Comando& c = preparar(p.sql);
        // Checked before the loop, which indexes the values by the server's parameter count.
        if (static_cast<int>(p.valores.size()) != c.entrada->sqld)
            throw std::runtime_error("parameter count");
        for (int i = 0; i < c.entrada->sqld; ++i) {
            XSQLVAR& v = c.entrada->sqlvar[i];
            const QVariant& x = p.valores[static_cast<size_t>(i)];
            c.nulos[static_cast<size_t>(i)] = nulo(x) ? -1 : 0;
            QByteArray& t = c.textos[static_cast<size_t>(i)];
            t = texto(x);
            // The described type is overwritten on every execution, since the length follows the
            // value: 1000001 takes 7 bytes, a later 30 takes 2. The low bit marks the parameter
            // nullable, so that the server reads sqlind, where -1 means NULL.
            v.sqltype = SQL_TEXT | 1;
            v.sqlsubtype = 0;
            v.sqlscale = 0;
            v.sqllen = static_cast<short>(t.size());
            v.sqldata = t.data();
            v.sqlind = &c.nulos[static_cast<size_t>(i)];
        }
        if (isc_dsql_execute(st_, &tr_, &c.h, 1, c.entrada->sqld ? c.entrada.get() : nullptr))
            falhar(p.sql.toUtf8().constData());
    }
    // Commits the item's writes (nothing when it wrote nothing).
    void confirmar() {
        // When the commit fails, falhar throws before tr_ is cleared, so the destructor still
        // rolls the transaction back.
        if (tr_ && isc_commit_transaction(st_, &tr_)) falhar("commit");
        tr_ = 0;
    }

  private:
    // The descriptor comes from calloc, so it must be released with free, not delete.
    struct Livre {
        void operator()(XSQLDA* d) const { std::free(d); }
    };
    // sqldata and sqlind point into textos and nulos, which are sized once in preparar and must
    // live until the execute returns.
    struct Comando {
        isc_stmt_handle h = 0;
        std::unique_ptr<XSQLDA, Livre> entrada;
        std::vector<short> nulos;
        std::vector<QByteArray> textos;
    };
    // Layout is tag, length, bytes: WIN1252 is written as the tag, 7 and seven characters. The
    // length has a single byte, so a value may not exceed 255 bytes.
    static void item(QByteArray& dpb, char chave, const QByteArray& valor) {
        dpb.append(chave);
        dpb.append(static_cast<char>(valor.size()));
        dpb.append(valor);
    }
    // sqln is the room allocated, at least one entry; the describe call reports the number needed
    // in sqld.
    static XSQLDA* novoXsqlda(int n) {
        auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n > 0 ? n : 1)));
        d->version = SQLDA_VERSION1;
        d->sqln = static_cast<short>(n > 0 ? n : 1);
        return d;
    }
    // As the system binds them: an invalid date, time or timestamp is NULL.
    static bool nulo(const QVariant& x) {
        if (!x.isValid() || x.isNull()) return true;
        switch (x.typeId()) {
        case QMetaType::QDate:
            return !x.toDate().isValid();
        case QMetaType::QTime:
            return !x.toTime().isValid();
        case QMetaType::QDateTime:
            return !x.toDateTime().isValid();
        default:
            return false;
        }
    }
    static QByteArray texto(const QVariant& x) {
        // A placeholder byte; the -1 indicator set in executar is what makes the value NULL.
        if (nulo(x)) return QByteArray(1, ' ');
        switch (x.typeId()) {
        case QMetaType::Double:
            // 17 significant digits let a double survive the trip through text unchanged: 0.1 goes
            // out as 0.10000000000000001.
            return QByteArray::number(x.toDouble(), 'g', 17);
        case QMetaType::QDate:
            return x.toDate().toString(Qt::ISODate).toLatin1();
        case QMetaType::QDateTime:
            return x.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1();
        case QMetaType::QTime:
            return x.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
        case QMetaType::Bool:
            return x.toBool() ? "TRUE" : "FALSE";
        default: {
            QByteArray b;
            if (!paraWindows1252(x.toString(), b)) b = x.toString().toUtf8();
            return b;
        }
        }
    }
    // Needs an open transaction, since the prepare runs in tr_; executar starts it beforehand. The
    // key is the SQL as parametrizar returns it.
    Comando& preparar(const QString& sql) {
        auto it = comandos_.find(sql);
        if (it != comandos_.end()) return *it->second;
        auto c = std::make_unique<Comando>();
        if (isc_dsql_allocate_statement(st_, &db_, &c->h)) falhar("allocate");
        const QByteArray texto = sql.toUtf8();
        if (isc_dsql_prepare(st_, &tr_, &c->h, 0, texto.constData(), 3, nullptr)) falhar(texto.constData());
        c->entrada.reset(novoXsqlda(1));
        if (isc_dsql_describe_bind(st_, &c->h, 1, c->entrada.get())) falhar("describe");
        // With five parameters the first describe reports sqld 5 against room for 1, so a
        // descriptor for five is allocated and described again.
        if (c->entrada->sqld > c->entrada->sqln) {
            const int n = c->entrada->sqld;
            c->entrada.reset(novoXsqlda(n));
            if (isc_dsql_describe_bind(st_, &c->h, 1, c->entrada.get())) falhar("describe");
        }
        c->nulos.assign(static_cast<size_t>(c->entrada->sqld), 0);
        c->textos.assign(static_cast<size_t>(c->entrada->sqld), {});
        return *comandos_.emplace(sql, std::move(c)).first->second;
    }
    // Must directly follow the failed call, as the next API call overwrites st_. fb_interpret
    // advances p by one message each time and returns 0 at the end.
    [[noreturn]] void falhar(const char* onde) {
        char texto[512];
        const ISC_STATUS* p = st_;
        QByteArray mensagem(onde);
        while (fb_interpret(texto, sizeof texto, &p))
            mensagem += QByteArray(": ") + texto;
        throw std::runtime_error(mensagem.toStdString());
    }

    ISC_STATUS_ARRAY st_{};
    isc_db_handle db_ = 0;
    isc_tr_handle tr_ = 0;
    std::map<QString, std::unique_ptr<Comando>> comandos_;
};

} // namespace tarifex::bench
