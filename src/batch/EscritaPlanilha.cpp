/*
 * Answers a spreadsheet write by throwing Erro with the target path, before any file is touched.
 */
#include "batch/EscritaPlanilha.h"
#include "common/Erro.h"

namespace tarifex {

void EscreverPlanilhaXlsx(const QString& caminho, const QStringList&,
                          const std::vector<std::vector<QVariant>>&) {
    throw Erro(QStringLiteral("Escrita de planilhas ainda indisponível: ") + caminho);
}

} // namespace tarifex
