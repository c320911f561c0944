#pragma once
// Messages of the spreadsheet readers shared by the formats.
#include <QString>

namespace tarifex {

inline QString mensagemPlanilhaComSenha(const QString& caminho) {
    return QStringLiteral("A planilha \"%1\" está protegida por senha; abra-a no programa de planilhas, "
                          "retire a senha e salve-a de novo.")
        .arg(caminho);
}

inline QString mensagemPlanilhaDanificada(const QString& caminho, const QString& detalhe) {
    return QStringLiteral("A planilha \"%1\" está danificada ou incompleta (%2).").arg(caminho, detalhe);
}

} // namespace tarifex
