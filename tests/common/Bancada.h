#pragma once
// A workbench on real embedded databases for the tests: a fresh store database registered for
// every store, a fresh support database, a host folder with dbconfig.ini, scripted dialogs and
// globals of its own.
#include "common/Interacao.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <memory>

namespace tarifex::teste {

struct Bancada {
    // `usuario` is the user the host passes (the permission tests grant or not by it).
    explicit Bancada(const QString& usuario = QStringLiteral("DEMO"));
    ~Bancada();

    // Connects AIBQOR to the store database as CallProc does (steps 5 to 7, 11): BancoAtual, the
    // store ALVORA selected without a switch, the focus on eCodigo.
    void conectar();
    // Runs statements on the store (or support) database through a separate connection.
    void naLoja(const QStringList& comandos);
    void noSuporte(const QStringList& comandos);

    InteracaoRegistrada dialogos;
    Globais globais;
    QString loja;
    QString suporte;
    QString pastaHost;
    QString usuario;
    std::unique_ptr<Workbench> w;
};

} // namespace tarifex::teste
