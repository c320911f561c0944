#pragma once
// The built plug-in library loaded as a host loads it, and what a test host needs around it: a Qt
// application and a closer for the modal dialogs the plug-in shows.
#include "common/BancoTeste.h"
#include "plugin/Exportacoes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <dlfcn.h>

namespace tarifex::teste {

inline QApplication& aplicacao() {
    static int argc = 1;
    static char nome[] = "testes_plugin";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct BibliotecaPlugin {
    BibliotecaPlugin() {
        modulo = dlopen(TARIFEX_BIN_DIR "/libtarifex.so", RTLD_NOW | RTLD_LOCAL);
        if (!modulo) {
            erro = dlerror();
            return;
        }
        Description = reinterpret_cast<TDescricao>(dlsym(modulo, "Description"));
        Category = reinterpret_cast<TDescricao>(dlsym(modulo, "Category"));
        SelectIcon = reinterpret_cast<TIcone>(dlsym(modulo, "SelectIcon"));
        CategoryIcon = reinterpret_cast<TIcone>(dlsym(modulo, "CategoryIcon"));
        CallProc = reinterpret_cast<TCallProc>(dlsym(modulo, "CallProc"));
    }
    static BibliotecaPlugin& carregada() {
        static BibliotecaPlugin b;
        return b;
    }
    void* modulo = nullptr;
    const char* erro = nullptr;
    TDescricao Description = nullptr;
    TDescricao Category = nullptr;
    TIcone SelectIcon = nullptr;
    TIcone CategoryIcon = nullptr;
    TCallProc CallProc = nullptr;
};

// Answers every modal dialog with OK and keeps its text, as a user reading it would.
class FechaDialogos {
  public:
    FechaDialogos() {
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                textos << caixa->text();
                caixa->accept();
            }
        });
        relogio_.start(20);
    }
    QStringList textos;

  private:
    QTimer relogio_;
};

// A host folder with dbconfig.ini naming a fresh store database for every store and a fresh support
// database. The test program opens no workbench connection of its own, so the library's are the
// only ones.
struct PastaHost {
    PastaHost() {
        static int n = 0;
        loja = novaLoja();
        suporte = novoSuporte();
        pasta = pastaTemporaria() + QStringLiteral("/host-plugin-%1").arg(++n);
        QDir().mkpath(pasta);
        QFile ini(pasta + "/dbconfig.ini");
        if (ini.open(QIODevice::WriteOnly)) {
            QByteArray texto = "[DB]\r\nSUPORTE=" + suporte.toLocal8Bit() + "\r\n";
            for (const char* chave :
                 {"ALVORA", "ROSVALE", "TALUCENA", "MIRANTEL", "TIRSO", "DUNAVERO", "KQT-1", "VELTRANE",
                  "KQ-ROSVALE", "KQ-LUMIO", "KQR-1", "FERNAVIO", "BASTEVO"})
                texto += QByteArray(chave) + "=" + loja.toLocal8Bit() + "\r\n";
            ini.write(texto);
        }
        qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    }
    QString loja, suporte, pasta;
};

// Lets the event loop run for a while (activation, painting).
inline void processar(int ms = 200) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace tarifex::teste
