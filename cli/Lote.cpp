/*
 * Imports a spreadsheet into the batch list from the command line by driving the workbench's own
 * windows, with InteracaoRegistrada in place of a person at the dialogs. lerArgumentosLote settles
 * the options and refuses combinations that contradict each other. executarLote then creates the
 * workbench, loads the registry, connects, activates and selects the store, in that order, as
 * later steps use what earlier ones set up. From there --executar and --simular go to
 * executarCalculoLote, while a plain import opens a JanelaLote, imports, closes it and prints the
 * items.
 */
#include "Lote.h"

#include "Aviso.h"
#include "ExecucaoLote.h"
#include "PrimeiraConexao.h"

#include "batch/CamposJson.h"
#include "batch/ComandoAutomatico.h"
#include "batch/FormConfig.h"
#include "batch/JanelaLote.h"
#include "common/Caminhos.h"
#include "common/Interacao.h"
#include "common/Textos.h"
#include "db/RegistroLojas.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace tarifex::cli {

namespace {

int falhar(const QString& texto, int status = 1) {
    std::fprintf(stderr, "tarifex lote: %s\n", qPrintable(aviso(texto)));
    return status;
}

} // namespace

// The compact form has no line breaks of its own, and a break inside a text is written as an
// escape, so an object takes exactly one line and a reader can split the output on line ends.
void imprimirLinha(const QJsonObject& o) {
    const QByteArray linha = QJsonDocument(o).toJson(QJsonDocument::Compact);
    std::fwrite(linha.constData(), 1, static_cast<size_t>(linha.size()), stdout);
    std::fputc('\n', stdout);
}

// One pass over the arguments, then the checks between options. The order of those checks matters,
// because --continuar changes `executar` halfway through them. Each path that returns nothing has
// set `erro` first.
std::optional<ArgumentosLote> lerArgumentosLote(const QStringList& args, QString& erro) {
    ArgumentosLote a;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Moves `i` onto the value, so that the loop's own increment then steps past it; at the
        // end of the list it sets `erro` and leaves `i` alone.
        auto valor = [&](QString& destino) {
            if (i + 1 >= args.size()) {
                erro = arg + u" needs a value"_s;
                return false;
            }
            destino = args[++i];
            return true;
        };
        if (arg == u"--loja"_s) {
            if (!valor(a.loja)) return std::nullopt;
        } else if (arg == u"--planilha"_s) {
            if (!valor(a.planilha)) return std::nullopt;
        } else if (arg == u"--usuario"_s) {
            if (!valor(a.usuario)) return std::nullopt;
        } else if (arg == u"--obedecer-minimo"_s) {
            a.obedecerMinimo = true;
        } else if (arg == u"--executar"_s) {
            a.executar = true;
        } else if (arg == u"--nao-calcular"_s) {
            a.naoCalcular = true;
        } else if (arg == u"--guardar-preco-anterior"_s) {
            a.guardarPrecoAnterior = true;
        } else if (arg == u"--permitir-lucro-negativo"_s) {
            a.permitirLucroNegativo = true;
        } else if (arg == u"--maior-valor"_s) {
            a.maiorValor = true;
        } else if (arg == u"--sim"_s) {
            a.sim = true;
        } else if (arg == u"--continuar"_s) {
            a.continuar = true;
        } else if (arg == u"--simular"_s) {
            a.simular = true;
        } else if (arg == u"--aumentar"_s) {
            // Kept as text first so that the message can quote it. toInt takes a sign but no
            // fraction: "-5" is accepted and "2.5" is refused.
            QString p;
            if (!valor(p)) return std::nullopt;
            bool ok = false;
            a.aumentar = p.toInt(&ok);
            if (!ok) {
                erro = u"--aumentar takes a whole number, not %1"_s.arg(p);
                return std::nullopt;
            }
        } else {
            erro = u"unknown argument %1"_s.arg(arg);
            return std::nullopt;
        }
    }
    if (a.simular && a.executar) {
        erro = u"--simular writes nothing: leave out --executar"_s;
        return std::nullopt;
    }
    if (a.simular && a.sim) {
        erro = u"--simular asks no question: leave out --sim"_s;
        return std::nullopt;
    }
    // Has to come before the next check: with --continuar --maior-valor, `executar` is already
    // true there and the option is accepted. With --simular as well, `executar` stays false and
    // `simular` satisfies that check instead.
    if (a.continuar && !a.simular) a.executar = true;
    if (!a.executar && !a.simular &&
        (a.naoCalcular || a.guardarPrecoAnterior || a.permitirLucroNegativo || a.maiorValor || a.sim)) {
        erro = u"the run's options (--nao-calcular, --guardar-preco-anterior, --permitir-lucro-negativo, "
               "--maior-valor, --sim) need --executar (or --simular)"_s;
        return std::nullopt;
    }
    if (a.continuar && !a.planilha.isEmpty()) {
        erro = u"--continuar runs the working list file, not a spreadsheet: leave out --planilha"_s;
        return std::nullopt;
    }
    // Only the number is kept, not whether the option was given, so --aumentar 0 together with
    // --continuar passes as if it had been left out.
    if (a.continuar && (a.obedecerMinimo || a.aumentar != 0)) {
        erro = u"--obedecer-minimo and --aumentar act at import, which --continuar does not run"_s;
        return std::nullopt;
    }
    if (a.loja.isEmpty() || (a.planilha.isEmpty() && !a.continuar)) {
        erro = u"--loja and --planilha (or --continuar) are required"_s;
        return std::nullopt;
    }
    return a;
}

int executarLote(const QStringList& argumentos) {
    QString problema;
    std::optional<ArgumentosLote> a = lerArgumentosLote(argumentos, problema);
    if (!a) return falhar(problema + u" (see `tarifex --help` for the usage)"_s, 2);

    // A store that is none of the store list's is refused before anything runs, as calcular does.
    const int indiceLoja = static_cast<int>(listaLojas().indexOf(a->loja));
    // indexOf gives -1 for a store that is not in the list. The same index later selects the store
    // in eLojas, so the entries of that control must stand in the order of listaLojas().
    if (indiceLoja < 0)
        return falhar(
            u"--loja: unknown store %1 (stores: %2)"_s.arg(encurtar(a->loja), listaLojas().join(u", "_s)), 2);
    QString usuario = a->usuario;
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("TARIFEX_USUARIO");
    if (usuario.isEmpty()) return falhar(u"no user: give --usuario or set TARIFEX_USUARIO"_s);
    const QString senha = qEnvironmentVariable("TARIFEX_SENHA");
    const QString ini = pastaHost() + u"dbconfig.ini"_s;
    if (!QFileInfo::exists(ini)) return falhar(u"%1 not found (set TARIFEX_HOST_DIR)"_s.arg(ini));

    InteracaoRegistrada dialogos;
    Workbench w(dialogos);
    // CallProc: create the workbench, connect it to the head store's database, activate it.
    w.despachar([&] { w.FormCreate(); });
    // On failure the last recorded text is the reason. value() with index -1 gives an empty text
    // when nothing was recorded, where last() would need a list that is not empty.
    if (!w.despachar([&] { LerRegistroLojas(ini, w.g.RegistroLojas); }))
        return falhar(dialogos.textos().value(dialogos.textos().size() - 1));
    const QString alvora = w.g.RegistroLojas[u"ALVORA"_s];
    if (alvora.isEmpty()) return falhar(u"%1 names no ALVORA database"_s.arg(ini));
    // This call does not go through despachar, so an exception would leave the function. It is
    // caught here, and falhaPrimeiraConexao words it from the registry and the database that was
    // tried.
    try {
        IniciarWorkbench(w, u"Tarifex"_s, alvora, usuario, senha);
    } catch (const std::exception& e) {
        return falhar(falhaPrimeiraConexao(w.g.RegistroLojas, alvora, e));
    }
    if (!w.despachar([&] { w.ProcessarAtivacao(); }))
        return falhar(u"the workbench could not start: "_s + dialogos.textos().join(u" | "_s));
    w.ctl(u"eLojas"_s).setIndice(indiceLoja);
    w.despachar([&] { w.clicar(u"eLojas"_s); });
    // The result of the click is not tested. What counts is the state it left: the current store
    // is the one asked for and its connection is open.
    if (w.loja().Loja != a->loja || !w.AIBQOR.conectado())
        return falhar(
            u"cannot open the database of store %1: %2"_s.arg(a->loja, dialogos.textos().join(u" | "_s)));
    // Drops what the start-up recorded, so that the summary's messages and the reasons given for
    // later failures come from the batch steps.
    dialogos.limpar();
    // The buyer opens the batch window with "Automático", which takes the focus as a click does.
    w.despachar([&] { w.focar(u"Button5"_s); });
    if (a->executar || a->simular) return executarCalculoLote(*a, w, dialogos);

    // The batch window for the store, as the automatic command opens it. Its creation reads the
    // column map, so a map that cannot be read reaches the error handler.
    std::optional<JanelaLote> criada;
    // An optional lets the constructor run inside despachar while the window itself outlives the
    // lambda.
    if (!w.despachar([&] { criada.emplace(w); }))
        return falhar(u"the column map could not be read: "_s +
                      dialogos.textos().value(dialogos.textos().size() - 1));
    JanelaLote& janela = *criada;
    janela.Loja = ComandoAutomatico::nomeLojaLote(a->loja);
    w.g.ListaTemPrecos = false;
    // Both values act at import, so they must be in the controls before ImportarPlanilha is
    // called.
    janela.ctl(lote::chObedecerMinimo).setMarcado(a->obedecerMinimo);
    janela.ctl(lote::eAumentar).setTexto(QString::number(a->aumentar));
    // The map dialog shows config_columns.ini and is accepted without rewriting it.
    janela.aceitarMapaSemGravar();
    dialogos.arquivos = QStringList{QFileInfo(a->planilha).absoluteFilePath()};

    // Marks where the import's own records begin. On failure, the last one from here on whose type
    // is not "arquivo" is the reason shown. That return also skips FormClose, the step that writes
    // the working list file.
    const qsizetype antes = static_cast<qsizetype>(dialogos.registros.size());
    janela.focar(lote::btImportar);
    if (!janela.despachar([&] { janela.ImportarPlanilha(); })) {
        QStringList depois;
        for (qsizetype i = antes; i < static_cast<qsizetype>(dialogos.registros.size()); ++i)
            if (dialogos.registros[static_cast<size_t>(i)].tipo != u"arquivo"_s)
                depois << dialogos.registros[static_cast<size_t>(i)].texto;
        return falhar(u"the import did not complete: "_s + (depois.isEmpty() ? u"failure"_s : depois.last()));
    }
    // The window closes: the working list file.
    if (!janela.despachar([&] { janela.FormClose(); }))
        return falhar(u"the list file could not be written: "_s +
                      dialogos.textos().value(dialogos.textos().size() - 1));

    // Printed only after the close succeeded, so a list file that could not be written gives
    // status 1 and no item lines.
    for (const ItemLote& item : janela.csDados.itens()) {
        imprimirLinha(QJsonObject{{u"item"_s, camposJson(item)}});
    }
    QJsonArray mensagens;
    for (const QString& t : dialogos.textos())
        mensagens.append(t);
    imprimirLinha(QJsonObject{{u"resumo"_s, QJsonObject{{u"itens"_s, janela.csDados.quantidade()},
                                                        {u"lista_tem_precos"_s, w.g.ListaTemPrecos},
                                                        {u"mensagens"_s, mensagens}}}});
    return 0;
}

} // namespace tarifex::cli
