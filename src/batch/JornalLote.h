#pragma once
// The run's journal beside the list file (CalcTemp.xml.jornal): the mark of every item as the run
// reaches it, appended and synced to disk item by item, so that after any stop the list can be
// told exactly which items' writes are in the database. The whole list is never rewritten per
// item; the journal is folded into the list when the run ends and when the list is opened again.
//
// A record is a 12-byte head (the magic "TXJ1", the payload's length and its CRC-32, little
// endian) and a compact JSON payload:
//   {"t":"I","n":<items>,"h":"<hash of the codes in list order>"}      the run began on this list
//   {"t":"A","i":<position>,"c":<code>,"b":"<database>","s":"<rows>"}  the item is about to run
//   {"t":"D","i":<position>,"c":<code>,"v":{<field>:<value>,...}}       the item ran; its fields
// An "A" is on disk, synced, before the item writes anything. The item's "D" follows its commit
// and goes to disk with the next item's "A" (one sync per item), or when the run ends. A stop
// before that leaves an "A" alone: the item's rows are then compared with the signature "s" the
// "A" took of them before the item ran (AssinaturaItem). A record cut short or damaged (a kill in
// the middle of an append) ends the journal there and is ignored.
#include "batch/ListaLote.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tarifex {

struct RegistroJornal {
    QChar tipo; // 'I', 'A' or 'D'
    int posicao = -1;
    long long codigo = 0;
    int itens = 0;
    QString hash;
    QString banco;
    QString assinatura;
    ItemLote item; // the fields of a 'D'
};

class JornalLote {
  public:
    // The journal of the list file `caminhoLista`.
    static QString caminhoDe(const QString& caminhoLista);
    // The hash of a list's codes in their order: a journal applies only to the list it began on.
    static QString hashCodigos(const ListaLote& lista);

    explicit JornalLote(QString caminho);
    ~JornalLote();
    JornalLote(const JornalLote&) = delete;
    JornalLote& operator=(const JornalLote&) = delete;

    const QString& caminho() const { return caminho_; }
    // Starts a new journal for `lista` (an old one is replaced), synced with its folder.
    void iniciar(const ListaLote& lista);
    // The item at `posicao` is about to run; `assinatura` is its rows before the run.
    void antes(int posicao, long long codigo, const QString& banco, const QString& assinatura);
    // The item at `posicao` ran and its writes have committed; `item` as the run left it. The
    // record goes to disk with the next antes() or sincronizar().
    void depois(int posicao, const ItemLote& item);
    // Writes and syncs what depois() left pending.
    void sincronizar();
    // The journal is no longer needed (its marks are in the list file).
    void remover();

    // The whole records of a journal file, up to the first record cut short or damaged.
    static std::vector<RegistroJornal> ler(const QString& caminho);

  private:
    void anexar(const QByteArray& payload);
    static QByteArray registro(const QByteArray& payload);
    void gravar(const QByteArray& dados);
    QString caminho_;
    QByteArray pendente_;
    int fd_ = -1;
};

// Whether the rows of an item still read as `assinatura` (the item in flight wrote nothing).
using ConferirAssinatura =
    std::function<bool(const QString& banco, long long codigo, const QString& assinatura)>;

// Applies the journal beside `caminhoLista` to `lista`, when it began on that list: every item
// that ran takes the fields its 'D' recorded; an item that was about to run and has no 'D' is
// marked "SIM" when its rows changed since (`inalterada` false), and stays as it was otherwise.
// Returns true when a journal of this list was found (the caller writes the list and removes it).
bool DobrarJornal(const QString& caminhoLista, ListaLote& lista, const ConferirAssinatura& inalterada);

} // namespace tarifex
