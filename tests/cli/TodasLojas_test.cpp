// `tarifex calcular --todas-lojas`: one purchase at every store of the list, each store's object the
// one `tarifex calcular --loja` prints for the same inputs, a store that does not open reported in
// its place, and nothing written.
#include "ProgramaTarifex.h"

#include "common/ConteudoArquivo.h"
#include "common/Ini.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Runs as user DEMO and reads the shared demo chain unless the caller passes a folder. A test that
// edits dbconfig.ini or tries a write passes its own copiaDemo(), because the shared chain serves
// the whole test program.
Execucao calcular(const QStringList& argumentos, const QString& pasta = pastaDemo()) {
    return executarTarifex(QStringList{"calcular"} + argumentos, ambiente(pasta, QStringLiteral("DEMO")));
}

// The store selector's list, in its order.
const QStringList lojas{"ALVORA",     "VELTRANE", "TALUÇENA", "MIRANTEL", "ROSVALEG", "TIRSO",  "DUNAVERO",
                        "KQ-ROSVALE", "KQ-LUMIO", "KQT-1",    "KQR-1",    "FERNAVIO", "BASTEVO"};

// The keys at which two objects differ, with both values (empty when equal).
std::string diferencas(const QJsonObject& a, const QJsonObject& b, const QString& prefixo = {}) {
    std::string d;
    // The union of both key lists catches a key that only one side has: value() gives Undefined
    // for the missing one, which equals no real value, so the key is reported.
    QStringList chaves = a.keys() + b.keys();
    chaves.removeDuplicates();
    for (const QString& k : chaves) {
        if (a.value(k) == b.value(k)) continue;
        // Only a pair of objects is descended into, and the prefix grows on the way, so a
        // difference inside "campos" reads "campos.eNF: [30] vs [31]". Arrays are compared and
        // printed whole.
        if (a.value(k).isObject() && b.value(k).isObject()) {
            d += diferencas(a.value(k).toObject(), b.value(k).toObject(), prefixo + k + ".");
            continue;
        }
        // A QJsonDocument holds only an object or an array, so a single value is wrapped in an
        // array to be printed.
        d += (prefixo + k).toStdString() + ": " +
             QJsonDocument(QJsonArray{a.value(k)}).toJson(QJsonDocument::Compact).toStdString() + " vs " +
             QJsonDocument(QJsonArray{b.value(k)}).toJson(QJsonDocument::Compact).toStdString() + "\n";
    }
    return d;
}

QJsonArray colunas(const Execucao& r) {
    // Output that is not JSON, or has no "lojas", gives an empty array here, which the callers'
    // size checks then report.
    return r.json()["lojas"].toArray();
}

// Every price and calculation record of the chain's stores, as one text.
QString estadoDaRede(const QString& pasta) {
    QString t;
    ArquivoIni ini(pasta + "/dbconfig.ini");
    for (const char* chave : {"ALVORA", "VELTRANE", "ROSVALE", "TIRSO", "BASTEVO", "KQ-ROSVALE"}) {
        // The keys are those of the [DB] section, which can differ from the store names:
        // ROSVALEG's database is under ROSVALE. A key without a path is left out of the text.
        const QString banco = ini.ler("DB", chave);
        if (banco.isEmpty()) continue;
        // coalesce matters because sum() over no rows is null, and joining null to the count would
        // make the whole text null. A database that does not open adds empty values, the same
        // before and after a run.
        t +=
            QString::fromLatin1(chave) + ": " +
            consultar(banco, "select count(*) || ' ' || coalesce(sum(alvora1 + alvora2 + alvora3 + alvora4 + "
                             "alvora5 + alvora6), 0) from produtos")
                .toString() +
            " calculo=" + consultar(banco, "select count(*) from calculo").toString() + "\n";
    }
    return t;
}

// ASSERT_TRUE needs a function that returns void. When it fails it leaves only this function, and
// the calling test goes on.
void escrever(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

} // namespace

TEST(TodasLojas, CadaLojaEOObjetoDoCalculoDeUmaLoja) {
    struct Caso {
        const char* nome;
        QStringList entradas;
    };
    const Caso casos[] = {
        {"as loaded", {"--codigo", "1000001"}},
        {"a purchase typed", {"--codigo", "1000004", "eNF=100", "ePedido=90", "eIPI_Entrada=10", "eFrete=5"}},
        {"without standard prices", {"--codigo", "1000005", "--sem-preco-padrao", "VlCalculado1=100"}},
    };
    // Each case starts 14 processes: one for the whole list and one for each of its 13 stores.
    for (const Caso& c : casos) {
        Execucao todas = calcular(QStringList{"--todas-lojas"} + c.entradas);
        ASSERT_EQ(todas.status, 0) << c.nome << ": " << todas.erros.toStdString();
        const QJsonArray cols = colunas(todas);
        // This must be an ASSERT: the loop below indexes cols by the positions of lojas.
        ASSERT_EQ(cols.size(), lojas.size()) << c.nome;
        for (int i = 0; i < lojas.size(); ++i) {
            Execucao uma = calcular(QStringList{"--loja", lojas[i]} + c.entradas);
            ASSERT_EQ(uma.status, 0) << c.nome << " " << lojas[i].toStdString() << ": "
                                     << uma.erros.toStdString();
            EXPECT_EQ(cols[i].toObject()["loja"].toString(), lojas[i]);
            // The whole objects are compared, so a key that only the list run or only the single
            // run prints fails too.
            EXPECT_EQ(diferencas(cols[i].toObject(), uma.json()), "")
                << c.nome << " at " << lojas[i].toStdString();
        }
    }
}

TEST(TodasLojas, LojaQueNaoAbreDizPorQueEAsOutrasSeguem) {
    const QString pasta = copiaDemo();
    QByteArray ini = conteudoDoArquivo(pasta + "/dbconfig.ini");
    const qsizetype i = ini.indexOf("ROSVALE=");
    // The count includes the line's own newline: with the key at 40 and the newline at 70, 31
    // bytes go and the next line moves up intact.
    ini.remove(i, ini.indexOf('\n', i) + 1 - i);
    // The new entry goes at the very end of the file, so it belongs to whichever section comes
    // last there.
    escrever(pasta + "/dbconfig.ini", ini + "ROSVALE=/nao/existe/rosvaleg.fdb\n");
    // Taken after the ini was changed, so both snapshots look up their databases through the same
    // entries.
    const QString antes = estadoDaRede(pasta);

    // One store that fails makes the exit status 1, yet the output still carries an entry for
    // every store, in list order.
    Execucao r = calcular({"--todas-lojas", "--codigo", "1000001", "eNF=30", "ePedido=30"}, pasta);
    EXPECT_EQ(r.status, 1) << r.erros.toStdString();
    const QJsonArray cols = colunas(r);
    ASSERT_EQ(cols.size(), lojas.size()) << r.saida.toStdString();
    for (int k = 0; k < lojas.size(); ++k) {
        const QJsonObject o = cols[k].toObject();
        EXPECT_EQ(o["loja"].toString(), lojas[k]);
        if (lojas[k] == "ROSVALEG") {
            EXPECT_FALSE(o.contains("campos"));
            EXPECT_TRUE(o["erro"].toString().contains("cannot open the database of store ROSVALEG"))
                << o["erro"].toString().toStdString();
            EXPECT_TRUE(o["erro"].toString().contains("/nao/existe/rosvaleg.fdb"));
        } else {
            EXPECT_FALSE(o.contains("erro")) << lojas[k].toStdString();
            EXPECT_DOUBLE_EQ(o["campos"].toObject()["eNF"].toDouble(), 30.0) << lojas[k].toStdString();
        }
    }
    // A store after the one that failed is priced on its own database, as alone.
    Execucao kq = calcular({"--loja", "KQ-ROSVALE", "--codigo", "1000001", "eNF=30", "ePedido=30"}, pasta);
    ASSERT_EQ(kq.status, 0) << kq.erros.toStdString();
    QJsonObject esperado = kq.json();
    // KQ-ROSVALE comes after ROSVALEG in the list, so its column shows whether the failure left
    // anything behind for later stores.
    const QJsonObject depois = cols[static_cast<int>(lojas.indexOf("KQ-ROSVALE"))].toObject();
    EXPECT_EQ(diferencas(depois, esperado), "");
    EXPECT_EQ(estadoDaRede(pasta), antes);
}

TEST(TodasLojas, NadaEGravadoEOpcoesIncompativeisSaoRecusadas) {
    const QString pasta = copiaDemo();
    const QString antes = estadoDaRede(pasta);
    Execucao r = calcular(
        {"--todas-lojas", "--codigo", "1000001", "eNF=30", "ePedido=30", "VlCalculado1=59,90"}, pasta);
    // The typed price has a decimal comma and the run ends with 0, so the unchanged snapshot below
    // comes from a calculation that succeeded, not from a refusal.
    EXPECT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_EQ(estadoDaRede(pasta), antes);

    struct Caso {
        QStringList args;
        const char* erro;
    };
    const Caso casos[] = {
        {{"--todas-lojas", "--loja", "TIRSO", "--codigo", "1"},
         "--todas-lojas and --loja exclude each other"},
        {{"--todas-lojas", "--codigo", "1000001", "--gravar"}, "--gravar is not taken with it"},
        {{"--todas-lojas", "--codigo", "abc"}, "--codigo: abc is not a whole number above 0"},
        {{"--todas-lojas", "--codigo", "1000001", "eNF=x"}, "eNF: x is no number"},
        {{"--todas-lojas"}, "--loja and --codigo are required"},
    };
    // A refused command line ends with 2, not the 1 of a store that fails, and prints its reason
    // on the error stream only, so a reader of the JSON never gets half a result.
    for (const Caso& c : casos) {
        Execucao e = calcular(c.args, pasta);
        EXPECT_EQ(e.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(e.erros.contains(c.erro)) << e.erros.toStdString();
        EXPECT_TRUE(e.saida.isEmpty());
    }
    // Compared with the snapshot from before the first run, so it covers the accepted calculation
    // and all the refusals together.
    EXPECT_EQ(estadoDaRede(pasta), antes);
}
