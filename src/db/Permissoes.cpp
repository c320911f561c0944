#include "db/Permissoes.h"

#include <iterator>

namespace tarifex {

namespace {

bool caractereDeNome(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('-') ||
           c == QLatin1Char('@');
}

// Runs `ler` on the support database and puts the connection back where it was, also when the
// read fails. The read goes through the attachment the connection keeps for the support
// database, so the connection itself never leaves the store's database.
template <typename Ler> auto noSuporte(Conexao& AIBQOR, Consulta& Qry_Geral, QString& BancoAtual, Ler ler) {
    BancoAtual = AIBQOR.banco();
    auto voltar = [&] {
        Qry_Geral.fechar();
        AIBQOR.TrocarBanco(BancoAtual);
    };
    try {
        auto resultado = ler();
        voltar();
        return resultado;
    } catch (...) {
        try {
            voltar();
        } catch (...) {
            // The first failure is the one the caller sees.
        }
        throw;
    }
}

QString montarTextoPermissao(const QString& nome) {
    return QStringLiteral("SELECT ID, VALOR FROM Propriedade WHERE NOME = ") + citarSql(nome) +
           QStringLiteral(" AND   VALOR LIKE :Valor");
}

// The statements of the three settings with a user list, made once: every activation reads them.
QString textoPermissao(const QString& nome) {
    static const QString* const nomes[] = {&PERMISSAO_CALCULO_50000, &PERMISSAO_CALCULO,
                                           &PERMISSAO_CALCULO_NEGATIVO};
    static const QString textos[] = {montarTextoPermissao(*nomes[0]), montarTextoPermissao(*nomes[1]),
                                     montarTextoPermissao(*nomes[2])};
    for (std::size_t i = 0; i < std::size(nomes); ++i)
        if (nome == *nomes[i]) return textos[i];
    return montarTextoPermissao(nome);
}

} // namespace

bool listaUsuario(const QString& valor, const QString& usuario) {
    if (usuario.isEmpty()) return false;
    for (qsizetype i = valor.indexOf(usuario); i >= 0; i = valor.indexOf(usuario, i + 1)) {
        const qsizetype fim = i + usuario.size();
        const bool inicioLivre = i == 0 || !caractereDeNome(valor[i - 1]);
        const bool fimLivre = fim >= valor.size() || !caractereDeNome(valor[fim]);
        if (inicioLivre && fimLivre) return true;
    }
    return false;
}

bool LerPermissao(Conexao& AIBQOR, Consulta& Qry_Geral, const QString& caminhoSuporte, QString& BancoAtual,
                  const QString& nome, const QString& usuario) {
    return noSuporte(AIBQOR, Qry_Geral, BancoAtual, [&] {
        // The values come with the IDs, so that every row is judged in the same read: the LIKE also
        // finds the user inside a longer name ("ANA" in "MARIANA"), and only a whole name grants.
        // The rows come in no stated order, so any row that lists the user grants, not the first.
        Qry_Geral.LerConsultaEm(
            caminhoSuporte, textoPermissao(nome),
            {{QStringLiteral("Valor"), QStringLiteral("%") + usuario + QStringLiteral("%")}});
        const Consulta::Coluna id = Qry_Geral.coluna(QStringLiteral("ID"));
        const Consulta::Coluna valor = Qry_Geral.coluna(QStringLiteral("VALOR"));
        for (; !Qry_Geral.fim(); Qry_Geral.proxima())
            if (Qry_Geral.inteiro(id) > 0 && listaUsuario(Qry_Geral.texto(valor), usuario)) return true;
        return false;
    });
}

bool LerPermissaoPromocoes(Conexao& AIBQOR, Consulta& Qry_Geral, const QString& caminhoSuporte,
                           QString& BancoAtual, const QString& usuario, QStringList& PromocoesProtegidas) {
    return noSuporte(AIBQOR, Qry_Geral, BancoAtual, [&] {
        static const QString texto = QStringLiteral("SELECT ID, Valor FROM Propriedade WHERE NOME = ") +
                                     citarSql(PERMISSAO_CALCULO_PROMOCOES);
        Qry_Geral.LerConsultaEm(caminhoSuporte, texto);
        if (Qry_Geral.vazia()) {
            PromocoesProtegidas.clear();
            return true;
        }
        const QString valor = Qry_Geral.texto(QStringLiteral("Valor"));
        PromocoesProtegidas = PromocoesProtegidasDe(valor);
        return listaUsuario(valor, usuario);
    });
}

void LerPermissoes(Conexao& AIBQOR, Consulta& Qry_Geral, const QString& caminhoSuporte, QString& BancoAtual,
                   const QString& usuario, FlagsPermissao flags) {
    flags.calculo50000 =
        LerPermissao(AIBQOR, Qry_Geral, caminhoSuporte, BancoAtual, PERMISSAO_CALCULO_50000, usuario);
    flags.calculo = LerPermissao(AIBQOR, Qry_Geral, caminhoSuporte, BancoAtual, PERMISSAO_CALCULO, usuario);
    flags.calculoPromocoes = LerPermissaoPromocoes(AIBQOR, Qry_Geral, caminhoSuporte, BancoAtual, usuario,
                                                   flags.PromocoesProtegidas);
    flags.calculoNegativo =
        LerPermissao(AIBQOR, Qry_Geral, caminhoSuporte, BancoAtual, PERMISSAO_CALCULO_NEGATIVO, usuario);
}

QStringList PromocoesProtegidasDe(const QString& valor) {
    const qsizetype doisPontos = valor.indexOf(QLatin1Char(':'));
    const qsizetype virgula = valor.indexOf(QLatin1Char(','));
    if (virgula < 0) return {};
    const qsizetype inicio = doisPontos + 3;
    const qsizetype tamanho = virgula - doisPontos - 4;
    if (tamanho <= 0 || inicio >= valor.size()) return {};
    const QString texto = valor.mid(inicio, tamanho);

    QStringList itens;
    QString item;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i <= n) {
        if (i == n || texto[i] == QLatin1Char(';')) {
            itens << item;
            item.clear();
            ++i;
            continue;
        }
        const QChar c = texto[i];
        if (item.isEmpty() && (c == QLatin1Char('"') || c == QLatin1Char('\''))) {
            // A quoted item: up to its closing quote; a doubled quote stands for one.
            ++i;
            while (i < n) {
                if (texto[i] == c) {
                    if (i + 1 < n && texto[i + 1] == c) {
                        item += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
            continue;
        }
        item += c;
        ++i;
    }
    return itens;
}

} // namespace tarifex
