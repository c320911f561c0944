#pragma once
// The calculation permissions: four named settings of table Propriedade in the support database,
// each listing the users it applies to.
//
// Each read notes the connection's current database in `BancoAtual`, reads on `Qry_Geral` in the
// support database (`caminhoSuporte`, the registry's SUPORTE path) through the attachment the
// connection keeps for it, and points the connection back at `BancoAtual`, also when the read
// failed (the failure then propagates after the connection is back). The connection itself stays
// on the store's database meanwhile. `Qry_Geral` is closed afterwards.
//
// A user is listed only as a whole name: the name must occur in the value bounded by its start or
// end or by a character that cannot belong to a user name (names are made of letters, digits,
// '_', '.', '-' and '@'). So "ANA" is not listed by "MARIANA", and an empty user name never is.
//
// Called at every activation of the workbench through LerPermissoes, in the fixed order.
#include "db/Conexao.h"

#include <QString>
#include <QStringList>

namespace tarifex {

inline const QString PERMISSAO_CALCULO_50000 = QStringLiteral("PERMISSAO_CALCULO_50000");
inline const QString PERMISSAO_CALCULO = QStringLiteral("PERMISSAO_CALCULO");
inline const QString PERMISSAO_CALCULO_PROMOCOES = QStringLiteral("PERMISSAO_CALCULO_PROMOCOES");
inline const QString PERMISSAO_CALCULO_NEGATIVO = QStringLiteral("PERMISSAO_CALCULO_NEGATIVO");

// A setting with a user list (PERMISSAO_CALCULO_50000, PERMISSAO_CALCULO,
// PERMISSAO_CALCULO_NEGATIVO): granted when a row of the setting with ID above 0 lists `usuario`.
// No row: not granted.
bool LerPermissao(Conexao& AIBQOR, Consulta& Qry_Geral, const QString& caminhoSuporte, QString& BancoAtual,
                  const QString& nome, const QString& usuario);

// PERMISSAO_CALCULO_PROMOCOES: with a row, `PromocoesProtegidas` := the list of its value and the
// result is whether the value lists `usuario`; with no row the list is emptied and the result is
// true. On failure the list is left as it was.
bool LerPermissaoPromocoes(Conexao& AIBQOR, Consulta& Qry_Geral, const QString& caminhoSuporte,
                           QString& BancoAtual, const QString& usuario, QStringList& PromocoesProtegidas);

// The four reads in the activation's order; each flag is set as soon as it is read, so a failure
// leaves the flags not yet read as they were.
struct FlagsPermissao {
    bool& calculo50000;
    bool& calculo;
    bool& calculoPromocoes;
    bool& calculoNegativo;
    QStringList& PromocoesProtegidas;
};
void LerPermissoes(Conexao& AIBQOR, Consulta& Qry_Geral, const QString& caminhoSuporte, QString& BancoAtual,
                   const QString& usuario, FlagsPermissao flags);

// The protected promotions of a PERMISSAO_CALCULO_PROMOCOES value: from the third character after
// the first colon to the second character before the first comma, split at every semicolon (an
// item in double or single quotes may hold a semicolon). Empty when the value has no comma.
QStringList PromocoesProtegidasDe(const QString& valor);

// Whether `valor` lists `usuario` as a whole name (see above).
bool listaUsuario(const QString& valor, const QString& usuario);

} // namespace tarifex
