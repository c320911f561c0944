#pragma once
// Written rows read back raw, with a connection of the test's own (SYSDBA, on the embedded engine
// or the local server): a missing row, a NULL column and the empty text are three different
// answers, so a test of a written row can tell which one the program wrote.
//
// The connection is Qt's Firebird driver, not the program's database layer (src/db), on purpose:
// what the program wrote is checked by a path that shares none of its code, so a fault in the
// layer's binding or reading cannot hide itself in both the write and its check.
#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <ostream>
#include <vector>

namespace tarifex::teste {

// One column of one row as the database holds it.
class Lido {
  public:
    enum class Estado { SemLinha, Nulo, Valor };

    static Lido semLinha() { return Lido(Estado::SemLinha, {}); }
    static Lido nulo() { return Lido(Estado::Nulo, {}); }
    static Lido de(const QVariant& v) { return v.isNull() ? nulo() : Lido(Estado::Valor, v); }
    // Expected values: a text compares with the column's text, a number with its numeric value
    // (to 1e-9, the cents and rates stored here are far coarser), a date with its date.
    static Lido texto(const QString& t) {
        return Lido(Estado::Valor, QVariant(t.isNull() ? QStringLiteral("") : t));
    }
    static Lido numero(double n) { return Lido(Estado::Valor, QVariant(n)); }
    static Lido data(QDate d) { return Lido(Estado::Valor, QVariant(d)); }

    Estado estado() const { return estado_; }
    const QVariant& valor() const { return valor_; }
    // What a failure message shows: "(no row)", "NULL", 'text' in quotes, or the number or date.
    QString mostrar() const;

    friend bool operator==(const Lido& a, const Lido& b);
    friend void PrintTo(const Lido& l, std::ostream* os) { *os << l.mostrar().toStdString(); }

  private:
    Lido(Estado e, QVariant v) : estado_(e), valor_(std::move(v)) {}
    Estado estado_;
    QVariant valor_;
};

// The rows of one read, kept in memory; the cursor starts on the first row.
class LinhasCruas {
  public:
    LinhasCruas() = default;
    explicit LinhasCruas(std::vector<QSqlRecord> linhas) : linhas_(std::move(linhas)) {}

    bool vazia() const { return linhas_.empty(); }
    bool fim() const { return atual_ >= linhas_.size(); }
    void proxima() { ++atual_; }
    int quantidade() const { return static_cast<int>(linhas_.size()); }

    // The column of the current row by name, without regard to case; semLinha() past the last row.
    // A name the read did not return fails the test.
    Lido operator[](const QString& coluna) const;
    bool nulo(const QString& coluna) const { return (*this)[coluna].estado() == Lido::Estado::Nulo; }
    // The value of a column that must hold one: a missing row or a NULL fails the test (and gives
    // NaN, -1, "<NULL>" or an invalid date, which no expectation matches).
    double real(const QString& coluna) const;
    long long inteiro(const QString& coluna) const;
    QString texto(const QString& coluna) const;
    QDate data(const QString& coluna) const;

  private:
    QVariant exigir(const QString& coluna) const;
    std::vector<QSqlRecord> linhas_;
    std::size_t atual_ = 0;
};

// A connection of its own to one database, each read in a transaction of its own (so it sees what
// was committed before it).
class LeituraCrua {
  public:
    explicit LeituraCrua(const QString& banco);
    ~LeituraCrua();
    LeituraCrua(const LeituraCrua&) = delete;
    LeituraCrua& operator=(const LeituraCrua&) = delete;

    // Every row of a query. A query the database refuses fails the test and gives no rows.
    LinhasCruas& ler(const QString& sql);
    // One column of the first row (semLinha() when there is none).
    Lido celula(const QString& sql, const QString& coluna) { return ler(sql)[coluna]; }
    double real(const QString& sql, const QString& coluna) { return ler(sql).real(coluna); }
    long long inteiro(const QString& sql, const QString& coluna) { return ler(sql).inteiro(coluna); }
    QString texto(const QString& sql, const QString& coluna) { return ler(sql).texto(coluna); }
    int linhas(const QString& sql) { return ler(sql).quantidade(); }

  private:
    QString nome_;
    LinhasCruas ultima_;
};

// Every row of a query on a database, its columns in order, NULL as a null QVariant (a connection
// opened and closed for this read alone).
std::vector<QVariantList> lerLinhas(const QString& banco, const QString& sql);
// A row as one line of text, each column as Lido::mostrar() writes it, separated by blanks:
// NULL and '' stay apart.
QString mostrarLinha(const QVariantList& linha);
// Every row the queries read, each as mostrarLinha shows it, query after query: a picture of
// tables to compare before and after.
QStringList retratoDe(const QString& banco, std::initializer_list<const char*> consultas);

} // namespace tarifex::teste
