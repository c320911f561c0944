/*
 * Gives the host the plug-in's description, category and icon numbers, and passes its call on to
 * AbrirWorkbench with the texts converted from UTF-8.
 */
#include "plugin/Exportacoes.h"

#include "ui/ChamadaPlugin.h"

#include <QString>

// Loading the library runs nothing of the plug-in: everything starts at CallProc.
namespace {

std::int32_t copiarTexto(const QString& texto, char16_t* destino, std::int32_t capacidade) {
    const auto tamanho = static_cast<std::int32_t>(texto.size());
    if (destino && capacidade > 0) {
        // One unit is kept for the terminating 0: "Tarifex" with a capacity of 5 writes "Tari" and
        // the 0, and still returns 7, which tells the host that the text was cut.
        const std::int32_t n = std::min(tamanho, capacidade - 1);
        for (std::int32_t i = 0; i < n; ++i)
            destino[i] = texto[i].unicode();
        destino[n] = 0;
    }
    return tamanho;
}

QString deUtf8(const char* texto) {
    // A null pointer from the host becomes an empty text.
    return texto ? QString::fromUtf8(texto) : QString();
}

} // namespace

// Keeps these functions visible to the host even when the library is built with hidden symbols.
#define TARIFEX_EXPORTA __attribute__((visibility("default")))

extern "C" {

TARIFEX_EXPORTA std::int32_t Description(char16_t* destino, std::int32_t capacidade) {
    return copiarTexto(QStringLiteral("Tarifex"), destino, capacidade);
}

TARIFEX_EXPORTA std::int32_t Category(char16_t* destino, std::int32_t capacidade) {
    return copiarTexto(QStringLiteral("Cálculos"), destino, capacidade);
}

TARIFEX_EXPORTA std::int32_t SelectIcon() {
    return 1;
}

TARIFEX_EXPORTA std::int32_t CategoryIcon() {
    return 1;
}

TARIFEX_EXPORTA void CallProc(const char* caption, void* dono, std::int32_t valorHost, std::intptr_t,
                              const char* banco, const char* usuario, const char* senha, const char*) {
    // The conversions make the plug-in's own copies of the four texts.
    tarifex::AbrirWorkbench(deUtf8(caption), dono, valorHost, deUtf8(banco), deUtf8(usuario), deUtf8(senha));
}
}
