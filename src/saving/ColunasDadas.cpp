/*
 * Assembles one upsert from the columns that were given and runs it once. Column list, value list
 * and parameters grow side by side, so a name added to the first needs its placeholder and its
 * parameter in the same step.
 */
#include "saving/ColunasDadas.h"

#include "common/Textos.h"

namespace tarifex {

void GravarColunasDadas(Consulta& consulta, const QString& tabela, const QString& codigo,
                        const QStringList& flags, const QString& coluna, const QString& valor) {
    // 1.
    const long long produto = codigo.trimmed().toLongLong();
    bool algum = valor != QStringLiteral("-");
    for (const QString& f : flags)
        algum = algum || !f.isEmpty();
    // Text that is not a number converts to 0 and is turned away here as well, without an error.
    if (produto < 1000000 || produto > 9999999 || !algum) return;
    // 2. Only the columns given; the others keep their stored values.
    QString colunas = QStringLiteral("Update or Insert into ") + tabela + QStringLiteral(" (produto ");
    QString valores = QStringLiteral(") Values (:produto");
    Parametros parametros{{"produto", produto}};
    for (int i = 0; i < flags.size(); ++i) {
        if (flags[i].isEmpty()) continue;
        // The number follows the position in the list, not the count of given flags: "S", "", "N"
        // writes flag1 and flag3.
        const QString nome = QStringLiteral("flag") + QString::number(i + 1);
        colunas += QStringLiteral(", ") + nome;
        valores += QStringLiteral(", :") + nome;
        parametros.emplace_back(nome, flags[i]);
    }
    // Just "-" means not given; an empty valor still writes the column.
    if (valor != QStringLiteral("-")) {
        colunas += QStringLiteral(", ") + coluna;
        valores += QStringLiteral(", :") + coluna;
        parametros.emplace_back(coluna, textoNaoNulo(valor));
    }
    // 3.
    consulta.ExecutarComando(colunas + QLatin1Char('\n') + valores + QLatin1Char('\n') +
                                 QStringLiteral(") Matching (Produto) "),
                             parametros);
}

} // namespace tarifex
