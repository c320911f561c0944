/*
 * Builds the list of candidate folders in order of preference and returns the first that holds
 * both scripts, as an absolute path.
 */
#include "Esquema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarifex::demo {

namespace {
bool temScripts(const QString& pasta) {
    // Without the empty check, an empty name would look for /loja.sql at the file system root.
    return !pasta.isEmpty() && QFileInfo::exists(pasta + "/loja.sql") &&
           QFileInfo::exists(pasta + "/suporte.sql");
}
} // namespace

QString pastaEsquema() {
    QStringList candidatas;
    QByteArray env = qgetenv("TARIFEX_SCHEMA_DIR");
    if (!env.isEmpty()) candidatas << QString::fromLocal8Bit(env);
    QString bin = QCoreApplication::applicationDirPath();
    candidatas << bin + "/../share/tarifex/schema" << bin + "/../schema";
    candidatas << QStringLiteral(TARIFEX_SCHEMA_DIR);
    for (const QString& c : candidatas)
        if (temScripts(c)) return QDir(c).absolutePath();
    return {};
}

} // namespace tarifex::demo
