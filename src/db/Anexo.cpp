/*
 * Runs SQL statements on one Firebird attachment through the client library's C functions. A
 * statement's text goes to preparar, which keeps prepared statements with their buffers in
 * comandos_, most recently used first, and finds them by text in porTexto_; rodar binds the values
 * with vincular, executes and turns the output buffers into a Resultado. Plain reads share the
 * transaction leitura_, a write outside a save gets its own, and after abrirGravacao writes share
 * gravacao_ until confirmarGravacao commits or desfazerGravacao rolls back. falhar turns a client
 * status into an exception and notes a lost attachment in perdido_.
 */
#include "db/Anexo.h"

#include "db/TiposTransacao.h"
#include "db/Windows1252.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

namespace tarifex {

namespace {

// Prepared statements kept at a time; past this preparar drops the one unused for longest.
constexpr std::size_t kMaximoComandos = 256;
// Character sets of the server, as a described text carries them.
constexpr short kOctets = 1;
constexpr short kUnicodeFss = 3;
constexpr short kUtf8 = 4;
constexpr short kWin1252 = 53;
// The server counts dates from 17/11/1858; times in tenths of a millisecond.
constexpr qint64 kDiaZero = 2400001;

// The block comes from calloc in novoXsqlda, so it must go back through free, not delete.
struct LiberarXsqlda {
    void operator()(XSQLDA* d) const { std::free(d); }
};
using Xsqlda = std::unique_ptr<XSQLDA, LiberarXsqlda>;

// An XSQLDA is a header followed by its column entries, so its size depends on n. sqln says how
// many entries there is room for; the client library reports in sqld how many the statement needs.
Xsqlda novoXsqlda(int n) {
    n = std::max(n, 1);
    auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
    if (!d) throw std::bad_alloc();
    d->version = SQLDA_VERSION1;
    d->sqln = static_cast<ISC_SHORT>(n);
    return Xsqlda(d);
}

// The server's messages come in the client character set; the file names in them in the system's.
QString textoDoServidor(const char* texto) {
    // UTF-8 is tried first because other text seldom passes as it: a lone byte E7 ("ç" in
    // Windows-1252) decodes to the replacement character, and then the whole message is read as
    // Windows-1252. Plain ASCII gives the same text either way.
    const QByteArray bytes(texto);
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.contains(QChar::ReplacementCharacter) ? deWindows1252(bytes) : utf8;
}

// fb_interpret writes one message per call, moves p on to the next and returns 0 at the end, so a
// chain of causes becomes one line joined by " - ".
QString mensagemDe(const ISC_STATUS* status) {
    QString r;
    char linha[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(linha, sizeof linha, &p)) {
        if (!r.isEmpty()) r += QStringLiteral(" - ");
        r += textoDoServidor(linha);
    }
    return r.trimmed();
}

// Walks the status vector, a run of tagged entries: tag and value, or tag, length and pointer for
// isc_arg_cstring. Stepping by the wrong width would take a length or pointer for a tag. The bound
// leaves room to read s[i + 1].
bool contem(const ISC_STATUS* s, std::initializer_list<ISC_STATUS> codigos) {
    for (int i = 0; i < ISC_STATUS_LENGTH - 1 && s[i] != isc_arg_end;) {
        if (s[i] == isc_arg_gds) {
            if (std::find(codigos.begin(), codigos.end(), s[i + 1]) != codigos.end()) return true;
            i += 2;
        } else {
            i += s[i] == isc_arg_cstring ? 3 : 2;
        }
    }
    return false;
}

// Codes after which the attachment is taken as gone; falhar then sets perdido_, and responde and
// desfazerGravacao send nothing more for it.
bool anexoPerdido(const ISC_STATUS* s) {
    return contem(s, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
                      isc_shutdown, isc_att_shutdown, isc_bad_db_handle, isc_unavailable});
}

// A failure of the client with what the layer needs to know about it.
class ErroCliente : public ErroBanco {
  public:
    // Thrown by falhar; ler looks at the flag to decide whether to run the statement again as a
    // write.
    ErroCliente(const QString& mensagem, bool somenteLeitura)
        : ErroBanco(mensagem), somenteLeitura(somenteLeitura) {}
    bool somenteLeitura; // a read that wants to write (refused in the read-only transaction)
};

// An entry is the item byte, one length byte and the value, so "ANA" goes as item, 3, A, N, A. The
// single length byte is why 255 is the limit.
void acrescentarItem(QByteArray& dpb, char item, const QByteArray& valor) {
    if (valor.size() > 255) throw ErroBanco(QStringLiteral("Connection parameter too long"));
    dpb.append(item);
    dpb.append(static_cast<char>(valor.size()));
    dpb.append(valor);
}

QString textoIntraduzivel() {
    return QStringLiteral("Cannot transliterate character between character sets");
}

} // namespace

// A prepared statement with the memory it reads from and writes to. The entries of saida point
// into dadosSaida and nulosSaida, so neither vector may be resized once preparar has set the
// pointers. It has no destructor for h: whoever discards a Comando must drop the handle first.
struct Anexo::Comando {
    QString texto;
    isc_stmt_handle h = 0;
    // An isc_info_sql_stmt_ code, which rodar and ler use to choose how to run the statement.
    int tipo = 0;
    Xsqlda entrada, saida;
    std::vector<char> dadosSaida;
    std::vector<short> nulosSaida;
    struct Descrito {
        short tipo, escala, subtipo, tamanho;
    };
    // The parameters as the server described them. vincular overwrites the types in entrada on
    // each run, so this copy is what it consults for nulls, texts and booleans.
    std::vector<Descrito> parametros;
    std::vector<std::vector<char>> dadosEntrada;
    std::vector<short> nulosEntrada;
    QStringList nomes;
    std::shared_ptr<const IndiceColunas> indice;
};

// An empty user or password is left out of the parameters instead of being sent empty. The
// connection character set declared here is why preparar converts each statement to Windows-1252
// and vincular its texts.
Anexo::Anexo(const QString& banco, const QString& usuario, const QString& senha) {
    QByteArray dpb;
    dpb.append(static_cast<char>(isc_dpb_version1));
    if (!usuario.isEmpty()) acrescentarItem(dpb, isc_dpb_user_name, usuario.toUtf8());
    if (!senha.isEmpty()) acrescentarItem(dpb, isc_dpb_password, senha.toUtf8());
    acrescentarItem(dpb, isc_dpb_lc_ctype, QByteArrayLiteral("WIN1252"));
    const QByteArray nome = QFile::encodeName(banco);
    ISC_STATUS_ARRAY st;
    if (isc_attach_database(st, 0, nome.constData(), &db_, static_cast<short>(dpb.size()), dpb.constData()))
        throw ErroBanco(mensagemDe(st));
}

// The order matters: statements and transactions belong to the attachment, so they end before the
// detach. A save still open is rolled back, not committed.
Anexo::~Anexo() {
    ISC_STATUS_ARRAY st;
    for (auto& c : comandos_)
        if (c->h) isc_dsql_free_statement(st, &c->h, DSQL_drop);
    desfazerGravacao(true);
    if (leitura_ && isc_commit_transaction(st, &leitura_)) isc_rollback_transaction(st, &leitura_);
    if (db_) isc_detach_database(st, &db_);
}

// Does not return: it throws the client's message. The status must still be the one of the failed
// call, so cleanup that runs before it uses another status array.
void Anexo::falhar(const ISC_STATUS* status) {
    if (anexoPerdido(status)) perdido_ = true;
    throw ErroCliente(mensagemDe(status), contem(status, {isc_read_only_trans}));
}

// An attachment known to be lost is not pinged again; a failed ping marks it lost for the later
// calls too.
bool Anexo::responde() {
    if (perdido_) return false;
    ISC_STATUS_ARRAY st;
    if (fb_ping(st, &db_)) perdido_ = true;
    return !perdido_;
}

// Starts the shared read transaction on first need and leaves it open for the reads and prepares
// that follow. On failure the handle goes back to 0, so that the next call tries again.
void Anexo::iniciarLeitura() {
    if (leitura_) return;
    static const QByteArray tpb = parametrosTransacao(kLeituraCompartilhada, 0);
    ISC_STATUS_ARRAY st;
    if (isc_start_transaction(st, &leitura_, 1, &db_, static_cast<unsigned short>(tpb.size()),
                              tpb.constData())) {
        leitura_ = 0;
        falhar(st);
    }
}

// Gives the prepared statement for this exact text; a text that differs by one space is prepared
// separately. The reference holds until descartar removes the statement, which a later preparar of
// another text may also do to make room.
Anexo::Comando& Anexo::preparar(const QString& sql) {
    const auto achado = porTexto_.find(sql);
    if (achado != porTexto_.end()) {
        // splice moves the node without copying it, so the iterators held in porTexto_ stay valid
        // while the order of use is updated.
        comandos_.splice(comandos_.begin(), comandos_, achado->second);
        return *comandos_.front();
    }
    QByteArray texto;
    if (!paraWindows1252(sql, texto)) throw ErroBanco(textoIntraduzivel());
    iniciarLeitura();

    auto c = std::make_unique<Comando>();
    c->texto = sql;
    ISC_STATUS_ARRAY st;
    // Outside the try because a failure here leaves no handle to drop; from the next step on, the
    // catch has one.
    if (isc_dsql_allocate_statement(st, &db_, &c->h)) falhar(st);
    try {
        // Twenty entries are a first guess. A query with 35 columns comes back with sqld 35 and
        // sqln 20, so a block for 35 is allocated and described again; parameters go the same way
        // below.
        c->saida = novoXsqlda(20);
        // Length 0 tells the client that the text ends at its zero byte; 3 is the SQL dialect.
        if (isc_dsql_prepare(st, &leitura_, &c->h, 0, texto.constData(), 3, c->saida.get())) falhar(st);
        if (c->saida->sqld > c->saida->sqln) {
            c->saida = novoXsqlda(c->saida->sqld);
            if (isc_dsql_describe(st, &c->h, 1, c->saida.get())) falhar(st);
        }
        c->entrada = novoXsqlda(20);
        if (isc_dsql_describe_bind(st, &c->h, 1, c->entrada.get())) falhar(st);
        if (c->entrada->sqld > c->entrada->sqln) {
            c->entrada = novoXsqlda(c->entrada->sqld);
            if (isc_dsql_describe_bind(st, &c->h, 1, c->entrada.get())) falhar(st);
        }
        // The answer is the item byte, a two-byte length and the value of that length;
        // isc_vax_integer reads both numbers in the low-byte-first order they are sent in.
        const char item = isc_info_sql_stmt_type;
        char info[16] = {};
        if (isc_dsql_sql_info(st, &c->h, 1, &item, sizeof info, info)) falhar(st);
        if (info[0] == isc_info_sql_stmt_type) {
            const short tamanho = static_cast<short>(isc_vax_integer(info + 1, 2));
            c->tipo = static_cast<int>(isc_vax_integer(info + 3, tamanho));
        }
    } catch (...) {
        // c is not in comandos_ yet, so nothing else would drop the handle.
        ISC_STATUS_ARRAY s2;
        isc_dsql_free_statement(s2, &c->h, DSQL_drop);
        throw;
    }

    // Room for every column, each aligned for its type.
    const int colunas = c->saida->sqld;
    // Offsets are collected first because the buffer's address is known only once its total size
    // is.
    std::vector<std::size_t> posicoes(colunas);
    std::size_t total = 0;
    for (int i = 0; i < colunas; ++i) {
        const XSQLVAR& v = c->saida->sqlvar[i];
        posicoes[i] = total;
        // A VARYING value carries a two-byte length before its characters: VARCHAR(10) needs 12
        // bytes and takes 16 after rounding up to a multiple of 8, while a two-byte SMALLINT takes
        // 8.
        const std::size_t tamanho = (v.sqltype & ~1) == SQL_VARYING ? v.sqllen + 2 : v.sqllen;
        total += (tamanho + 7) / 8 * 8;
    }
    c->dadosSaida.assign(std::max<std::size_t>(total, 8), 0);
    c->nulosSaida.assign(std::max(colunas, 1), 0);
    for (int i = 0; i < colunas; ++i) {
        XSQLVAR& v = c->saida->sqlvar[i];
        v.sqldata = c->dadosSaida.data() + posicoes[i];
        v.sqlind = &c->nulosSaida[i];
        c->nomes << deWindows1252(v.aliasname, v.aliasname_length);
    }
    c->indice = indiceDasColunas(c->nomes);
    const int parametros = c->entrada->sqld;
    for (int i = 0; i < parametros; ++i) {
        const XSQLVAR& v = c->entrada->sqlvar[i];
        c->parametros.push_back({v.sqltype, v.sqlscale, v.sqlsubtype, v.sqllen});
    }
    c->dadosEntrada.resize(parametros);
    c->nulosEntrada.assign(std::max(parametros, 1), 0);

    comandos_.push_front(std::move(c));
    porTexto_[sql] = comandos_.begin();
    // The new statement sits at the front, so it is not among those dropped from the back.
    while (comandos_.size() > kMaximoComandos) {
        descartar(comandos_.back()->texto);
    }
    return *comandos_.front();
}

// Forgets a statement, and does nothing for a text that is not held. Called after failures so that
// the next use prepares it afresh; any Comando reference to it is dead afterwards.
void Anexo::descartar(const QString& sql) {
    const auto achado = porTexto_.find(sql);
    if (achado == porTexto_.end()) return;
    ISC_STATUS_ARRAY st;
    if ((*achado->second)->h) isc_dsql_free_statement(st, &(*achado->second)->h, DSQL_drop);
    // sql may be the texto of the Comando erased here, as when preparar makes room, so it must not
    // be read after this line; the map entry goes by its iterator.
    comandos_.erase(achado->second);
    porTexto_.erase(achado);
}

namespace {

// The lowest bit of a type code only says that the column may be null, so it is masked off before
// comparing.
bool ehTexto(short tipo) {
    return (tipo & ~1) == SQL_TEXT || (tipo & ~1) == SQL_VARYING;
}

// Every value with the type it has in the program; the server converts it to the parameter's type
// (an integer keeps its 64 bits, so a value out of the column's range fails there).
void vincular(Anexo::Comando& c, const std::vector<QVariant>& valores) {
    XSQLDA* entrada = c.entrada.get();
    // Checked before anything is sent, since each entry below takes its value by position.
    if (static_cast<int>(valores.size()) != entrada->sqld)
        throw ErroBanco(QStringLiteral("The statement has %1 parameters, %2 values were given")
                            .arg(entrada->sqld)
                            .arg(valores.size()));
    for (int i = 0; i < entrada->sqld; ++i) {
        XSQLVAR& v = entrada->sqlvar[i];
        const auto& d = c.parametros[i];
        std::vector<char>& dados = c.dadosEntrada[i];
        short& nulo = c.nulosEntrada[i];
        v.sqlind = &nulo;
        // The entry may still hold what an earlier run left, such as a null's scale, so scale,
        // subtype and null mark start anew each time.
        v.sqlscale = 0;
        v.sqlsubtype = 0;
        nulo = 0;
        const QVariant& x = valores[i];
        // Copies the value into the parameter's own buffer, because the source is often a local
        // that is gone before the statement executes. The bit added to the type makes the client
        // look at sqlind.
        auto bytes = [&](short tipo, const void* origem, std::size_t tamanho) {
            v.sqltype = static_cast<short>(tipo | 1);
            v.sqllen = static_cast<short>(tamanho);
            dados.resize(std::max<std::size_t>(tamanho, 1));
            if (tamanho) std::memcpy(dados.data(), origem, tamanho);
        };
        auto inteiro = [&](qint64 n) { bytes(SQL_INT64, &n, sizeof n); };
        // A text outside the code page goes as its UTF-8 bytes to a parameter that takes bytes
        // (parametrizar casts them to UTF-8 in the statement).
        auto texto = [&](const QString& s) {
            QByteArray b;
            short conjunto = kWin1252;
            if (!paraWindows1252(s, b)) {
                b = s.toUtf8();
                conjunto = kOctets;
            }
            // sqllen is a short: 32767 bytes still fit, 32768 would not. The error reads like the
            // server's own for a text that is too long.
            if (b.size() > std::numeric_limits<short>::max())
                throw ErroBanco(
                    QStringLiteral("arithmetic exception, numeric overflow, or string truncation - "
                                   "string right truncation"));
            bytes(SQL_TEXT, b.constData(), static_cast<std::size_t>(b.size()));
            // For a text the subtype names its character set, which tells the server what to
            // convert from.
            v.sqlsubtype = conjunto;
        };
        // A null goes with the type the server described, as there is no value to take one from.
        // The 8 extra bytes leave room for the length prefix of a VARYING.
        auto nuloDescrito = [&] {
            v.sqltype = static_cast<short>(d.tipo | 1);
            v.sqllen = d.tamanho;
            v.sqlscale = d.escala;
            v.sqlsubtype = d.subtipo;
            dados.assign(static_cast<std::size_t>(std::max<int>(d.tamanho, 0)) + 8, 0);
            nulo = -1;
        };
        if (!x.isValid() || x.isNull()) {
            nuloDescrito();
        } else {
            switch (x.typeId()) {
            case QMetaType::Bool:
                // A parameter that is not BOOLEAN gets 1 or 0, for flags stored as numbers.
                if ((d.tipo & ~1) == SQL_BOOLEAN) {
                    const FB_BOOLEAN b = x.toBool() ? FB_TRUE : FB_FALSE;
                    bytes(SQL_BOOLEAN, &b, sizeof b);
                } else {
                    inteiro(x.toBool() ? 1 : 0);
                }
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                inteiro(x.toLongLong());
                break;
            case QMetaType::ULongLong:
                // Above 9223372036854775807 the number has no 64-bit signed form, so it goes as
                // its decimal digits and the server does the conversion or refuses it.
                if (x.toULongLong() <= static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
                    inteiro(static_cast<qint64>(x.toULongLong()));
                else
                    texto(QString::number(x.toULongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                // For a text parameter Qt writes the digits, so the stored text does not depend on
                // how the server prints a double.
                if (ehTexto(d.tipo)) {
                    texto(x.toString());
                } else {
                    const double n = x.toDouble();
                    bytes(SQL_DOUBLE, &n, sizeof n);
                }
                break;
            case QMetaType::QDate: {
                if (!x.toDate().isValid()) {
                    nuloDescrito();
                    break;
                }
                // Days since the server's day zero: 01/01/2000 is Julian day 2451545 and goes as
                // 51544. rodar adds the same constant back.
                const ISC_DATE dia = static_cast<ISC_DATE>(x.toDate().toJulianDay() - kDiaZero);
                bytes(SQL_TYPE_DATE, &dia, sizeof dia);
                break;
            }
            case QMetaType::QTime: {
                if (!x.toTime().isValid()) {
                    nuloDescrito();
                    break;
                }
                // 08:30 is 30,600,000 ms after midnight and goes as 306,000,000.
                const ISC_TIME hora = static_cast<ISC_TIME>(x.toTime().msecsSinceStartOfDay()) * 10;
                bytes(SQL_TYPE_TIME, &hora, sizeof hora);
                break;
            }
            case QMetaType::QDateTime: {
                const QDateTime t = x.toDateTime();
                if (!t.isValid()) {
                    nuloDescrito();
                    break;
                }
                // Date and time go as the QDateTime shows them; its time zone is not sent.
                ISC_TIMESTAMP m;
                m.timestamp_date = static_cast<ISC_DATE>(t.date().toJulianDay() - kDiaZero);
                m.timestamp_time = static_cast<ISC_TIME>(t.time().msecsSinceStartOfDay()) * 10;
                bytes(SQL_TIMESTAMP, &m, sizeof m);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray b = x.toByteArray();
                bytes(SQL_TEXT, b.constData(), static_cast<std::size_t>(b.size()));
                // Marked as plain bytes so that the server does not convert them between character
                // sets.
                v.sqlsubtype = kOctets;
                break;
            }
            default:
                texto(x.toString());
                break;
            }
        }
        // Set last, because resizing dados above may have moved its memory.
        v.sqldata = dados.data();
    }
}

// Sets other than the two Unicode ones are read as Windows-1252, the character set of the
// connection.
QString textoDoConjunto(const char* dados, qsizetype tamanho, short conjunto) {
    if (conjunto == kUtf8 || conjunto == kUnicodeFss) return QString::fromUtf8(dados, tamanho);
    return deWindows1252(dados, tamanho);
}

} // namespace

// Executes a prepared statement in the caller's transaction and collects its rows; committing or
// rolling back is left to the caller. On failure it throws, and rows already read are lost with r.
Resultado Anexo::rodar(Comando& c, const std::vector<QVariant>& valores, isc_tr_handle& transacao) {
    vincular(c, valores);
    XSQLDA* entrada = c.entrada->sqld ? c.entrada.get() : nullptr;
    Resultado r;
    r.nomes = c.nomes;
    r.indice = c.indice;
    ISC_STATUS_ARRAY st;
    // Turns the row now in the output buffers into values. It must run before the next fetch,
    // which overwrites them.
    auto linha = [&] {
        std::vector<QVariant> valoresLinha(c.saida->sqld);
        for (int i = 0; i < c.saida->sqld; ++i) {
            const XSQLVAR& v = c.saida->sqlvar[i];
            // A null column keeps the invalid QVariant it was created with.
            if ((v.sqltype & 1) && *v.sqlind < 0) continue;
            const char* p = v.sqldata;
            // The argument serves only for its type; the bytes are copied out because p is a plain
            // char pointer.
            auto ler = [p](auto modelo) {
                decltype(modelo) n;
                std::memcpy(&n, p, sizeof n);
                return n;
            };
            // A NUMERIC arrives as a whole number with a negative scale: 12345 with scale -2 is
            // divided by 10 twice and gives 123.45. Without a scale the 64-bit integer is kept
            // exact.
            auto escalado = [&](qint64 n) -> QVariant {
                if (v.sqlscale == 0) return QVariant::fromValue(n);
                double d = static_cast<double>(n);
                for (int k = 0; k < -v.sqlscale; ++k)
                    d /= 10;
                return d;
            };
            QVariant& x = valoresLinha[i];
            switch (v.sqltype & ~1) {
            case SQL_TEXT:
                // The low byte of the subtype is the character set; the byte above it holds the
                // collation.
                x = (v.sqlsubtype & 0xFF) == kOctets
                        ? QVariant(QByteArray(p, v.sqllen))
                        : QVariant(textoDoConjunto(p, v.sqllen, v.sqlsubtype & 0xFF));
                break;
            case SQL_VARYING: {
                const auto tamanho = ler(short{});
                x = (v.sqlsubtype & 0xFF) == kOctets
                        ? QVariant(QByteArray(p + 2, tamanho))
                        : QVariant(textoDoConjunto(p + 2, tamanho, v.sqlsubtype & 0xFF));
                break;
            }
            case SQL_SHORT:
                x = v.sqlscale ? escalado(ler(short{})) : QVariant(int(ler(short{})));
                break;
            case SQL_LONG:
                x = v.sqlscale ? escalado(ler(ISC_LONG{})) : QVariant(int(ler(ISC_LONG{})));
                break;
            case SQL_INT64:
                x = escalado(ler(ISC_INT64{}));
                break;
            case SQL_FLOAT:
                x = double(ler(float{}));
                break;
            case SQL_DOUBLE:
            case SQL_D_FLOAT:
                x = ler(double{});
                break;
            case SQL_BOOLEAN:
                x = ler(FB_BOOLEAN{}) != FB_FALSE;
                break;
            case SQL_TYPE_DATE:
                x = QDate::fromJulianDay(ler(ISC_DATE{}) + kDiaZero);
                break;
            case SQL_TYPE_TIME:
                // Back to milliseconds; a remaining tenth is cut off, so 12345 gives 1234 ms.
                x = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ler(ISC_TIME{}) / 10));
                break;
            case SQL_TIMESTAMP: {
                const auto m = ler(ISC_TIMESTAMP{});
                x = QDateTime(QDate::fromJulianDay(m.timestamp_date + kDiaZero),
                              QTime::fromMSecsSinceStartOfDay(static_cast<int>(m.timestamp_time / 10)));
                break;
            }
            case SQL_BLOB: {
                // The row holds only the blob's identifier; its content is read here piece by
                // piece, in the transaction that fetched the row.
                ISC_QUAD id = ler(ISC_QUAD{});
                isc_blob_handle blob = 0;
                if (isc_open_blob2(st, &db_, &transacao, &blob, &id, 0, nullptr)) falhar(st);
                QByteArray conteudo;
                char pedaco[8192];
                for (;;) {
                    unsigned short lido = 0;
                    const ISC_STATUS s = isc_get_segment(st, &blob, &lido, sizeof pedaco, pedaco);
                    // isc_segment only says that the segment is longer than the buffer: the bytes
                    // read count and the rest comes with the next call. Other codes end the loop,
                    // the normal end included.
                    if (s && s != isc_segment) break;
                    conteudo.append(pedaco, lido);
                }
                // Whether the loop stopped at the true end is taken from st, and the close uses s2
                // so that st still holds the failure for falhar. The blob is closed in both cases.
                const bool fim = st[1] == isc_segstr_eof;
                ISC_STATUS_ARRAY s2;
                isc_close_blob(s2, &blob);
                if (!fim) falhar(st);
                // Subtype 1 is text, and for a blob the character set is found in sqlscale; other
                // subtypes stay bytes.
                x = v.sqlsubtype == 1 ? QVariant(textoDoConjunto(conteudo.constData(), conteudo.size(),
                                                                 static_cast<short>(v.sqlscale & 0xFF)))
                                      : QVariant(conteudo);
                break;
            }
            default:
                break;
            }
        }
        r.linhas.push_back(std::move(valoresLinha));
    };

    if (c.tipo == isc_info_sql_stmt_select || c.tipo == isc_info_sql_stmt_select_for_upd) {
        if (isc_dsql_execute(st, &transacao, &c.h, 1, entrada)) falhar(st);
        try {
            for (;;) {
                const ISC_STATUS s = isc_dsql_fetch(st, &c.h, 1, c.saida.get());
                // 100 is the client's code for no more rows, not an error.
                if (s == 100) break;
                if (s) falhar(st);
                linha();
            }
        } catch (...) {
            // The cursor is closed on failure too, since a statement with an open cursor cannot be
            // executed again. DSQL_close keeps it prepared, unlike DSQL_drop.
            ISC_STATUS_ARRAY s2;
            isc_dsql_free_statement(s2, &c.h, DSQL_close);
            throw;
        }
        if (isc_dsql_free_statement(st, &c.h, DSQL_close)) falhar(st);
    } else if (c.saida->sqld > 0) {
        // A statement that is no query but has output columns, such as an INSERT with RETURNING,
        // fills the buffers directly and gives one row without a cursor.
        if (isc_dsql_execute2(st, &transacao, &c.h, 1, entrada, c.saida.get())) falhar(st);
        linha();
    } else {
        if (isc_dsql_execute(st, &transacao, &c.h, 1, entrada)) falhar(st);
    }
    return r;
}

// Only a plain select stays on the read path; a select for update or any other statement goes to
// executar. esperaBloqueio has an effect only when the statement ends up there.
Resultado Anexo::ler(const QString& sql, const std::vector<QVariant>& valores, int esperaBloqueio) {
    Comando& c = preparar(sql);
    if (c.tipo != isc_info_sql_stmt_select) return executar(sql, valores, esperaBloqueio);
    // After the save's first write its reads go through its transaction: they see what it wrote.
    isc_tr_handle& transacao = gravacao_ ? gravacao_ : leitura_;
    try {
        return rodar(c, valores, transacao);
    } catch (const ErroCliente& e) {
        // Destroys what c refers to, so c must not be used from here on; executar prepares the
        // text again.
        descartar(sql);
        if (!e.somenteLeitura) throw;
    }
    // The server wants to write for this read: it runs as a write.
    return executar(sql, valores, esperaBloqueio);
}

// Outside a save the statement has a transaction of its own, committed before the result is
// returned. Preparing comes first, so that a faulty text fails before a transaction is opened.
Resultado Anexo::executar(const QString& sql, const std::vector<QVariant>& valores, int esperaBloqueio) {
    if (emGravacao_) return escreverNaGravacao(sql, valores, esperaBloqueio);
    Comando& c = preparar(sql);
    const QByteArray tpb = parametrosTransacao(kEscritaUnica, esperaBloqueio);
    isc_tr_handle transacao = 0;
    ISC_STATUS_ARRAY st;
    if (isc_start_transaction(st, &transacao, 1, &db_, static_cast<unsigned short>(tpb.size()),
                              tpb.constData()))
        falhar(st);
    try {
        Resultado r = rodar(c, valores, transacao);
        // A failed commit throws into the catch below, where the handle is still set and the
        // transaction is rolled back.
        if (isc_commit_transaction(st, &transacao)) falhar(st);
        return r;
    } catch (...) {
        ISC_STATUS_ARRAY s2;
        if (transacao) isc_rollback_transaction(s2, &transacao);
        descartar(sql);
        throw;
    }
}

// Only switches the mode. The transaction starts with the first write, so a save that writes
// nothing opens none.
void Anexo::abrirGravacao() {
    emGravacao_ = true;
}

// Runs one write of the save. After a failure the later writes are refused with the same message,
// so that a save cannot be committed with a write missing from its middle. esperaBloqueio counts
// only for the write that starts the transaction.
Resultado Anexo::escreverNaGravacao(const QString& sql, const std::vector<QVariant>& valores,
                                    int esperaBloqueio) {
    if (!falhaGravacao_.isEmpty()) throw ErroBanco(falhaGravacao_);
    try {
        Comando& c = preparar(sql);
        ISC_STATUS_ARRAY st;
        if (!gravacao_) {
            const QByteArray tpb = parametrosTransacao(kEscritaGravacao, esperaBloqueio);
            if (isc_start_transaction(st, &gravacao_, 1, &db_, static_cast<unsigned short>(tpb.size()),
                                      tpb.constData())) {
                gravacao_ = 0;
                falhar(st);
            }
        }
        Resultado r = rodar(c, valores, gravacao_);
        // Counts statements, not the rows they touched.
        ++escritasPendentes_;
        return r;
    } catch (const Erro& e) {
        // The transaction stays open here; confirmarGravacao or desfazerGravacao rolls it back.
        falhaGravacao_ = e.mensagem();
        descartar(sql);
        throw;
    } catch (...) {
        // For exceptions that carry no message of this program, such as a lack of memory.
        falhaGravacao_ = QStringLiteral("The transaction of the save was interrupted");
        descartar(sql);
        throw;
    }
}

// Commits the save and returns how many write statements it held, 0 when there were none. If a
// write had failed, it rolls back and throws that failure instead. The save mode stays on, so a
// later write starts a new transaction.
int Anexo::confirmarGravacao() {
    if (!falhaGravacao_.isEmpty()) {
        // Copied first, because desfazerGravacao overwrites falhaGravacao_.
        const QString falha = falhaGravacao_;
        desfazerGravacao(false);
        throw ErroBanco(falha);
    }
    if (!gravacao_) return 0;
    ISC_STATUS_ARRAY st;
    if (isc_commit_transaction(st, &gravacao_)) {
        // Uses its own status array, so st still holds the commit's failure for falhar.
        desfazerGravacao(false);
        falhar(st);
    }
    gravacao_ = 0;
    return std::exchange(escritasPendentes_, 0);
}

// Ends the transaction without keeping its writes. The destructor calls it, so it must not throw,
// and a failed rollback is not reported; handle and count are cleared either way.
void Anexo::desfazerGravacao(bool fechar, const QString& motivo) noexcept {
    // An attachment a failure showed gone is sent nothing more: the server ended its transaction
    // with it, and a request to a port the server is still closing can wait for an answer that
    // never comes.
    if (gravacao_ && !perdido_) {
        ISC_STATUS_ARRAY st;
        // A rollback on an attachment that is gone fails; the server has ended the transaction.
        if (isc_rollback_transaction(st, &gravacao_)) gravacao_ = 0;
    }
    gravacao_ = 0;
    escritasPendentes_ = 0;
    // With the mode left on, a motivo that is not empty makes escreverNaGravacao refuse further
    // writes and confirmarGravacao throw it; closing the save clears it.
    falhaGravacao_ = fechar ? QString() : motivo;
    if (fechar) emGravacao_ = false;
}

} // namespace tarifex
