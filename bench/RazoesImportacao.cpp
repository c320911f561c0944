// RAZAO importacao <ms a row> <ms a row of its statements replayed warm> <ratio>: the batch
// import of a 1,000-row .xlsx (code, store, cash price; one row per family, spread over the
// store) into the batch window's list, on a store of 50,000 families (125,000 products) generated
// by GeradorCadeia.h, embedded or over the local server. The import and its recorded statements
// alternate over 7 rounds; medians a row.
#include "RazoesImportacao.h"

#include "AcessoBanco.h"
#include "CadeiaReal.h"
#include "GeradorCadeia.h"
#include "PastaHost.h"
#include "Reproducao.h"
#include "Saida.h"
#include "batch/FormConfig.h"
#include "batch/JanelaLote.h"
#include "planilha/EscritaPlanilha.h"

#include <QFile>
#include <QFileInfo>

namespace tarifex::bench {

namespace {
constexpr int kFamilias = 50000;
constexpr int kLinhas = 1000;
constexpr int kRodadas = 7;
} // namespace

// With `servidor` the password and both database copies come through the server's access,
// otherwise through the embedded one; the generation, the spreadsheet and the timing are the same
// for both. An import that fails ends the run with an Erro and prints no ratio.
void importacao(bool servidor) {
    // Generating the store is the slow part, so it is done once per process. Each call works on
    // its own copy and the model stays as generated for the next one.
    static const QString modelo = [] {
        const QString b = teste::novaLoja(QStringLiteral("importacao-modelo"));
        const auto inicio = Relogio::now();
        gerarCadeia(b, 0, kFamilias);
        // The import reads the table each product is in: the normal ones and the two copies.
        teste::executar(b, {QStringLiteral("update Produtos set Tabela = iif(codigo < 5000000, 'NR', "
                                           "iif(codigo < 7000000, '50', '70'))")});
        linha(QStringLiteral("# importacao: a store of %1 families generated in %2 s")
                  .arg(kFamilias)
                  .arg(milissegundos(inicio) / 1000, 0, 'f', 1));
        return b;
    }();
    const QString senha = teste::senhaDoAcesso(servidor);
    const QString loja = copiaNoAcesso(servidor, modelo, QStringLiteral("importacao"));
    const QString suporte = copiaNoAcesso(servidor, suporteGerado(), QStringLiteral("suporte-importacao"));
    // Every store key leads to the same database copy; only the support database is a separate
    // one.
    std::map<QString, QString> lojas;
    for (const char* chave : kLojasDaCadeia)
        lojas[QString::fromLatin1(chave)] = loja;
    const QString pasta =
        QFileInfo(escreverPastaHost(QStringLiteral("host-importacao"), suporte, lojas)).path();
    {
        // The inner block destroys the QFile, which flushes and closes it before the import reads
        // the map. The letters must follow the column order of the spreadsheet written below: A
        // code, B store, C price.
        QFile mapa(pasta + QStringLiteral("/config_columns.ini"));
        mapa.open(QIODevice::WriteOnly | QIODevice::Truncate);
        mapa.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                   "[NORMAL]\r\nPreco1=C\r\n");
    }
    std::vector<std::vector<QVariant>> linhas;
    // 7919 shares no factor with 50,000, so the 1,000 codes are all different and scattered over
    // the store. For i = 7, 55433 % 50000 = 5433 gives code 1005434 at price 27.0. The codes end
    // at 1050000 at most, inside the range marked 'NR' above.
    for (int i = 0; i < kLinhas; ++i)
        linhas.push_back({1000001 + (i * 7919) % kFamilias, QStringLiteral("ALVORA"), 20.0 + i % 50});
    const QString planilha = pasta + QStringLiteral("/lista.xlsx");
    EscreverPlanilhaXlsx(planilha,
                         {QStringLiteral("CODIGO"), QStringLiteral("LOJA"), QStringLiteral("PRECO")}, linhas);
    const QByteArray antes = qgetenv("TARIFEX_HOST_DIR");
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    {
        // The workbench holds the dialogs and the globals, and the window holds the workbench, so
        // they are declared in this order and destroyed in the reverse one.
        InteracaoRegistrada dialogos;
        Globais globais;
        globais.RegistroLojas[QStringLiteral("SUPORTE")] = suporte;
        for (const auto& [chave, banco] : lojas)
            globais.RegistroLojas[chave] = banco;
        Workbench w(dialogos, &globais);
        w.UsuarioSessao = QStringLiteral("DEMO");
        w.AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), senha);
        w.AIBQOR.TrocarBanco(loja);
        globais.BancoAtual = loja;
        JanelaLote janela(w);
        janela.Loja = QStringLiteral("ALVORA");
        // Accepts the configuration step at once with the form as it stands, so no dialog waits
        // inside a timed import.
        janela.exibirFormConfig = [](FormConfig&) { return true; };
        auto importar = [&] {
            dialogos.arquivos = QStringList{planilha};
            dialogos.limpar();
            // The count is looked at only after a dispatch that succeeded. Fewer items than rows
            // means an incomplete import, whose time must not enter the medians; the error carries
            // the first three dialog texts.
            if (!janela.despachar([&] { janela.ImportarPlanilha(); }) ||
                janela.csDados.quantidade() < kLinhas)
                throw Erro(QStringLiteral("importacao: ") +
                           dialogos.textos().mid(0, 3).join(QStringLiteral(" | ")));
        };
        // This first import is recorded but not timed, so it also warms the workbench's side
        // before the rounds.
        Comandos gravados;
        {
            Gravador g;
            importar();
            gravados = std::move(g.comandos);
        }
        Reprodutor r(senha);
        r.reproduzir(gravados); // warm
        std::vector<double> medidas, reproducoes;
        for (int k = 0; k < kRodadas; ++k) {
            // One import a round, divided by the rows: 2,500 ms would count as 2.5 ms a row.
            // Taking turns with the replay spreads any drift of the machine over both sides.
            medidas.push_back(medianaDe(1, [&](int) { importar(); }) / kLinhas);
            reproducoes.push_back(medianaDe(1, [&](int) { r.reproduzir(gravados); }) / kLinhas);
        }
        r.fechar();
        w.AIBQOR.fecharAnexos();
        linha(QStringLiteral("# importacao: %1 rows, %2 statements, %3 items, %4 families")
                  .arg(kLinhas)
                  .arg(gravados.size())
                  .arg(janela.csDados.quantidade())
                  .arg(kFamilias));
        razao("importacao", mediana(medidas), mediana(reproducoes));
    }
    qputenv("TARIFEX_HOST_DIR", antes);
}

} // namespace tarifex::bench
