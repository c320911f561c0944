/*
 * Records on disk how far a batch run got and, after a stop, folds that progress back into the
 * list. A run calls iniciar once, then antes and depois around each item, and at the end
 * sincronizar or remover. Records are framed by registro and reach the file through gravar, which
 * puts the text held in pendente_ ahead of the new record. While fd_ is negative, before iniciar
 * or after remover, gravar does nothing. DobrarJornal goes the other way: ler cuts the file back
 * into records, which are then replayed on the list in file order.
 */
#include "batch/JornalLote.h"

#include "batch/CamposJson.h"
#include "common/Erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

constexpr char kMagica[4] = {'T', 'X', 'J', '1'};
// 4 bytes of magic, 4 of length and 4 of CRC; a 50-byte payload makes a 62-byte record.
constexpr int kCabecalho = 12;

// The usual reflected CRC-32, one byte at a time through a table built on the first call. Both
// registro and ler use it, so any change here makes existing journals read as damaged.
std::uint32_t crc32(const QByteArray& dados) {
    static const std::array<std::uint32_t, 256> tabela = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : dados)
        c = tabela[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Lowest byte first, whatever the machine's own order: 300 (0x12C) is stored as 2C 01 00 00.
void escreverU32(char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Each byte goes through uint8_t first: where char is signed, a byte of 0x80 or more would
// otherwise extend its sign over the higher bytes.
std::uint32_t lerU32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
    return v;
}

// The reason comes from errno, so call this straight after the system call that failed, before
// another call can change it.
QString erroSistema(const QString& acao, const QString& caminho) {
    return u"%1 %2: %3"_s.arg(acao, caminho, QString::fromLocal8Bit(std::strerror(errno)));
}

// The folder holds the journal's name once its entry is synced too.
void sincronizarPasta(const QString& caminho) {
    const QByteArray pasta = QFile::encodeName(QFileInfo(caminho).absolutePath());
    const int fd = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that can't be opened is passed over without an error: this sync is an extra and
    // does not stop the run.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString JornalLote::caminhoDe(const QString& caminhoLista) {
    return caminhoLista + u".jornal"_s;
}

QString JornalLote::hashCodigos(const ListaLote& lista) {
    // FNV-1a over the codes as they stand in the list.
    std::uint64_t h = 1469598103934665603ull;
    // Walks all the records, whatever the filter, so changing the filter does not part a journal
    // from its list.
    for (const ItemLote& item : lista.itens()) {
        // The ';' keeps the codes apart: without it the lists 12, 3 and 1, 23 would give the same
        // bytes and the same hash.
        const QByteArray codigo = item.texto(CampoLote::Codigo).toUtf8() + ';';
        for (char b : codigo) {
            h ^= static_cast<std::uint8_t>(b);
            h *= 1099511628211ull;
        }
    }
    return QString::number(h, 16);
}

JornalLote::JornalLote(QString caminho) : caminho_(std::move(caminho)) {}

// An exception that left a destructor would end the program, so a failed last write is swallowed
// here. Call sincronizar() beforehand to learn of the failure.
JornalLote::~JornalLote() {
    try {
        sincronizar();
    } catch (...) {
    }
    if (fd_ >= 0) ::close(fd_);
}

void JornalLote::iniciar(const ListaLote& lista) {
    if (fd_ >= 0) ::close(fd_);
    QDir().mkpath(QFileInfo(caminho_).absolutePath());
    // The journal takes its name only once its first record is on disk, so that a kill right after
    // its creation leaves no journal that names no list (the opening would keep it, not fold it).
    const QByteArray novo = QFile::encodeName(caminho_ + u".novo"_s);
    // O_TRUNC drops what an earlier, interrupted start may have left under the temporary name.
    fd_ = ::open(novo.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) throw Erro(erroSistema(u"Não foi possível criar o jornal"_s, caminho_));
    // anexar returns once the record is synced, which is why it has to come before the rename.
    anexar(QJsonDocument(
               QJsonObject{{u"t"_s, u"I"_s}, {u"n"_s, lista.quantidade()}, {u"h"_s, hashCodigos(lista)}})
               .toJson(QJsonDocument::Compact));
    // The temporary file lies in the same folder, so the rename replaces an old journal in one
    // step. fd_ still refers to the same open file, and later records go to the renamed journal.
    if (::rename(novo.constData(), QFile::encodeName(caminho_).constData()) != 0)
        throw Erro(erroSistema(u"Não foi possível criar o jornal"_s, caminho_));
    sincronizarPasta(caminho_);
}

void JornalLote::antes(int posicao, long long codigo, const QString& banco, const QString& assinatura) {
    // The item before's "D" and this one's "A" in one append and one sync.
    anexar(
        QJsonDocument(
            QJsonObject{
                {u"t"_s, u"A"_s}, {u"i"_s, posicao}, {u"c"_s, codigo}, {u"b"_s, banco}, {u"s"_s, assinatura}})
            .toJson(QJsonDocument::Compact));
}

// The record is built at once, so later changes to the item do not alter it. Nothing is written
// here; pendente_ holds complete framed records, ready to be joined to the next one.
void JornalLote::depois(int posicao, const ItemLote& item) {
    pendente_ += registro(QJsonDocument(QJsonObject{{u"t"_s, u"D"_s},
                                                    {u"i"_s, posicao},
                                                    {u"c"_s, item.valor(CampoLote::Codigo).toLongLong()},
                                                    {u"v"_s, camposJson(item)}})
                              .toJson(QJsonDocument::Compact));
}

void JornalLote::sincronizar() {
    // With nothing pending, the write and the sync are both skipped.
    if (!pendente_.isEmpty()) gravar({});
}

QByteArray JornalLote::registro(const QByteArray& payload) {
    QByteArray r(kCabecalho, '\0');
    std::memcpy(r.data(), kMagica, 4);
    escreverU32(r.data() + 4, static_cast<std::uint32_t>(payload.size()));
    escreverU32(r.data() + 8, crc32(payload));
    return r + payload;
}

void JornalLote::anexar(const QByteArray& payload) {
    gravar(registro(payload));
}

void JornalLote::gravar(const QByteArray& dados) {
    if (fd_ < 0) return;
    // One write of what is pending and the new record, then the sync: on disk before the run goes on.
    const QByteArray tudo = pendente_ + dados;
    // Emptied before the write, so that after a failure the destructor's sincronizar() does not
    // append the same records again behind a partial one.
    pendente_.clear();
    const char* p = tudo.constData();
    qsizetype resta = tudo.size();
    // write may take less than it was given: if 120 of 200 bytes go, the loop carries on with the
    // other 80. An interrupted call is simply repeated.
    while (resta > 0) {
        const ssize_t n = ::write(fd_, p, static_cast<size_t>(resta));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw Erro(erroSistema(u"Não foi possível gravar o jornal"_s, caminho_));
        p += n;
        resta -= n;
    }
    while (::fdatasync(fd_) != 0)
        if (errno != EINTR) throw Erro(erroSistema(u"Não foi possível gravar o jornal"_s, caminho_));
}

// Pending records are dropped, not written. With fd_ at -1 the destructor has nothing left to
// write or close.
void JornalLote::remover() {
    pendente_.clear();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    QFile::remove(caminho_);
}

std::vector<RegistroJornal> JornalLote::ler(const QString& caminho) {
    std::vector<RegistroJornal> registros;
    QFile f(caminho);
    // A journal that can't be opened, such as one that does not exist, reads as no records, and
    // DobrarJornal then returns false.
    if (!f.open(QIODevice::ReadOnly)) return registros;
    const QByteArray dados = f.readAll();
    qsizetype pos = 0;
    while (dados.size() - pos >= kCabecalho) {
        const char* p = dados.constData() + pos;
        if (std::memcmp(p, kMagica, 4) != 0) break;
        const std::uint32_t tamanho = lerU32(p + 4);
        // The loop condition leaves at least 12 bytes from pos, so the difference is not negative.
        // Checked before mid(), which would quietly return a shorter payload.
        if (tamanho > static_cast<std::uint64_t>(dados.size() - pos - kCabecalho)) break; // cut short
        const QByteArray payload = dados.mid(pos + kCabecalho, tamanho);
        if (crc32(payload) != lerU32(p + 8)) break; // damaged
        pos += kCabecalho + tamanho;
        const QJsonObject o = QJsonDocument::fromJson(payload).object();
        RegistroJornal r;
        const QString tipo = o.value(u"t"_s).toString();
        // A payload that is no JSON object gives an empty type and ends the reading here, even
        // when its CRC matches.
        if (tipo.size() != 1) break;
        r.tipo = tipo[0];
        // A missing position becomes -1, which doItem in DobrarJornal refuses.
        r.posicao = o.value(u"i"_s).toInt(-1);
        r.codigo = static_cast<long long>(o.value(u"c"_s).toDouble());
        r.itens = o.value(u"n"_s).toInt();
        r.hash = o.value(u"h"_s).toString();
        r.banco = o.value(u"b"_s).toString();
        r.assinatura = o.value(u"s"_s).toString();
        if (r.tipo == u'D') {
            const QJsonObject campos = o.value(u"v"_s).toObject();
            for (int c = 0; c < QuantidadeCamposLote; ++c) {
                const QJsonValue v = campos.value(camposLote()[static_cast<size_t>(c)].nome);
                // A field missing from the record stays null in r.item. definir converts the JSON
                // value to the field's type and may throw ErroConversao, which ler lets through.
                if (!v.isUndefined()) r.item.definir(static_cast<CampoLote>(c), v.toVariant());
            }
        }
        registros.push_back(std::move(r));
    }
    return registros;
}

bool DobrarJornal(const QString& caminhoLista, ListaLote& lista, const ConferirAssinatura& inalterada) {
    const std::vector<RegistroJornal> registros = JornalLote::ler(JornalLote::caminhoDe(caminhoLista));
    // Only a journal that began on this very list (a new import has other codes).
    if (registros.empty() || registros.front().tipo != u'I' ||
        registros.front().itens != lista.quantidade() ||
        registros.front().hash != JornalLote::hashCodigos(lista))
        return false;
    // Position and code must both agree with the list; otherwise the record is passed over and the
    // others still apply.
    auto doItem = [&](const RegistroJornal& r) -> ItemLote* {
        if (r.posicao < 0 || r.posicao >= lista.quantidade()) return nullptr;
        ItemLote& item = lista.item(r.posicao);
        return item.valor(CampoLote::Codigo).toLongLong() == r.codigo ? &item : nullptr;
    };
    // The last 'A' still without its 'D'. After A0 D0 A1 it points to A1; a following D1 clears
    // it. It points into registros, which must not change meanwhile.
    const RegistroJornal* emCurso = nullptr;
    for (const RegistroJornal& r : registros) {
        if (r.tipo == u'A') {
            emCurso = &r;
        } else if (r.tipo == u'D') {
            // Replaces the whole item, so fields the 'D' lacks become null.
            if (ItemLote* item = doItem(r)) *item = r.item;
            if (emCurso && emCurso->posicao == r.posicao) emCurso = nullptr;
        }
    }
    // The item the stop caught between its commit and its 'D': its rows tell.
    if (emCurso)
        if (ItemLote* item = doItem(*emCurso))
            if (!inalterada(emCurso->banco, emCurso->codigo, emCurso->assinatura))
                item->definir(CampoLote::Calculado, u"SIM"_s);
    // True even if no item changed: the journal belonged to this list all the same.
    return true;
}

} // namespace tarifex
