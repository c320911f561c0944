/*
 * Holds the fixed table of stores and answers lookups on it and on the registry map, which belongs
 * to the caller. LerRegistroLojas fills that map by key, taking a default from
 * caminhoPadraoDaChave for each key. The store lookups start from the selector text instead, turn
 * it into a key through chaveDaLoja and then search the map. Until the map has been filled, they
 * give empty paths.
 */
#include "db/RegistroLojas.h"

#include "common/Erro.h"
#include "common/Ini.h"

#include <QStringList>

#ifndef TARIFEX_SERVIDOR_PADRAO
// A build that defines the macro itself replaces this server. The value must be a string literal,
// because QStringLiteral wraps it below.
#define TARIFEX_SERVIDOR_PADRAO "localhost"
#endif

namespace tarifex {

// Made at the first call and kept, so references into it stay valid. Text and key are not
// interchangeable: they differ for TALUÇENA (key TALUCENA) and ROSVALEG (key ROSVALE).
const std::vector<DefinicaoLoja>& definicoesLojas() {
    static const std::vector<DefinicaoLoja> lojas = {
        {QStringLiteral("ALVORA"), QStringLiteral("ALVORA"), QStringLiteral("d:\\qor\\dados\\qor.fdb"),
         false},
        {QStringLiteral("VELTRANE"), QStringLiteral("VELTRANE"),
         QStringLiteral("d:\\qor\\lojas\\gralhemi\\dados\\qor.fdb"), false},
        {QStringLiteral("TALUÇENA"), QStringLiteral("TALUCENA"),
         QStringLiteral("d:\\qor\\lojas\\talucena\\dados\\qor.fdb"), false},
        {QStringLiteral("MIRANTEL"), QStringLiteral("MIRANTEL"),
         QStringLiteral("d:\\qor\\lojas\\mirantel\\dados\\qor.fdb"), false},
        {QStringLiteral("ROSVALEG"), QStringLiteral("ROSVALE"),
         QStringLiteral("d:\\qor\\lojas\\rosvaleg\\dados\\qor.fdb"), false},
        {QStringLiteral("TIRSO"), QStringLiteral("TIRSO"),
         QStringLiteral("d:\\qor\\lojas\\tirso\\dados\\qor.fdb"), false},
        {QStringLiteral("DUNAVERO"), QStringLiteral("DUNAVERO"),
         QStringLiteral("d:\\qor\\lojas\\dunavero\\dados\\qor.fdb"), true},
        {QStringLiteral("KQ-ROSVALE"), QStringLiteral("KQ-ROSVALE"),
         QStringLiteral("d:\\qor\\lojas\\kq-rosvale\\dados\\qor.fdb"), false},
        {QStringLiteral("KQ-LUMIO"), QStringLiteral("KQ-LUMIO"),
         QStringLiteral("d:\\qor\\lojas\\kq-lumio\\dados\\qor.fdb"), true},
        {QStringLiteral("KQT-1"), QStringLiteral("KQT-1"),
         QStringLiteral("d:\\qor\\lojas\\kqt-1\\dados\\qor.fdb"), true},
        {QStringLiteral("KQR-1"), QStringLiteral("KQR-1"),
         QStringLiteral("d:\\qor\\lojas\\kqr-1\\dados\\qor.fdb"), false},
        {QStringLiteral("FERNAVIO"), QStringLiteral("FERNAVIO"),
         QStringLiteral("d:\\qor\\lojas\\fernavio\\dados\\qor.fdb"), false},
        {QStringLiteral("BASTEVO"), QStringLiteral("BASTEVO"),
         QStringLiteral("d:\\qor\\lojas\\bastevo\\dados\\qor.fdb"), false},
    };
    return lojas;
}

// Kept out of definicoesLojas, so loops over the stores never meet it.
const DefinicaoLoja& definicaoSuporte() {
    static const DefinicaoLoja suporte{QString(), chaveSuporte,
                                       QStringLiteral("d:\\qor\\dados\\qorsuporte.fdb"), false};
    return suporte;
}

QString caminhoPadraoDaChave(const QString& chave) {
    // Made once: every activation asks for the default of every key.
    static const std::vector<std::pair<QString, QString>> padroes = [] {
        // With the server above, SUPORTE gives "localhost:d:\qor\dados\qorsuporte.fdb".
        const QString servidor = QStringLiteral(TARIFEX_SERVIDOR_PADRAO) + QLatin1Char(':');
        std::vector<std::pair<QString, QString>> p{
            {chaveSuporte, servidor + definicaoSuporte().caminhoPadrao}};
        for (const DefinicaoLoja& d : definicoesLojas())
            p.emplace_back(d.chave, servidor + d.caminhoPadrao);
        return p;
    }();
    for (const auto& [c, caminho] : padroes)
        if (c == chave) return caminho;
    return {};
}

// Must hold the key of each entry in definicoesLojas. A store whose key is left out here is never
// put into the registry by LerRegistroLojas, and caminhoDaLoja then finds no path for it.
const QStringList& chavesRegistro() {
    static const QStringList ordem = {
        QStringLiteral("SUPORTE"),    QStringLiteral("ALVORA"),   QStringLiteral("ROSVALE"),
        QStringLiteral("TALUCENA"),   QStringLiteral("MIRANTEL"), QStringLiteral("TIRSO"),
        QStringLiteral("DUNAVERO"),   QStringLiteral("KQT-1"),    QStringLiteral("VELTRANE"),
        QStringLiteral("KQ-ROSVALE"), QStringLiteral("KQ-LUMIO"), QStringLiteral("KQR-1"),
        QStringLiteral("FERNAVIO"),   QStringLiteral("BASTEVO")};
    return ordem;
}

bool LerRegistroLojas(const QString& caminhoIni, Registro& registro) {
    const ArquivoIni ini(caminhoIni);
    // Both this return and the throw below come before the first write, so the caller's registry
    // is still whole after either.
    if (!ini.existe()) return false;
    // A file that is there but no ini file is a fault of the installation, not a missing file:
    // falling back to the built-in paths would hide it.
    if (!ini.problema().isEmpty()) throw Erro(ini.problema(), QStringLiteral("EIniFileException"));
    // Overwrites the entries of an earlier read, so a key since removed from the file goes back to
    // its default.
    for (const QString& chave : chavesRegistro())
        registro[chave] = ini.ler(QStringLiteral("DB"), chave, caminhoPadraoDaChave(chave));
    return true;
}

// The comparison is exact, with case and cedilla: "TALUCENA" is a key, not a selector text, and
// gives an empty result.
QString chaveDaLoja(const QString& loja) {
    for (const DefinicaoLoja& d : definicoesLojas())
        if (d.texto == loja) return d.chave;
    return {};
}

QString caminhoDaLoja(const Registro& registro, const QString& loja) {
    const QString chave = chaveDaLoja(loja);
    if (chave.isEmpty()) return {};
    // Searches with find because operator[] would insert an empty entry and does not work on a
    // const map.
    const auto it = registro.find(chave);
    return it == registro.end() ? QString() : it->second;
}

QString origemDoCaminho(const Registro& registro, const QString& loja) {
    const QString chave = chaveDaLoja(loja);
    const auto it = registro.find(chave);
    // The text is no store, or the registry has nothing under its key; both give the same message.
    if (chave.isEmpty() || it == registro.end())
        return QStringLiteral("(nenhum caminho: o dbconfig.ini ainda não foi lido ou não existe)");
    // The registry does not record where a path came from, so the source is worked out by
    // comparing the path with the built-in default.
    if (it->second == caminhoPadraoDaChave(chave))
        return QStringLiteral("(caminho padrão interno: a chave %1 não está no dbconfig.ini)").arg(chave);
    return QStringLiteral("(chave %1 do dbconfig.ini)").arg(chave);
}

// Looks up the key directly, since chaveDaLoja knows only store texts and would find nothing for
// the support database.
QString caminhoSuporte(const Registro& registro) {
    const auto it = registro.find(chaveSuporte);
    return it == registro.end() ? QString() : it->second;
}

// Takes the selector text, not the key; a text that is no store gives false.
bool ehGrupoBike(const QString& loja) {
    for (const DefinicaoLoja& d : definicoesLojas())
        if (d.texto == loja) return d.grupoBike;
    return false;
}

} // namespace tarifex
