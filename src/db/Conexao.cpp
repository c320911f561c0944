#include "db/Conexao.h"

#include "common/Numero.h"
#include "db/Parametrizacao.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <cmath>

namespace tarifex {

// Statement texts (never parameters or credentials) at debug level:
// QT_LOGGING_RULES="tarifex.sql.debug=true".
Q_LOGGING_CATEGORY(logSql, "tarifex.sql", QtWarningMsg)

namespace {

std::atomic<unsigned long long> proximaConexao{1};

QString textoErro(const QSqlError& erro) {
    // The server's own message; Qt's summary ("Unable to execute query") only when there is none.
    const QString texto = erro.databaseText().trimmed();
    return texto.isEmpty() ? erro.driverText().trimmed() : texto;
}

} // namespace

struct Conexao::Impl {
    QString nome;
    QSqlDatabase db;
    // Incremented by every disconnection: a query read under an older value is closed.
    unsigned long long geracao = 0;
};

Conexao::Conexao() : impl_(std::make_unique<Impl>()) {
    // The address keeps names apart when two copies of this code share one process (the plug-in
    // loaded by a program that links the model too).
    impl_->nome = QStringLiteral("tarifex-conexao-%1-%2")
                      .arg(reinterpret_cast<quintptr>(&proximaConexao), 0, 16)
                      .arg(proximaConexao++);
    impl_->db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), impl_->nome);
    // Texts travel as UTF-8; the server transliterates them to the WIN1252 columns.
    impl_->db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
}

Conexao::~Conexao() {
    impl_->db.close();
    impl_->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(impl_->nome);
}

void Conexao::definirCredenciais(const QString& usuario, const QString& senha) {
    impl_->db.setUserName(usuario);
    impl_->db.setPassword(senha);
}

void Conexao::definirBanco(const QString& nome) {
    banco_ = nome;
    impl_->db.setDatabaseName(nome);
}

void Conexao::conectar() {
    if (impl_->db.isOpen()) return;
    if (!impl_->db.isValid())
        throw ErroBanco(QStringLiteral("The Firebird driver (QIBASE) is not available"));
    if (banco_.isEmpty()) throw ErroBanco(QStringLiteral("Database name is missing"));
    if (!impl_->db.open()) throw ErroBanco(textoErro(impl_->db.lastError()));
}

void Conexao::desconectar() {
    ++impl_->geracao;
    if (impl_->db.isOpen()) impl_->db.close();
}

bool Conexao::conectado() const {
    return impl_->db.isOpen();
}

void Conexao::TrocarBanco(const QString& nome) {
    desconectar();
    definirBanco(nome);
    conectar();
}

// ---- Consulta -----------------------------------------------------------------------------

struct Consulta::Linhas {
    bool aberta = false;
    unsigned long long geracao = 0;
    QHash<QString, int> colunas; // upper-case name -> index (the first of equal names)
    QStringList nomes;
    std::vector<std::vector<QVariant>> linhas;
    std::size_t atual = 0;
};

Consulta::Consulta(Conexao& c, QString nome)
    : conexao_(c), nome_(std::move(nome)), linhas_(std::make_unique<Linhas>()) {}
Consulta::~Consulta() = default;

namespace {

// Runs one statement in a transaction of its own: start the transaction, prepare, bind, execute,
// then let `ler` take the rows; commit. On failure roll back and throw the driver's text.
template <typename Ler>
void executarEmTransacao(QSqlDatabase& db, const QString& sql, const Parametros& parametros, Ler ler) {
    if (!db.isOpen()) throw ErroBanco(QStringLiteral("Database not open"));
    qCDebug(logSql).noquote() << sql;
    const Parametrizacao p = parametrizar(sql, parametros);
    if (!db.transaction()) throw ErroBanco(textoErro(db.lastError()));
    QString falha;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(p.sql)) {
            falha = textoErro(q.lastError());
        } else {
            for (int i = 0; i < static_cast<int>(p.valores.size()); ++i)
                q.bindValue(i, p.valores[i]);
            if (!q.exec())
                falha = textoErro(q.lastError());
            else
                ler(q);
            if (falha.isEmpty() && q.lastError().isValid()) falha = textoErro(q.lastError());
        }
    }
    if (falha.isEmpty() && !db.commit()) falha = textoErro(db.lastError());
    if (!falha.isEmpty()) {
        db.rollback();
        throw ErroBanco(falha);
    }
}

} // namespace

void Consulta::LerConsulta(const QString& sql, const Parametros& parametros) {
    fechar();
    ++conexao_.comandos_;
    Linhas lidas;
    executarEmTransacao(conexao_.impl().db, sql, parametros, [&lidas](QSqlQuery& q) {
        const QSqlRecord registro = q.record();
        for (int i = 0; i < registro.count(); ++i) {
            lidas.nomes << registro.fieldName(i);
            const QString chave = registro.fieldName(i).toUpper();
            if (!lidas.colunas.contains(chave)) lidas.colunas.insert(chave, i);
        }
        while (q.next()) {
            std::vector<QVariant> linha(registro.count());
            for (int i = 0; i < registro.count(); ++i)
                linha[i] = q.value(i);
            lidas.linhas.push_back(std::move(linha));
        }
    });
    lidas.aberta = true;
    lidas.geracao = conexao_.impl().geracao;
    *linhas_ = std::move(lidas);
}

void Consulta::ExecutarComando(const QString& sql, const Parametros& parametros) {
    fechar();
    ++conexao_.comandos_;
    executarEmTransacao(conexao_.impl().db, sql, parametros, [](QSqlQuery&) {});
}

void Consulta::fechar() {
    *linhas_ = Linhas{};
}

bool Consulta::aberta() const {
    return linhas_->aberta && linhas_->geracao == conexao_.impl().geracao;
}

QStringList Consulta::colunas() const {
    return aberta() ? linhas_->nomes : QStringList();
}

bool Consulta::vazia() const {
    return quantidade() == 0;
}

bool Consulta::fim() const {
    return !aberta() || linhas_->atual >= linhas_->linhas.size();
}

void Consulta::proxima() {
    if (!fim()) ++linhas_->atual;
}

void Consulta::primeira() {
    linhas_->atual = 0;
}

int Consulta::quantidade() const {
    return aberta() ? static_cast<int>(linhas_->linhas.size()) : 0;
}

QVariant Consulta::valor(const QString& coluna) const {
    if (!aberta()) return {};
    const auto it = linhas_->colunas.constFind(coluna.toUpper());
    if (it == linhas_->colunas.constEnd())
        throw ErroBanco(QStringLiteral("%1: Field '%2' not found").arg(nome_, coluna));
    if (linhas_->linhas.empty()) return {};
    // Past the last row the values of the last row stay readable.
    const std::size_t linha = std::min(linhas_->atual, linhas_->linhas.size() - 1);
    return linhas_->linhas[linha][it.value()];
}

bool Consulta::nulo(const QString& coluna) const {
    return valor(coluna).isNull();
}

long long Consulta::inteiro(const QString& coluna) const {
    const QVariant v = valor(coluna);
    if (v.isNull()) return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return std::llround(v.toDouble());
    case QMetaType::QString: {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return 0;
        bool ok = false;
        const long long n = t.toLongLong(&ok);
        if (!ok) throw ErroConversao(QStringLiteral("'%1' is not a valid integer value").arg(t));
        return n;
    }
    default:
        return v.toLongLong();
    }
}

double Consulta::real(const QString& coluna) const {
    const QVariant v = valor(coluna);
    if (v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::QString) {
        double d = 0.0;
        if (!lerNumero(v.toString().trimmed(), d))
            throw ErroConversao(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
        return d;
    }
    return v.toDouble();
}

QString Consulta::texto(const QString& coluna) const {
    const QVariant v = valor(coluna);
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    default:
        return v.toString();
    }
}

QDateTime Consulta::dataHora(const QString& coluna) const {
    const QVariant v = valor(coluna);
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        if (!v.isNull()) return v.toDateTime();
        break;
    case QMetaType::QDate:
        if (!v.isNull()) return v.toDate().startOfDay();
        break;
    case QMetaType::QTime:
        if (!v.isNull()) return QDateTime(dataZero(), v.toTime());
        break;
    default:
        break;
    }
    return dataZero().startOfDay();
}

QDate Consulta::data(const QString& coluna) const {
    return dataHora(coluna).date();
}

QDate dataZero() {
    return QDate(1899, 12, 30);
}

QString citarSql(const QString& texto) {
    QString t = texto;
    t.replace("'", "''");
    return "'" + t + "'";
}

} // namespace tarifex
