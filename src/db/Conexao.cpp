#include "db/Conexao.h"

#include "common/DataHora.h"
#include "common/Numero.h"
#include "db/Anexo.h"
#include "db/Destino.h"
#include "db/Parametrizacao.h"
#include "db/RastroSql.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <type_traits>

#include <sys/stat.h>

namespace tarifex {

// Statement texts (never parameters or credentials) at debug level:
// QT_LOGGING_RULES="tarifex.sql.debug=true".
Q_LOGGING_CATEGORY(logSql, "tarifex.sql", QtWarningMsg)

namespace {

constexpr int kEsperaBloqueioPadrao = 10;

int esperaBloqueioDoAmbiente() {
    bool ok = false;
    const int segundos = qEnvironmentVariableIntValue("TARIFEX_ESPERA_BLOQUEIO", &ok);
    return ok && segundos >= 0 ? segundos : kEsperaBloqueioPadrao;
}

// The identity of a file (device and inode), or none for a path that names no file now.
struct IdentidadeArquivo {
    bool conhecida = false;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    bool operator==(const IdentidadeArquivo&) const = default;
};

IdentidadeArquivo identidadeDoArquivo(const QByteArray& caminho) {
    struct stat st {};
    if (caminho.isEmpty() || ::stat(caminho.constData(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino};
}

// The file an embedded database name opens, encoded for the system; empty for a name with a server
// part.
QByteArray arquivoDoBanco(const QString& banco) {
    return servidorDoBanco(banco).isEmpty() ? QFile::encodeName(banco) : QByteArray();
}

} // namespace

struct Conexao::Impl {
    QString usuario, senha;
    // Incremented when the credentials change: attachments made with others are not reused.
    unsigned long long credenciais = 0;
    struct Mantido {
        std::unique_ptr<Anexo> anexo;
        unsigned long long credenciais;
        // Selected again without asking whether it still answers: its next statement finds out.
        bool aConferir = false;
        // The file an embedded attachment was opened on. The engine keeps that file open: after the
        // path was moved away or a restore put another file there, the kept attachment would go on
        // reading and writing the old one.
        // One stat a switch: the path is encoded once.
        QByteArray caminhoArquivo;
        IdentidadeArquivo arquivo;
        bool arquivoTrocado() const {
            return arquivo.conhecida && !(identidadeDoArquivo(caminhoArquivo) == arquivo);
        }
    };
    std::map<QString, Mantido> anexos;
    Anexo* atual = nullptr;
    // Incremented by every disconnection: a query read under an older value is closed.
    unsigned long long geracao = 0;
    int esperaBloqueio = esperaBloqueioDoAmbiente();

    // The open save's or item's transaction: the attachment it is on (null when none is open or
    // its attachment was dropped), how many TransacaoGravacao objects share it, and the writes
    // committed through it since the connection was made.
    Anexo* gravacao = nullptr;
    QString bancoGravacao;
    int niveisGravacao = 0;
    unsigned long long escritasConfirmadas = 0;
    // A dry run: no save's or item's transaction commits, and no write runs outside one.
    bool simulacao = false;

    // Set when the attachment was dropped with writes of the open transaction on it: they are
    // gone with it, and the transaction's later writes fail instead of committing without them.
    bool gravacaoPerdida = false;

    // Drops a kept attachment; the save's transaction on it ends with it.
    void descartar(std::map<QString, Mantido>::iterator it) {
        Anexo* a = it->second.anexo.get();
        if (a == gravacao) {
            if (a->gravacaoIniciada()) gravacaoPerdida = true;
            gravacao = nullptr;
        }
        if (a == atual) atual = nullptr;
        anexos.erase(it);
    }
    void descartarTodos() {
        if (gravacao && gravacao->gravacaoIniciada()) gravacaoPerdida = true;
        gravacao = nullptr;
        atual = nullptr;
        anexos.clear();
    }
    // The attachment a write under the open transaction goes to: the one it is on, never another
    // database. Until its first write an attachment found ended is replaced, as for any write.
    Anexo& anexoDaGravacao(const QString& banco) {
        if (banco != bancoGravacao) {
            const QString recusa = QStringLiteral("A write to %1 inside the transaction of a save on %2")
                                       .arg(banco, bancoGravacao);
            // What the save wrote is not committed without this write.
            if (gravacao) gravacao->desfazerGravacao(false, recusa);
            throw ErroBanco(recusa);
        }
        if (gravacaoPerdida) throw ErroBanco(conexaoPerdida());
        if (!atual) throw ErroBanco(QStringLiteral("Database not open"));
        Anexo* a = atual;
        // The transaction's first write checks the attachment as a single write does: the file
        // the path names now, an attachment a failure showed gone.
        if (!a->gravacaoIniciada()) {
            const Mantido* m = mantido(a);
            if ((m && m->arquivoTrocado()) || ((aConferir(a) || a->perdido()) && !a->responde()))
                a = &anexo(banco);
        }
        if (a != gravacao) {
            gravacao = a;
            a->abrirGravacao();
        }
        return *a;
    }
    static QString conexaoPerdida() {
        return QStringLiteral("Connection lost: the writes of the save were rolled back");
    }

    // The attachment kept for `banco`, or a new one; one that failed or no longer answers is
    // dropped first. With `semPerguntar` a kept one is taken without the round trip that asks
    // whether it answers: the read it is taken for runs again on a new attachment when it finds
    // the old one gone, which is what asking first would have come to.
    Anexo& anexo(const QString& banco, bool semPerguntar = false) {
        if (banco.isEmpty()) throw ErroBanco(QStringLiteral("Database name is missing"));
        // The connection itself may be on the one dropped (a read of its own database through
        // LerConsultaEm): it then takes the new attachment, or none when attaching fails.
        bool eraAtual = false;
        const auto achado = anexos.find(banco);
        if (achado != anexos.end()) {
            Mantido& m = achado->second;
            // The file is looked at by a switch and before a write, not by a read of another
            // database (the support database's, at every activation) nor by a return to the one
            // the connection is on: a read of the old file loses nothing, and the stat would cost
            // the activation half its time.
            if (m.credenciais == credenciais && semPerguntar && !m.anexo->perdido()) {
                m.aConferir = true;
                return *m.anexo;
            }
            if (m.credenciais == credenciais && !m.arquivoTrocado() && m.anexo->responde()) {
                m.aConferir = false;
                return *m.anexo;
            }
            eraAtual = atual == achado->second.anexo.get();
            descartar(achado);
        }
        conferirDestino(banco);
        auto novo = std::make_unique<Anexo>(banco, usuario, senha);
        Anexo& r = *novo;
        QByteArray caminho = arquivoDoBanco(banco);
        const IdentidadeArquivo identidade = identidadeDoArquivo(caminho);
        anexos[banco] = Mantido{std::move(novo), credenciais, false, std::move(caminho), identidade};
        if (eraAtual) atual = &r;
        return r;
    }

    Mantido* mantido(const Anexo* a) {
        for (auto& [banco, m] : anexos)
            if (m.anexo.get() == a) return &m;
        return nullptr;
    }
    // Whether `a` was taken without asking and has not run a statement since.
    bool aConferir(const Anexo* a) {
        const Mantido* m = mantido(a);
        return m && m->aConferir;
    }
    void conferido(const Anexo* a) {
        if (Mantido* m = mantido(a)) m->aConferir = false;
    }
};

Conexao::Conexao() : impl_(std::make_unique<Impl>()) {}

Conexao::~Conexao() {
    try {
        fecharAnexos();
    } catch (...) {
        // closing never fails the owner
    }
}

void Conexao::definirCredenciais(const QString& usuario, const QString& senha) {
    if (usuario == impl_->usuario && senha == impl_->senha) return;
    impl_->usuario = usuario;
    impl_->senha = senha;
    ++impl_->credenciais;
}

void Conexao::definirCredenciaisDe(const Conexao& outra) {
    definirCredenciais(outra.impl_->usuario, outra.impl_->senha);
}

void Conexao::definirBanco(const QString& nome) {
    banco_ = nome;
}

void Conexao::conectar() {
    if (impl_->atual) return;
    impl_->atual = &impl_->anexo(banco_);
}

void Conexao::desconectar() {
    ++impl_->geracao;
    impl_->atual = nullptr;
}

bool Conexao::conectado() const {
    return impl_->atual != nullptr;
}

void Conexao::TrocarBanco(const QString& nome) {
    // Back to the database the connection is on (a return after a read of the support database):
    // the same attachment, its queries closed, without the round trip; a read then finds out
    // whether it still answers, a write asks first.
    Anexo* mesmo = nome == banco_ ? impl_->atual : nullptr;
    desconectar();
    definirBanco(nome);
    if (mesmo && !mesmo->perdido()) {
        Impl::Mantido* m = impl_->mantido(mesmo);
        if (m && m->credenciais == impl_->credenciais) {
            m->aConferir = true;
            impl_->atual = mesmo;
            return;
        }
    }
    conectar();
}

void Conexao::reconectar() {
    desconectar();
    const auto achado = impl_->anexos.find(banco_);
    if (achado != impl_->anexos.end()) impl_->descartar(achado);
    conectar();
}

void Conexao::fecharAnexos() {
    desconectar();
    impl_->descartarTodos();
}

void Conexao::definirSimulacao(bool simulacao) {
    impl_->simulacao = simulacao;
}

bool Conexao::simulacao() const {
    return impl_->simulacao;
}

bool Conexao::emGravacao() const {
    return impl_->niveisGravacao > 0;
}

void Conexao::confirmarGravacao() {
    Impl& impl = *impl_;
    if (impl.niveisGravacao == 0) return;
    // The writes stay in the open transaction, readable by its later reads, and go with its
    // rollback when the outermost TransacaoGravacao ends.
    if (impl.simulacao) return;
    if (impl.gravacaoPerdida) throw ErroBanco(Impl::conexaoPerdida());
    if (!impl.gravacao) return; // nothing written since the attachment was replaced
    impl.escritasConfirmadas += static_cast<unsigned long long>(impl.gravacao->confirmarGravacao());
}

// ---- TransacaoGravacao ----------------------------------------------------------------------

TransacaoGravacao::TransacaoGravacao(Conexao& conexao)
    : conexao_(conexao), confirmadasAntes_(conexao.impl().escritasConfirmadas) {
    Conexao::Impl& impl = conexao_.impl();
    if (impl.niveisGravacao == 0) {
        // On the database the connection is on; its first write finds the attachment.
        impl.bancoGravacao = conexao_.banco();
        impl.gravacao = nullptr;
    }
    ++impl.niveisGravacao;
}

TransacaoGravacao::~TransacaoGravacao() {
    Conexao::Impl& impl = conexao_.impl();
    const bool ultimo = --impl.niveisGravacao == 0;
    if (ultimo) {
        if (impl.gravacao) impl.gravacao->desfazerGravacao(true);
        impl.gravacao = nullptr;
        impl.bancoGravacao.clear();
        impl.gravacaoPerdida = false;
    } else if (!confirmada_ && impl.gravacao) {
        // Ended without commit (an exception on its way): nothing of the transaction commits,
        // also what the enclosing one wrote before it.
        impl.gravacao->desfazerGravacao(false, QStringLiteral("The transaction of the save was rolled back"));
    }
}

void TransacaoGravacao::confirmar() {
    conexao_.confirmarGravacao();
    confirmada_ = true;
}

bool TransacaoGravacao::gravou() const {
    return conexao_.impl().escritasConfirmadas > confirmadasAntes_;
}

int Conexao::anexosAbertos() const {
    return static_cast<int>(impl_->anexos.size());
}

void Conexao::definirEsperaBloqueio(int segundos) {
    impl_->esperaBloqueio = std::max(segundos, 0);
}

int Conexao::esperaBloqueio() const {
    return impl_->esperaBloqueio;
}

// ---- Consulta -----------------------------------------------------------------------------

struct Consulta::Linhas {
    bool aberta = false;
    unsigned long long geracao = 0;
    std::shared_ptr<const IndiceColunas> indice;
    QStringList nomes;
    std::vector<std::vector<QVariant>> linhas;
    std::size_t atual = 0;
    // Where the last name was found: columns are mostly asked for in the order of the read.
    mutable std::size_t ultimaAscii = 0;
};

// The loads ask for their columns by names written in the code, in an order of their own: the
// place found for a name's text on a statement's columns is kept by the text's address, and used
// again when the text there still reads as that column's name (so a reused address is no fault).
struct Consulta::Lembrados {
    struct Lugar {
        const void* texto = nullptr;
        qsizetype tamanho = -1;
        const IndiceColunas* indice = nullptr;
        std::size_t posicao = 0;
    };
    // Room for the names of a load's statements; both addresses mixed so that the literals, laid
    // side by side, spread over the whole table.
    std::array<Lugar, 256> lugares{};
    Lugar& de(const void* texto, const IndiceColunas* indice) {
        constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
        const std::uint64_t h = (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(texto)) ^
                                 static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(indice)) * k) *
                                k;
        return lugares[static_cast<std::size_t>(h >> 56)];
    }
};

Consulta::Consulta(Conexao& c, QString nome)
    : conexao_(c), nome_(std::move(nome)), linhas_(std::make_unique<Linhas>()),
      lembrados_(std::make_unique<Lembrados>()) {}
Consulta::~Consulta() = default;

Conexao::Ouvinte& Conexao::aoExecutarEmTodas() {
    static Ouvinte ouvinte;
    return ouvinte;
}

namespace {

void avisarOuvintes(const Conexao& c, const QString& banco, const QString& sql, const Parametros& parametros,
                    bool leitura) {
    if (c.aoExecutar) c.aoExecutar(banco, sql, parametros, leitura);
    if (const Conexao::Ouvinte& todas = Conexao::aoExecutarEmTodas()) todas(banco, sql, parametros, leitura);
}

// A character of any of a name view's encodings (Latin-1, UTF-8, UTF-16) as its code unit.
template <typename C> unsigned unidade(C c) {
    if constexpr (std::is_same_v<C, QChar>)
        return c.unicode();
    else
        return static_cast<unsigned char>(c);
}

// The name in upper case into `saida` when it is ASCII and fits (its size), else -1.
int maiusculasAscii(QAnyStringView nome, char* saida, int capacidade) {
    return nome.visit([&](auto texto) {
        if (texto.size() > capacidade) return -1;
        int n = 0;
        for (const auto c : texto) {
            const unsigned u = unidade(c);
            if (u >= 0x80) return -1;
            saida[n++] = static_cast<char>(u >= 'a' && u <= 'z' ? u - 'a' + 'A' : u);
        }
        return n;
    });
}

Anexo& atualDe(Conexao::Impl& impl) {
    if (!impl.atual) throw ErroBanco(QStringLiteral("Database not open"));
    return *impl.atual;
}

} // namespace

void Consulta::ler(const QString* banco, const QString& sql, const Parametros& parametros) {
    fechar();
    ++conexao_.comandos_;
    avisarOuvintes(conexao_, banco ? *banco : conexao_.banco(), sql, parametros, true);
    Conexao::Impl& impl = conexao_.impl();
    Anexo* a = banco ? &impl.anexo(*banco, true) : &atualDe(impl);
    qCDebug(logSql).noquote() << textoDoRastro(sql);
    const Parametrizacao p = parametrizar(sql, parametros);
    Resultado r;
    try {
        r = a->ler(p.sql, p.valores, impl.esperaBloqueio);
    } catch (const ErroBanco&) {
        // Over a server the failure of a statement on an ended attachment need not say so:
        // only one taken without asking is asked now. The save's attachment is not replaced:
        // a fresh one would not see what the save wrote.
        if ((a == impl.gravacao && a->gravacaoIniciada()) || !impl.aConferir(a) || a->responde()) throw;
        // It was gone before this read: attached again (the connection too when it was on it).
        a = &impl.anexo(banco ? *banco : conexao_.banco());
        r = a->ler(p.sql, p.valores, impl.esperaBloqueio);
    }
    impl.conferido(a);
    Linhas lidas;
    lidas.indice = r.indice ? std::move(r.indice) : indiceDasColunas(r.nomes);
    lidas.nomes = std::move(r.nomes);
    lidas.linhas = std::move(r.linhas);
    lidas.aberta = true;
    lidas.geracao = impl.geracao;
    *linhas_ = std::move(lidas);
}

void Consulta::LerConsulta(const QString& sql, const Parametros& parametros) {
    ler(nullptr, sql, parametros);
}

void Consulta::LerConsultaEm(const QString& banco, const QString& sql, const Parametros& parametros) {
    ler(&banco, sql, parametros);
}

void Consulta::ExecutarComando(const QString& sql, const Parametros& parametros) {
    fechar();
    ++conexao_.comandos_;
    avisarOuvintes(conexao_, conexao_.banco(), sql, parametros, false);
    Conexao::Impl& impl = conexao_.impl();
    Anexo* a = &atualDe(impl);
    if (impl.simulacao && impl.niveisGravacao == 0)
        throw ErroBanco(QStringLiteral("A write outside an item's transaction during a simulation"));
    if (impl.niveisGravacao > 0) {
        // Into the save's transaction, on its own attachment only.
        a = &impl.anexoDaGravacao(conexao_.banco());
    } else {
        // A write is not run twice: one taken without asking is asked before it, and one a
        // failure showed gone is never written to. Nor to a file the path no longer names (moved
        // away, or replaced by a restore): the write goes where a fresh attachment goes, or fails
        // as attaching does.
        const Conexao::Impl::Mantido* m = impl.mantido(a);
        if ((m && m->arquivoTrocado()) || ((impl.aConferir(a) || a->perdido()) && !a->responde()))
            a = &impl.anexo(conexao_.banco());
    }
    qCDebug(logSql).noquote() << textoDoRastro(sql);
    const Parametrizacao p = parametrizar(sql, parametros);
    a->executar(p.sql, p.valores, impl.esperaBloqueio);
    impl.conferido(a);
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

namespace {

// Whether a name reads as an upper-case ASCII column name, without regard to case.
bool mesmoNomeAscii(QAnyStringView nome, const QByteArray& maiusculo) {
    if (nome.size() != maiusculo.size()) return false;
    return nome.visit([&](auto texto) {
        qsizetype i = 0;
        for (const auto c : texto) {
            unsigned u = unidade(c);
            if (u >= 'a' && u <= 'z') u -= 'a' - 'A';
            if (u != static_cast<unsigned char>(maiusculo[i++])) return false;
        }
        return true;
    });
}

} // namespace

Consulta::Coluna Consulta::coluna(QAnyStringView nome) const {
    if (!aberta()) return {};
    const IndiceColunas* indiceAtual = linhas_->indice.get();
    Lembrados::Lugar& lugar = lembrados_->de(nome.data(), indiceAtual);
    if (lugar.texto == nome.data() && lugar.tamanho == nome.size() && lugar.indice == indiceAtual &&
        lugar.posicao < indiceAtual->ascii.size() &&
        mesmoNomeAscii(nome, indiceAtual->ascii[lugar.posicao].first)) {
        const std::size_t n = indiceAtual->ascii.size();
        linhas_->ultimaAscii = lugar.posicao + 1 < n ? lugar.posicao + 1 : 0;
        return {indiceAtual->ascii[lugar.posicao].second};
    }
    int indice = -1;
    char maiusculas[64];
    const int tamanho = maiusculasAscii(nome, maiusculas, sizeof maiusculas);
    if (tamanho >= 0) {
        // The column after the last one asked for first, then the table.
        const auto& nomes = linhas_->indice->ascii;
        const std::size_t n = nomes.size();
        std::size_t j = linhas_->ultimaAscii;
        const bool seguinte = j < n && nomes[j].first.size() == tamanho &&
                              std::memcmp(nomes[j].first.constData(), maiusculas, tamanho) == 0;
        if (!seguinte) {
            const int p = linhas_->indice->posicaoAscii(maiusculas, tamanho);
            j = p < 0 ? n : static_cast<std::size_t>(p);
        }
        if (j < n) {
            indice = nomes[j].second;
            linhas_->ultimaAscii = j + 1 < n ? j + 1 : 0;
            lugar = {nome.data(), nome.size(), indiceAtual, j};
        }
    } else {
        // A name beyond ASCII may still be an ASCII name in upper case ("ı" is "I").
        indice = linhas_->indice->colunaDoNome(nome.toString().toUpper());
    }
    if (indice < 0) throw ErroBanco(QStringLiteral("%1: Field '%2' not found").arg(nome_, nome.toString()));
    return {indice};
}

const QVariant& Consulta::celula(Coluna c) const {
    static const QVariant nenhum;
    if (c.indice < 0 || !aberta() || linhas_->linhas.empty()) return nenhum;
    // Past the last row the values of the last row stay readable.
    const std::size_t linha = std::min(linhas_->atual, linhas_->linhas.size() - 1);
    const std::vector<QVariant>& valores = linhas_->linhas[linha];
    return static_cast<std::size_t>(c.indice) < valores.size() ? valores[c.indice] : nenhum;
}

QVariant Consulta::valor(Coluna c) const {
    return celula(c);
}

bool Consulta::nulo(Coluna c) const {
    return celula(c).isNull();
}

long long Consulta::inteiro(Coluna c) const {
    const QVariant& v = celula(c);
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
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(v.constData());
    case QMetaType::Int:
        return *static_cast<const int*>(v.constData());
    default:
        return v.toLongLong();
    }
}

double Consulta::real(Coluna c) const {
    const QVariant& v = celula(c);
    if (v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::QString) {
        double d = 0.0;
        if (!lerNumero(v.toString().trimmed(), d))
            throw ErroConversao(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
        return d;
    }
    // The footer's sums and counts arrive as whole numbers: converted here as QVariant converts
    // them, without its general conversion.
    switch (v.typeId()) {
    case QMetaType::Double:
        return *static_cast<const double*>(v.constData());
    case QMetaType::LongLong:
        return static_cast<double>(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Int:
        return static_cast<double>(*static_cast<const int*>(v.constData()));
    default:
        return v.toDouble();
    }
}

QString Consulta::texto(Coluna c) const {
    const QVariant& v = celula(c);
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::QDate:
        return textoData(*static_cast<const QDate*>(v.constData()));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0)) return textoData(dt.date());
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QString:
        return *static_cast<const QString*>(v.constData());
    default:
        return v.toString();
    }
}

QDateTime Consulta::dataHora(Coluna c) const {
    const QVariant& v = celula(c);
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

QDate Consulta::data(Coluna c) const {
    // A date column answers without the detour through a local time (which reads the time zone).
    const QVariant& v = celula(c);
    if (v.typeId() == QMetaType::QDate && !v.isNull()) return *static_cast<const QDate*>(v.constData());
    return dataHora(c).date();
}

QVariant Consulta::valor(QAnyStringView nome) const {
    return celula(coluna(nome));
}

bool Consulta::nulo(QAnyStringView nome) const {
    return nulo(coluna(nome));
}

long long Consulta::inteiro(QAnyStringView nome) const {
    return inteiro(coluna(nome));
}

double Consulta::real(QAnyStringView nome) const {
    return real(coluna(nome));
}

QString Consulta::texto(QAnyStringView nome) const {
    return texto(coluna(nome));
}

QDateTime Consulta::dataHora(QAnyStringView nome) const {
    return dataHora(coluna(nome));
}

QDate Consulta::data(QAnyStringView nome) const {
    return data(coluna(nome));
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
