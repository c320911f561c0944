#pragma once
// Bulk load of the demo databases: one connection of its own per file, a prepared statement run
// for many rows inside one transaction (one commit per table instead of one per row).
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace tarifex::demo {

using Linhas = std::vector<QVariantList>;

class CargaEmLote {
  public:
    // Opens `caminho` with the embedded engine as the database owner.
    explicit CargaEmLote(const QString& caminho);
    ~CargaEmLote();
    CargaEmLote(const CargaEmLote&) = delete;
    CargaEmLote& operator=(const CargaEmLote&) = delete;

    // Runs `sql` (with positional "?" placeholders) once per row, all in one transaction.
    // Throws Erro with the driver's message when a row fails (the transaction is rolled back).
    void inserir(const QString& sql, const Linhas& linhas);
    // One statement in a transaction of its own.
    void executar(const QString& sql);
    // A single value of a query (the first column of the first row; null when there is none).
    QVariant valor(const QString& sql);

  private:
    QString nomeConexao_;
    QSqlDatabase banco_;
};

// A NULL of the column's kind.
QVariant nulo();

} // namespace tarifex::demo
