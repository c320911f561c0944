// The stand-in host started where no desktop session exists: it says what the workbench needs and
// how the same calculation runs without a window, and exits 1 instead of aborting in Qt.
#include "common/BancoTeste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

using namespace tarifex::teste;

namespace {

TEST(HostSemDesktop, DizQueOWorkbenchPrecisaDeDesktopMostraOComandoSemTelaESaiComUm) {
    const QString pasta = pastaTemporaria();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(variavel));
    env.insert("TARIFEX_HOST_DIR", pasta);
    env.insert("TARIFEX_USUARIO", "DEMO");
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(TARIFEX_BIN_DIR "/tarifex-host", {"--abrir"});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString erro = QString::fromLocal8Bit(host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << "no abort in Qt: " << erro.toStdString();
    EXPECT_EQ(host.exitCode(), 1) << erro.toStdString();
    EXPECT_TRUE(erro.contains("needs a desktop session")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("xvfb-run -a ")) << erro.toStdString();
    const QString calcular =
        QStringLiteral("TARIFEX_HOST_DIR=%1 TARIFEX_USUARIO=DEMO %2/tarifex calcular --loja ALVORA")
            .arg(QDir(pasta).absolutePath(), QDir(TARIFEX_BIN_DIR).canonicalPath());
    EXPECT_TRUE(erro.contains(calcular)) << erro.toStdString();
    EXPECT_TRUE(host.readAllStandardOutput().isEmpty());
}

} // namespace
