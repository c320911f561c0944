/*
 * Runs one calculation and writes its JSON to standard output and its reasons to standard error,
 * or hands a whole stream of requests to executarFluxo.
 */
#include "Calcular.h"

#include "Argumentos.h"
#include "FluxoCalculo.h"
#include "SessaoCalculo.h"

#include <QJsonDocument>

#include <cstdio>

namespace tarifex::cli {

void avisarCalcular(const QStringList& avisos) {
    for (const QString& a : avisos)
        std::fprintf(stderr, "tarifex calcular: %s\n", qPrintable(a));
}

int executarCalcular(const QStringList& argumentos) {
    QString problema;
    std::optional<ArgumentosCalculo> a = lerArgumentos(argumentos, problema);
    if (!a) {
        avisarCalcular({problema + QStringLiteral(" (see `tarifex --help` for the usage)")});
        return 2;
    }
    if (!a->entrada.isEmpty()) return executarFluxo(*a);

    SessaoCalculo sessao;
    const RespostaCalculo r = sessao.calcular(*a);
    // The result comes as members without their braces: "a":1 becomes {"a":1} so that it parses as
    // an object.
    if (r.saida) {
        // Indented, its members sorted by name, as a person reads it.
        const QByteArray json = QJsonDocument::fromJson('{' + *r.saida + '}').toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
        // Flushed here, the result is already out while the session is being closed.
        std::fflush(stdout);
    }
    sessao.encerrar();
    avisarCalcular(r.avisos);
    return r.status;
}

} // namespace tarifex::cli
