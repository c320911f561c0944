#pragma once
// Bulk load of the demo databases through the project's own database layer: one connection of its
// own per file, a statement prepared once on it and run for each row. The layer commits each write
// on its own; while the file is loaded its forced writes are off (each commit then costs no wait
// for the disk), and they are on again once the load has detached.
#include "db/Conexao.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

namespace tarifex::demo {

using Linhas = std::vector<QVariantList>;

class CargaEmLote {
  public:
    // Opens `caminho` with the embedded engine as the database owner.
    explicit CargaEmLote(const QString& caminho);
    // Detaches and turns the file's forced writes on again.
    ~CargaEmLote();
    CargaEmLote(const CargaEmLote&) = delete;
    CargaEmLote& operator=(const CargaEmLote&) = delete;

    // Runs `sql` (with positional "?" placeholders) once per row, each row committed as it is
    // written. Throws Erro with the server's message and the statement when a row fails; the rows
    // before it stay (a demo database is built under a temporary name and dropped on a failure).
    void inserir(const QString& sql, const Linhas& linhas);
    // One statement in a transaction of its own.
    void executar(const QString& sql);
    // A single value of a query (the first column of the first row; null when there is none).
    QVariant valor(const QString& sql);

  private:
    QString caminho_;
    std::unique_ptr<Conexao> conexao_;
    std::unique_ptr<Consulta> consulta_;
};

// A NULL, bound as NULL whatever the column.
QVariant nulo();

} // namespace tarifex::demo
