/*
 * Sorts product codes into bands by numeric range and turns a band into the name used for its
 * table or in messages. The result of faixaDoCodigo feeds nomeTabela and nomeMensagem; both give
 * an empty string for Nenhuma, so a caller has to rule that out before using the name.
 */
#include "saving/Codigos.h"

#include "common/Erro.h"
#include "common/Numero.h"
#include "common/Textos.h"

namespace tarifex {

Faixa faixaDoCodigo(long long codigo) {
    if (codigo >= 1000000 && codigo <= 4999999) return Faixa::Normal;
    if (codigo >= 5000000 && codigo <= 5999999) return Faixa::F50;
    if (codigo >= 6000000 && codigo <= 6999999) return Faixa::F60;
    if (codigo >= 7000000 && codigo <= 7999999) return Faixa::F70;
    if (codigo >= 8000000 && codigo <= 8999999) return Faixa::F80;
    if (codigo >= 9000000 && codigo <= 9999999) return Faixa::F90;
    // Reached by codes outside 1000000 to 9999999, such as 999999 or 10000000, and by zero and
    // negatives.
    return Faixa::Nenhuma;
}

QString nomeTabela(Faixa faixa) {
    switch (faixa) {
    case Faixa::Normal:
        return QStringLiteral("NORMAL");
    case Faixa::F50:
        return QStringLiteral("50000");
    case Faixa::F60:
        return QStringLiteral("60000");
    case Faixa::F70:
        return QStringLiteral("70000");
    case Faixa::F80:
        return QStringLiteral("80000");
    case Faixa::F90:
        return QStringLiteral("90000");
    case Faixa::Nenhuma:
        break;
    }
    return {};
}

QString nomeMensagem(Faixa faixa) {
    switch (faixa) {
    case Faixa::Normal:
        return QStringLiteral("NORMAL");
    case Faixa::F50:
        return QStringLiteral("50.000");
    case Faixa::F60:
        return QStringLiteral("60.000");
    case Faixa::F70:
        return QStringLiteral("70.000");
    case Faixa::F80:
        return QStringLiteral("80.000");
    case Faixa::F90:
        return QStringLiteral("90.000");
    case Faixa::Nenhuma:
        break;
    }
    return {};
}

bool codigoPresente(const QString& codigo) {
    // Length alone decides: "0000000" counts as present, while a seven-digit code with a space
    // after it does not.
    return codigo.size() == 7;
}

long long codigoDoTexto(const QString& texto) {
    bool ok = false;
    long long v = texto.trimmed().toLongLong(&ok);
    // Empty or blank text fails the conversion too, so it throws instead of yielding 0; " 1234567
    // " passes.
    if (!ok) throw ErroConversao("'" + encurtar(texto) + "' is not a valid integer value");
    // Codes are INTEGER columns: a wider number would name another product once bound.
    return inteiroDaColuna(v);
}

} // namespace tarifex
