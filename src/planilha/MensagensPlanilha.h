#pragma once
// Messages of the spreadsheet readers shared by the formats.
#include <QString>

namespace tarifex {

inline QString mensagemPlanilhaComSenha(const QString& caminho) {
    return QStringLiteral("A planilha \"%1\" está protegida por senha; abra-a no programa de planilhas, "
                          "retire a senha e salve-a de novo.")
        .arg(caminho);
}

// A sound workbook beyond a bound of the readers: it is said to be too large, with what passed
// which bound, so that the buyer splits it instead of looking for damage.
inline QString mensagemPlanilhaAlemDoLimite(const QString& caminho, const QString& detalhe) {
    return QStringLiteral("A planilha \"%1\" é maior do que este programa lê (%2); divida-a em planilhas "
                          "menores.")
        .arg(caminho, detalhe);
}

inline QString mensagemPlanilhaDanificada(const QString& caminho, const QString& detalhe) {
    return QStringLiteral("A planilha \"%1\" está danificada ou incompleta (%2).").arg(caminho, detalhe);
}

} // namespace tarifex
