#include "batch/ComandoAutomatico.h"

#include "batch/AssinaturaItem.h"
#include "batch/JanelaLote.h"
#include "batch/JornalLote.h"
#include "workbench/Workbench.h"

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// Whichever way the command ends, a failure included, the run's markers do not outlive it.
class FimDoComando {
  public:
    explicit FimDoComando(Workbench& w) : w(w) {}
    ~FimDoComando() {
        w.CalculoAutomatico = w.CalculoEmLote = w.PrecosDefinidos = false;
        w.ctl(u"btParar"_s).setVisivel(false);
    }
    FimDoComando(const FimDoComando&) = delete;
    FimDoComando& operator=(const FimDoComando&) = delete;

  private:
    Workbench& w;
};

// The batch window model as the command sees it.
class VisaoJanelaLote : public VisaoLote {
  public:
    VisaoJanelaLote(Workbench& w, const std::function<void(JanelaLote&)>& exibir)
        : janela(w), exibir(exibir) {}
    void definirLoja(const QString& loja) override { janela.Loja = loja; }
    void habilitarExecutar(bool h) override {
        janela.ctl(lote::btExecutar).setHabilitado(h);
        janela.ctl(lote::btSimular).setHabilitado(h);
    }
    bool executarLote() const override { return janela.ExecutarLote; }
    void limparExecutarLote() override { janela.ExecutarLote = false; }
    void exibirModal() override {
        if (exibir) exibir(janela);
    }
    const ListaLote& lista() const override { return janela.csDados; }
    OpcoesExecucao opcoes() const override { return janela.opcoesExecucao(); }
    void OcultarColunas(bool comPrecos) override { janela.OcultarColunas(comPrecos); }
    void carregarArquivoLista() override {
        janela.CarregarArquivoLista(JanelaLote::caminhoArquivoTrabalho());
    }

  private:
    mutable JanelaLote janela;
    const std::function<void(JanelaLote&)>& exibir;
};

} // namespace

ComandoAutomatico::ComandoAutomatico(Workbench& w) : w(w) {
    w.ctl(QStringLiteral("Button5")).aoClicar = [this] { Button5Click(); };
    // "Parar", beside the progress bar while a run goes on.
    Controle& parar = w.criar(u"btParar"_s, TipoControle::Botao);
    parar.setTexto(u"Parar"_s);
    parar.setVisivel(false);
    parar.aoClicar = [this] { pedirParada(); };
    novaJanela = [this]() -> std::unique_ptr<VisaoLote> {
        return std::make_unique<VisaoJanelaLote>(this->w, exibirJanela);
    };
    escreverArquivoLista = [](const ListaLote& lista) {
        JanelaLote::GravarArquivoLista(JanelaLote::caminhoArquivoTrabalho(), lista);
    };
    caminhoJornal = [] { return JornalLote::caminhoDe(JanelaLote::caminhoArquivoTrabalho()); };
}

ComandoAutomatico::~ComandoAutomatico() = default;

void ComandoAutomatico::pedirParada(bool semRevisao) {
    if (!executando_) return;
    parada_ = true;
    semRevisao_ = semRevisao_ || semRevisao;
}

void ComandoAutomatico::gravarLista(const ListaLote& tabela) {
    // Every mark on disk first: should the list file fail, the journal still tells.
    if (jornal_) jornal_->sincronizar();
    if (!escreverArquivoLista) return;
    escreverArquivoLista(tabela);
    // The marks are in the list file: the journal has done its work.
    if (jornal_) jornal_->remover();
}

QString ComandoAutomatico::nomeLojaLote(const QString& loja) {
    if (loja == QStringLiteral("TALUÇENA")) return QStringLiteral("TALUCENA");
    if (loja == QStringLiteral("ROSVALEG")) return QStringLiteral("ROSVALE");
    return loja;
}

void ComandoAutomatico::Button5Click() {
    resultado_ = Resultado{};
    FimDoComando fim(w);
    const QString eCodigo = QStringLiteral("eCodigo");
    // 1.
    w.CalculoAutomatico = true;
    w.PrecosDefinidos = false;
    // 2.
    const QString loja = nomeLojaLote(w.ctl(QStringLiteral("eLojas")).texto());
    std::unique_ptr<VisaoLote> janela = novaJanela();
    janela->definirLoja(loja);
    janela->habilitarExecutar(false);
    w.g.ListaTemPrecos = false;
    janela->limparExecutarLote();
    janela->exibirModal();
    // 3. The run table holds every item, whatever the window's filter shows.
    ListaLote tabela;
    tabela.substituir(janela->lista().itens());
    OpcoesExecucao opcoes = janela->opcoes();
    opcoes.ListaTemPrecos = w.g.ListaTemPrecos;
    const bool executarLote = janela->executarLote();
    w.ArquivoLote = w.g.ArquivoLote;
    janela.reset();
    const int n = tabela.quantidade();
    resultado_.itens = n;
    // 4.
    if (n == 0 || !executarLote) {
        w.focar(eCodigo);
        return;
    }
    // 5.
    const QString pergunta =
        opcoes.NaoCalcular ? QStringLiteral("Deseja apena atualizar os preços de todos os %1 itens?").arg(n)
                           : QStringLiteral("Deseja calcular todos os %1 itens?").arg(n);
    if (!w.interacao.confirmar(pergunta, QStringLiteral("Confirmação"))) {
        w.focar(eCodigo);
        return;
    }
    resultado_.confirmado = true;
    // 6. Store check, on the first item only.
    if (tabela.item(0).texto(CampoLote::Empresa) != loja) {
        resultado_.recusado = true;
        w.interacao.mensagem(QStringLiteral("Cálculo não realizado."));
        w.focar(eCodigo);
        w.ArquivoLote.clear();
        w.CalculoEmLote = false;
        return;
    }
    // 7. to 9.
    executar(tabela, opcoes);
    // 12 (in part). The run table is not kept by the command; the report takes it over, before
    // the list file is written, so that a failure of that write still reports what was saved.
    resultado_.tabela = std::move(tabela);
    resultado_.executado = true;
    // 10.
    gravarLista(resultado_.tabela);
    // 11. Review, unless the program is closing.
    if (!semRevisao_) {
        std::unique_ptr<VisaoLote> revisao = novaJanela();
        revisao->OcultarColunas(opcoes.ListaTemPrecos);
        w.g.ListaTemPrecos = true;
        revisao->carregarArquivoLista();
        revisao->habilitarExecutar(false);
        revisao->exibirModal();
        revisao.reset();
    }
    // 12.
    w.ctl(QStringLiteral("btGravar")).setHabilitado(false);
    w.ctl(QStringLiteral("btCalcular")).setHabilitado(false);
    w.PrecosDefinidos = false;
    w.CalculoEmLote = false;
    w.ArquivoLote.clear();
    w.ctl(QStringLiteral("eRodape")).setMarcado(true);
    w.focar(eCodigo);
}

void ComandoAutomatico::executar(ListaLote& tabela, const OpcoesExecucao& opcoes) {
    const int n = tabela.quantidade();
    // The run's journal: every item's mark is on disk before the next item writes anything.
    const QString caminho = caminhoJornal ? caminhoJornal() : QString();
    jornal_ = caminho.isEmpty() ? nullptr : std::make_unique<JornalLote>(caminho);
    if (jornal_) jornal_->iniciar(tabela);
    parada_ = semRevisao_ = false;
    executando_ = true;
    struct FimExecucao {
        bool& executando;
        ~FimExecucao() { executando = false; }
    } fimExecucao{executando_};
    // 7.
    w.ctl(QStringLiteral("eRodape")).setMarcado(false);
    w.CalculoEmLote = true;
    BarraProgresso& barra = w.eProgressBar();
    barra.setFaixa(0, n);
    barra.setPosicao(0);
    barra.setVisivel(true);
    w.ctl(u"btParar"_s).setVisivel(true);
    w.interacao.pintar();
    // 8. Each item is edited on a copy and posted only when ProcessarItem returns: an item the
    //    run failed on keeps its state from before the run.
    for (int i = 0; i < n; ++i) {
        // A stop asked for during the item before ends the run here, between two items.
        if (entreItens) entreItens();
        if (parada_) {
            resultado_.parado = true;
            break;
        }
        barra.setPosicao(i + 1);
        w.interacao.pintar();
        // A list run before (resumed after a stop) does not run its "SIM" items again: their
        // writes are in the database, and "Guardar Preço Anterior" would keep the run's own prices.
        if (tabela.item(i).texto(CampoLote::Calculado) == u"SIM"_s) {
            ++resultado_.pulados;
            resultado_.processados = i + 1;
            continue;
        }
        ItemLote edicao = tabela.item(i);
        const long long codigo = edicao.valor(CampoLote::Codigo).toLongLong();
        try {
            // The signature's read also tells whether the product loads, which the item needs next.
            std::optional<bool> carregavel;
            if (jornal_) {
                const AssinaturaAntesDoItem antes = AssinaturaAntes(w.AIBQOR, codigo);
                carregavel = antes.carregavel;
                jornal_->antes(i, codigo, w.AIBQOR.banco(), antes.assinatura);
            }
            ProcessarItem(w, edicao, opcoes, i + 1, n, carregavel);
            tabela.item(i) = edicao;
            if (jornal_) jornal_->depois(i, edicao);
        } catch (...) {
            // The buyer keeps the record of what was saved before the failure: the items run so
            // far and the rest as they were go to the list file. The run's own failure is the
            // one reported, also if this write fails too.
            resultado_.itemComErro = edicao.texto(CampoLote::Codigo);
            resultado_.tabela = tabela;
            try {
                gravarLista(tabela);
            } catch (...) {
            }
            throw;
        }
        resultado_.processados = i + 1;
    }
    // 9.
    barra.setVisivel(false);
    w.ctl(u"btParar"_s).setVisivel(false);
    w.interacao.bipe();
    w.ctl(QStringLiteral("Label8")).setTexto(QString());
    w.CalculoAutomatico = false;
}

} // namespace tarifex
