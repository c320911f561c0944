/*
 * Wraps a plug-in library loaded at run time. carregar opens it and stores its five exports as
 * function pointers, which the other methods call without checking, so it must have returned true
 * before any of them is used.
 */
#include "Plugin.h"

#include <dlfcn.h>
#include <vector>

namespace host {

Plugin::~Plugin() {
    // The library stays loaded: its windows live as long as the host's.
}

bool Plugin::carregar(const QString& caminho) {
    // RTLD_NOW resolves every function symbol at once, so an unresolved one fails here and not in
    // a later call.
    modulo_ = dlopen(caminho.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo_) {
        erro_ = QString::fromLocal8Bit(dlerror());
        return false;
    }
    auto procurar = [this](const char* nome) {
        void* f = dlsym(modulo_, nome);
        // Each failed lookup replaces the text, so with several exports missing erro() names the
        // last one.
        if (!f) erro_ = QStringLiteral("export %1 missing").arg(QString::fromLatin1(nome));
        return f;
    };
    description_ = reinterpret_cast<Texto>(procurar("Description"));
    category_ = reinterpret_cast<Texto>(procurar("Category"));
    selectIcon_ = reinterpret_cast<Icone>(procurar("SelectIcon"));
    categoryIcon_ = reinterpret_cast<Icone>(procurar("CategoryIcon"));
    callProc_ = reinterpret_cast<CallProc>(procurar("CallProc"));
    return description_ && category_ && selectIcon_ && categoryIcon_ && callProc_;
}

QString Plugin::lerTexto(Texto funcao) {
    // The first call, with no buffer, asks for the length; the second fills a buffer with one
    // extra unit for the terminator.
    const std::int32_t tamanho = funcao(nullptr, 0);
    std::vector<char16_t> texto(static_cast<std::size_t>(tamanho) + 1);
    funcao(texto.data(), tamanho + 1);
    return QString::fromUtf16(texto.data(), tamanho);
}

QString Plugin::descricao() const {
    return lerTexto(description_);
}
QString Plugin::categoria() const {
    return lerTexto(category_);
}

void Plugin::chamar(const QString& caption, void* dono, std::int32_t valorHost, const QString& banco,
                    const QString& usuario, const QString& senha) const {
    // Named copies keep the pointers valid throughout the call, and no longer than that.
    const QByteArray c = caption.toUtf8(), b = banco.toUtf8(), u = usuario.toUtf8();
    QByteArray s = senha.toUtf8();
    callProc_(c.constData(), dono, valorHost, 0, b.constData(), u.constData(), s.constData(), "");
    s.fill('\0');
}

} // namespace host
