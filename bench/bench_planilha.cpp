// Reading a 10,000-row product list through the spreadsheet reader alone: opening the file and
// every cell of the columns the import reads. The .xlsx is made here with libxlsxwriter; the .xls
// is converted from it by LibreOffice when soffice is installed (skipped otherwise).
#include "planilha/EscritaPlanilha.h"
#include "planilha/Planilha.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace tarifex;

namespace {

constexpr int kLinhas = 10000;
constexpr int kColunas = 12; // code, store, six prices, two flags, ABC class, note

// The list once per run: code, store, prices, flags, class and note of each row.
struct Listas {
    QTemporaryDir pasta;
    QString xlsx, xls;

    Listas() {
        xlsx = pasta.filePath(u"lista.xlsx"_s);
        QStringList titulos = {u"Codigo"_s,   u"Empresa"_s,  u"Normal 1"_s, u"Normal 2"_s,
                               u"Normal 3"_s, u"Normal 4"_s, u"Normal 5"_s, u"Normal 6"_s,
                               u"Flag1"_s,    u"Flag2"_s,    u"ABC"_s,      u"Obs"_s};
        std::vector<std::vector<QVariant>> linhas;
        linhas.reserve(kLinhas);
        for (int i = 0; i < kLinhas; ++i)
            linhas.push_back({QVariant(1000001 + i), QVariant(i % 13 == 0 ? u"ROSVALE"_s : u"ALVORA"_s),
                              QVariant(100.0 + i * 0.01), QVariant(101.5 + i), QVariant(102.25),
                              QVariant(103.0), QVariant(99.9), QVariant(98.0), QVariant(u"S"_s),
                              QVariant(u"N"_s), QVariant(QString(QChar(u'A' + i % 3))),
                              QVariant(u"compra %1"_s.arg(i % 97))});
        EscreverPlanilhaXlsx(xlsx, titulos, linhas);

        QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (soffice.isEmpty()) return;
        QProcess p;
        p.start(soffice, {u"-env:UserInstallation=file://"_s + pasta.filePath(u"perfil"_s), u"--headless"_s,
                          u"--norestore"_s, u"--convert-to"_s, u"xls"_s, u"--outdir"_s, pasta.path(), xlsx});
        if (p.waitForFinished(300000) && QFile::exists(pasta.filePath(u"lista.xls"_s)))
            xls = pasta.filePath(u"lista.xls"_s);
    }
};

Listas& listas() {
    static Listas l;
    return l;
}

void LerPlanilha(benchmark::State& estado, const QString& caminho) {
    if (caminho.isEmpty()) {
        estado.SkipWithError("soffice not installed: no .xls to read");
        return;
    }
    for (auto _ : estado) {
        auto p = AbrirPlanilha(caminho);
        int ultima = p->ultimaLinha(1);
        double soma = 0;
        for (int l = 2; l <= ultima; ++l)
            for (int c = 1; c <= kColunas; ++c) {
                Celula celula = p->celula(1, l, c);
                soma += celula.numero + celula.texto.size();
            }
        benchmark::DoNotOptimize(soma);
        if (ultima != kLinhas + 1) estado.SkipWithError("wrong row count");
    }
    estado.SetItemsProcessed(estado.iterations() * kLinhas);
}

void LerXlsx(benchmark::State& estado) {
    LerPlanilha(estado, listas().xlsx);
}
void LerXls(benchmark::State& estado) {
    LerPlanilha(estado, listas().xls);
}

} // namespace

BENCHMARK(LerXlsx)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LerXls)->Unit(benchmark::kMillisecond)->MinTime(2);
