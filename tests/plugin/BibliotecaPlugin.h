#pragma once
// The built plug-in library loaded as a host loads it, and a host folder for it.
#include "common/BancoTeste.h"
#include "plugin/Exportacoes.h"
#include "ui/QtTeste.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace tarifex::teste {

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

} // namespace tarifex::teste
