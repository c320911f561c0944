/*
 * Turns the current state of a workbench into one JSON object. montarSaida first gathers the
 * sheet's fields and the named controls into nested objects and arrays, then assembles them with
 * the store and code it was given. It only reads what the controls hold at that moment, so loading
 * and typing must be done before the call. The name tables below serve both as control names to
 * look up and as JSON keys, so renaming an entry changes the output as well.
 */
#include "SaidaJson.h"

#include "workbench/Workbench.h"

#include <QJsonArray>

namespace tarifex::cli {

namespace {

// The footer grid: rows 30, 90 and 366 days (bands, cash, total, sales value, gross profit,
// profit %), then the transfers row.
const char* rodape[] = {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label53",
                        "Label45", "Label49", "Label55", "Label73", "Label74", "Label75", "Label77",
                        "Label78", "Label80", "Label83", "Label46", "Label50", "Label54", "Label28",
                        "Label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label47",
                        "Label51", "Label52", "Label4",  "Label5",  "Label10", "Label16", "Label18",
                        "Label20", "Label24"};
// The arrivals and stock area.
const char* chegadas[] = {"Label12", "Label13", "Label17", "Label15", "LblUltimaChegada",
                          "Label44", "Label48", "Label56", "Label58"};
// These go straight into the outer object, so none may be named like one of its own keys, such as
// "campos" or "rodape".
const char* legendas[] = {"lblProduto", "lblItens",         "lblCodigo", "Label30",
                          "Label57",    "LabelLucroAlvora", "eBikeUsada"};
// This table and the two after it fill the same "promocoes" object; a name repeated among them
// would overwrite the earlier value.
const char* rotulosPromocao[] = {"Label84", "Label90", "Label106", "Label118", "Label121"};
const char* caixasPromocao[] = {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"};
const char* camposPromocao[] = {"eVlr50",  "eVlr60",  "eVlr602", "eVlr70",  "eVlr80",
                                "eVlr90",  "eQde501", "eQde502", "eQde503", "eQde60",
                                "eQde701", "eQde702", "eQde703", "eQde704", "eQde80"};

// valor() throws when the text does not parse; catching it here turns one bad field into null
// instead of losing the whole output.
QJsonValue numero(const Campo& c) {
    try {
        return c.valor();
    } catch (const std::exception&) {
        return QJsonValue::Null; // a text that is no number
    }
}

// The result is a string for the three known colours and the plain colour number for others, so a
// reader of "cor_lucro" must accept both types.
QJsonValue corDoLucro(int cor) {
    switch (cor) {
    case cores::vermelho:
        return QStringLiteral("vermelho");
    case cores::azul:
        return QStringLiteral("azul");
    case cores::preto:
        return QStringLiteral("preto");
    default:
        return cor;
    }
}

// A control that does not exist yields an empty string, which in the output looks the same as a
// control with no text.
QString texto(Workbench& w, const char* nome) {
    return w.existe(QString::fromLatin1(nome)) ? w.ctl(QString::fromLatin1(nome)).texto() : QString();
}

} // namespace

QJsonObject montarSaida(Workbench& w, const QString& loja, long long codigo) {
    QJsonObject campos, textos, promocoes, cellsRodape, cellsChegadas;
    QJsonArray travados, desabilitados;
    for (const Campo* c : w.ficha.campos()) {
        // Each field is written twice, as number and as shown, so a text that became null under
        // "campos" can still be read under "textos".
        campos.insert(c->nome(), numero(*c));
        textos.insert(c->nome(), c->texto());
        // Locked and disabled are tested separately, so a field may be in both lists or in
        // neither.
        if (CampoTravado(*c)) travados.append(c->nome());
        if (!c->habilitado()) desabilitados.append(c->nome());
    }
    for (const char* n : rodape)
        cellsRodape.insert(QString::fromLatin1(n), texto(w, n));
    for (const char* n : chegadas)
        cellsChegadas.insert(QString::fromLatin1(n), texto(w, n));
    for (const char* n : rotulosPromocao)
        promocoes.insert(QString::fromLatin1(n), texto(w, n));
    // Unlike the labels, the boxes and fields are fetched without asking existe() first, so these
    // names have to match controls of the workbench.
    for (const char* n : caixasPromocao)
        promocoes.insert(QString::fromLatin1(n), w.ctl(QString::fromLatin1(n)).marcado());
    for (const char* n : camposPromocao)
        promocoes.insert(QString::fromLatin1(n), numero(w.campo(QString::fromLatin1(n))));

    QJsonObject o;
    o.insert("loja", loja);
    o.insert("codigo", static_cast<qint64>(codigo));
    o.insert("campos", campos);
    o.insert("textos", textos);
    o.insert("travados", travados);
    o.insert("desabilitados", desabilitados);
    o.insert("cor_lucro", corDoLucro(w.ficha.eLucro.corFonte()));
    for (const char* n : legendas)
        o.insert(QString::fromLatin1(n), texto(w, n));
    o.insert("eAutomatico", w.ctl("eAutomatico").texto());
    o.insert("rodape", cellsRodape);
    o.insert("chegadas", cellsChegadas);
    o.insert("promocoes", promocoes);
    return o;
}

} // namespace tarifex::cli
