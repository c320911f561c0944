#include "ExecucaoLote.h"
#include "SaidaSimulacao.h"
#include "SinaisLote.h"

#include "batch/CamposJson.h"
#include "batch/ComandoAutomatico.h"
#include "batch/FormConfig.h"
#include "batch/JanelaLote.h"
#include "batch/ResumoExecucao.h"
#include "common/Interacao.h"
#include "workbench/Workbench.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tarifex::cli {

namespace {

int falhar(const QString& texto) {
    std::fprintf(stderr, "tarifex lote: %s\n", qPrintable(texto));
    return 1;
}

} // namespace

int executarCalculoLote(const ArgumentosLote& a, Workbench& w, InteracaoRegistrada& dialogos) {
    ComandoAutomatico& comando = w.automatico();
    // The confirmation of the run: Yes only with --sim.
    dialogos.respostaPadrao = a.sim;

    // The batch window as the buyer uses it: import, tick the options, "Executar"; the review
    // window is closed at once. Every close writes the working list file, except after an import
    // that failed, which leaves it as it was.
    bool primeira = true;
    bool importou = false;
    QString falhaImportacao;
    std::vector<ItemLote> importados;
    bool simulou = false;
    std::optional<ListaLote> simulada;
    comando.exibirJanela = [&](JanelaLote& janela) {
        if (!primeira) {
            janela.despachar([&] { janela.FormClose(); });
            return;
        }
        primeira = false;
        janela.ctl(lote::chObedecerMinimo).setMarcado(a.obedecerMinimo);
        janela.ctl(lote::eAumentar).setTexto(QString::number(a.aumentar));
        janela.aceitarMapaSemGravar();
        const size_t antes = dialogos.registros.size();
        if (a.continuar) {
            // "Abrir" on the working list file.
            janela.focar(lote::btAbrir);
            importou = janela.despachar([&] { janela.AbrirLista(JanelaLote::caminhoArquivoTrabalho()); });
        } else {
            dialogos.arquivos = QStringList{QFileInfo(a.planilha).absoluteFilePath()};
            janela.focar(lote::btImportar);
            importou = janela.despachar([&] { janela.ImportarPlanilha(); });
        }
        if (!importou) {
            for (size_t i = antes; i < dialogos.registros.size(); ++i)
                if (dialogos.registros[i].tipo != u"arquivo"_s) falhaImportacao = dialogos.registros[i].texto;
            janela.focar(lote::btFechar);
            janela.btFecharClick();
            // A list file that could not be opened stays as it was (the window holds no list).
            return;
        }
        importados = janela.csDados.itens();
        // "Não calcular" can be ticked only when the import enabled it.
        if (a.naoCalcular && janela.ctl(lote::chNaoCalcular).habilitado())
            janela.ctl(lote::chNaoCalcular).setMarcado(true);
        janela.ctl(lote::chGuardarPrecoAnterior).setMarcado(a.guardarPrecoAnterior);
        janela.ctl(lote::chPermitirLucroNegativo).setMarcado(a.permitirLucroNegativo);
        janela.ctl(lote::chMaiorValor).setMarcado(a.maiorValor);
        if (a.simular) {
            // "Simular", then "Fechar": the list file keeps the list as it was.
            if (janela.ctl(lote::btSimular).habilitado()) {
                janela.focar(lote::btSimular);
                simulou = janela.despachar([&] { janela.btSimularClick(); });
                if (janela.Simulada) simulada = *janela.Simulada;
            }
            janela.focar(lote::btFechar);
            janela.btFecharClick();
        } else if (janela.ctl(lote::btExecutar).habilitado()) {
            janela.focar(lote::btExecutar);
            janela.btExecutarClick();
        } else {
            janela.focar(lote::btFechar);
            janela.btFecharClick();
        }
        janela.despachar([&] { janela.FormClose(); });
    };

    // A progress line for a person watching: only when standard error is a terminal.
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    if (terminal)
        w.eProgressBar().aoAlterar = [](const Controle& c) {
            const auto& barra = static_cast<const BarraProgresso&>(c);
            if (barra.visivel() && barra.posicao() > 0)
                std::fprintf(stderr, "\rtarifex lote: item %d/%d", barra.posicao(), barra.maximo());
        };
    // SIGINT and SIGTERM end the run between two items.
    instalarSinaisLote();
    comando.entreItens = [&comando] {
        if (sinalLoteRecebido() != 0) comando.pedirParada(true);
    };
    const bool semFalha = w.despachar([&] { w.clicar(u"Button5"_s); });
    comando.entreItens = nullptr;
    if (terminal) std::fputc('\n', stderr);
    w.eProgressBar().aoAlterar = nullptr;
    const ComandoAutomatico::Resultado& r = comando.resultado();
    if (a.simular) {
        if (!importou)
            return falhar((a.continuar ? u"the working list file could not be opened: "_s
                                       : u"the import did not complete: "_s) +
                          (falhaImportacao.isEmpty() ? u"failure"_s : falhaImportacao));
        return imprimirSimulacao(a, semFalha && simulou, simulada, importados, dialogos);
    }

    // The items as the run left them; without a run, as imported.
    const std::vector<ItemLote>& itens = r.tabela.quantidade() > 0 ? r.tabela.itens() : importados;
    for (const ItemLote& item : itens)
        imprimirLinha(QJsonObject{{u"item"_s, camposJson(item)}});
    // The counts of the review window's line: items "SIM", items "NÃO" and each reason's count.
    ListaLote marcas;
    marcas.substituir(itens);
    const ContagemExecucao contagem = contarExecucao(marcas);
    const int calculados = contagem.calculados;
    QJsonArray motivos;
    for (const auto& [motivo, n] : contagem.motivos)
        motivos.append(QJsonObject{{u"motivo"_s, motivo}, {u"itens"_s, n}});
    QJsonArray mensagens;
    for (const QString& t : dialogos.textos())
        mensagens.append(t);
    imprimirLinha(QJsonObject{
        {u"resumo"_s,
         QJsonObject{{u"itens"_s, static_cast<int>(itens.size())},
                     {u"lista_tem_precos"_s, w.g.ListaTemPrecos},
                     {u"calculados"_s, calculados},
                     {u"nao_calculados"_s, contagem.naoCalculados},
                     {u"motivos"_s, motivos},
                     {u"sem_marca"_s, static_cast<int>(itens.size()) - calculados - contagem.naoCalculados},
                     {u"mensagens"_s, mensagens}}}});

    if (!importou)
        return falhar((a.continuar ? u"the working list file could not be opened: "_s
                                   : u"the import did not complete: "_s) +
                      (falhaImportacao.isEmpty() ? u"failure"_s : falhaImportacao));
    const QString ultimaMensagem = dialogos.textos().value(dialogos.textos().size() - 1);
    if (!semFalha && !r.itemComErro.isEmpty())
        return falhar(u"the run stopped at item %1: %2"_s.arg(r.itemComErro, ultimaMensagem));
    if (!semFalha && r.executado)
        return falhar(u"every item was run, but the command failed afterwards: "_s + ultimaMensagem);
    if (!semFalha) return falhar(u"the command failed: "_s + ultimaMensagem);
    if (r.itens == 0) return falhar(u"nothing to run: the list is empty"_s);
    if (!r.confirmado) return falhar(u"the run was not confirmed (give --sim to answer Yes)"_s);
    if (r.recusado)
        return falhar(u"Cálculo não realizado. (the list's first item is not of store %1)"_s.arg(a.loja));
    if (!r.executado) return falhar(u"the run did not complete"_s);
    if (r.parado) {
        const int sinal = sinalLoteRecebido();
        std::fprintf(stderr,
                     "tarifex lote: stopped by %s after %d of %d items (%d of them already \"SIM\" "
                     "before the run); %d items \"SIM\" in the list file\n",
                     sinal == SIGTERM ? "SIGTERM" : "SIGINT", r.processados, r.itens, r.pulados, calculados);
        return 128 + (sinal == SIGTERM ? SIGTERM : SIGINT);
    }
    return 0;
}

} // namespace tarifex::cli
