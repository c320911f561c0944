#pragma once
// The store registry: where the database of each of the thirteen stores and of the support
// database lives, read from dbconfig.ini with built-in defaults. Pure functions: the workbench
// keeps the registry (Globais::RegistroLojas) and calls these.
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace tarifex {

// Connection string per dbconfig.ini key (SUPORTE, ALVORA, ROSVALE, ...).
using Registro = std::map<QString, QString>;

struct DefinicaoLoja {
    QString texto;         // as in the selector eLojas ("TALUÇENA")
    QString chave;         // key in section DB of dbconfig.ini ("TALUCENA")
    QString caminhoPadrao; // database path on the server when the key is missing
    bool grupoBike;        // DUNAVERO, KQ-LUMIO, KQT-1
};

// The thirteen stores in the selector's order (ALVORA first).
const std::vector<DefinicaoLoja>& definicoesLojas();
// The support database's entry (key SUPORTE; no selector text).
const DefinicaoLoja& definicaoSuporte();
inline const QString chaveSuporte = QStringLiteral("SUPORTE");

// Built-in connection string of a key: server address (build setting), a colon, the default path.
// Empty for an unknown key.
QString caminhoPadraoDaChave(const QString& chave);
// Every key of section DB (the support database first), in the order they are read.
const QStringList& chavesRegistro();

// Reads section DB of `caminhoIni` into `registro`, key by key in the fixed order. A missing file
// leaves `registro` as it is; a missing key gives its built-in default; a key present with an
// empty value gives an empty text. A file that exists but is no ini file (a folder, a pipe, binary
// data) throws Erro naming the file, and `registro` stays as it is. Returns whether the file was
// read (false when it is missing).
bool LerRegistroLojas(const QString& caminhoIni, Registro& registro);

// dbconfig.ini key of a selector text ("ROSVALEG" -> "ROSVALE"); empty when the text is no store.
QString chaveDaLoja(const QString& loja);
// The registry's path of a store by its selector text; empty when the text is no store or the
// registry holds nothing for it (registry not read yet).
QString caminhoDaLoja(const Registro& registro, const QString& loja);
// Where the registry's path of a store came from, for a failure message: dbconfig.ini not read,
// the built-in default (the key is missing from dbconfig.ini), or the file's key.
QString origemDoCaminho(const Registro& registro, const QString& loja);
// The registry's support path (empty before the first read).
QString caminhoSuporte(const Registro& registro);
// True for DUNAVERO, KQT-1 and KQ-LUMIO (compared exactly).
bool ehGrupoBike(const QString& loja);

} // namespace tarifex
