// `tarifex-bench --planos`:
//   PLANO <runs> <items> <statement on one line> :: <plan>
//     every statement that a batch import and run of the demo chain (an import of every family of
//     ALVORA, then the run calculated and with "Não calcular") sent for a quarter of the items or
//     more (numbers in its text counted as one), with
//     the plan the server gives it on a store of the chain's size (GeradorCadeia.h: 20,000
//     families, 50,000 products);
//   TEMPO consulta_lote <families> <µs a row, order by 1> <µs a row, order by p.Codigo + 0>
//     the import's product query alone, warm, one family after another, at the demo's size and at
//     10,000 and 50,000 families (LojaGrande.h), both texts in one run, alternating over seven
//     rounds (medians).
#include "PlanosLote.h"

#include "AcessoBanco.h"
#include "GeradorCadeia.h"
#include "Reproducao.h"
#include "batch/ConsultaLote.h"
#include "cli/Lote.h"
#include "cli/ProgramaTarifex.h"
#include "common/Ini.h"
#include "common/LojaGrande.h"
#include "common/PlanoConsulta.h"
#include "planilha/EscritaPlanilha.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace tarifex::bench {

namespace {

void linha(const QString& texto) {
    std::printf("%s\n", texto.toUtf8().constData());
    std::fflush(stdout);
}

// A command of the program run in this process, its statements recorded, its output dropped.
Comandos gravarLote(const QStringList& argumentos) {
    std::fflush(stdout);
    const int saida = dup(1), erros = dup(2);
    const int nada = open("/dev/null", O_WRONLY);
    dup2(nada, 1);
    dup2(nada, 2);
    Comandos c;
    {
        Gravador g;
        cli::executarLote(argumentos);
        c = std::move(g.comandos);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saida, 1);
    dup2(erros, 2);
    close(saida);
    close(erros);
    close(nada);
    return c;
}

// The statement as first written, ordered by its first column.
QString consultaOriginal(const MapaColunas& mapa) {
    const QString sql = consultaProdutosLote(mapa);
    return sql.left(sql.lastIndexOf(QStringLiteral(") order by"))) + QStringLiteral(") order by 1");
}

void tempoConsulta(const QString& banco, int familias, const QString& nome) {
    MapaColunas mapa;
    for (TTabela& t : mapa.tabelas)
        t.TemPrecos = true;
    const QString antes = consultaOriginal(mapa), depois = consultaProdutosLote(mapa);
    Conexao c;
    c.definirCredenciais(QStringLiteral("SYSDBA"), QString());
    c.TrocarBanco(banco);
    Consulta q(c, QStringLiteral("qryLote"));
    const int linhas = std::min(familias, 2000);
    auto rodar = [&](const QString& sql) {
        return medianaDe(
                   1,
                   [&](int) {
                       for (int i = 0; i < linhas; ++i) {
                           q.LerConsulta(sql, {{QStringLiteral("Codigo"), 1000001 + (i * 7919) % familias}});
                           for (; !q.fim(); q.proxima()) {
                           }
                       }
                   }) *
               1000 / linhas;
    };
    rodar(antes);
    rodar(depois);
    std::vector<double> a, d;
    for (int k = 0; k < 7; ++k) {
        a.push_back(rodar(antes));
        d.push_back(rodar(depois));
    }
    c.fecharAnexos();
    linha(QStringLiteral("TEMPO consulta_lote %1 %2 %3  # %4")
              .arg(familias)
              .arg(mediana(a), 0, 'f', 1)
              .arg(mediana(d), 0, 'f', 1)
              .arg(nome));
}

} // namespace

int executarPlanos(int, char**) {
    teste::garantirAplicacao();
    const QString pasta = teste::copiaDemo();
    const QString alvora = ArquivoIni(pasta + QStringLiteral("/dbconfig.ini")).ler("DB", "ALVORA");
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    qputenv("TARIFEX_USUARIO", "DEMO");
    qputenv("TARIFEX_LISTA_DIR", teste::novaPasta().toLocal8Bit());

    // Every family of the head store with a new cash price in every table it has.
    QFile ini(pasta + QStringLiteral("/config_columns.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
              "[NORMAL]\r\nPreco1=C\r\n[50000]\r\nPreco1=D\r\n[60000]\r\nPreco1=D\r\n[70000]\r\nPreco1=D\r\n"
              "[80000]\r\nPreco1=D\r\n[90000]\r\nPreco1=D\r\n");
    ini.close();
    const QVariant familiasDemo = teste::consultar(
        alvora, QStringLiteral("select count(*) from produtos where codigo = codigo_referencia"));
    std::vector<std::vector<QVariant>> linhasPlanilha;
    {
        QSqlDatabase db = teste::conexaoSysdba(QStringLiteral("planos-familias"), alvora);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral(
            "select codigo, alvora1 from produtos where codigo = codigo_referencia order by codigo"));
        while (q.next())
            linhasPlanilha.push_back({q.value(0), QStringLiteral("ALVORA"), q.value(1).toDouble() + 1, 50.0});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("planos-familias"));
    const QString planilha = pasta + QStringLiteral("/precos.xlsx");
    EscreverPlanilhaXlsx(planilha, {"CODIGO", "LOJA", "PRECO", "P50"}, linhasPlanilha);
    const int itens = static_cast<int>(linhasPlanilha.size());

    const QStringList base{"--loja", "ALVORA", "--planilha", planilha};
    // Statements are counted by their text with the numbers taken out, so that one built with a
    // literal value counts as one statement; the plan is that of its first text.
    std::map<QString, std::pair<int, QString>> vezes;
    static const QRegularExpression numeros(QStringLiteral("\\b[0-9]+\\b"));
    for (const QStringList& extras :
         {QStringList{"--executar", "--sim"}, QStringList{"--executar", "--nao-calcular", "--sim"}})
        for (const Comando& c : gravarLote(base + extras)) {
            const QString sql = c.sql.simplified();
            auto& [n, primeiro] = vezes[QString(sql).replace(numeros, QStringLiteral("#"))];
            if (n++ == 0) primeiro = sql;
        }

    // The plans on a store of the chain's size.
    const QString cadeia = teste::novaLoja(QStringLiteral("planos-cadeia"));
    gerarCadeia(cadeia, 125000);
    linha(QStringLiteral("# planos: %1 families imported and run twice (calculated, \"Não calcular\"); "
                         "plans on a store of %2 families")
              .arg(itens)
              .arg(familiasCadeia));
    for (const auto& [forma, contagem] : vezes) {
        const auto& [n, sql] = contagem;
        if (n * 4 < itens) continue; // also what runs for some of the items only
        QString plano;
        try {
            plano = teste::planoDe(cadeia, sql);
        } catch (const std::exception& e) {
            plano = QString::fromUtf8(e.what());
        }
        linha(QStringLiteral("PLANO %1 %2 %3 :: %4")
                  .arg(n)
                  .arg(itens)
                  .arg(sql, plano.isEmpty() ? "(none)" : plano));
    }

    tempoConsulta(alvora, familiasDemo.toInt(), QStringLiteral("the demo's ALVORA"));
    for (int familias : {10000, 50000}) {
        const QString banco = teste::novaLoja(QStringLiteral("planos-%1").arg(familias));
        teste::gerarFamilias(banco, familias);
        tempoConsulta(banco, familias, QStringLiteral("generated"));
    }
    return 0;
}

} // namespace tarifex::bench
