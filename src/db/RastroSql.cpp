/*
 * Masks the argument values in the text of a procedure call by copying it character by character
 * and putting one "?" for each quoted text or number; other statements come back unchanged.
 */
#include "db/RastroSql.h"

namespace tarifex {

QString textoDoRastro(const QString& sql) {
    if (!sql.trimmed().startsWith(QStringLiteral("execute procedure"), Qt::CaseInsensitive)) return sql;
    QString r;
    r.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto parteDeNome = [](QChar c) {
        // A digit right after one of these belongs to a name and stays: "execute procedure
        // P1(-12.5, 'a''b')" becomes "execute procedure P1(?, ?)".
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'')) {
            // A quoted text up to its closing quote (a doubled quote stays inside).
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && sql[j + 1] == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            r += QLatin1Char('?');
            // Goes past the closing quote. Without one, j is n, so the rest of the text is hidden
            // behind the single "?" and the loop ends.
            i = j + 1;
        } else if (c.isDigit() && (i == 0 || !parteDeNome(sql[i - 1]))) {
            // A number, with its sign, decimals and exponent.
            if (!r.isEmpty() && r.back() == QLatin1Char('-')) r.chop(1);
            qsizetype j = i;
            // A sign counts only right after an "e", so "1e-5" is taken as one number.
            while (j < n &&
                   (sql[j].isDigit() || sql[j] == QLatin1Char('.') || sql[j].toLower() == QLatin1Char('e') ||
                    ((sql[j] == QLatin1Char('-') || sql[j] == QLatin1Char('+')) &&
                     sql[j - 1].toLower() == QLatin1Char('e'))))
                ++j;
            r += QLatin1Char('?');
            i = j;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

} // namespace tarifex
