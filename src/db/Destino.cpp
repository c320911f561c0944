/*
 * Decides from the form of a database name whether it leads to another machine, and ends the
 * process if it does while TARIFEX_SOMENTE_LOCAL is non-empty. conferirDestino asks bancoLocal,
 * which compares the host cut out by servidorDoBanco with the loopback names and addresses. An
 * empty host can mean a plain path or a URL without a host, so bancoLocal looks at the name again
 * to tell them apart.
 */
#include "db/Destino.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace tarifex {

QString servidorDoBanco(const QString& banco) {
    const QString nome = banco.trimmed();
    // inet://host[:port]/path, inet4://, inet6://, xnet:// ...
    static const QRegularExpression url(QStringLiteral("^[A-Za-z0-9]+://(\\[[^\\]]*\\]|[^:/]*)"));
    if (const auto m = url.match(nome); m.hasMatch()) {
        QString host = m.captured(1);
        if (host.startsWith(QLatin1Char('['))) host = host.mid(1, host.size() - 2);
        return host;
    }
    // [ipv6]:path, [ipv6]/port:path
    if (nome.startsWith(QLatin1Char('['))) {
        const auto fim = nome.indexOf(QLatin1Char(']'));
        // Without a closing bracket the whole name comes back; it matches no loopback form, so
        // bancoLocal returns false.
        return fim < 0 ? nome : nome.mid(1, fim - 1);
    }
    // host:path, host/port:path; a name without a colon, or starting with '/', is a file.
    const auto doisPontos = nome.indexOf(QLatin1Char(':'));
    if (doisPontos <= 0 || nome.startsWith(QLatin1Char('/'))) return {};
    QString host = nome.left(doisPontos);
    const auto barra = host.indexOf(QLatin1Char('/'));
    if (barra >= 0) host = host.left(barra);
    return host;
}

bool bancoLocal(const QString& banco) {
    const QString nome = banco.trimmed();
    const QString servidor = servidorDoBanco(nome);
    if (servidor.isEmpty()) {
        // A file path, unless the name was a URL or bracket form with no host at all.
        return !nome.contains(QStringLiteral("://")) && !nome.startsWith(QLatin1Char('['));
    }
    if (servidor.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    static const QRegularExpression ipv4(QStringLiteral(
        "^127\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){2}$"));
    // Empty groups count, so "::1" matches with two and "0:0:0:0:0:0:0:1" with seven.
    static const QRegularExpression ipv6(QStringLiteral("^(0{0,4}:){2,7}0{0,3}1$"));
    return ipv4.match(servidor).hasMatch() || ipv6.match(servidor).hasMatch();
}

void conferirDestino(const QString& banco) {
    if (qEnvironmentVariableIsEmpty("TARIFEX_SOMENTE_LOCAL") || bancoLocal(banco)) return;
    std::fprintf(stderr,
                 "tarifex: connection to \"%s\" refused: TARIFEX_SOMENTE_LOCAL is set and the name leads "
                 "off this machine\n",
                 qPrintable(banco.left(300)));
    std::fflush(stderr);
    // An abort, unlike an exception, cannot be caught by a caller that would then go on to
    // connect.
    std::abort();
}

} // namespace tarifex
