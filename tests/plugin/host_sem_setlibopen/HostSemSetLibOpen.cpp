// A host program that does not export SetLibOpen: the plug-in must open its workbench all the same.
//   host_sem_setlibopen LIB DATABASE   prints "aberto" and exits 0 when the window is shown
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <dlfcn.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) return 2;
    void* modulo = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!modulo) return 3;
    using TCallProc = void (*)(const char*, void*, std::int32_t, std::intptr_t, const char*, const char*,
                               const char*, const char*);
    auto callProc = reinterpret_cast<TCallProc>(dlsym(modulo, "CallProc"));
    if (!callProc || dlsym(dlopen(nullptr, RTLD_NOW), "SetLibOpen")) return 4;
    QWidget dono;
    callProc("Tarifex", &dono, 9, 0, argv[2], "SYSDBA", "", "");
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TFormPrincipal") && w->isVisible()) {
            std::puts("aberto");
            return 0;
        }
    return 1;
}
