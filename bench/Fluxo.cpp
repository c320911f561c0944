// `tarifex-bench --fluxo`: a thousand requests of the calculation stream on the benchmark chain
// (300 families, one store database registered for every store, the demo's support database),
// each a buyer's pricing of one product (load, four purchase values, the cash price), against the
// same requests' statements replayed on warm attachments. Both sides run warm (a first pass
// records the statements), alternate over seven rounds, and the medians are printed:
//   RAZAO calcular_fluxo <ms a request> <ms of its statements warm> <ratio>
// A request is timed from its line to its answer line written (to /dev/null); the stream's start
// (attach, activation) is paid once and left out, as a long stream leaves it out. The process
// itself is timed beside it: `tarifex calcular --entrada` with 1 and with 1,001 lines.
#include "Fluxo.h"

#include "Cadeia.h"
#include "PastaHost.h"
#include "Reproducao.h"
#include "cli/FluxoCalculo.h"
#include "cli/ProgramaTarifex.h"
#include "cli/SessaoCalculo.h"
#include "common/Ini.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace tarifex::bench {

namespace {

void linha(const QString& texto) {
    std::printf("%s\n", texto.toUtf8().constData());
    std::fflush(stdout);
}

QString ms(double v) {
    return QString::number(v, 'f', 3);
}

QByteArray pedido(int i) {
    return QByteArray(R"({"loja":"ALVORA","codigo":)") + QByteArray::number(1000001 + (i * 37) % familias) +
           R"(,"campos":{"eNF":"30","ePedido":"30","eIPI_Entrada":"10","eFrete":"3","VlCalculado1":"59,90"}})";
}

// The whole process over `linhas` requests, in ms (wall clock).
double processo(const QString& pasta, int linhas) {
    const QString arquivo = teste::pastaTemporaria() + QStringLiteral("/fluxo-%1.jsonl").arg(linhas);
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < linhas; ++i)
        f.write(pedido(i) + '\n');
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARIFEX_HOST_DIR"), pasta);
    env.insert(QStringLiteral("TARIFEX_USUARIO"), QStringLiteral("DEMO"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    const auto inicio = Relogio::now();
    p.start(QStringLiteral(TARIFEX_BIN_DIR "/tarifex"),
            {QStringLiteral("calcular"), QStringLiteral("--entrada"), arquivo});
    p.waitForFinished(-1);
    const double t = milissegundos(inicio);
    if (p.exitCode() != 0) linha(QStringLiteral("# fluxo: the process exited with %1").arg(p.exitCode()));
    return t;
}

} // namespace

int executarFluxo(int, char**) {
    teste::garantirAplicacao();
    Cadeia c;
    c.preparar(false);
    c.w->AIBQOR.fecharAnexos();
    // The demo's support database: the user's permissions and the chain's 652 standard prices,
    // which every cash price typed is snapped to.
    const QString suporte =
        ArquivoIni(teste::copiaDemo() + QStringLiteral("/dbconfig.ini")).ler("DB", "SUPORTE");
    // The stream connects under the buyer's name, as the host's users do: everything is open to
    // them, as in the demo chain.
    for (const QString& banco : {c.banco})
        teste::executar(
            banco,
            {QStringLiteral("execute block as declare n varchar(63); begin "
                            "for select trim(rdb$relation_name) from rdb$relations where "
                            "coalesce(rdb$system_flag, 0) = 0 into :n do "
                            "execute statement 'grant all on ' || n || ' to public'; "
                            "for select trim(rdb$procedure_name) from rdb$procedures where "
                            "coalesce(rdb$system_flag, 0) = 0 into :n do "
                            "execute statement 'grant execute on procedure ' || n || ' to public'; "
                            "for select trim(rdb$generator_name) from rdb$generators where "
                            "coalesce(rdb$system_flag, 0) = 0 into :n do "
                            "execute statement 'grant usage on sequence ' || n || ' to public'; end")});
    const QString pasta = QFileInfo(escreverPastaHost(QStringLiteral("host-fluxo"), suporte, c.banco)).path();
    const QByteArray antes = qgetenv("TARIFEX_HOST_DIR");
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());

    constexpr int pedidos = 1000;
    constexpr int rodadas = 7;
    std::vector<QByteArray> linhas;
    for (int i = 0; i < pedidos; ++i)
        linhas.push_back(pedido(i));
    std::FILE* nada = std::fopen("/dev/null", "wb");
    int falhas = 0;
    {
        cli::SessaoCalculo sessao;
        // One request as the stream runs it: the line read, the calculation, the answer written.
        auto responder = [&](const QByteArray& l) {
            const cli::RespostaCalculo r = cli::atenderLinha(sessao, l, QStringLiteral("DEMO"));
            const QByteArray json = cli::linhaDeResposta(r);
            std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), nada);
            std::fflush(nada);
            if (r.status != 0 && falhas++ == 0)
                linha(QStringLiteral("# calcular_fluxo: a request failed: ") +
                      r.avisos.join(QLatin1Char(' ')));
        };
        auto todos = [&] {
            for (const QByteArray& l : linhas)
                responder(l);
        };
        responder(linhas.front()); // the start: attach, activation
        Comandos gravados;
        {
            Gravador g;
            todos();
            gravados = std::move(g.comandos);
        }
        Reprodutor r{QString()};
        r.reproduzir(gravados);
        std::vector<double> medidas, reproducoes;
        for (int k = 0; k < rodadas; ++k) {
            medidas.push_back(medianaDe(1, [&](int) { todos(); }) / pedidos);
            reproducoes.push_back(medianaDe(1, [&](int) { r.reproduzir(gravados); }) / pedidos);
        }
        r.fechar();
        sessao.encerrar();
        const double medida = mediana(medidas), reproducao = mediana(reproducoes);
        linha(QStringLiteral("# calcular_fluxo: %1 requests, %2 statements a request, %3 failed, embedded")
                  .arg(pedidos)
                  .arg(static_cast<double>(gravados.size()) / pedidos, 0, 'f', 1)
                  .arg(falhas));
        linha(QStringLiteral("RAZAO calcular_fluxo %1 %2 %3")
                  .arg(ms(medida), ms(reproducao), QString::number(medida / reproducao, 'f', 2)));
    }
    std::fclose(nada);
    // The program itself: its start once, then each further line.
    std::vector<double> um, mil;
    for (int k = 0; k < 3; ++k) {
        um.push_back(processo(pasta, 1));
        mil.push_back(processo(pasta, pedidos + 1));
    }
    const double m1 = mediana(um), m1001 = mediana(mil);
    linha(QStringLiteral(
              "TEMPO calcular_fluxo_processo %1 ms for 1 line, %2 ms for %3 lines, %4 ms a further line")
              .arg(ms(m1), ms(m1001))
              .arg(pedidos + 1)
              .arg(ms((m1001 - m1) / pedidos)));
    qputenv("TARIFEX_HOST_DIR", antes);
    return falhas == 0 ? 0 : 1;
}

} // namespace tarifex::bench
