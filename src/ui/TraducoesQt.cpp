#include "ui/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVariant>

namespace tarifex {

bool CarregarTraducoesQt() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    // A mark on the application itself: the plug-in and the host each hold their own copy of this
    // code, and the host may have installed them first.
    static constexpr char marca[] = "tarifex.traducoesQt";
    if (app->property(marca).toBool()) return true;
    auto* tradutor = new QTranslator(app);
    if (!tradutor->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete tradutor;
        return false;
    }
    QCoreApplication::installTranslator(tradutor);
    app->setProperty(marca, true);
    return true;
}

} // namespace tarifex
