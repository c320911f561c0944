/*
 * Prices one product with the same inputs at each store on a single workbench and prints one JSON
 * object with an entry per store. The command line is checked first, then the inputs against a
 * workbench not yet started; only then is it started on the ALVORA database, and
 * PrecificarCadaLoja hands each store's result to a callback. The callback cuts the growing list
 * of recorded dialogs by index, so a priced store gets the start's dialogs plus its own. Results
 * go to standard output, reasons to standard error.
 */
#include "TodasLojas.h"

#include "Argumentos.h"
#include "Aviso.h"
#include "PrimeiraConexao.h"
#include "SaidaJson.h"

#include "common/Caminhos.h"
#include "common/Interacao.h"
#include "common/Textos.h"
#include "db/RegistroLojas.h"
#include "workbench/CalculoEmLoja.h"
#include "workbench/Inicio.h"
#include "workbench/TodasLojas.h"
#include "workbench/Workbench.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <limits>

namespace tarifex::cli {

namespace {

void avisar(const QString& texto) {
    std::fprintf(stderr, "tarifex calcular: %s\n", qPrintable(aviso(texto)));
}

// Lets a caller report and leave in one statement: 1 is for a run that failed, 2 is passed for a
// command line refused before connecting.
int falhar(const QString& texto, int status = 1) {
    avisar(texto);
    return status;
}

// Half-open range: de 3 and ate 5 give records 3 and 4, equal bounds an empty list. The bounds are
// not checked, so ate must not exceed registros.size().
QStringList textosDe(const InteracaoRegistrada& d, qsizetype de, qsizetype ate) {
    QStringList t;
    for (qsizetype i = de; i < ate; ++i)
        t << d.registros[i].texto;
    return t;
}

} // namespace

int executarTodasLojas(const QStringList& argumentos) {
    QStringList resto = argumentos;
    resto.removeAll(QStringLiteral("--todas-lojas"));
    if (resto.contains(QStringLiteral("--loja")))
        return falhar(QStringLiteral("--todas-lojas and --loja exclude each other"), 2);
    if (resto.contains(QStringLiteral("--gravar")))
        return falhar(QStringLiteral("--todas-lojas saves nothing: --gravar is not taken with it"), 2);
    QString problema;
    std::optional<ArgumentosCalculo> a =
        lerArgumentos(resto + QStringList{QStringLiteral("--loja"), listaLojas().first()}, problema);
    if (!a) return falhar(problema + QStringLiteral(" (see `tarifex --help` for the usage)"), 2);

    // Takes 7 and 007, refuses 0, 000, -5 and 1.5: digits only, at least one of them not zero.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]*[1-9][0-9]*$"));
    if (!digitos.match(a->codigo).hasMatch())
        return falhar(QStringLiteral("--codigo: %1 is not a whole number above 0").arg(encurtar(a->codigo)),
                      2);
    bool cabe = false;
    const long long lido = a->codigo.toLongLong(&cabe);
    // After the digits check only overflow can fail the conversion: 9223372036854775808 becomes
    // 9223372036854775807. This number goes to montarSaida alone; the pricing gets the code as
    // typed.
    const long long codigo = cabe ? lido : std::numeric_limits<long long>::max();

    InteracaoRegistrada dialogos;
    dialogos.respostaPadrao = a->sim;
    Workbench w(dialogos);
    std::vector<EntradaFicha> entradas;
    for (const Entrada& e : a->entradas) {
        if (!w.existe(e.campo))
            return falhar(QStringLiteral("the workbench has no control named %1").arg(encurtar(e.campo)), 2);
        entradas.push_back({e.campo, e.valor});
        if (const QString erro = valorInvalido(w, entradas.back()); !erro.isEmpty()) return falhar(erro, 2);
    }

    QString usuario = a->usuario;
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("TARIFEX_USUARIO");
    if (usuario.isEmpty()) return falhar(QStringLiteral("no user: give --usuario or set TARIFEX_USUARIO"));
    const QString senha = qEnvironmentVariable("TARIFEX_SENHA");
    const QString ini = pastaHost() + "dbconfig.ini";
    if (!QFileInfo::exists(ini))
        return falhar(QStringLiteral("%1 not found (set TARIFEX_HOST_DIR)").arg(encurtar(ini)));

    // CallProc, as for one store: the workbench on the head store's database, then activated.
    w.despachar([&] { w.FormCreate(); });
    if (!w.despachar([&] { LerRegistroLojas(ini, w.g.RegistroLojas); }))
        return falhar(textosDe(dialogos, 0, dialogos.registros.size()).join('\n'));
    const QString alvora = w.g.RegistroLojas["ALVORA"];
    if (alvora.isEmpty()) return falhar(QStringLiteral("%1 names no ALVORA database").arg(encurtar(ini)));
    try {
        IniciarWorkbench(w, QStringLiteral("Tarifex"), alvora, usuario, senha);
    } catch (const std::exception& e) {
        return falhar(falhaPrimeiraConexao(w.g.RegistroLojas, alvora, e));
    }
    if (!w.despachar([&] { w.ProcessarAtivacao(); }))
        return falhar(QStringLiteral("the workbench could not start: ") +
                      textosDe(dialogos, 0, dialogos.registros.size()).join('\n'));
    // The dialogs of the start belong to every store's run, as they do to a run for one store.
    const qsizetype inicio = dialogos.registros.size();

    QJsonArray lojas;
    bool tudoFeito = true;
    CompraDaFicha compra{a->codigo, entradas, a->semPrecoPadrao};
    // First dialog of the store being priced. With 2 dialogs from the start and 3 at the first
    // store, that store takes 0 to 1 and 2 to 4, then antes becomes 5 for the next.
    qsizetype antes = dialogos.registros.size();
    PrecificarCadaLoja(w, dialogos, compra, [&](const QString& loja, const ResultadoEmLoja& r) {
        for (const QString& n : r.naoFeitas)
            avisar(loja + QStringLiteral(": ") + n);
        // A store with an input not done can still print its priced object; this flag turns the
        // exit status to 1.
        if (!r.naoFeitas.isEmpty()) tudoFeito = false;
        if (!r.precificado()) {
            avisar(loja + QStringLiteral(": ") + r.falha);
            lojas.append(QJsonObject{{"loja", loja}, {"erro", r.falha}});
            tudoFeito = false;
        } else {
            // The same members, in the same writer, as the single command's object.
            EscritaJson saida;
            montarSaida(saida, w, loja, codigo);
            // montarSaida writes bare members, so the braces are added here to make them parse as
            // an object.
            QJsonObject o = QJsonDocument::fromJson('{' + saida.texto() + '}').object();
            o.insert("mensagens",
                     QJsonArray::fromStringList(textosDe(dialogos, 0, inicio) +
                                                textosDe(dialogos, antes, dialogos.registros.size())));
            lojas.append(o);
        }
        antes = dialogos.registros.size();
    });

    const QByteArray json = QJsonDocument(QJsonObject{{"lojas", lojas}}).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    // Flushed before the workbench closes, so the result is already out whatever the closing does.
    std::fflush(stdout);
    w.despachar([&] { w.FormClose(); });
    if (!tudoFeito) return falhar(QStringLiteral("not every store was priced with every input (see above)"));
    return 0;
}

} // namespace tarifex::cli
