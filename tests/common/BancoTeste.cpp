/*
 * Gives the tests real Firebird databases by building each schema once per process as a template
 * file and copying that file for every request. Local copies live in a temporary folder, while
 * those for the server go to a second folder handed to the user firebird and are returned with a
 * "localhost:" prefix, which later decides whether a password is set. The folders, the build flags
 * and the copy counter sit in one shared object that lasts until the process ends. The SQL helpers
 * each open a connection under a fresh name, and let go of every query and handle before removing
 * that name. The two waiting helpers poll the monitoring tables until a deadline.
 */
#include "common/BancoTeste.h"

#include "common/Erro.h"
#include "db/CriacaoBanco.h"
#include "db/Destino.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace tarifex::teste {

namespace {

// Templates and copies of this test process; the folders go when the process ends.
struct Pastas {
    QTemporaryDir local{QDir::tempPath() + QStringLiteral("/tarifex-teste-XXXXXX")};
    std::unique_ptr<QTemporaryDir> servidor;
    std::once_flag modeloLoja, modeloSuporte;
    // Counts local and server copies together, so no two files get the same number.
    std::atomic<int> copias{0};
};

// Built on first use, which C++ makes safe between threads, and destroyed at normal process exit,
// when the QTemporaryDir members delete their folders.
Pastas& pastas() {
    static Pastas p;
    return p;
}

QString modelo(const QString& nome) {
    Pastas& p = pastas();
    const QString caminho = p.local.path() + QStringLiteral("/modelo-") + nome + QStringLiteral(".fdb");
    // Any name but "loja" shares the support flag, so a third schema would need a flag of its own
    // or its template might never be built.
    std::once_flag& vez = nome == QStringLiteral("loja") ? p.modeloLoja : p.modeloSuporte;
    // If criarBanco throws, the flag stays unset and the next caller tries again.
    std::call_once(vez, [&] {
        criarBanco(caminho, QStringLiteral(TARIFEX_SCHEMA_DIR "/") + nome + QStringLiteral(".sql"));
    });
    return caminho;
}

// Names run like loja-1.fdb, then suporte-2.fdb. The number is needed because QFile::copy refuses
// to overwrite an existing file.
QString copiar(const QString& origem, const QString& pasta, const QString& nome) {
    const QString destino = QStringLiteral("%1/%2-%3.fdb")
                                .arg(pasta, nome.isEmpty() ? QStringLiteral("banco") : nome)
                                .arg(++pastas().copias);
    if (!QFile::copy(origem, destino))
        throw Erro(QStringLiteral("Cannot copy %1 to %2").arg(origem, destino));
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                       QFileDevice::WriteGroup);
    return destino;
}

QString pastaServidor() {
    Pastas& p = pastas();
    if (!p.servidor) {
        const QString raiz = QStringLiteral("/tmp/tarifex-servidor");
        QDir().mkpath(raiz);
        p.servidor = std::make_unique<QTemporaryDir>(raiz + QStringLiteral("/teste-XXXXXX"));
        if (!p.servidor->isValid()) throw Erro(QStringLiteral("Cannot create a folder under %1").arg(raiz));
        ::chmod(QFile::encodeName(p.servidor->path()).constData(), 0770);
        // The folder itself must change hands too: the server has to enter it before it can open a
        // copy inside.
        entregarAoFirebird(p.servidor->path());
    }
    return p.servidor->path();
}

bool portaResponde(const char* endereco, int porta) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in alvo{};
    alvo.sin_family = AF_INET;
    alvo.sin_port = htons(static_cast<uint16_t>(porta));
    ::inet_pton(AF_INET, endereco, &alvo.sin_addr);
    // Only shows that something accepts connections on the port; no Firebird login is tried.
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&alvo), sizeof alvo) == 0;
    ::close(s);
    return ok;
}

bool ehDoServidor(const QString& banco) {
    // "server:path": a colon after the first character (a plain Linux path has none).
    const int doisPontos = banco.indexOf(QLatin1Char(':'));
    // "localhost:/tmp/a.fdb" has its colon at 9 and is a server path; "/tmp/a.fdb" gives -1 and
    // "C:/a.fdb" gives 1, so both count as local.
    return doisPontos > 1;
}

} // namespace

void entregarAoFirebird(const QString& caminho) {
    // Without a user firebird on the machine the lookup gives null and the file keeps its owner.
    if (const passwd* fb = getpwnam("firebird")) {
        if (::chown(QFile::encodeName(caminho).constData(), fb->pw_uid, fb->pw_gid) != 0) {
            // Not root: the file stays ours; the server then cannot open it and the test says so.
        }
    }
}

QString pastaTemporaria() {
    Pastas& p = pastas();
    // QTemporaryDir does not throw when it cannot create its folder, so the failure is turned into
    // an error here.
    if (!p.local.isValid())
        throw Erro(QStringLiteral("Cannot create the temporary folder of the test databases"));
    return p.local.path();
}

QString novaLoja(const QString& nome) {
    return copiar(modelo(QStringLiteral("loja")), pastaTemporaria(), nome);
}

QString novoSuporte() {
    return copiar(modelo(QStringLiteral("suporte")), pastaTemporaria(), QStringLiteral("suporte"));
}

QString novaLojaNoServidor(const QString& nome) {
    const QString caminho = copiar(modelo(QStringLiteral("loja")), pastaServidor(), nome);
    // Ownership is passed on before the path is returned, so the first connection already finds a
    // file the server may open.
    entregarAoFirebird(caminho);
    return QStringLiteral("localhost:") + caminho;
}

QString novoSuporteNoServidor() {
    const QString caminho =
        copiar(modelo(QStringLiteral("suporte")), pastaServidor(), QStringLiteral("suporte"));
    entregarAoFirebird(caminho);
    return QStringLiteral("localhost:") + caminho;
}

bool servidorDisponivel() {
    // Asked once per process: a server started or stopped later does not change the answer.
    static const bool disponivel = [] {
        const QString servidor = qEnvironmentVariable("TARIFEX_SERVIDOR_TESTE");
        if (servidor != QStringLiteral("localhost")) return false;
        return portaResponde("127.0.0.1", 3050);
    }();
    return disponivel;
}

QString senhaServidor() {
    // A variable that is set wins even when empty; the file is read only when it is not set at
    // all.
    if (qEnvironmentVariableIsSet("ISC_PASSWORD")) return qEnvironmentVariable("ISC_PASSWORD");
    QFile f(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linha = in.readLine().trimmed();
        if (!linha.startsWith(QStringLiteral("ISC_PASSWORD="))) continue;
        // 13 is the length of "ISC_PASSWORD=".
        QString valor = linha.mid(13).trimmed();
        // The size check keeps a lone quote from counting as both ends. A quoted value of 5
        // characters keeps its middle 3; unequal quotes stay as they are.
        if (valor.size() >= 2 && (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\'')) &&
            valor.back() == valor.front())
            valor = valor.mid(1, valor.size() - 2);
        return valor;
    }
    return {};
}

QSqlDatabase conexaoSysdba(const QString& nome, const QString& banco) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
    db.setDatabaseName(banco);
    db.setUserName(QStringLiteral("SYSDBA"));
    if (ehDoServidor(banco)) db.setPassword(senhaServidor());
    // Checked before the handle is returned, so no caller can open the database ahead of it.
    conferirDestino(banco);
    return db;
}

void executar(const QString& banco, const QStringList& comandos) {
    static std::atomic<int> contador{0};
    const QString nome = QStringLiteral("tarifex-teste-executar-%1").arg(++contador);
    QString falha;
    {
        // The inner block ends the handle before removeDatabase below, which needs every copy of
        // the connection gone.
        QSqlDatabase db = conexaoSysdba(nome, banco);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open()) {
            falha = QStringLiteral("Cannot open %1: %2").arg(banco, db.lastError().text());
        } else {
            for (const QString& comando : comandos) {
                // Each statement has its own transaction, so when the third fails the first two
                // stay committed and the rest are not run.
                db.transaction();
                bool ok;
                QString erro;
                {
                    // The query must be gone before the commit, which an active query can hinder;
                    // its error text is taken while it still exists.
                    QSqlQuery q(db);
                    ok = q.exec(comando);
                    if (!ok) erro = q.lastError().text();
                }
                // A commit can fail after a good exec, since Firebird does part of the work of
                // schema changes only then. Its error is reported like that of the statement.
                if (ok && db.commit()) continue;
                if (ok) erro = db.lastError().text();
                db.rollback();
                falha = QStringLiteral("%1\n  in: %2").arg(erro, comando);
                break;
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    // Thrown only after the connection name was removed, so a failing statement leaves nothing
    // registered.
    if (!falha.isEmpty()) throw Erro(falha);
}

// `condicao` goes into both statements as it is, and must not match the helper's own connections:
// the count would then never reach 0.
void encerrarAnexos(const QString& banco, const QString& condicao) {
    executar(banco, {QStringLiteral("delete from mon$attachments where ") + condicao});
    static std::atomic<int> contador{0};
    const QString nome = QStringLiteral("tarifex-teste-encerrar-%1").arg(++contador);
    {
        QSqlDatabase db = conexaoSysdba(nome, banco);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (db.open()) {
            const QString sql = QStringLiteral("select count(*) from mon$attachments where ") + condicao;
            // When the ten seconds run out the function simply returns; it neither throws nor
            // reports it.
            const QDeadlineTimer prazo(std::chrono::seconds(10));
            bool listados = true;
            while (listados && !prazo.hasExpired()) {
                // The monitoring snapshot belongs to the transaction: each look takes a new one.
                db.transaction();
                {
                    QSqlQuery q(db);
                    // A failed look counts as "still listed", so a passing error cannot end the
                    // wait early.
                    listados = !q.exec(sql) || !q.next() || q.value(0).toInt() > 0;
                }
                db.commit();
                if (listados) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nome);
}

// The search text is part of the monitoring query itself, so without leaving out
// current_connection the query would find itself. Quotes in `trecho` are doubled to stay inside
// the SQL literal. A database that does not open gives false at once.
bool esperarComandoEmExecucao(const QString& banco, const QString& trecho) {
    static std::atomic<int> contador{0};
    const QString nome = QStringLiteral("tarifex-teste-monitor-%1").arg(++contador);
    bool achou = false;
    {
        QSqlDatabase db = conexaoSysdba(nome, banco);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (db.open()) {
            // State 1: the statement is executing (a lock wait included). The monitoring snapshot
            // belongs to the transaction, so each look takes a new one.
            const QString sql = QStringLiteral("select count(*) from mon$statements where mon$state = 1 and "
                                               "mon$attachment_id <> current_connection and "
                                               "mon$sql_text containing '%1'")
                                    .arg(QString(trecho).replace(QLatin1Char('\''), QStringLiteral("''")));
            const QDeadlineTimer prazo(std::chrono::seconds(30));
            while (!achou && !prazo.hasExpired()) {
                db.transaction();
                {
                    QSqlQuery q(db);
                    // Here a failed look counts as "not found", and the loop tries again until the
                    // deadline.
                    achou = q.exec(sql) && q.next() && q.value(0).toInt() > 0;
                }
                db.commit();
                if (!achou) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return achou;
}

} // namespace tarifex::teste
