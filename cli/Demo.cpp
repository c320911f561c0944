/*
 * Builds a folder of demo databases, one for support and one per store, plus the dbconfig.ini that
 * points to them. executarDemo creates the support file first, then a template with the store
 * schema and grants, which emParalelo copies and fills for the stores that have no file yet. Files
 * already present are kept, so a run after a failure makes just what is missing. The catalogue is
 * generated once and only read by the threads.
 */
#include "Demo.h"

#include "CalculosDemo.h"
#include "CargaEmLote.h"
#include "CatalogoDemo.h"
#include "Esquema.h"
#include "HistoricoDemo.h"
#include "PromocoesDemo.h"
#include "SuporteDemo.h"

#include "common/Erro.h"
#include "db/CriacaoBanco.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarifex::demo {

namespace {

struct LojaDemo {
    const char* chave;   // key in dbconfig.ini
    const char* arquivo; // database file in DIR
};
// In the order of the store selector (index = store number of the price generator).
const LojaDemo lojas[] = {
    {"ALVORA", "alvora.fdb"},     {"VELTRANE", "veltrane.fdb"},     {"TALUCENA", "talucena.fdb"},
    {"MIRANTEL", "mirantel.fdb"}, {"ROSVALE", "rosvaleg.fdb"},      {"TIRSO", "tirso.fdb"},
    {"DUNAVERO", "dunavero.fdb"}, {"KQ-ROSVALE", "kq-rosvale.fdb"}, {"KQ-LUMIO", "kq-lumio.fdb"},
    {"KQT-1", "kqt-1.fdb"},       {"KQR-1", "kqr-1.fdb"},           {"FERNAVIO", "fernavio.fdb"},
    {"BASTEVO", "bastevo.fdb"}};
const char* arquivoSuporte = "suporte.fdb";
// dbconfig.ini keys in the order the registry reads them.
const char* ordemChaves[] = {"SUPORTE",  "ALVORA",   "ROSVALE",  "TALUCENA", "MIRANTEL",
                             "TIRSO",    "DUNAVERO", "KQT-1",    "VELTRANE", "KQ-ROSVALE",
                             "KQ-LUMIO", "KQR-1",    "FERNAVIO", "BASTEVO"};

// Sends messages to stderr, leaving stdout for the summary.
void erro(const QString& texto) {
    std::fprintf(stderr, "tarifex demo: %s\n", qPrintable(texto));
}

// The host's users connect under their own names: every object of the demo is open to them.
void liberarAcesso(CargaEmLote& banco) {
    // Names are collected for tables, procedures and sequences before the first grant runs. It
    // needs a finished schema, because an object created later gets no grant from here.
    QStringList comandos;
    for (const auto& [consulta, modelo] :
         {std::pair{
              "select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0",
              "grant all on %1 to public"},
          std::pair{
              "select trim(rdb$procedure_name) from rdb$procedures where coalesce(rdb$system_flag, 0) = 0",
              "grant execute on procedure %1 to public"},
          std::pair{
              "select trim(rdb$generator_name) from rdb$generators where coalesce(rdb$system_flag, 0) = 0",
              "grant usage on sequence %1 to public"}}) {
        // Names come from the database's own catalogue.
        QVariant nomes = banco.valor(QStringLiteral("select list(n, ',') from (%1) as t(n)").arg(consulta));
        for (const QString& nome : nomes.toString().split(',', Qt::SkipEmptyParts))
            comandos << QString::fromLatin1(modelo).arg(nome);
    }
    for (const QString& c : comandos)
        banco.executar(c);
}

// Grants are not repeated here, as the copied template already has them. The connection closes on
// return, before criarCompleto renames the file.
void preencherLoja(const QString& caminho, const Catalogo& c, int loja) {
    CargaEmLote banco(caminho);
    gravarCatalogo(banco, c, loja);
    gravarVendas(banco, c, loja);
    gravarChegadas(banco, c, loja);
    gravarTabela(banco, c, loja);
    gravarFlags(banco, c, loja);
    gravarPrecosMinimos(banco, c, loja);
    gravarCalculos(banco, c, loja);
}

void preencherSuporte(const QString& caminho) {
    CargaEmLote banco(caminho);
    liberarAcesso(banco);
    gravarPermissoes(banco);
    gravarPrecosPadrao(banco);
}

// Builds the database under a temporary name and renames it only when complete, so that an
// interrupted run leaves no half-filled database that a later run would keep.
void criarCompleto(const QString& destino, const std::function<void(const QString&)>& criarEPreencher) {
    const QString parcial = destino + ".parcial";
    // Clears what an interrupted run may have left under this name.
    QFile::remove(parcial);
    try {
        criarEPreencher(parcial);
    } catch (...) {
        QFile::remove(parcial);
        throw;
    }
    // QFile::rename does not overwrite, so it fails if the destination has appeared in the
    // meantime.
    if (!QFile::rename(parcial, destino)) {
        QFile::remove(parcial);
        throw Erro(QStringLiteral("cannot rename %1 to %2").arg(parcial, destino));
    }
}

// Runs `tarefa` for every item on a few threads (each store has a file and a connection of its
// own); the first failure is thrown once all threads have stopped.
void emParalelo(const std::vector<int>& itens, const std::function<void(int)>& tarefa) {
    std::atomic<std::size_t> proximo{0};
    std::mutex trava;
    std::exception_ptr falha;
    auto trabalhar = [&] {
        // proximo++ hands each index to a single thread, and a free thread takes the next item
        // without a fixed split.
        for (std::size_t k = proximo++; k < itens.size(); k = proximo++) {
            try {
                tarefa(itens[k]);
            } catch (...) {
                // An exception leaving a thread function would end the program, so it is stored
                // instead. The first one is kept, and the remaining items still run.
                std::lock_guard<std::mutex> g(trava);
                if (!falha) falha = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when unknown, which becomes one thread; eight cores still
    // give four.
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t)
        threads.emplace_back(trabalhar);
    for (std::thread& t : threads)
        t.join();
    if (falha) std::rethrow_exception(falha);
}

bool escreverDbConfig(const QString& pasta) {
    QFile f(pasta + "/dbconfig.ini");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    out << "; Demo chain made by `tarifex demo`: plain file paths open with the embedded engine.\n";
    out << "[DB]\n";
    for (const char* chave : ordemChaves) {
        // SUPORTE has no entry in lojas and keeps this default; the other keys find their store
        // file below. A new store must be added to both arrays, or it is missing from the ini.
        QString arquivo = QString::fromLatin1(arquivoSuporte);
        for (const LojaDemo& l : lojas)
            if (qstrcmp(l.chave, chave) == 0) arquivo = QString::fromLatin1(l.arquivo);
        out << chave << "=" << QDir(pasta).absoluteFilePath(arquivo) << "\n";
    }
    return f.flush();
}

// Returns the item after the option, or an empty string when the option is absent or last.
QString argumento(const QStringList& args, const QString& nome) {
    int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

} // namespace

int executarDemo(const QStringList& argumentos) {
    const QString pastaArg = argumento(argumentos, QStringLiteral("--pasta"));
    if (pastaArg.isEmpty()) {
        erro(QStringLiteral("usage: tarifex demo --pasta DIR"));
        return 2;
    }
    const QString pasta = QDir(pastaArg).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(pasta)) {
        erro(QStringLiteral("cannot create the folder %1").arg(pasta));
        return 1;
    }
    const QString esquema = pastaEsquema();
    if (esquema.isEmpty()) {
        erro(QStringLiteral("schema scripts (loja.sql, suporte.sql) not found; set TARIFEX_SCHEMA_DIR"));
        return 1;
    }

    QElapsedTimer relogio;
    relogio.start();
    int criados = 0, mantidos = 0;
    // The schema is run once; the other stores start from a copy of that empty database.
    const QString modelo = QDir(pasta).absoluteFilePath(".modelo-loja.fdb");
    try {
        const QString suporte = QDir(pasta).absoluteFilePath(arquivoSuporte);
        // Existence alone decides, which works because criarCompleto gives a file its final name
        // after filling it.
        if (QFileInfo::exists(suporte)) {
            ++mantidos;
        } else {
            criarCompleto(suporte, [&](const QString& caminho) {
                criarBanco(caminho, esquema + "/suporte.sql");
                preencherSuporte(caminho);
            });
            ++criados;
        }

        const Catalogo catalogo = gerarCatalogo();
        std::vector<int> faltam;
        for (int i = 0; i < static_cast<int>(std::size(lojas)); ++i) {
            if (QFileInfo::exists(QDir(pasta).absoluteFilePath(QString::fromLatin1(lojas[i].arquivo))))
                ++mantidos;
            else
                faltam.push_back(i);
        }
        // With no store missing, the template is not built at all.
        bool temModelo = !faltam.empty();
        if (temModelo) {
            QFile::remove(modelo);
            criarBanco(modelo, esquema + "/loja.sql");
            // The connection lives in this block, so the template is closed before the threads
            // start copying it.
            CargaEmLote banco(modelo);
            liberarAcesso(banco);
        }
        emParalelo(faltam, [&](int i) {
            // The index i selects the file here and also serves as the store number for prices and
            // draws.
            const QString destino = QDir(pasta).absoluteFilePath(QString::fromLatin1(lojas[i].arquivo));
            criarCompleto(destino, [&](const QString& caminho) {
                if (!QFile::copy(modelo, caminho))
                    throw Erro(QStringLiteral("cannot copy %1 to %2").arg(modelo, caminho));
                preencherLoja(caminho, catalogo, i);
            });
        });
        // Reached only if no store failed; stores finished before a failure stay on disk and count
        // as kept next time.
        criados += static_cast<int>(faltam.size());
        if (temModelo) QFile::remove(modelo);
    } catch (const Erro& e) {
        // The failure may have come before the template existed; removing a missing file does
        // nothing.
        QFile::remove(modelo);
        erro(e.mensagem());
        return 1;
    } catch (const std::exception& e) {
        QFile::remove(modelo);
        erro(QString::fromStdString(e.what()));
        return 1;
    }

    const QString ini = pasta + "/dbconfig.ini";
    // An existing dbconfig.ini is left untouched, so local edits to it survive another run.
    bool iniExistia = QFileInfo::exists(ini);
    if (!iniExistia && !escreverDbConfig(pasta)) {
        erro(QStringLiteral("cannot write %1").arg(ini));
        return 1;
    }
    std::printf("Demo chain in %s: %d database(s) created, %d kept, dbconfig.ini %s (%.1f s).\n",
                qPrintable(pasta), criados, mantidos, iniExistia ? "kept" : "written",
                relogio.elapsed() / 1000.0);
    std::printf(
        "Try: TARIFEX_HOST_DIR=%s TARIFEX_USUARIO=DEMO tarifex calcular --loja ALVORA --codigo 1000001\n",
        qPrintable(pasta));
    return 0;
}

} // namespace tarifex::demo
