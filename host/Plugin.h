#pragma once
// The plug-in library as the host sees it: loaded with dlopen, its five exports looked up.
#include <QString>

#include <cstdint>

namespace host {

class Plugin {
  public:
    ~Plugin();
    // Loads the library; false (and `erro`) when it or one of its exports is missing.
    bool carregar(const QString& caminho);
    const QString& erro() const { return erro_; }

    QString descricao() const;
    QString categoria() const;
    int iconeSelecao() const { return selectIcon_(); }
    int iconeCategoria() const { return categoryIcon_(); }
    void chamar(const QString& caption, void* dono, std::int32_t valorHost, const QString& banco,
                const QString& usuario, const QString& senha) const;

  private:
    using Texto = std::int32_t (*)(char16_t*, std::int32_t);
    using Icone = std::int32_t (*)();
    using CallProc = void (*)(const char*, void*, std::int32_t, std::intptr_t, const char*, const char*,
                              const char*, const char*);
    static QString lerTexto(Texto funcao);

    void* modulo_ = nullptr;
    Texto description_ = nullptr;
    Texto category_ = nullptr;
    Icone selectIcon_ = nullptr;
    Icone categoryIcon_ = nullptr;
    CallProc callProc_ = nullptr;
    QString erro_;
};

} // namespace host
