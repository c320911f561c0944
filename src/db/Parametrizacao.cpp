#include "db/Parametrizacao.h"

#include "db/Windows1252.h"

#include <QSet>

#include <unordered_map>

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

// How a value goes to the server, which decides the placeholder's text.
enum class Forma : char { Valor, Texto1252, TextoUtf8 };

Forma formaDe(const QVariant& valor) {
    if (valor.typeId() != QMetaType::QString) return Forma::Valor;
    QByteArray bytes;
    return paraWindows1252(valor.toString(), bytes) ? Forma::Texto1252 : Forma::TextoUtf8;
}

// A statement turned for one set of parameter names and forms: its text and, per "?", the
// parameter that gives the value (-1: none, NULL).
struct Traducao {
    std::vector<QString> nomes;
    std::vector<Forma> formas;
    QString sql;
    std::vector<int> origens;
};

Traducao traduzir(const QString& sql, const Parametros& parametros, const std::vector<Forma>& formas) {
    Traducao r;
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
            int origem = -1;
            for (std::size_t k = 0; k < parametros.size(); ++k) {
                if (semDoisPontos(parametros[k].first).compare(nome, Qt::CaseInsensitive) == 0) {
                    origem = static_cast<int>(k);
                    break;
                }
            }
            usados.insert(nome.toUpper());
            // A text goes to the server as text, which converts it to the column's type: a text that
            // is no number then fails there instead of being bound to a numeric column as 0.
            // A text of the code page travels as its bytes; any other text as its UTF-8 bytes, which
            // the server takes as UTF-8 (and refuses for a Windows-1252 column with its own message).
            const Forma forma = origem < 0 ? Forma::Valor : formas[origem];
            r.sql += forma == Forma::Valor ? QStringLiteral("?")
                     : forma == Forma::Texto1252
                         ? QStringLiteral("CAST(? AS VARCHAR(8191) CHARACTER SET WIN1252)")
                         : QStringLiteral("CAST(CAST(? AS VARCHAR(32765) CHARACTER SET OCTETS) "
                                          "AS VARCHAR(8191) CHARACTER SET UTF8)");
            r.origens.push_back(origem);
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

} // namespace

Parametrizacao parametrizar(const QString& sql, const Parametros& parametros) {
    Parametrizacao r;
    if (parametros.empty() && !sql.contains(QLatin1Char(':'))) {
        r.sql = sql;
        return r;
    }
    std::vector<Forma> formas;
    formas.reserve(parametros.size());
    for (const auto& p : parametros)
        formas.push_back(formaDe(p.second));
    // The same statements come back with the same parameters on every load: each is turned once.
    thread_local std::unordered_map<QString, std::vector<Traducao>> traduzidas;
    const Traducao* t = nullptr;
    if (const auto it = traduzidas.find(sql); it != traduzidas.end()) {
        for (const Traducao& candidata : it->second) {
            if (candidata.formas != formas || candidata.nomes.size() != parametros.size()) continue;
            bool iguais = true;
            for (std::size_t k = 0; k < parametros.size() && iguais; ++k)
                iguais = candidata.nomes[k] == parametros[k].first;
            if (iguais) {
                t = &candidata;
                break;
            }
        }
    }
    if (!t) {
        Traducao nova = traduzir(sql, parametros, formas);
        nova.formas = formas;
        for (const auto& p : parametros)
            nova.nomes.push_back(p.first);
        if (traduzidas.size() >= 1024) traduzidas.clear();
        auto& lista = traduzidas[sql];
        if (lista.size() >= 8) lista.clear();
        lista.push_back(std::move(nova));
        t = &lista.back();
    }
    r.sql = t->sql;
    r.valores.reserve(t->origens.size());
    for (const int origem : t->origens)
        r.valores.push_back(origem < 0 ? QVariant() : parametros[origem].second);
    return r;
}

} // namespace tarifex
