#pragma once
// Runs the built `tarifex` program as a separate process against a demo chain made by
// `tarifex demo` in a temporary folder (one chain per test program, made on first use).
#include "common/BancoTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <atomic>
#include <memory>

namespace tarifex::teste {

struct Execucao {
    int status = -1;
    QByteArray saida;
    QByteArray erros;
    QJsonObject json() const { return QJsonDocument::fromJson(saida).object(); }
};

inline void garantirAplicacao() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nome[] = "testes_cli";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication app(argc, argv);
}

// Environment of a run: the host folder and the user; TARIFEX_USUARIO left out when empty.
inline QProcessEnvironment ambiente(const QString& pastaHost,
                                    const QString& usuario = QStringLiteral("DEMO")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TARIFEX_USUARIO"));
    env.remove(QStringLiteral("TARIFEX_SENHA"));
    env.insert(QStringLiteral("TARIFEX_HOST_DIR"), pastaHost);
    if (!usuario.isEmpty()) env.insert(QStringLiteral("TARIFEX_USUARIO"), usuario);
    return env;
}

inline Execucao executarTarifex(const QStringList& argumentos, const QProcessEnvironment& env) {
    garantirAplicacao();
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARIFEX_BIN_DIR "/tarifex"), argumentos);
    Execucao r;
    if (!p.waitForStarted(30000)) return r;
    p.closeWriteChannel();
    p.waitForFinished(300000);
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.saida = p.readAllStandardOutput();
    r.erros = p.readAllStandardError();
    return r;
}

// A temporary folder removed when the test program ends.
inline QString novaPasta() {
    static std::vector<std::unique_ptr<QTemporaryDir>> pastas;
    pastas.push_back(std::make_unique<QTemporaryDir>());
    return pastas.back()->path();
}

// The demo chain of this test program, made once and never written by the tests (tests that
// save work on copiaDemo()).
inline const QString& pastaDemo() {
    static const QString pasta = [] {
        QString p = novaPasta() + "/demo";
        Execucao r = executarTarifex({"demo", "--pasta", p}, QProcessEnvironment::systemEnvironment());
        if (r.status != 0) qFatal("tarifex demo failed: %s", r.erros.constData());
        return p;
    }();
    return pasta;
}

// A private copy of the demo chain, its dbconfig.ini pointing at the copied files.
inline QString copiaDemo() {
    const QString origem = pastaDemo();
    const QString destino = novaPasta() + "/copia";
    QDir().mkpath(destino);
    for (const QString& f : QDir(origem).entryList({"*.fdb"}, QDir::Files))
        QFile::copy(origem + "/" + f, destino + "/" + f);
    QFile ini(origem + "/dbconfig.ini");
    ini.open(QIODevice::ReadOnly);
    QByteArray texto = ini.readAll().replace(origem.toUtf8() + "/", destino.toUtf8() + "/");
    QFile novo(destino + "/dbconfig.ini");
    novo.open(QIODevice::WriteOnly);
    novo.write(texto);
    return destino;
}

// One value read from a demo database (SYSDBA, embedded).
inline QVariant consultar(const QString& banco, const QString& sql) {
    garantirAplicacao();
    static std::atomic<int> n{0};
    const QString nome = QStringLiteral("consulta-cli-%1").arg(++n);
    QVariant v;
    {
        QSqlDatabase db = conexaoSysdba(nome, banco);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) v = q.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return v;
}

} // namespace tarifex::teste
