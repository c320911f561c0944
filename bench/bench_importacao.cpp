// The batch import of a 10,000-row spreadsheet (.xlsx and .xls) against its two parts: the reading
// of the same cells by the spreadsheet reader alone, and the 10,000 product queries the import
// runs. A store database with 10,000 families, every third one with a 50000 copy; the spreadsheet
// names each family once for ALVORA with a new cash price. Embedded files.
#include "batch/ConsultaLote.h"
#include "batch/FormConfig.h"
#include "batch/JanelaLote.h"
#include "batch/ValoresCelula.h"
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "planilha/EscritaPlanilha.h"
#include "planilha/Planilha.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

using namespace tarifex;
using namespace Qt::StringLiterals;

namespace {

constexpr int Linhas = 10000;

struct Cenario {
    std::unique_ptr<teste::Bancada> bancada;
    QString xlsx, xls;
    QString semXls; // why there is no .xls, when there is none

    Cenario() {
        bancada = std::make_unique<teste::Bancada>();
        bancada->naLoja({
            u"execute block as declare i integer = 0; begin while (i < 10000) do begin "
            "insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Alvora1, Alvora2, "
            "Alvora3, "
            "Alvora4, Alvora5, Alvora6) values (1000001 + :i, 1000001 + :i, 'NR', 'PECA ' || :i, 'T', 'C', "
            "10, "
            "11, 12, 13, 14, 15); "
            "if (mod(:i, 3) = 0) then insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, "
            "Alvora1) "
            "values (5000001 + :i, 1000001 + :i, '50', 'PECA ' || :i, 9); "
            "i = i + 1; end end"_s,
        });
        bancada->conectar();
        std::vector<std::vector<QVariant>> linhas;
        linhas.reserve(Linhas);
        for (int i = 0; i < Linhas; ++i)
            linhas.push_back({1000001 + i, u"ALVORA"_s, 20.0 + i % 50, 18.0 + i % 40});
        const QString pasta = teste::pastaTemporaria();
        xlsx = pasta + u"/lote10000.xlsx"_s;
        EscreverPlanilhaXlsx(xlsx, {u"CODIGO"_s, u"LOJA"_s, u"PRECO"_s, u"P50"_s}, linhas);
        // The .xls is the same workbook converted by LibreOffice, when it is installed.
        QProcess soffice;
        const QString perfil = pasta + u"/perfil-soffice"_s;
        soffice.start(u"soffice"_s,
                      {u"-env:UserInstallation=file://"_s + perfil, u"--headless"_s, u"--norestore"_s,
                       u"--convert-to"_s, u"xls"_s, u"--outdir"_s, pasta, xlsx});
        if (soffice.waitForStarted(30000) && soffice.waitForFinished(300000) &&
            QFile::exists(pasta + u"/lote10000.xls"_s))
            xls = pasta + u"/lote10000.xls"_s;
        else
            semXls = u"no .xls: LibreOffice (soffice) is needed to convert the workbook"_s;
        QFile mapa(bancada->pastaHost + u"/config_columns.ini"_s);
        mapa.open(QIODevice::WriteOnly | QIODevice::Truncate);
        mapa.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                   "[NORMAL]\r\nPreco1=C\r\n[50000]\r\nPreco1=D\r\n");
    }
};

Cenario& cenario() {
    static Cenario c;
    return c;
}

const QString& arquivo(benchmark::State& estado) {
    Cenario& c = cenario();
    return estado.range(0) == 0 ? c.xlsx : c.xls;
}

// The reader alone: every cell the import reads (code, store, the two prices, the code again).
void BM_LeituraPlanilha(benchmark::State& estado) {
    const QString& caminho = arquivo(estado);
    if (caminho.isEmpty()) return estado.SkipWithError(cenario().semXls.toStdString().c_str());
    for (auto _ : estado) {
        auto planilha = AbrirPlanilha(caminho);
        double soma = 0;
        for (int linha = 2; linha <= Linhas + 2; ++linha) {
            soma += comoInteiro(planilha->celula(1, linha, 1));
            benchmark::DoNotOptimize(comoTextoMaiusculo(planilha->celula(1, linha, 2)));
            for (int coluna : {3, 4}) {
                const Celula c = planilha->celula(1, linha, coluna);
                if (!CelulaVazia(c)) soma += comoDinheiro(c);
            }
            benchmark::DoNotOptimize(comoTexto(planilha->celula(1, linha, 1)));
        }
        benchmark::DoNotOptimize(soma);
    }
    estado.counters["linhas"] = Linhas;
}

// The 10,000 product queries, each in a fresh transaction, rows read as the import reads them.
void BM_ConsultasProdutos(benchmark::State& estado) {
    Cenario& c = cenario();
    MapaColunas mapa;
    CarregarMapaColunas(mapa);
    const QString sql = consultaProdutosLote(mapa);
    Consulta q(c.bancada->w->AIBQOR, u"qryLote"_s);
    for (auto _ : estado) {
        double soma = 0;
        for (int i = 0; i < Linhas; ++i) {
            q.LerConsulta(sql, {{u"Codigo"_s, 1000001 + i}});
            for (; !q.fim(); q.proxima())
                soma += q.real(u"alvora1"_s) + q.real(u"p_ant1"_s) + q.real(u"preco_minimo"_s);
        }
        benchmark::DoNotOptimize(soma);
    }
    estado.counters["consultas"] = Linhas;
}

// The whole import: map read, workbook opened, 10,000 rows, 13,334 items posted.
void BM_ImportarPlanilha(benchmark::State& estado) {
    const QString& caminho = arquivo(estado);
    if (caminho.isEmpty()) return estado.SkipWithError(cenario().semXls.toStdString().c_str());
    Cenario& c = cenario();
    JanelaLote janela(*c.bancada->w);
    janela.Loja = u"ALVORA"_s;
    janela.exibirFormConfig = [](FormConfig&) { return true; };
    for (auto _ : estado) {
        c.bancada->dialogos.arquivos = QStringList{caminho};
        c.bancada->dialogos.limpar();
        if (!janela.despachar([&] { janela.ImportarPlanilha(); }))
            return estado.SkipWithError(c.bancada->dialogos.textos().join(u" | "_s).toStdString().c_str());
    }
    estado.counters["itens"] = janela.csDados.quantidade();
}

} // namespace

BENCHMARK(BM_LeituraPlanilha)->Arg(0)->Arg(1)->ArgName("xls")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConsultasProdutos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportarPlanilha)->Arg(0)->Arg(1)->ArgName("xls")->Unit(benchmark::kMillisecond)->Iterations(3);
