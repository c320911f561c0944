#include "db/Parametrizacao.h"

#include "db/Windows1252.h"

#include <QSet>

namespace tarifex {

namespace {

bool inicioDeNome(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool parteDeNome(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// A name may be given with its colon (":Codigo") as well.
QStringView semDoisPontos(const QString& nome) {
    return nome.startsWith(QLatin1Char(':')) ? QStringView(nome).mid(1) : QStringView(nome);
}

} // namespace

Parametrizacao parametrizar(const QString& sql, const Parametros& parametros) {
    Parametrizacao r;
    if (parametros.empty() && !sql.contains(QLatin1Char(':'))) {
        r.sql = sql;
        return r;
    }
    QSet<QString> usados;
    r.sql.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted text or name: up to the closing quote (a doubled quote stays inside).
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const int fimTexto = j < n ? j + 1 : n;
            r.sql += QStringView(sql).mid(i, fimTexto - i);
            i = fimTexto;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            r.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            r.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && inicioDeNome(sql[i + 1])) {
            int j = i + 1;
            while (j < n && parteDeNome(sql[j]))
                ++j;
            const QString nome = sql.mid(i + 1, j - i - 1);
            QVariant valor;
            for (const auto& [chave, v] : parametros) {
                if (semDoisPontos(chave).compare(nome, Qt::CaseInsensitive) == 0) {
                    valor = v;
                    break;
                }
            }
            usados.insert(nome.toUpper());
            // A text goes to the server as text, which converts it to the column's type: a text that
            // is no number then fails there instead of being bound to a numeric column as 0.
            // A text of the code page travels as its bytes; any other text as its UTF-8 bytes, which
            // the server takes as UTF-8 (and refuses for a Windows-1252 column with its own message).
            QByteArray bytes;
            r.sql +=
                valor.typeId() != QMetaType::QString ? QStringLiteral("?")
                : paraWindows1252(valor.toString(), bytes)
                    ? QStringLiteral("CAST(? AS VARCHAR(8191) CHARACTER SET WIN1252)")
                    : QStringLiteral("CAST(CAST(? AS VARCHAR(32765) CHARACTER SET OCTETS) AS VARCHAR(8191) "
                                     "CHARACTER SET UTF8)");
            r.valores.push_back(valor);
            i = j;
        } else {
            r.sql += c;
            ++i;
        }
    }
    for (const auto& p : parametros) {
        if (!usados.contains(semDoisPontos(p.first).toString().toUpper()))
            throw ErroBanco(QStringLiteral("Parameter '%1' not found in the statement").arg(p.first));
    }
    return r;
}

} // namespace tarifex
