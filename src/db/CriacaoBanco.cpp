/*
 * Creates a database by running isql as a child process on a temporary script, made of a CREATE
 * DATABASE statement followed by the caller's schema script. The destination is checked and the
 * schema read before isql starts, so a refused name or an unreadable script creates nothing. A
 * file that cannot be opened, a program that cannot start and a run that reports failure all
 * surface as Erro.
 */
#include "db/CriacaoBanco.h"

#include "db/Destino.h"

#include "common/Erro.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tarifex {

namespace {

QString programaIsql() {
    for (const char* nome : {"isql-fb", "isql"}) {
        const QString caminho = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!caminho.isEmpty()) return caminho;
    }
    // With neither name found, the bare name is still returned, so the failure shows up in
    // criarBanco when the start fails.
    return QStringLiteral("isql-fb");
}

} // namespace

void criarBanco(const QString& caminho, const QString& arquivoSql) {
    conferirDestino(caminho);
    QFile script(arquivoSql);
    if (!script.open(QIODevice::ReadOnly))
        throw Erro(
            QStringLiteral("Cannot read the database script %1: %2").arg(arquivoSql, script.errorString()));
    const QByteArray ddl = script.readAll();

    // The path goes inside a quoted SQL literal, so each quote is doubled: /tmp/d'or.fdb becomes
    // '/tmp/d''or.fdb'.
    QString literal = caminho;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    QTemporaryFile entrada;
    if (!entrada.open())
        throw Erro(QStringLiteral("Cannot write a temporary file: %1").arg(entrada.errorString()));
    entrada.write(
        QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;\n")
            .arg(literal)
            .toUtf8());
    entrada.write(ddl);
    entrada.write("\n");
    // isql opens the file by name, so buffered bytes must reach it first.
    entrada.flush();

    // -b stops at the first failing statement and makes isql exit with an error code; the script
    // file is UTF-8 text.
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(programaIsql(), {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                                QStringLiteral("UTF8"), QStringLiteral("-i"), entrada.fileName()});
    if (!isql.waitForStarted(30000))
        throw Erro(QStringLiteral("Cannot run isql to create %1: %2").arg(caminho, isql.errorString()));
    isql.closeWriteChannel();
    isql.waitForFinished(300000);
    const QString saida = QString::fromUtf8(isql.readAll()).trimmed();
    // The output is searched too, so a reported failure counts even with exit code 0.
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 ||
        saida.contains("Statement failed"))
        throw Erro(
            QStringLiteral("Creating the database %1 from %2 failed: %3").arg(caminho, arquivoSql, saida));
}

} // namespace tarifex
