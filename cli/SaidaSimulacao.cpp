/*
 * Reports a batch simulation as JSON lines, one per item and then a summary, and turns its outcome
 * into an exit status. The items come from the simulated list when there is one, else from the
 * imported items. All lines are written before the outcome is judged, so a failed run still shows
 * its items and dialogs.
 */
#include "SaidaSimulacao.h"

#include "common/Interacao.h"

#include <QJsonArray>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace tarifex::cli {

namespace {

// A null field stays null in the JSON, so it cannot be mistaken for a price or margin of 0.
QJsonValue numero(const ItemLote& i, CampoLote c) {
    return i.nulo(c) ? QJsonValue(QJsonValue::Null) : QJsonValue(i.real(c));
}

QJsonValue texto(const ItemLote& i, CampoLote c) {
    return i.nulo(c) ? QJsonValue(QJsonValue::Null) : QJsonValue(i.texto(c));
}

// The margin's colour as the workbench paints it.
QJsonValue cor(const ItemLote& i) {
    // Without a margin there is no colour; a margin of exactly 0 is "preto".
    if (i.nulo(CampoLote::Lucro)) return QJsonValue::Null;
    const double lucro = i.real(CampoLote::Lucro);
    return lucro < 0 ? u"vermelho"_s : lucro > 0 ? u"azul"_s : u"preto"_s;
}

QJsonObject linha(const ItemLote& i) {
    QJsonArray atuais, gravaria;
    // Prices are numbered from 1 but land in arrays from 0: price 1 is element 0 and price 6 is
    // element 5. Nulls are appended too, which keeps the positions fixed.
    for (int n = 1; n <= 6; ++n) {
        atuais.append(numero(i, campoPreco(n)));
        gravaria.append(numero(i, campoPrecoGravado(n)));
    }
    return QJsonObject{{u"Codigo"_s, i.nulo(CampoLote::Codigo) ? QJsonValue(QJsonValue::Null)
                                                               : QJsonValue(i.inteiro(CampoLote::Codigo))},
                       {u"Produto"_s, texto(i, CampoLote::Produto)},
                       {u"PrecosAtuais"_s, atuais},
                       {u"PrecosGravaria"_s, gravaria},
                       {u"Lucro"_s, numero(i, CampoLote::Lucro)},
                       {u"CorLucro"_s, cor(i)},
                       {u"Calculado"_s, texto(i, CampoLote::Calculado)},
                       {u"Motivo"_s, texto(i, CampoLote::Motivo)}};
}

// Returns the failure status, so that callers can report and return in one statement.
int falhar(const QString& texto) {
    std::fprintf(stderr, "tarifex lote: %s\n", qPrintable(texto));
    return 1;
}

} // namespace

int imprimirSimulacao(const ArgumentosLote& a, bool simulou, const std::optional<ListaLote>& simulada,
                      const std::vector<ItemLote>& importados, const InteracaoRegistrada& dialogos) {
    const std::vector<ItemLote>& itens = simulada ? simulada->itens() : importados;
    int calculados = 0;
    for (const ItemLote& item : itens) {
        imprimirLinha(QJsonObject{{u"simulado"_s, linha(item)}});
        // Adds 1 or 0. Without a simulated list nothing counts as calculated, whatever the
        // imported items hold.
        calculados += simulada && item.texto(CampoLote::Calculado) == u"SIM"_s;
    }
    QJsonArray mensagens;
    for (const QString& t : dialogos.textos())
        mensagens.append(t);
    imprimirLinha(QJsonObject{
        {u"resumo"_s,
         QJsonObject{{u"itens"_s, static_cast<int>(itens.size())},
                     {u"simulado"_s, simulada.has_value()},
                     {u"calculados"_s, calculados},
                     {u"nao_calculados"_s, simulada ? static_cast<int>(itens.size()) - calculados : 0},
                     {u"mensagens"_s, mensagens}}}});
    // With no dialogs the index is -1, for which value() gives an empty text instead of failing.
    const QString ultima = dialogos.textos().value(dialogos.textos().size() - 1);
    // The order picks the message: an empty list is named first, even when the simulation also
    // stopped.
    if (itens.empty()) return falhar(u"nothing to simulate: the list is empty"_s);
    if (!simulou) return falhar(u"the simulation stopped: "_s + ultima);
    if (!simulada)
        return falhar(u"Cálculo não realizado. (the list's first item is not of store %1)"_s.arg(a.loja));
    return 0;
}

} // namespace tarifex::cli
