#pragma once
// The plug-in's exported functions, with C linkage, as the host calls them.
//
// Texts the host passes in are UTF-8. Texts the plug-in gives back are UTF-16: the host passes a
// buffer of `capacidade` code units; the plug-in writes at most capacidade - 1 of them and a
// terminating 0, and returns the length of the whole text (without the 0), so a call with a null
// buffer asks for the size. Nothing is allocated across the boundary.
#include <cstdint>

extern "C" {

std::int32_t Description(char16_t* destino, std::int32_t capacidade);
std::int32_t Category(char16_t* destino, std::int32_t capacidade);
std::int32_t SelectIcon();
std::int32_t CategoryIcon();

// Opens a new pricing workbench. `dono` is the host's owner widget (a QWidget*, or null); the
// window is freed with it. Returns at once; failures are shown to the user, never returned.
// `naoUsado` and `naoUsado2` are never read.
void CallProc(const char* caption, void* dono, std::int32_t valorHost, std::intptr_t naoUsado,
              const char* banco, const char* usuario, const char* senha, const char* naoUsado2);

// Exported by the host program: receives the host value of each CallProc.
void SetLibOpen(std::int32_t valorHost);

using TDescricao = std::int32_t (*)(char16_t*, std::int32_t);
using TIcone = std::int32_t (*)();
using TCallProc = void (*)(const char*, void*, std::int32_t, std::intptr_t, const char*, const char*,
                           const char*, const char*);
}
