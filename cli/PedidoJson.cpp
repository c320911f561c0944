/*
 * Turns one request line into the ArgumentosCalculo of a single calculation. The line is first
 * proved to be a valid JSON object, by the quick check or by Qt's reader, because the helpers that
 * split it into members and elements rely on that. lerPedido then reads the members from the raw
 * bytes, not from the QJsonDocument, so that order, repeated names and digits survive. The first
 * problem ends the reading with its reason in `erro`.
 */
#include "PedidoJson.h"

#include "MembrosJson.h"
#include "ObjetoJsonSimples.h"

#include "common/Textos.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace tarifex::cli {

namespace {

// Shown in the unknown-field message only; it must be kept in step with the names compared in
// lerPedido.
const char* nomesPedido = "loja, codigo, campos, gravar, sim, sem_preco_padrao, sobrescrever";

// A refused value can be nearly as long as the line, so messages quote it through encurtar.
QString curto(const QByteArray& bruto) {
    return encurtar(QString::fromUtf8(bruto));
}

// A field's value as the buyer types it: a text as it stands, a number as written with the
// decimal comma (59.90 -> "59,90"), null for no typing.
bool valorDoCampo(const QString& campo, const QByteArray& bruto, std::optional<QString>& valor,
                  QString& erro) {
    const TipoJson tipo = tipoJson(bruto);
    if (tipo == TipoJson::Nulo) {
        // An empty optional means no typing, which differs from an empty text: "" goes on as a
        // value.
        valor.reset();
        return true;
    }
    if (tipo == TipoJson::Texto) {
        valor = textoJson(bruto);
        return true;
    }
    if (tipo == TipoJson::Numero) {
        valor = QString::fromUtf8(bruto).replace(QLatin1Char('.'), QLatin1Char(','));
        return true;
    }
    erro = QStringLiteral("campos: %1: %2 is no text, number or null").arg(campo, curto(bruto));
    return false;
}

// Appends to `entradas` in the order written. After a false the entries read so far remain there,
// and lerPedido drops them with the whole request.
bool lerCampos(const QByteArray& bruto, std::vector<Entrada>& entradas, QString& erro) {
    const TipoJson tipo = tipoJson(bruto);
    if (tipo == TipoJson::Objeto) {
        for (const MembroJson& m : membrosEmOrdem(bruto)) {
            Entrada e{m.nome, {}};
            // The value is written straight into the entry, which is appended only once it was
            // understood.
            if (!valorDoCampo(m.nome, m.valor, e.valor, erro)) return false;
            entradas.push_back(e);
        }
        return true;
    }
    if (tipo != TipoJson::Lista) {
        erro = QStringLiteral("campos: %1 is no object or array").arg(curto(bruto));
        return false;
    }
    for (const QByteArray& elemento : elementosEmOrdem(bruto)) {
        const TipoJson x = tipoJson(elemento);
        if (x == TipoJson::Texto) {
            entradas.push_back({textoJson(elemento), {}});
            continue;
        }
        // An element that is no array gives an empty `par`, so 5 and [] meet the same refusal
        // below. ["chFora"] has size 1 and keeps an empty value, ["eNF", "30"] has size 2, and
        // three elements are too many.
        const std::vector<QByteArray> par =
            x == TipoJson::Lista ? elementosEmOrdem(elemento) : std::vector<QByteArray>{};
        if (par.empty() || par.size() > 2 || tipoJson(par[0]) != TipoJson::Texto) {
            erro = QStringLiteral("campos: %1 is no name or [name, value]").arg(curto(elemento));
            return false;
        }
        Entrada e{textoJson(par[0]), {}};
        if (par.size() == 2 && !valorDoCampo(e.campo, par[1], e.valor, erro)) return false;
        entradas.push_back(e);
    }
    return true;
}

} // namespace

// Checks the shape of the request, not its meaning: whether the store, the code and the controls
// exist is decided later by SessaoCalculo::calcular.
std::optional<ArgumentosCalculo> lerPedido(const QByteArray& linha, QString& erro) {
    // A line in the plain form needs no whole parse; any other goes through Qt's reader, which
    // also says what is wrong with it.
    if (!objetoJsonSimples(linha)) {
        QJsonParseError problema;
        const QJsonDocument doc = QJsonDocument::fromJson(linha, &problema);
        if (problema.error != QJsonParseError::NoError) {
            erro =
                QStringLiteral("no JSON: %1 at offset %2").arg(problema.errorString()).arg(problema.offset);
            return std::nullopt;
        }
        // Valid JSON may also be an array, which membrosEmOrdem must not be given.
        if (!doc.isObject()) {
            erro = QStringLiteral("a request is one JSON object");
            return std::nullopt;
        }
    }
    ArgumentosCalculo a;
    std::set<QString> vistos;
    bool temLoja = false, temCodigo = false;
    for (const MembroJson& m : membrosEmOrdem(linha)) {
        // insert reports false for a name already seen, so a repeated member is refused instead of
        // the last one winning. Names inside "campos" are not held to this.
        if (!vistos.insert(m.nome).second) {
            erro = QStringLiteral("%1 given twice").arg(encurtar(m.nome));
            return std::nullopt;
        }
        const TipoJson tipo = tipoJson(m.valor);
        // Reads a switch into `destino`, or sets `erro` and leaves `destino` as it was.
        auto chave = [&](bool& destino) {
            if (tipo != TipoJson::Logico) {
                erro = QStringLiteral("%1: %2 is no true or false").arg(m.nome, curto(m.valor));
                return false;
            }
            // A logical value in valid JSON is written either true or false, so one comparison
            // settles it.
            destino = m.valor == "true";
            return true;
        };
        if (m.nome == QLatin1String("loja")) {
            if (tipo != TipoJson::Texto) {
                erro = QStringLiteral("loja: %1 is no text").arg(curto(m.valor));
                return std::nullopt;
            }
            a.loja = textoJson(m.valor);
            temLoja = true;
        } else if (m.nome == QLatin1String("codigo")) {
            // A number as written (no digit lost beyond 53 bits), or a text.
            if (tipo != TipoJson::Texto && tipo != TipoJson::Numero) {
                erro = QStringLiteral("codigo: %1 is no number or text").arg(curto(m.valor));
                return std::nullopt;
            }
            // The digits are copied, not converted: 1000001 becomes "1000001". A number such as
            // 1.5 also passes here and is refused by calcular, which wants a whole number above 0.
            a.codigo = tipo == TipoJson::Texto ? textoJson(m.valor) : QString::fromUtf8(m.valor);
            temCodigo = true;
        } else if (m.nome == QLatin1String("campos")) {
            if (!lerCampos(m.valor, a.entradas, erro)) return std::nullopt;
        } else if (m.nome == QLatin1String("gravar")) {
            if (!chave(a.gravar)) return std::nullopt;
        } else if (m.nome == QLatin1String("sim")) {
            if (!chave(a.sim)) return std::nullopt;
        } else if (m.nome == QLatin1String("sem_preco_padrao")) {
            if (!chave(a.semPrecoPadrao)) return std::nullopt;
        } else if (m.nome == QLatin1String("sobrescrever")) {
            if (!chave(a.sobrescrever)) return std::nullopt;
        } else {
            // A misspelt switch such as "gravr" ends the request instead of being ignored.
            erro = QStringLiteral("unknown field %1 (fields: %2)")
                       .arg(encurtar(m.nome), QLatin1String(nomesPedido));
            return std::nullopt;
        }
    }
    // Presence is tracked apart from the values, so an empty "loja" counts as given here.
    if (!temLoja || !temCodigo) {
        erro = QStringLiteral("loja and codigo are required");
        return std::nullopt;
    }
    return a;
}

} // namespace tarifex::cli
