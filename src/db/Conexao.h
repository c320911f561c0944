#pragma once
// The one database connection of a workbench (AIBQOR) over the Firebird client, and the
// query/transaction pairs that every statement of the system goes through.
//
// A database name without a server part ("/path/qor.fdb") opens the file with the embedded
// engine; "server:path" goes to a Firebird server. Client character set WIN1252, dialect 3.
// Failures are thrown as ErroBanco with the server's own message.
//
// The connection keeps one attachment per database it has been on (and the support database)
// and selects it again on a switch instead of attaching anew; an attachment that failed is
// dropped and the database attached again. Reads share one read-only read-committed
// transaction per attachment (they see every committed write at once); every write commits in
// a transaction of its own that waits at most `esperaBloqueio` seconds for a row another user
// holds (TARIFEX_ESPERA_BLOQUEIO, default 10), then fails with the server's lock message.
// Under a TransacaoGravacao the writes of one save or one batch item go into one transaction
// instead (TiposTransacao.h names the kinds).
#include "common/Erro.h"

#include <QAnyStringView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tarifex {

class Anexo;

// A database failure; its class name in the error log is "EIBInterBaseError".
class ErroBanco : public Erro {
  public:
    explicit ErroBanco(const QString& mensagem) : Erro(mensagem, QStringLiteral("EIBInterBaseError")) {}
};

// Named parameters of a statement, without the colon: {{"Codigo", 1000001}, {"Valor", "%ANA%"}}.
// QVariant types decide the binding: int/qlonglong a 64-bit integer (the server checks the column's
// range), double float, QString text, QDate/QTime/QDateTime date and time.
// An invalid or null QVariant binds NULL; a QString, even an empty one, binds the text ('').
using Parametros = std::vector<std::pair<QString, QVariant>>;

class Conexao {
  public:
    Conexao();
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Connection parameters: "user_name=" and "password="; the password is kept only here.
    void definirCredenciais(const QString& usuario, const QString& senha);
    // The credentials of another connection, without the password leaving either of them (a
    // second workbench of the same session).
    void definirCredenciaisDe(const Conexao& outra);
    void definirBanco(const QString& nome);
    const QString& banco() const { return banco_; }
    void conectar();
    void desconectar();
    bool conectado() const;
    // Disconnect, set the database name, connect: every query of the connection is closed and
    // every transaction ended; the attachment kept for the database is selected (or made).
    void TrocarBanco(const QString& nome);
    // A fresh attachment to the same database (the repair after a deadlock).
    void reconectar();
    // Closes every attachment kept (the workbench closes); the connection is then disconnected.
    void fecharAnexos();
    // Attachments kept open, for the tests.
    int anexosAbertos() const;

    // Seconds a write waits for a row locked by another transaction; 0 fails at once.
    void definirEsperaBloqueio(int segundos);
    int esperaBloqueio() const;

    // Whether a save's or an item's transaction (TransacaoGravacao) is open.
    bool emGravacao() const;
    // Commits what the open save's or item's transaction has written so far (nothing when none is
    // open): the operation's writes are done, and what follows may wait for the buyer.
    void confirmarGravacao();

    // A dry run: every save's and item's transaction is rolled back when it ends, its commits
    // (confirmar, confirmarGravacao) doing nothing, and a write outside such a transaction fails.
    // The transaction's reads still see its writes, so that what follows them runs as for real.
    void definirSimulacao(bool simulacao);
    bool simulacao() const;

    // Number of statements run since creation (reads and writes), for the benchmarks.
    long long comandos() const { return comandos_; }
    // Hears every statement as it is run: the database name, the text, the parameters and whether
    // it is a read. The benchmarks record with it what an operation ran, to replay it.
    using Ouvinte = std::function<void(const QString& banco, const QString& sql, const Parametros& parametros,
                                       bool leitura)>;
    Ouvinte aoExecutar;
    // The same for every connection of the process (a benchmark records a whole command this way).
    static Ouvinte& aoExecutarEmTodas();

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    friend class Consulta;
    friend class TransacaoGravacao;
    std::unique_ptr<Impl> impl_;
    QString banco_;
    long long comandos_ = 0;
};

// The transaction of one save or one batch item, on the attachment the connection is on when it
// is made: every ExecutarComando while it lives goes into one write transaction (started by the
// first of them) that commits at confirmar() and is rolled back when the object ends without it,
// an exception included. Reads of that database after its first write go through it and see
// its writes. One made while another is open belongs to it: a save inside a batch item writes
// into the item's transaction, and its confirmar() commits the item with it (the item writes
// nothing after its save). A write to another database while it is open, or after its
// attachment was lost, fails instead of committing on its own.
class TransacaoGravacao {
  public:
    explicit TransacaoGravacao(Conexao& conexao);
    ~TransacaoGravacao();
    TransacaoGravacao(const TransacaoGravacao&) = delete;
    TransacaoGravacao& operator=(const TransacaoGravacao&) = delete;

    void confirmar();
    // Whether writes made while it lived are committed (by its confirmar() or an earlier
    // Conexao::confirmarGravacao()).
    bool gravou() const;

  private:
    Conexao& conexao_;
    unsigned long long confirmadasAntes_;
    bool confirmada_ = false;
};

// One query with its transaction (Qry_Geral/Tra_Geral, qryGeral/traGeral, qry_Geral2/tra_Geral2).
// A read keeps its rows readable until the next statement on the same pair; a null column reads
// as 0, 0.0, an empty text or the zero date, and so does every column when there is no row.
class Consulta {
  public:
    Consulta(Conexao& conexao, QString nome);
    ~Consulta();
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;

    const QString& nome() const { return nome_; }

    // A read: restart the transaction, close, set the statement and parameters, open.
    void LerConsulta(const QString& sql, const Parametros& parametros = {});
    // The same read in another database (the support database) through the attachment the
    // connection keeps for it, while the connection stays on its own database. Its rows are
    // closed by the next switch as any other.
    void LerConsultaEm(const QString& banco, const QString& sql, const Parametros& parametros = {});
    // A write: new transaction, statement, parameters, execute, commit.
    void ExecutarComando(const QString& sql, const Parametros& parametros = {});
    // Close the query and end its transaction (an open one is rolled back).
    void fechar();

    // Rows of the last read. The cursor starts on the first row.
    bool vazia() const;     // no row
    bool fim() const;       // past the last row (true at once when empty)
    void proxima();         // next row
    int quantidade() const; // number of rows read

    void primeira(); // back to the first row
    // Whether the last read's rows are held (false before a read, after fechar, after a write on
    // this pair and after the connection was disconnected or switched).
    bool aberta() const;
    // Column names of the last read, as the database returned them (empty when not open).
    QStringList colunas() const;

    // Columns of the current row by name, without regard to case.
    // A name that the read did not return throws ErroBanco; past the last row the last row
    // stays readable. texto() writes numbers with the decimal comma, dates "dd/MM/yyyy", times
    // "hh:mm:ss", timestamps "dd/MM/yyyy hh:mm:ss" (the date alone at midnight).
    // A name is found without copying it (the loads read dozens of columns a row).
    bool nulo(QAnyStringView coluna) const;
    long long inteiro(QAnyStringView coluna) const;
    double real(QAnyStringView coluna) const;
    QString texto(QAnyStringView coluna) const;
    QDateTime dataHora(QAnyStringView coluna) const;
    QDate data(QAnyStringView coluna) const;
    QVariant valor(QAnyStringView coluna) const;

    // A column of the last read found once by its name (throws as above), for a loop over many
    // rows; it reads as the name does until the next read on this pair.
    struct Coluna {
        int indice = -1; // -1 when the pair held no read
    };
    Coluna coluna(QAnyStringView nome) const;
    bool nulo(Coluna c) const;
    long long inteiro(Coluna c) const;
    double real(Coluna c) const;
    QString texto(Coluna c) const;
    QDateTime dataHora(Coluna c) const;
    QDate data(Coluna c) const;
    QVariant valor(Coluna c) const;

  private:
    struct Linhas;
    const QVariant& celula(Coluna c) const;
    // A read on the connection's database (`banco` null) or on the one named.
    void ler(const QString* banco, const QString& sql, const Parametros& parametros);
    Conexao& conexao_;
    QString nome_;
    std::unique_ptr<Linhas> linhas_;
    // Where names given by the same text were found, across reads (see coluna()).
    struct Lembrados;
    std::unique_ptr<Lembrados> lembrados_;
};

// The zero date (30/12/1899) that a null or missing date reads as.
QDate dataZero();

// A text quoted as an SQL string literal: single quotes, inner quotes doubled.
QString citarSql(const QString& texto);

} // namespace tarifex
