// tarifex: the command-line front end of the pricing workbench.
#include "Calcular.h"
#include "Demo.h"
#include "Historico.h"
#include "Lote.h"
#include "TodasLojas.h"

#include "common/Textos.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Writes the whole text to standard error, for --help too, so standard output carries only
// results; paging it needs 2>&1. The text repeats options, JSON members and exit statuses that the
// subcommands decide for themselves, so a change in one of them has to be made here as well. For
// example, the refusal of --loja together with --todas-lojas is coded in executarTodasLojas, and
// nothing ties it to these words.
void mostrarUso() {
    // One call with one string: the compiler joins the adjacent literals, so each line needs its
    // own \n and no comma may stand between two pieces except before stderr. fputs does no
    // formatting, so a percent sign added to the text would print as it is.
    std::fputs(
        "usage:\n"
        "  tarifex demo --pasta DIR\n"
        "      creates a demonstration chain (13 store databases, the support database and\n"
        "      dbconfig.ini) in DIR; existing databases and dbconfig.ini are kept as they are.\n"
        "      The schema scripts are taken from $TARIFEX_SCHEMA_DIR, else <bin>/../share/tarifex/schema,\n"
        "      else the source tree the program was built from.\n"
        "  tarifex calcular --loja LOJA --codigo N [--usuario U] [--sem-preco-padrao]\n"
        "                   [--gravar [--sobrescrever]] [--sim] [CAMPO[=VALOR] ...]\n"
        "      loads product N in store LOJA on the workbench of the host folder (dbconfig.ini\n"
        "      in $TARIFEX_HOST_DIR or beside the program), visits each CAMPO in turn typing\n"
        "      VALOR into it, optionally saves (--gravar), and prints the sheet as one JSON object\n"
        "      (with --gravar: the sheet as the inputs left it, the dialogs and \"gravado\").\n"
        "      The user is --usuario or $TARIFEX_USUARIO; the password is read only from\n"
        "      $TARIFEX_SENHA. --sim answers Yes to every confirmation of the run (default No).\n"
        "      A save finding that another user saved the product after it was loaded writes\n"
        "      nothing and names who and when, unless --sobrescrever.\n"
        "      Exit status: 0 when everything asked for was done; 2 when the command line or a\n"
        "      value is none for its field (store, code, number, date, list entry), refused before\n"
        "      anything runs; 1 when a connection, the product load or an input failed, an input\n"
        "      could not be done, or --gravar did not save (the reason on stderr).\n"
        "  tarifex calcular --entrada ARQUIVO|- [--usuario U]\n"
        "      many calculations on one workbench: each line of ARQUIVO (- for standard input) is\n"
        "      one JSON request {\"loja\": ..., \"codigo\": ..., \"campos\": {...}, \"gravar\": false,\n"
        "      \"sim\": false, \"sem_preco_padrao\": false, \"sobrescrever\": false}, the fields\n"
        "      visited in the order written (an object, or an array of names and [name, value] pairs). Each "
        "gets one answer line,\n"
        "      in order and flushed at once: the object above with \"ok\": true, or \"ok\": false,\n"
        "      \"erro\" and the \"status\" the single command would exit with. Exit status 0 only\n"
        "      when every line succeeded, else 1.\n"
        "  tarifex calcular --todas-lojas --codigo N [--usuario U] [--sem-preco-padrao] [--sim]\n"
        "                   [CAMPO[=VALOR] ...]\n"
        "      the same inputs at every store of the list, nothing saved: prints\n"
        "      {\"lojas\":[{\"loja\":...,<the object of calcular --loja for that store>},...]}; a store\n"
        "      that cannot be priced has {\"loja\":...,\"erro\":why} and the others go on (exit 1).\n"
        "  tarifex historico --loja LOJA --codigo N [--meses 24] [--usuario U]\n"
        "      the family N's units sold by month at LOJA (transfers left out) and its cash price at\n"
        "      the end of each month from the price history and the calculation record, over the\n"
        "      last --meses months up to this one, as JSON: {\"codigo\",\"meses\",\"rotulos\",\n"
        "      \"lojas\":[{\"loja\",\"unidades\",\"preco_avista\" (null: not known)}]}. Exit status 0\n"
        "      when read, 2 for a malformed command line, 1 when the store could not be read.\n"
        "  tarifex lote --loja LOJA --planilha ARQUIVO [--usuario U] [--obedecer-minimo]\n"
        "               [--aumentar P] [--executar [--nao-calcular] [--guardar-preco-anterior]\n"
        "               [--permitir-lucro-negativo] [--maior-valor] [--sim]]\n"
        "  tarifex lote --loja LOJA (--planilha ARQUIVO | --continuar) --simular [...the run's options]\n"
        "  tarifex lote --loja LOJA --continuar [--usuario U] [--nao-calcular] [...the run's options]\n"
        "      imports the spreadsheet into a batch list for store LOJA with the column map of\n"
        "      config_columns.ini in the host folder (the file is not rewritten), writes the working\n"
        "      list file CalcTemp.xml ($TARIFEX_LISTA_DIR or ~/ListaCalculo/) and prints one JSON\n"
        "      line {\"item\": {...}} per list item, then {\"resumo\": {...}}. User and password as\n"
        "      for calcular. Exit status: 0 when the import completed (also with no row for the\n"
        "      store), 1 when it could not (the reason on stderr), 2 for a malformed command line\n"
        "      or a store that is none of the store list's (refused before anything runs).\n"
        "      --executar then runs the list as the workbench's \"Automático\" does, with the batch\n"
        "      window's options ticked only when given (\"Permitir Lucro Negavito\" too); its question\n"
        "      is answered Yes only with --sim. The items then carry Lucro, CustoSaida and Calculado,\n"
        "      the summary \"calculados\" and \"nao_calculados\"; a progress line goes to stderr when\n"
        "      it is a terminal. Exit status 0 only when the run went through every item; 1 when it\n"
        "      was not confirmed, refused (\"Cálculo não realizado.\") or stopped at an item (named).\n"
        "      Each item's mark is kept as it commits in the journal CalcTemp.xml.jornal beside the\n"
        "      list file, folded into the list at the end and when the list is opened again.\n"
        "      SIGINT and SIGTERM end the run after the item in progress: the list file is written\n"
        "      with its marks, and the exit status is 130 (SIGINT) or 143 (SIGTERM).\n"
        "      --continuar runs the working list file again instead of importing: the journal of a\n"
        "      run that stopped is folded into it first, and items already \"SIM\" are not run again.\n"
        "      --simular runs the list as --executar would and writes nothing (each item's transaction\n"
        "      is rolled back; no journal; the list file keeps the list as imported or opened). It\n"
        "      prints {\"simulado\": {...}} per item: Codigo, Produto, PrecosAtuais, PrecosGravaria,\n"
        "      Lucro, CorLucro, Calculado and Motivo as the run would leave them, then the summary.\n"
        "      Exit status 0 when every item was simulated.\n",
        stderr);
}

} // namespace

int main(int argc, char** argv) {
    // Built before the arguments are read, because arguments() needs the application object. It
    // stays alive until main returns, so the subcommands run with it in place.
    QCoreApplication app(argc, argv);
    // Drops the program name. From `tarifex calcular --codigo 7` args is calcular, --codigo, 7,
    // and the subcommand, given args.mid(1), sees only --codigo and 7.
    const QStringList args = app.arguments().mid(1);
    // value(0) gives an empty string when there are no arguments, where first() would need a
    // non-empty list. The empty command matches none of the comparisons and reaches the hint at
    // the end.
    const QString comando = args.value(0);
    // Each subcommand's return value is the exit status of the process, unchanged, so scripts
    // depend on the numbers returned there.
    if (comando == "demo") return tarifex::demo::executarDemo(args.mid(1));
    // Has to stand before the plain calcular test, which would otherwise take these calls too. The
    // flag is matched as a whole argument at any position, and it is still in the list passed on:
    // executarTodasLojas removes it itself.
    if (comando == "calcular" && args.contains("--todas-lojas"))
        return tarifex::cli::executarTodasLojas(args.mid(1));
    // Reached only without --todas-lojas, so both the single calculation and the --entrada form go
    // through here.
    if (comando == "calcular") return tarifex::cli::executarCalcular(args.mid(1));
    // The usage text promises 130 and 143 for a run ended by a signal: 128 plus the signal number,
    // 2 for SIGINT and 15 for SIGTERM. They pass through this return like any other status.
    if (comando == "lote") return tarifex::cli::executarLote(args.mid(1));
    if (comando == "historico") return tarifex::cli::executarHistorico(args.mid(1));
    // Help is recognised only as the first argument; in `tarifex calcular --help` the word goes to
    // executarCalcular with the rest. Asking for help is a success, hence 0, unlike the hint
    // below.
    if (comando == "--help" || comando == "-h") {
        mostrarUso();
        return 0;
    }
    // No command, or one it does not know: a one-line hint, not the whole text.
    const QString hint =
        QStringLiteral("usage: tarifex demo|calcular|lote ... (tarifex --help for the full text)");
    // An explicit empty argument, `tarifex ""`, lands here too, as it cannot be told from no
    // command. In the other branch the typed word is a %s argument and not the format, so a
    // percent sign in it is harmless.
    if (comando.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(hint));
    else
        std::fprintf(stderr, "tarifex: unknown command %s; %s\n", qPrintable(tarifex::encurtar(comando)),
                     qPrintable(hint));
    // The same status the subcommands use for a malformed command line, so a caller can tell a
    // mistyped call from a run that failed with 1.
    return 2;
}
