// tarifex-host: a stand-in for the back-office host program. It loads the plug-in library, lists
// it in a menu under its category, exports SetLibOpen and calls CallProc with its main window as
// owner, the ALVORA database of dbconfig.ini and the user's credentials.
//
//   tarifex-host [--abrir] [--banco PATH] [--plugin LIB]
//
// It needs a desktop session (DISPLAY or WAYLAND_DISPLAY); without one it says so and exits 1. Its
// menu's "Sair" (Ctrl+Q) leaves it from any window, the workbench included.
//
// The user comes from $TARIFEX_USUARIO or a prompt, the password from $TARIFEX_SENHA or a prompt;
// neither is taken from the command line.
#include "Plugin.h"
#include "Sair.h"
#include "ui/TraducoesQt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

#include <cstdint>
#include <cstdio>

namespace {

QMainWindow* janelaPrincipal = nullptr;

QString pastaHost() {
    const QString env = qEnvironmentVariable("TARIFEX_HOST_DIR");
    return QDir(env.isEmpty() ? QCoreApplication::applicationDirPath() : env).absolutePath();
}

// The ALVORA key of section DB (sections and keys without regard to case).
QString bancoAlvora(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Latin1);
    bool naSecao = false;
    while (!in.atEnd()) {
        const QString linha = in.readLine().trimmed();
        if (linha.startsWith(QLatin1Char('['))) {
            naSecao = linha.compare(QStringLiteral("[DB]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (naSecao && igual > 0 &&
            linha.left(igual).trimmed().compare(QStringLiteral("ALVORA"), Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return {};
}

struct Sessao {
    QString banco;
    QString usuario;
    QString senha;
    bool temSenha = false;
    std::int32_t proximoValor = 1;
};

// Asks for what the environment does not give. False when the user cancels.
bool credenciais(Sessao& s, QWidget* pai) {
    if (s.usuario.isEmpty()) s.usuario = qEnvironmentVariable("TARIFEX_USUARIO");
    if (s.usuario.isEmpty()) {
        bool ok = false;
        s.usuario = QInputDialog::getText(pai, QStringLiteral("QOR"), QStringLiteral("Usuário:"),
                                          QLineEdit::Normal, {}, &ok)
                        .trimmed();
        if (!ok || s.usuario.isEmpty()) return false;
    }
    if (!s.temSenha && qEnvironmentVariableIsSet("TARIFEX_SENHA")) {
        s.senha = qEnvironmentVariable("TARIFEX_SENHA");
        s.temSenha = true;
    }
    if (!s.temSenha) {
        bool ok = false;
        s.senha =
            QInputDialog::getText(pai, QStringLiteral("QOR"), QStringLiteral("Senha de %1:").arg(s.usuario),
                                  QLineEdit::Password, {}, &ok);
        if (!ok) return false;
        s.temSenha = true;
    }
    return true;
}

// Whether Qt can open a window here: a desktop session (X11 or Wayland), or a platform named
// explicitly (offscreen, a virtual display's).
bool temDesktop() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Without a desktop Qt would abort with "could not connect to display": say what is needed and
// how the same calculation runs without a window, for the host folder this run would use.
int semDesktop(int argc, char** argv) {
    QString programa = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString pastaProgramas = QFileInfo(programa).absolutePath();
    for (int i = 1; i < argc; ++i)
        programa += QLatin1Char(' ') + QString::fromLocal8Bit(argv[i]);
    const QString env = qEnvironmentVariable("TARIFEX_HOST_DIR");
    const QString pasta = QDir(env.isEmpty() ? pastaProgramas : env).absolutePath();
    const QString usuario = qEnvironmentVariable("TARIFEX_USUARIO", QStringLiteral("DEMO"));
    const QString texto =
        QStringLiteral(
            "tarifex-host: the workbench is a window and needs a desktop session (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set).\n"
            "  Start it from a desktop session, or for a look without one under a virtual display:\n"
            "    xvfb-run -a %1\n"
            "  The same calculation without a window:\n"
            "    TARIFEX_HOST_DIR=%2 TARIFEX_USUARIO=%3 %4/tarifex calcular --loja ALVORA --codigo 1000001 "
            "eNF=100 ePedido=100 VlCalculado1=200\n")
            .arg(programa, pasta, usuario, pastaProgramas);
    std::fputs(texto.toLocal8Bit().constData(), stderr);
    return 1;
}

} // namespace

// The host's export: the plug-in hands back the value of each CallProc.
extern "C" __attribute__((visibility("default"))) void SetLibOpen(std::int32_t valorHost) {
    std::fprintf(stderr, "tarifex-host: SetLibOpen(%d)\n", static_cast<int>(valorHost));
    if (janelaPrincipal)
        janelaPrincipal->statusBar()->showMessage(QStringLiteral("Módulo aberto (valor %1)").arg(valorHost),
                                                  5000);
}

int main(int argc, char** argv) {
    if (!temDesktop()) return semDesktop(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QOR"));
    // Qt's own buttons and file dialogs in Portuguese, as the host's menus and the workbench.
    tarifex::CarregarTraducoesQt();
    QStringList args = app.arguments().mid(1);
    Sessao sessao;
    bool abrir = false;
    QString biblioteca = QCoreApplication::applicationDirPath() + QStringLiteral("/libtarifex.so");
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--abrir")) {
            abrir = true;
        } else if (a == QLatin1String("--banco") && i + 1 < args.size()) {
            sessao.banco = args[++i];
        } else if (a == QLatin1String("--plugin") && i + 1 < args.size()) {
            biblioteca = args[++i];
        } else if (a.startsWith(QLatin1String("--senha")) || a.startsWith(QLatin1String("--password"))) {
            std::fputs("tarifex-host: the password is read from $TARIFEX_SENHA or a prompt, never from the "
                       "command line\n",
                       stderr);
            return 2;
        } else {
            std::fprintf(stderr, "usage: tarifex-host [--abrir] [--banco PATH] [--plugin LIB]\n");
            return 2;
        }
    }
    if (sessao.banco.isEmpty()) sessao.banco = bancoAlvora(pastaHost() + QStringLiteral("/dbconfig.ini"));

    QMainWindow janela;
    janelaPrincipal = &janela;
    janela.setWindowTitle(QStringLiteral("QOR - Retaguarda"));
    janela.resize(900, 560);
    auto* centro =
        new QLabel(QStringLiteral("QOR - Retaguarda\n\n%1").arg(QDir::toNativeSeparators(sessao.banco)));
    centro->setAlignment(Qt::AlignCenter);
    janela.setCentralWidget(centro);

    host::Plugin plugin;
    if (!plugin.carregar(biblioteca)) {
        QMessageBox::critical(
            &janela, QStringLiteral("QOR"),
            QStringLiteral("Não foi possível carregar %1:\n%2").arg(biblioteca, plugin.erro()));
        return 1;
    }
    QMenu* menu = janela.menuBar()->addMenu(plugin.categoria());
    const QString titulo = plugin.descricao();
    QAction* acao = menu->addAction(titulo);
    QObject::connect(acao, &QAction::triggered, &janela, [&] {
        if (sessao.banco.isEmpty()) {
            QMessageBox::warning(
                &janela, QStringLiteral("QOR"),
                QStringLiteral("Nenhum banco: dbconfig.ini sem a chave ALVORA em %1").arg(pastaHost()));
            return;
        }
        if (!credenciais(sessao, &janela)) return;
        plugin.chamar(titulo, &janela, sessao.proximoValor++, sessao.banco, sessao.usuario, sessao.senha);
    });
    menu->addSeparator();
    host::criarSair(menu, &janela);

    janela.show();
    if (abrir) QTimer::singleShot(0, acao, &QAction::trigger);
    return app.exec();
}
