// The batch run's lines of the ratio table, on a copy of the demo chain (its head store's
// products, each with a new cash price, calculated in full):
//   RAZAO lote_item <ms an item> <ms of its statements replayed warm, its writes in one committed
//                   transaction> <ratio>
//   RAZAO lote_janela <ms an item through the workbench window, painted> <ms an item headless> <ratio>
//   TEMPO lote_item_sem_jornal <ms an item headless without the run's journal>
//   TEMPO lote_item_jornal <ms the journal adds to an item: its records, their syncs, the signature>
// The window is a real workbench window on the offscreen platform: the run paints it through the
// workbench's pintar as the plug-in does (progress bar, status line, every field the run changes).
// The batch windows before and after the run are replaced by a list already filled, as in the
// batch benchmark. The window run, the headless run and the replay alternate over the rounds;
// the medians are printed.
#include "RazoesLote.h"

#include "BancadaLote.h"
#include "EscritasNumaTransacao.h"
#include "Reproducao.h"
#include "Saida.h"
#include "ui/Pintura.h"
#include "ui/TFormPrincipal.h"
#include "ui/Vinculador.h"

#include <algorithm>
#include <map>
#include <memory>

namespace tarifex::bench {

namespace {

constexpr int kItens = 200;
constexpr int kRodadas = 7;

// The statements of one run, item by item: an item's part starts where the progress bar moves to
// it (the statements of the run's start go with the first item, those of its end with the last).
std::vector<Comandos> gravarPorItem(Bancada& b, int itens) {
    BarraProgresso& barra = b.w->eProgressBar();
    const auto anterior = barra.aoAlterar;
    std::vector<size_t> inicios;
    Gravador g;
    int posicao = barra.posicao();
    barra.aoAlterar = [&](const Controle& c) {
        if (anterior) anterior(c);
        if (barra.posicao() > 0 && barra.posicao() != posicao) inicios.push_back(g.comandos.size());
        posicao = barra.posicao();
    };
    Bancada::Contagem n;
    b.rodar(itens, false, n);
    barra.aoAlterar = anterior;
    std::vector<Comandos> r;
    if (inicios.empty()) inicios.push_back(0);
    inicios.front() = 0;
    inicios.push_back(g.comandos.size());
    for (size_t k = 0; k + 1 < inicios.size(); ++k)
        r.emplace_back(g.comandos.begin() + static_cast<std::ptrdiff_t>(inicios[k]),
                       g.comandos.begin() + static_cast<std::ptrdiff_t>(inicios[k + 1]));
    return r;
}

// Replays an item's reads on the warm attachments of the replay, and its writes, in order, in one
// transaction per database that commits when the item ends.
class ReprodutorPorItem {
  public:
    explicit ReprodutorPorItem(QString senha) : senha_(senha), leituras_(std::move(senha)) {}

    void reproduzir(const Comandos& item) {
        std::vector<EscritasNumaTransacao*> abertas;
        for (const Comando& c : item) {
            if (c.leitura) {
                leituras_.reproduzir(Comandos{c});
                continue;
            }
            auto it = escritas_.find(c.banco);
            if (it == escritas_.end())
                it = escritas_.emplace(c.banco, std::make_unique<EscritasNumaTransacao>(c.banco, senha_))
                         .first;
            it->second->executar(c.sql, c.parametros);
            if (std::find(abertas.begin(), abertas.end(), it->second.get()) == abertas.end())
                abertas.push_back(it->second.get());
        }
        for (EscritasNumaTransacao* e : abertas)
            e->confirmar();
    }
    void fechar() {
        leituras_.fechar();
        escritas_.clear();
    }

  private:
    QString senha_;
    Reprodutor leituras_;
    std::map<QString, std::unique_ptr<EscritasNumaTransacao>> escritas_;
};

double porItem(double ms, int itens) {
    return ms / itens;
}

} // namespace

void razoesLote(bool servidor) {
    // Headless: the workbench alone, as `tarifex lote --executar` runs it.
    Bancada semJanela(servidor, QStringLiteral("bench-lote-item"));
    // The same on a workbench shown in its window.
    Bancada comJanela(servidor, QStringLiteral("bench-lote-janela"));
    TFormPrincipal janela(*comJanela.w);
    janela.resize(1366, 768);
    janela.show();
    pintarJanelas();
    // As the workbench window's dialogs paint (QtInteracao::pintar).
    Workbench& w = *comJanela.w;
    comJanela.dialogos.aoPintar = [&w] { pintarJanelas(w.CalculoEmLote); };
    comJanela.despacho = [&janela](const std::function<void()>& acao) {
        janela.vinculador().despachar(acao);
    };

    Bancada::Contagem n;
    comJanela.rodar(20, false, n); // warm: attachments, prepared statements, pages, the window
    const std::vector<Comandos> gravados = gravarPorItem(semJanela, kItens);
    ReprodutorPorItem r(teste::senhaDoAcesso(servidor));
    for (const Comandos& item : gravados)
        r.reproduzir(item); // warm
    long long escritas = 0, leituras = 0;
    for (const Comandos& item : gravados)
        for (const Comando& c : item)
            ++(c.leitura ? leituras : escritas);
    // TARIFEX_BENCH_COMANDOS=1: the statements of one item from the middle of the list.
    if (qEnvironmentVariableIntValue("TARIFEX_BENCH_COMANDOS") && gravados.size() > 2)
        for (const Comando& c : gravados[gravados.size() / 2])
            linha(QStringLiteral("# %1 %2").arg(c.leitura ? QStringLiteral("read ") : QStringLiteral("write"),
                                                c.sql.simplified()));
    // The same headless run without the journal (its records, their syncs and the signature
    // read before each item), for the journal's share of an item.
    const auto caminhoJornal = semJanela.w->automatico().caminhoJornal;
    const auto semJornal = [&] {
        semJanela.w->automatico().caminhoJornal = nullptr;
        semJanela.rodar(kItens, false, n);
        semJanela.w->automatico().caminhoJornal = caminhoJornal;
    };

    std::vector<double> tempoJanela, tempoSemJanela, tempoReproducao, tempoSemJornal;
    for (int k = 0; k < kRodadas; ++k) {
        tempoJanela.push_back(porItem(medianaDe(1, [&](int) { comJanela.rodar(kItens, false, n); }), kItens));
        tempoSemJanela.push_back(
            porItem(medianaDe(1, [&](int) { semJanela.rodar(kItens, false, n); }), kItens));
        tempoSemJornal.push_back(porItem(medianaDe(1, [&](int) { semJornal(); }), kItens));
        tempoReproducao.push_back(porItem(medianaDe(1,
                                                    [&](int) {
                                                        for (const Comandos& item : gravados)
                                                            r.reproduzir(item);
                                                    }),
                                          kItens));
    }
    r.fechar();
    comJanela.dialogos.aoPintar = nullptr;
    linha(
        QStringLiteral("# lote_item: %1 items calculated in full, %2 writes and %3 reads an item, %4 rounds")
            .arg(kItens)
            .arg(static_cast<double>(escritas) / kItens, 0, 'f', 1)
            .arg(static_cast<double>(leituras) / kItens, 0, 'f', 1)
            .arg(kRodadas));
    razao("lote_item", mediana(tempoSemJanela), mediana(tempoReproducao));
    razao("lote_janela", mediana(tempoJanela), mediana(tempoSemJanela));
    // An item headless without the journal, and what the journal adds to an item (outside the
    // limit of lote_item, which replays the statements only: its signature read is in it).
    tempo("lote_item_sem_jornal", mediana(tempoSemJornal));
    tempo("lote_item_jornal", mediana(tempoSemJanela) - mediana(tempoSemJornal));
}

} // namespace tarifex::bench
