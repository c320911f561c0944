#pragma once
// Values the plug-in keeps for the life of the library, shared by every workbench of the
// process (the last CallProc's values win). Tests give each workbench its own.
#include "db/LojaAtual.h"

#include <QString>
#include <QStringList>

#include <map>

namespace tarifex {

struct Globais {
    int ValorHost = 0;
    QString BancoAtual;
    TLojaAtual LojaAtual;
    // RegistroLojas: connection string per dbconfig.ini key (SUPORTE, ALVORA, ROSVALE, ...);
    // empty until dbconfig.ini is read for the first time.
    std::map<QString, QString> RegistroLojas;
    // Permissions, refreshed at every activation.
    bool PERMISSAO_CALCULO_50000 = false;
    bool PERMISSAO_CALCULO = false;
    bool PERMISSAO_CALCULO_PROMOCOES = false;
    bool PERMISSAO_CALCULO_NEGATIVO = false;
    QStringList PromocoesProtegidas;
    // The batch list carries new prices (set by the import and the insert panel, read by the
    // automatic command), and the full path of the spreadsheet last imported.
    bool ListaTemPrecos = false;
    QString ArquivoLote;

    static Globais& daBiblioteca();
};

} // namespace tarifex
