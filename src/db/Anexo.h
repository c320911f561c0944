#pragma once
// One attachment to a Firebird database through the client library (libfbclient), with what is
// kept open on it for reuse: a read-only read-committed transaction shared by every read (it sees
// each committed write at once) and the statements prepared on it.
//
// Client character set WIN1252, dialect 3. Texts of the Windows-1252 columns travel byte for byte
// (Windows1252.h). A write runs in a transaction of its own (snapshot, waiting for a locked row at
// most `esperaBloqueio` seconds) and is committed at once.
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

    // Whether the attachment still answers (one round trip over a server).
    bool responde();
    // A failure showed that the attachment is gone (connection lost, shut down, killed).
    bool perdido() const { return perdido_; }

    struct Comando;

  private:
    Comando& preparar(const QString& sql);
    void descartar(const QString& sql);
    void iniciarLeitura();
    Resultado rodar(Comando& c, const std::vector<QVariant>& valores, isc_tr_handle& transacao);
    [[noreturn]] void falhar(const ISC_STATUS* status);

    isc_db_handle db_ = 0;
    isc_tr_handle leitura_ = 0;
    bool perdido_ = false;
    // Prepared statements by text, the most recently used first.
    std::list<std::unique_ptr<Comando>> comandos_;
    std::unordered_map<QString, std::list<std::unique_ptr<Comando>>::iterator> porTexto_;
};

} // namespace tarifex
