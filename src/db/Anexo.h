#pragma once
// One attachment to a Firebird database through the client library (libfbclient), with what is
// kept open on it for reuse: a read-only read-committed transaction shared by every read (it sees
// each committed write at once) and the statements prepared on it.
//
// Client character set WIN1252, dialect 3. Texts of the Windows-1252 columns travel byte for byte
// (Windows1252.h). A write runs in a transaction of its own (snapshot, waiting for a locked row at
// most `esperaBloqueio` seconds) and is committed at once, unless a save's transaction is open on
// the attachment: then every write goes into that one transaction, and so does every read once it
// has written, so that the save reads what it wrote.
#include "db/Conexao.h"
#include "db/IndiceColunas.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <ibase.h>

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tarifex {

// What a statement returned: its column names and every row.
struct Resultado {
    QStringList nomes;
    std::shared_ptr<const IndiceColunas> indice; // of `nomes`
    std::vector<std::vector<QVariant>> linhas;
};

class Anexo {
  public:
    // Attaches; throws ErroBanco with the server's message.
    Anexo(const QString& banco, const QString& usuario, const QString& senha);
    ~Anexo();
    Anexo(const Anexo&) = delete;
    Anexo& operator=(const Anexo&) = delete;

    // A statement (with "?" placeholders) and one value per placeholder. Reads run in the shared
    // read transaction; a statement that changes data, or a read the server refuses in a
    // read-only transaction, runs as a write.
    Resultado ler(const QString& sql, const std::vector<QVariant>& valores, int esperaBloqueio);
    Resultado executar(const QString& sql, const std::vector<QVariant>& valores, int esperaBloqueio);

    // The transaction of one save or one batch item (kEscritaGravacao), started by its first write.
    // A failed statement in it spoils it: every later write and the commit fail with the first
    // failure's message, so that a failure caught on the way cannot commit half the writes.
    void abrirGravacao();
    bool emGravacao() const { return emGravacao_; }
    // Whether the save's transaction holds writes not yet committed (or a failure).
    bool gravacaoIniciada() const { return gravacao_ != 0 || !falhaGravacao_.isEmpty(); }
    // Commits the writes made so far (nothing when none was made) and gives their number; the
    // save's transaction stays open for later writes. A failure rolls them back and throws.
    int confirmarGravacao();
    // Rolls back what was written and not committed; the transaction stays open when `fechar` is
    // false, spoiled by `motivo` when one is given.
    void desfazerGravacao(bool fechar, const QString& motivo = {}) noexcept;

    // Whether the attachment still answers (one round trip over a server).
    bool responde();
    // A failure showed that the attachment is gone (connection lost, shut down, killed).
    bool perdido() const { return perdido_; }

    struct Comando;

  private:
    Comando& preparar(const QString& sql);
    void descartar(const QString& sql);
    void iniciarLeitura();
    Resultado escreverNaGravacao(const QString& sql, const std::vector<QVariant>& valores,
                                 int esperaBloqueio);
    Resultado rodar(Comando& c, const std::vector<QVariant>& valores, isc_tr_handle& transacao);
    [[noreturn]] void falhar(const ISC_STATUS* status);

    isc_db_handle db_ = 0;
    isc_tr_handle leitura_ = 0;
    bool perdido_ = false;
    bool emGravacao_ = false;
    isc_tr_handle gravacao_ = 0;
    int escritasPendentes_ = 0;
    QString falhaGravacao_; // the first failure inside the save's transaction
    // Prepared statements by text, the most recently used first.
    std::list<std::unique_ptr<Comando>> comandos_;
    std::unordered_map<QString, std::list<std::unique_ptr<Comando>>::iterator> porTexto_;
};

} // namespace tarifex
