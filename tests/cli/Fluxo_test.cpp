// `tarifex calcular --entrada`: many requests on one workbench, each answered as the single
// command answers it.
#include "ProgramaTarifex.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// One request in two spellings, written by hand, which must ask for the same thing. The name
// appears in failure messages and is also the key by which the first test looks answers up, so it
// has to be unique, and a renamed entry must be renamed there too.
struct Pedido {
    const char* nome;
    QStringList argumentos; // of the single command, after "calcular"
    QByteArray linha;       // the same request as a line of the stream
};

// Requests in the order they run: loads, inputs, the standard-price switch unchecked and left so,
// saves (also twice and of a product the stream saved), and each kind of failure.
const std::vector<Pedido> pedidos = {
    {"inputs as an object, numbers with the point",
     {"--loja", "ALVORA", "--codigo", "1000001", "eNF=30", "ePedido=30", "VlCalculado1=59,90"},
     R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNF":30,"ePedido":"30","VlCalculado1":59.90}})"},
    {"the same product again, nothing typed",
     {"--loja", "ALVORA", "--codigo", "1000001"},
     R"({"loja":"ALVORA","codigo":"1000001"})"},
    {"another store, no snapping (its switch unchecked), a switch visited",
     {"--loja", "TIRSO", "--codigo", "1000001", "--sem-preco-padrao", "eNF=30", "chFora", "VlCalculado1=200"},
     R"({"loja":"TIRSO","codigo":1000001,"sem_preco_padrao":true,"campos":[["eNF","30"],"chFora",["VlCalculado1","200"]]})"},
    {"after it, a request finds the switches as a fresh start",
     {"--loja", "TIRSO", "--codigo", "1000002", "VlCalculado1=99,90"},
     R"({"loja":"TIRSO","codigo":1000002,"campos":{"VlCalculado1":"99,90"}})"},
    {"order of the visits as written",
     {"--loja", "ALVORA", "--codigo", "1000004", "VlCalculado1=80", "eNF=30"},
     R"({"campos":{"VlCalculado1":"80","eNF":"30"},"codigo":1000004,"loja":"ALVORA"})"},
    {"a field visited twice",
     {"--loja", "ALVORA", "--codigo", "1000004", "eNF=30", "eFrete=2", "eNF=40"},
     R"({"loja":"ALVORA","codigo":1000004,"campos":{"eNF":"30","eFrete":"2","eNF":"40"}})"},
    {"code not found", {"--loja", "ALVORA", "--codigo", "9999991"}, R"({"loja":"ALVORA","codigo":9999991})"},
    {"unknown store", {"--loja", "NENHUMA", "--codigo", "1000001"}, R"({"loja":"NENHUMA","codigo":1000001})"},
    {"code that is no whole number",
     {"--loja", "ALVORA", "--codigo", "1.5"},
     R"({"loja":"ALVORA","codigo":1.5})"},
    {"value none for its field",
     {"--loja", "ALVORA", "--codigo", "1000001", "eNF=abc"},
     R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNF":"abc"}})"},
    {"no such control",
     {"--loja", "ALVORA", "--codigo", "1000001", "eNada=1"},
     R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNada":"1"}})"},
    {"a read-only field typed into",
     {"--loja", "ALVORA", "--codigo", "1000001", "vIPI_Entrada=5"},
     R"({"loja":"ALVORA","codigo":1000001,"campos":{"vIPI_Entrada":"5"}})"},
    {"a confirmation answered No",
     {"--loja", "ALVORA", "--codigo", "1000004", "ePromoNumerica=7"},
     R"({"loja":"ALVORA","codigo":1000004,"campos":{"ePromoNumerica":7}})"},
    {"a confirmation answered Yes",
     {"--loja", "ALVORA", "--codigo", "1000004", "--sim", "ePromoNumerica=7"},
     R"({"loja":"ALVORA","codigo":1000004,"sim":true,"campos":{"ePromoNumerica":7}})"},
    {"a save",
     {"--loja", "ALVORA", "--codigo", "1000004", "--gravar", "eNF=30", "ePedido=30", "VlCalculado1=59,90"},
     R"({"loja":"ALVORA","codigo":1000004,"gravar":true,"campos":{"eNF":"30","ePedido":"30","VlCalculado1":"59,90"}})"},
    {"the saved product again, saved again",
     {"--loja", "ALVORA", "--codigo", "1000004", "--gravar", "VlCalculado1=69,90"},
     R"({"loja":"ALVORA","codigo":1000004,"gravar":true,"campos":{"VlCalculado1":"69,90"}})"},
    {"a switch visited on the way to a save",
     {"--loja", "ALVORA", "--codigo", "1000001", "--gravar", "chCalculado", "VlCalculado1=59,90"},
     R"({"loja":"ALVORA","codigo":1000001,"gravar":true,"campos":["chCalculado",["VlCalculado1","59,90"]]})"},
    {"after it, a save goes through again",
     {"--loja", "ALVORA", "--codigo", "1000001", "--gravar", "--sem-preco-padrao", "eNF=30",
      "VlCalculado1=200"},
     R"({"loja":"ALVORA","codigo":1000001,"gravar":true,"sem_preco_padrao":true,"campos":{"eNF":"30","VlCalculado1":"200"}})"},
    {"a save at ROSVALEG",
     {"--loja", "ROSVALEG", "--codigo", "1000001", "--gravar", "VlCalculado1=59,90"},
     R"({"loja":"ROSVALEG","codigo":1000001,"gravar":true,"campos":{"VlCalculado1":"59,90"}})"},
    {"a store whose database does not open",
     {"--loja", "MIRANTEL", "--codigo", "1000001"},
     R"({"loja":"MIRANTEL","codigo":1000001})"},
    {"back to the head store",
     {"--loja", "ALVORA", "--codigo", "1000001"},
     R"({"loja":"ALVORA","codigo":1000001})"},
};

// The time of day of the saves differs between two runs; everything else must not.
QJsonValue semHoras(const QJsonValue& v) {
    // Matches a time with seconds, such as 14:05:09, wherever it stands in a text; 14:05 alone is
    // left as it is, and so are dates. Being static, the expression is compiled once for all the
    // recursive calls.
    static const QRegularExpression hora(QStringLiteral("\\b\\d{1,2}:\\d{2}:\\d{2}\\b"));
    if (v.isString()) return QString(v.toString()).replace(hora, QStringLiteral("hh:mm:ss"));
    // Arrays and objects are rebuilt with the same function applied to each element, so times are
    // masked at any depth. Member names stay unchanged.
    if (v.isArray()) {
        QJsonArray a;
        for (const QJsonValue& x : v.toArray())
            a.append(semHoras(x));
        return a;
    }
    if (v.isObject()) {
        QJsonObject o;
        const QJsonObject origem = v.toObject();
        for (auto i = origem.begin(); i != origem.end(); ++i)
            o.insert(i.key(), semHoras(i.value()));
        return o;
    }
    // Numbers, booleans and null hold no time text and pass through as they are.
    return v;
}

// What the single command writes on standard error, as the stream's "erro" holds it.
QString erroDe(const QByteArray& erros) {
    // The command puts its name before its messages, the stream does not. For example "tarifex
    // calcular: a\ntarifex calcular: b\n" becomes "a\nb": one final line end goes, then the prefix
    // after each line break, then the one at the very start.
    QString t = QString::fromUtf8(erros);
    if (t.endsWith('\n')) t.chop(1);
    return t.replace(QStringLiteral("\ntarifex calcular: "), QStringLiteral("\n"))
        .remove(QRegularExpression(QStringLiteral("^tarifex calcular: ")));
}

// The members where two answers differ, for the failure message.
std::string diferencas(const QJsonObject& a, const QJsonObject& b) {
    std::string r;
    // The names of both sides are joined, so a member that only one answer has is reported too.
    QStringList nomes = a.keys() + b.keys();
    nomes.removeDuplicates();
    for (const QString& n : nomes) {
        const QJsonValue x = semHoras(a[n]), y = semHoras(b[n]);
        if (x == y) continue;
        // Going down into nested objects names the single field that differs instead of printing
        // two whole objects. Arrays are still shown complete.
        if (x.isObject() && y.isObject()) {
            r += "\n" + n.toStdString() + ":" + diferencas(x.toObject(), y.toObject());
            continue;
        }
        // QJsonDocument takes only an array or an object at the top, so a value is wrapped in an
        // array to be printed: 30 appears as [30].
        auto texto = [](const QJsonValue& v) {
            return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
        };
        r += "\n  " + n.toStdString() + ": " + texto(x) + " vs " + texto(y);
    }
    return r;
}

// Writes one request per line and returns the path for --entrada. An empty entry becomes an empty
// line, which one of the tests relies on. The file is closed when the function returns, so the
// program started afterwards reads it complete.
QString gravarLinhas(const QList<QByteArray>& linhas) {
    const QString arquivo = novaPasta() + "/pedidos.jsonl";
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    for (const QByteArray& l : linhas)
        f.write(l + '\n');
    return arquivo;
}

// One object per answer line. The empty piece after the last line end is skipped, while a line
// that is not JSON still yields an empty object, so the remaining answers keep their positions.
QList<QJsonObject> respostas(const QByteArray& saida) {
    QList<QJsonObject> r;
    for (const QByteArray& l : saida.split('\n'))
        if (!l.isEmpty()) r << QJsonDocument::fromJson(l).object();
    return r;
}

} // namespace

TEST(Fluxo, CadaRespostaEAQueOComandoSozinhoDaria) {
    // The requests save, so each side works on its own copy of the chain. Both copies go through
    // the same requests in the same order, and request number i meets the same data on either
    // side, including what earlier saves left there.
    const QString sozinhos = copiaDemo();
    const QString fluxo = copiaDemo();
    // MIRANTEL's database is missing in both chains.
    for (const QString& pasta : {sozinhos, fluxo}) {
        QFile ini(pasta + "/dbconfig.ini");
        ini.open(QIODevice::ReadOnly);
        QByteArray texto = ini.readAll();
        ini.close();
        // The entry is replaced from its key up to, but not including, the line end, so the lines
        // around it stay intact. Both chains get the same path, as the error texts are compared
        // later.
        const qsizetype i = texto.indexOf("MIRANTEL=");
        texto.replace(i, texto.indexOf('\n', i) - i, "MIRANTEL=/nao/existe/mirantel.fdb");
        // Truncated first: were the new text shorter than the old, the tail of the old one would
        // otherwise remain.
        ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ini.write(texto);
    }
    QList<QByteArray> linhas;
    for (const Pedido& p : pedidos)
        linhas << p.linha;
    // The whole table goes through one process here, whereas the loop below starts a process for
    // each request. A setting that leaked from one request into the next would show as a
    // difference between the two.
    const Execucao todas = executarTarifex({"calcular", "--entrada", gravarLinhas(linhas)}, ambiente(fluxo));
    EXPECT_EQ(todas.status, 1) << todas.erros.toStdString(); // some requests fail
    const QList<QJsonObject> r = respostas(todas.saida);
    // Stops the test on a wrong count, because the loop below pairs answers with requests purely
    // by position.
    ASSERT_EQ(r.size(), static_cast<qsizetype>(pedidos.size())) << todas.saida.toStdString();
    for (size_t i = 0; i < pedidos.size(); ++i) {
        const Pedido& p = pedidos[i];
        const Execucao s = executarTarifex(QStringList{"calcular"} + p.argumentos, ambiente(sozinhos));
        QJsonObject resposta = r[static_cast<qsizetype>(i)];
        // take() removes the members that only the stream adds (ok, status, erro), so what is left
        // can be compared with the complete output of the single command.
        EXPECT_EQ(resposta.take("ok").toBool(), s.status == 0) << p.nome;
        // An answer without a status counts as 0, the exit status of a command that succeeded.
        EXPECT_EQ(resposta.take("status").toInt(0), s.status) << p.nome;
        EXPECT_EQ(resposta.take("erro").toString(), erroDe(s.erros)) << p.nome;
        // Only the times of day are masked; any other difference fails, and the message lists the
        // members concerned.
        EXPECT_EQ(semHoras(resposta), semHoras(s.json())) << p.nome << diferencas(resposta, s.json());
    }
    // The table holds what it says: failures of each kind among the requests, and the stream went on.
    auto resposta = [&](const char* nome) {
        // Looks an answer up by the request's name. The QByteArray makes this a comparison of the
        // characters, not of pointers. An unknown name gives an empty object, whose members read
        // as false, 0 or empty, so the checks below fail.
        for (size_t i = 0; i < pedidos.size(); ++i)
            if (QByteArray(pedidos[i].nome) == nome) return r[static_cast<qsizetype>(i)];
        return QJsonObject{};
    };
    EXPECT_TRUE(resposta("a store whose database does not open")["erro"].toString().contains(
        "cannot open the database of store MIRANTEL"));
    // The two kinds of failure: 1 for a request that is well formed but cannot be carried out, 2
    // for one that is itself wrong.
    EXPECT_EQ(resposta("code not found")["status"].toInt(), 1);
    EXPECT_EQ(resposta("value none for its field")["status"].toInt(), 2);
    // The comparison above would also pass if both sides failed alike, so the saves must be seen
    // to have been made.
    EXPECT_TRUE(resposta("a save")["gravado"].toBool());
    EXPECT_TRUE(resposta("the saved product again, saved again")["gravado"].toBool());
    EXPECT_TRUE(resposta("a switch visited on the way to a save")["gravado"].toBool());
    EXPECT_TRUE(resposta("after it, a save goes through again")["gravado"].toBool());
    EXPECT_TRUE(resposta("a save at ROSVALEG")["gravado"].toBool());
    // Comes right after the store whose database does not open: that failure must not spoil the
    // stores that do.
    EXPECT_TRUE(resposta("back to the head store")["ok"].toBool());
}

TEST(Fluxo, UmaLinhaQueNaoEPedidoTemSuaRespostaEOFluxoSegue) {
    const std::vector<std::pair<QByteArray, const char*>> ruins = {
        {"", "no JSON"},
        {"{\"loja\":\"ALVORA\"", "no JSON"},
        // Near misses of a plain request.
        {R"({"loja":"ALVORA","codigo":1000001,})", "no JSON"},
        {R"({"loja":"ALVORA","codigo":01000001})", "no JSON"},
        {R"({"loja":"ALVORA","codigo":+1000001})", "no JSON"},
        {R"({"loja":"ALVORA","codigo":1000001} x)", "no JSON"},
        {R"({"loja":"ALVORA" "codigo":1000001})", "no JSON"},
        {R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNF":["30",]}})", "no JSON"},
        {R"({loja:"ALVORA","codigo":1000001})", "no JSON"},
        {"[1]", "a request is one JSON object"},
        {R"({"loja":"ALVORA","codigo":1000001,"usuario":"X"})", "unknown field usuario"},
        {R"({"loja":"ALVORA"})", "loja and codigo are required"},
        {R"({"loja":"ALVORA","loja":"TIRSO","codigo":1})", "loja given twice"},
        {R"({"loja":7,"codigo":1000001})", "loja: 7 is no text"},
        {R"({"loja":"ALVORA","codigo":true})", "codigo: true is no number or text"},
        {R"({"loja":"ALVORA","codigo":1000001,"gravar":"sim"})", "gravar: \"sim\" is no true or false"},
        {R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNF":true}})", "campos: eNF: true is no text"},
        {R"({"loja":"ALVORA","codigo":1000001,"campos":"eNF=30"})", "is no object or array"},
        {R"({"loja":"ALVORA","codigo":1000001,"campos":[["eNF","30","40"]]})", "is no name or [name, value]"},
        {R"({"loja":"ALVORA","codigo":1000001,"campos":[7]})", "is no name or [name, value]"},
    };
    QList<QByteArray> linhas;
    // Each bad line is followed by a good one, so that bad line i is answered at position 2i and
    // the good one after it at 2i + 1. The good line shows that nothing of the bad one lingers in
    // the reader.
    for (const auto& [linha, erro] : ruins)
        linhas << linha << R"({"loja":"ALVORA","codigo":1000001})";
    const Execucao e =
        executarTarifex({"calcular", "--entrada", gravarLinhas(linhas)}, ambiente(pastaDemo()));
    // The stream ends with 1 when some request failed, although each of these failures carries
    // status 2 in its own answer.
    EXPECT_EQ(e.status, 1);
    const QList<QJsonObject> r = respostas(e.saida);
    ASSERT_EQ(r.size(), linhas.size()) << e.saida.toStdString();
    for (size_t i = 0; i < ruins.size(); ++i) {
        const QJsonObject& ruim = r[static_cast<qsizetype>(2 * i)];
        const QJsonObject& boa = r[static_cast<qsizetype>(2 * i + 1)];
        // The default of true makes a missing ok fail here, where a plain toBool() would read it
        // as the false that is expected.
        EXPECT_FALSE(ruim["ok"].toBool(true)) << ruins[i].first.toStdString();
        EXPECT_EQ(ruim["status"].toInt(), 2) << ruins[i].first.toStdString();
        EXPECT_TRUE(ruim["erro"].toString().contains(QString::fromUtf8(ruins[i].second)))
            << ruim["erro"].toString().toStdString();
        // A rejected request must not come with calculated fields, which a reader could take for a
        // result.
        EXPECT_FALSE(ruim.contains("campos"));
        EXPECT_TRUE(boa["ok"].toBool()) << boa["erro"].toString().toStdString();
        // The code comes from the request, so it also shows that this answer belongs to the line
        // it is paired with.
        EXPECT_EQ(boa["codigo"].toInteger(), 1000001);
    }
}

// The counterpart of the mixed streams above: 0 is returned if no line failed, and standard error
// stays empty.
TEST(Fluxo, SaiComZeroQuandoCadaLinhaDeuCerto) {
    const Execucao e = executarTarifex(
        {"calcular", "--entrada",
         gravarLinhas({R"({"loja":"ALVORA","codigo":1000001})", R"({"loja":"TIRSO","codigo":1000002})"})},
        ambiente(pastaDemo()));
    EXPECT_EQ(e.status, 0) << e.erros.toStdString();
    EXPECT_EQ(respostas(e.saida).size(), 2);
    EXPECT_TRUE(e.erros.isEmpty()) << e.erros.toStdString();
}

// An integrator writes a request and waits for its answer before writing the next.
TEST(Fluxo, CadaRespostaSaiAntesDaProximaLinha) {
    garantirAplicacao();
    // The process is driven directly instead of through executarTarifex, because the test has to
    // write and read in turns while the program is still running.
    QProcess p;
    p.setProcessEnvironment(ambiente(pastaDemo()));
    // The name "-" makes the program read its requests from standard input.
    p.start(QStringLiteral(TARIFEX_BIN_DIR "/tarifex"), {"calcular", "--entrada", "-"});
    ASSERT_TRUE(p.waitForStarted(30000));
    for (const char* codigo : {"1000001", "1000004", "9999991"}) {
        p.write(QByteArray(R"({"loja":"ALVORA","codigo":)") + codigo + "}\n");
        QByteArray linha;
        // An answer may arrive in pieces, so they are gathered until the line end. A program that
        // held its answers back until the end of the input would never complete this line, since
        // the next request is not sent before it; the wait then runs out after 30 seconds and the
        // assertion below fails.
        while (!linha.endsWith('\n') && p.waitForReadyRead(30000))
            linha += p.readAllStandardOutput();
        ASSERT_TRUE(linha.endsWith('\n')) << codigo;
        const QJsonObject o = QJsonDocument::fromJson(linha).object();
        // For the code that is not found the expected value is 0, which is also what toInteger()
        // gives for a member that is absent.
        EXPECT_EQ(o["codigo"].toInteger(),
                  QByteArray(codigo) == "9999991" ? 0 : QByteArray(codigo).toLongLong());
        EXPECT_EQ(o["ok"].toBool(), QByteArray(codigo) != "9999991");
    }
    // Signals the end of the input. Without it the program would go on waiting for another line
    // and the wait below would time out.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    // The third code is not found, and one failed request is enough for 1.
    EXPECT_EQ(p.exitCode(), 1);
}

TEST(Fluxo, EntradaSoComUsuario) {
    // Store, fields and saving are given by each line of the stream, so the command line refuses
    // them beside --entrada, as it does --entrada without a file. Nothing may reach standard
    // output, where a reader expects answers only.
    for (const QStringList& args :
         {QStringList{"--entrada", "-", "--loja", "ALVORA"}, QStringList{"--entrada", "-", "eNF=3"},
          QStringList{"--entrada", "-", "--gravar"}, QStringList{"--entrada"}}) {
        const Execucao e = executarTarifex(QStringList{"calcular"} + args, ambiente(pastaDemo()));
        EXPECT_EQ(e.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(e.saida.isEmpty());
    }
    const Execucao semArquivo =
        executarTarifex({"calcular", "--entrada", novaPasta() + "/nenhum.jsonl"}, ambiente(pastaDemo()));
    // Status 1, not 2: the command is well formed, it is the file that cannot be read.
    EXPECT_EQ(semArquivo.status, 1);
    EXPECT_TRUE(semArquivo.erros.contains("--entrada: cannot read")) << semArquivo.erros.toStdString();
}

// A text of the request that comes back in the answer comes back whole: quotes, backslashes,
// control characters and letters beyond ASCII.
TEST(Fluxo, TextosDaRespostaSaoJsonComoForamDados) {
    // The blank after \x01 is needed: a hexadecimal escape takes in every hex digit that follows,
    // so \x01F would be the single character 0x1F. The last letter lies outside the 16-bit range
    // and takes two UTF-16 units.
    const QString loja = QStringLiteral("A\"B\\C\tD\nE\x01 F/é€😀");
    QJsonObject pedido{{"loja", loja}, {"codigo", 1000001}};
    // No store has this name, so the error message has to repeat it. The compact form escapes the
    // line break inside the name, which keeps the request on one line.
    const Execucao e = executarTarifex(
        {"calcular", "--entrada", gravarLinhas({QJsonDocument(pedido).toJson(QJsonDocument::Compact)})},
        ambiente(pastaDemo()));
    const QList<QByteArray> linhas = e.saida.split('\n');
    // A line break of the name written raw into the answer would split it here and give more than
    // two pieces.
    ASSERT_EQ(linhas.size(), 2) << e.saida.toStdString(); // one answer line and its end
    QJsonParseError erro;
    const QJsonObject o = QJsonDocument::fromJson(linhas[0], &erro).object();
    // Checked separately, because text that does not parse would merely give an empty object and
    // hide the cause.
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << linhas[0].toStdString();
    EXPECT_EQ(o["status"].toInt(), 2);
    EXPECT_TRUE(o["erro"].toString().startsWith(QStringLiteral("--loja: unknown store ") + loja))
        << o["erro"].toString().toStdString();
}

TEST(Fluxo, NomesEValoresComEscapesValemOsMesmosSemEles) {
    // Each request written with escapes, then as plain text: the two answers are the same.
    const std::vector<std::pair<QByteArray, QByteArray>> pares = {
        {R"({"loj\u0061":"ALV\u004fRA","c\u006fdigo":"100000\u0031","campos":{"e\u004eF":"3\u0030","VlCalculado1":"59,9\u0030"}})",
         R"({"loja":"ALVORA","codigo":"1000001","campos":{"eNF":"30","VlCalculado1":"59,90"}})"},
        {R"({"loja":"TIRSO","codigo":1000002,"sem_preco_padrao":true,"campos":[["eN\u0046","30"],"chF\u006fra",["VlCalculado1",200]]})",
         R"({"loja":"TIRSO","codigo":1000002,"sem_preco_padrao":true,"campos":[["eNF","30"],"chFora",["VlCalculado1",200]]})"},
        {R"({"loja":"ALVORA","codigo":1000001,"sim":true,"gravar":false,"campos":{"eN\u00e9":"1"}})",
         "{\"loja\":\"ALVORA\",\"codigo\":1000001,\"sim\":true,\"gravar\":false,\"campos\":{\"eN\xc3\xa9\":"
         "\"1\"}}"},
        {R"({"loja":"LOJA \u00e9 \u20ac \ud83d\ude00 \" \\ \/","codigo":1000001})",
         "{\"loja\":\"LOJA \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \\\" \\\\ /\",\"codigo\":1000001}"},
        {R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNF":"a\tb"}})",
         R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNF":"a\u0009b"}})"},
    };
    QList<QByteArray> linhas;
    // The form with escapes goes first, so it is answered at an even position and the plain form
    // at the odd one after it.
    for (const auto& [comEscapes, sem] : pares)
        linhas << comEscapes << sem;
    const Execucao e =
        executarTarifex({"calcular", "--entrada", gravarLinhas(linhas)}, ambiente(pastaDemo()));
    const QList<QJsonObject> r = respostas(e.saida);
    ASSERT_EQ(r.size(), linhas.size()) << e.saida.toStdString();
    for (size_t i = 0; i < pares.size(); ++i) {
        const QJsonObject& a = r[static_cast<qsizetype>(2 * i)];
        const QJsonObject& b = r[static_cast<qsizetype>(2 * i + 1)];
        EXPECT_EQ(semHoras(a), semHoras(b)) << pares[i].second.toStdString() << diferencas(a, b);
    }
    // What the plain forms say, so that both cannot be wrong alike.
    EXPECT_TRUE(r[1]["ok"].toBool()) << r[1]["erro"].toString().toStdString();
    EXPECT_EQ(r[1]["codigo"].toInteger(), 1000001);
    // The field was sent as the text "30" and comes back as a number.
    EXPECT_EQ(r[1]["campos"].toObject()["eNF"].toDouble(), 30);
    EXPECT_EQ(r[3]["codigo"].toInteger(), 1000002);
    // In the last three pairs the request fails on purpose: the message quotes the text as the
    // program understood it, so a wrongly decoded character would be visible here.
    EXPECT_TRUE(r[5]["erro"].toString().contains(QStringLiteral("no control named eNé")))
        << r[5]["erro"].toString().toStdString();
    EXPECT_TRUE(r[7]["erro"].toString().contains(QStringLiteral("unknown store LOJA é € 😀 \" \\ /")))
        << r[7]["erro"].toString().toStdString();
    EXPECT_TRUE(r[9]["erro"].toString().contains(QStringLiteral("a\tb is no number")))
        << r[9]["erro"].toString().toStdString();
}

// Every number of an answer is written with the shortest digits that read back as it, in the
// form the shortest writer chooses (fixed or with an exponent): small and large values, many
// decimals and few.
TEST(Fluxo, NumerosDaRespostaTemOsAlgarismosMaisCurtos) {
    // The inputs spread the results over many magnitudes, from 0,01 and 0,03 to 123456789, and
    // over other stores and products, so that both whole numbers and long fractions occur.
    const std::vector<QByteArray> pedidosNumeros = {
        R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNF":"30","ePedido":"30","eIPI_Entrada":"10","eFrete":"3","VlCalculado1":"59,90"}})",
        R"({"loja":"ALVORA","codigo":1000001,"campos":{"eNF":"0,01","ePedido":"0,01","eFrete":"0,01"}})",
        R"({"loja":"ALVORA","codigo":1000004,"campos":{"eNF":"123456789","ePedido":"98765432,1","VlCalculado1":"1000000"}})",
        R"({"loja":"TIRSO","codigo":1000002,"sem_preco_padrao":true,"campos":{"eNF":"7,77","VlCalculado1":"0,03"}})",
        R"({"loja":"ALVORA","codigo":1000006,"campos":{"eNF":"1,23","ePedido":"4,56","eFrete":"0,5"}})",
    };
    QList<QByteArray> linhas(pedidosNumeros.begin(), pedidosNumeros.end());
    const Execucao e =
        executarTarifex({"calcular", "--entrada", gravarLinhas(linhas)}, ambiente(pastaDemo()));
    const QList<QByteArray> respostasBrutas = e.saida.split('\n');
    // One piece more than there are requests: the empty one after the last line end.
    ASSERT_EQ(respostasBrutas.size(), linhas.size() + 1) << e.saida.toStdString();
    int numeros = 0;
    bool algumComCasas = false, algumGrande = false;
    for (const QByteArray& l : respostasBrutas) {
        // The numbers outside the texts.
        for (qsizetype i = 0; i < l.size(); ++i) {
            // Digits inside a text are no numbers of the answer, so the text is skipped up to its
            // closing quote. The character after a backslash is passed over, otherwise an escaped
            // quote would end the text too early.
            if (l[i] == '"') {
                for (++i; i < l.size() && l[i] != '"'; ++i)
                    if (l[i] == '\\') ++i;
                continue;
            }
            // A JSON number can start only with a minus sign or a digit.
            if (l[i] != '-' && (l[i] < '0' || l[i] > '9')) continue;
            qsizetype fim = i;
            // Takes the whole number, with its decimals and exponent, as it was written.
            while (fim < l.size() && QByteArrayView("0123456789+-.eE").contains(l[fim]))
                ++fim;
            const QByteArray numero = l.mid(i, fim - i);
            // The raw text is read back and written again: the answer is right only if it equals
            // that second writing character for character, so 59.90 would fail where 59.9 passes.
            const double v = std::strtod(numero.constData(), nullptr);
            char curto[64];
            // Without a format argument, to_chars picks the shorter of the fixed and the exponent
            // form, and the fixed one on a tie: 10000 stays as it is, 100000 becomes 1e+05, and
            // 123456789 stays fixed.
            char* f = std::to_chars(curto, curto + sizeof curto, v).ptr;
            EXPECT_EQ(numero.toStdString(), std::string(curto, static_cast<std::size_t>(f - curto)))
                << l.toStdString();
            ++numeros;
            algumComCasas = algumComCasas || numero.contains('.');
            // From 1e5 on, a round number is shorter with an exponent, so values of this size are
            // the ones that put the choice of form to the test.
            algumGrande = algumGrande || std::fabs(v) >= 1e5;
            // One short of the end, as the loop's own increment then moves on to the first
            // character after the number.
            i = fim - 1;
        }
    }
    // What the table covers.
    EXPECT_GT(numeros, 400);
    // Together with the count above, these two keep the test from passing on answers that hold few
    // numbers or only small whole ones.
    EXPECT_TRUE(algumComCasas);
    EXPECT_TRUE(algumGrande);
}
