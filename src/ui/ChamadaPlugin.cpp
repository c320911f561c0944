#include "ui/ChamadaPlugin.h"

#include "ui/QtInteracao.h"
#include "ui/TFormPrincipal.h"
#include "ui/TraducoesQt.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <dlfcn.h>

namespace tarifex {

void ChamarSetLibOpen(std::int32_t valorHost) {
    try {
        // The running program itself, as a module: where the host exports SetLibOpen.
        void* programa = dlopen(nullptr, RTLD_NOW);
        if (!programa) return;
        using SetLibOpen = void (*)(std::int32_t);
        if (auto funcao = reinterpret_cast<SetLibOpen>(dlsym(programa, "SetLibOpen"))) funcao(valorHost);
        dlclose(programa);
    } catch (...) {
        // The host's answer to SetLibOpen does not concern the plug-in.
    }
}

void AbrirWorkbench(const QString& caption, void* dono, std::int32_t valorHost, const QString& banco,
                    const QString& usuario, const QString& senha) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return; // no window system to show it on
    // The host's own Qt texts may be in English; the workbench's dialogs read Portuguese throughout.
    CarregarTraducoesQt();
    QWidget* owner = static_cast<QWidget*>(dono);
    TFormPrincipal* janela = nullptr;
    try {
        // 1. Creation runs FormCreate.
        janela = new TFormPrincipal(owner);
        Workbench& w = janela->workbench();
        // 2.
        janela->winId();
        // 3.
        w.g.ValorHost = valorHost;
        ChamarSetLibOpen(w.g.ValorHost);
        // 4. to 12.
        IniciarWorkbench(w, caption, banco, usuario, senha);
        janela->setWindowTitle(caption);
        // 13. (hidden until the overview is opened)
        w.ctl("panCompras").setPosicao(7, 2);
        // 14. Not modal: CallProc returns at once.
        // Maximized also where no window manager maximizes it.
        if (QScreen* tela = owner ? owner->screen() : QGuiApplication::primaryScreen())
            janela->setGeometry(tela->availableGeometry());
        janela->showMaximized();
        janela->activateWindow();
    } catch (const std::exception& e) {
        const QString mensagem = dynamic_cast<const Erro*>(&e) ? static_cast<const Erro&>(e).mensagem()
                                                               : QString::fromUtf8(e.what());
        // A window that never opened is not kept.
        delete janela;
        QMessageBox::information(owner, QStringLiteral("Informação"), QtInteracao::quebrasDeLinha(mensagem));
    } catch (...) {
        delete janela;
    }
}

} // namespace tarifex
