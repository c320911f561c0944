/*
 * Works out two folders, each from an environment variable if that is set and not empty, otherwise
 * from the running program or the home folder, and ends both in a slash.
 */
#include "common/Caminhos.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace tarifex {

namespace {
QString comSeparador(QString pasta) {
    if (!pasta.endsWith('/')) pasta += '/';
    return pasta;
}
} // namespace

QString pastaHost() {
    QByteArray env = qgetenv("TARIFEX_HOST_DIR");
    if (!env.isEmpty()) return comSeparador(QString::fromLocal8Bit(env));
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return comSeparador(QDir::currentPath());
    // readlink writes no terminating zero; the size passed to it leaves a byte for one.
    buf[n] = 0;
    return comSeparador(QFileInfo(QString::fromLocal8Bit(buf)).absolutePath());
}

QString pastaLista() {
    QByteArray env = qgetenv("TARIFEX_LISTA_DIR");
    if (!env.isEmpty()) return comSeparador(QString::fromLocal8Bit(env));
    return comSeparador(QDir::homePath() + "/ListaCalculo");
}

} // namespace tarifex
