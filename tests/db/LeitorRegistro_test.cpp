// The registry read of each activation keeps what dbconfig.ini held while the file stays the same:
// whatever happens to the file, it gives what reading the file anew (LerRegistroLojas) gives.
#include "common/Erro.h"
#include "db/LeitorRegistro.h"
#include "db/RegistroLojas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tarifex;

namespace {

// Both contents are 28 bytes long and differ in the four letters of the path alone, so a change
// from one to the other can't be told by the file's size.
const QByteArray kPrimeiro = "[DB]\r\nALVORA=srv:/aaaa.fdb\r\n";
const QByteArray kMesmoTamanho = "[DB]\r\nALVORA=srv:/bbbb.fdb\r\n";

void escrever(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    // ASSERT_ in a void helper ends the helper, not the test that called it. Truncate drops the
    // old content in place, so an existing file keeps its inode.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(conteudo), conteudo.size());
}

// Returns a value, so it checks with EXPECT_: ASSERT_ compiles in void functions only. If stat
// fails, the test is marked as failed and goes on.
struct stat identidade(const QString& caminho) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(caminho).constData(), &st), 0);
    return st;
}

// The modification time of `caminho` set to that of `st`.
void mesmaHora(const QString& caminho, const struct stat& st) {
    // utimensat takes the access time first, then the modification time. The call itself moves the
    // file's change time (ctime) to now, so that field can't be put back this way.
    const timespec horas[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(caminho).constData(), horas, 0), 0);
}

// The registry, or the message of the failure.
struct Leitura {
    Registro registro;
    QString erro;
    // Compares both fields: two reads agree when they leave the same registry and either both
    // succeed or fail with the same message.
    bool operator==(const Leitura&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Leitura& l) {
    os << "erro='" << l.erro.toStdString() << "'";
    for (const auto& [chave, valor] : l.registro)
        os << ' ' << chave.toStdString() << '=' << valor.toStdString();
    return os;
}

// Runs `ler` on a copy of `antes` and keeps what the copy holds afterwards, also when `ler` throws
// an Erro halfway: changes made before the failure stay visible to the comparison.
Leitura depois(const Registro& antes, const std::function<void(Registro&)>& ler) {
    Leitura l{antes, {}};
    try {
        ler(l.registro);
    } catch (const Erro& e) {
        l.erro = e.mensagem();
    }
    return l;
}

struct Caso {
    const char* nome;
    std::function<void(const QString& caminho, Registro& registro)> mudar;
    bool muda; // reading the file anew gives another registry than before the change
};

const Caso kCasos[] = {
    {"untouched", [](const QString&, Registro&) {}, false},
    {"untouched, the registry changed meanwhile",
     [](const QString&, Registro& r) { r[QStringLiteral("ALVORA")] = QStringLiteral("srv:/outro.fdb"); },
     false},
    {"rewritten with the same size", [](const QString& c, Registro&) { escrever(c, kMesmoTamanho); }, true},
    {"rewritten with the same size and its modification time put back",
     [](const QString& c, Registro&) {
         const struct stat antes = identidade(c);
         escrever(c, kMesmoTamanho);
         mesmaHora(c, antes);
     },
     true},
    {"replaced by another file of the same size and modification time",
     [](const QString& c, Registro&) {
         // The times are taken from the old file first; the new one is written beside it and
         // renamed over it, which leaves the path with another inode.
         const struct stat antes = identidade(c);
         escrever(c + ".novo", kMesmoTamanho);
         mesmaHora(c + ".novo", antes);
         ASSERT_EQ(::rename(QFile::encodeName(c + ".novo").constData(), QFile::encodeName(c).constData()), 0);
     },
     true},
    {"removed", [](const QString& c, Registro&) { ASSERT_TRUE(QFile::remove(c)); }, false},
    {"a folder in its place",
     [](const QString& c, Registro&) {
         ASSERT_TRUE(QFile::remove(c));
         ASSERT_TRUE(QDir().mkdir(c));
     },
     false},
    {"a pipe in its place",
     [](const QString& c, Registro&) {
         ASSERT_TRUE(QFile::remove(c));
         // Opening a pipe for reading normally blocks until somebody opens it for writing, and
         // nobody does here: a read that waited would hang the test.
         ASSERT_EQ(::mkfifo(QFile::encodeName(c).constData(), 0600), 0);
     },
     false},
    {"binary data of the same size",
     [](const QString& c, Registro&) { escrever(c, QByteArray("[DB]\r\nALVORA=srv:/\0\0\0\0.fdb\r\n", 28)); },
     false},
    {"no longer readable",
     [](const QString& c, Registro&) { ASSERT_EQ(::chmod(QFile::encodeName(c).constData(), 0), 0); }, false},
};

TEST(LeitorRegistro, DepoisDeQualquerMudancaDoArquivoDaOQueUmaLeituraNovaDa) {
    QTemporaryDir pasta;
    struct Estado {
        QString caminho;
        LeitorRegistro leitor;
        Registro registro;
    };
    // Each case gets its own folder, reader and registry, prepared up front, so that one wait
    // serves them all.
    std::vector<std::unique_ptr<Estado>> estados;
    for (std::size_t i = 0; i < std::size(kCasos); ++i) {
        auto e = std::make_unique<Estado>();
        QDir().mkpath(pasta.path() + QStringLiteral("/%1").arg(i));
        e->caminho = pasta.path() + QStringLiteral("/%1/dbconfig.ini").arg(i);
        escrever(e->caminho, kPrimeiro);
        e->leitor.ler(e->caminho, e->registro);
        estados.push_back(std::move(e));
    }
    // Once its times are older than the file system's clock can confuse, the file is kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (std::size_t i = 0; i < std::size(kCasos); ++i) {
        SCOPED_TRACE(kCasos[i].nome);
        Estado& e = *estados[i];
        e.leitor.ler(e.caminho, e.registro);
        const Registro antes = e.registro;
        ASSERT_EQ(antes.at(QStringLiteral("ALVORA")), QStringLiteral("srv:/aaaa.fdb"));
        // The case may alter this copy. Both reads below start from it, so a difference between
        // them comes from the reader and not from the starting registry.
        Registro mudado = antes;
        kCasos[i].mudar(e.caminho, mudado);
        const Leitura anew = depois(mudado, [&](Registro& r) { LerRegistroLojas(e.caminho, r); });
        const Leitura lida = depois(mudado, [&](Registro& r) { e.leitor.ler(e.caminho, r); });
        EXPECT_EQ(lida, anew);
        // `muda` is false also where the read fails or finds no file, as the registry then keeps
        // its paths. Where the registry was changed to outro.fdb meanwhile, the reread brings
        // aaaa.fdb back, hence false too.
        EXPECT_EQ(anew.registro != antes, kCasos[i].muda) << anew;
        ::chmod(QFile::encodeName(e.caminho).constData(), 0600);
    }
}

TEST(LeitorRegistro, ArquivoReescritoComOMesmoTamanhoLogoAposSerLidoELidoDeNovo) {
    // Both writes may fall in the same tick of the file system's clock: every field of the
    // file's identity stays as it was.
    QTemporaryDir pasta;
    const QString caminho = pasta.path() + "/dbconfig.ini";
    LeitorRegistro leitor;
    Registro registro;
    escrever(caminho, kPrimeiro);
    leitor.ler(caminho, registro);
    ASSERT_EQ(registro.at(QStringLiteral("ALVORA")), QStringLiteral("srv:/aaaa.fdb"));
    escrever(caminho, kMesmoTamanho);
    leitor.ler(caminho, registro);
    EXPECT_EQ(registro.at(QStringLiteral("ALVORA")), QStringLiteral("srv:/bbbb.fdb"));
}

} // namespace
