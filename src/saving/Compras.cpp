#include "plugin/Workbench.h"
#include "saving/FlagsProduto.h"

namespace tarifex {

void FlagsProduto::GravarCompras(const QString& codigo, const QString& c1, const QString& c2,
                                 const QString& c3, const QString& obs) {
    const long long produto = codigo.trimmed().toLongLong();
    const QString flags[3] = {c1, c2, c3};
    bool algum = obs != QStringLiteral("-");
    for (const QString& f : flags)
        algum = algum || !f.isEmpty();
    if (produto < 1000000 || produto > 9999999 || !algum) return;
    // Only the notes given; the others keep their stored values.
    QString colunas = QStringLiteral("Update or Insert into n_compras (produto ");
    QString valores = QStringLiteral(") Values (:produto");
    Parametros parametros{{"produto", produto}};
    for (int i = 0; i < 3; ++i) {
        if (flags[i].isEmpty()) continue;
        const QString nome = QStringLiteral("flag") + QString::number(i + 1);
        colunas += QStringLiteral(", ") + nome;
        valores += QStringLiteral(", :") + nome;
        parametros.emplace_back(nome, flags[i]);
    }
    if (obs != QStringLiteral("-")) {
        colunas += QStringLiteral(", observacao");
        valores += QStringLiteral(", :observacao");
        parametros.emplace_back(QStringLiteral("observacao"), obs);
    }
    w.Qry_Geral.ExecutarComando(colunas + QLatin1Char('\n') + valores + QLatin1Char('\n') +
                                    QStringLiteral(") Matching (Produto) "),
                                parametros);
}

} // namespace tarifex
