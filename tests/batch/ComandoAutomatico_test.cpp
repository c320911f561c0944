// The "Automático" command: the batch window, the confirmation, the store check, the run of the
// whole list with its progress bar, the list file and the review window; against a real store
// database, with a batch window that plays the buyer's part.
#include "batch/AmbienteLote.h"
#include "batch/ComandoAutomatico.h"
#include "batch/JornalLote.h"
#include "batch/MotivosLote.h"
#include "batch/SimulacaoLote.h"
#include "common/BancoTeste.h"
#include "common/Erro.h"

#include <QFile>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

using C = CampoLote;

// A batch window whose showing is a script: what the buyer does before closing it.
class JanelaRoteiro : public VisaoLote {
  public:
    // Lives outside the window, so a test can read it even after the window is gone. The defaults
    // reveal a call that did not come: loja stays (none) without definirLoja, and colunasComPrecos
    // stays empty without OcultarColunas.
    struct Registro {
        QString loja = u"(none)"_s;
        bool executarHabilitado = true;
        int exibicoes = 0;
        std::optional<bool> colunasComPrecos;
        bool carregouArquivo = false;
        bool listaTemPrecosAoExibir = true;
    };
    // The record is kept as a reference and must outlive the window. An empty roteiro is allowed
    // and means a window that is closed at once.
    JanelaRoteiro(Registro& r, std::function<void(JanelaRoteiro&)> roteiro)
        : r(r), roteiro(std::move(roteiro)) {}

    void definirLoja(const QString& loja) override { r.loja = loja; }
    void habilitarExecutar(bool h) override { r.executarHabilitado = h; }
    bool executarLote() const override { return executar; }
    void limparExecutarLote() override { executar = false; }
    // Returns when the script ends, as a modal window returns when it is closed. What the script
    // leaves in executar, listaAtual and opcoesAtuais is what the command can read afterwards.
    void exibirModal() override {
        ++r.exibicoes;
        if (roteiro) roteiro(*this);
    }
    const ListaLote& lista() const override { return listaAtual; }
    OpcoesExecucao opcoes() const override { return opcoesAtuais; }
    void OcultarColunas(bool comPrecos) override { r.colunasComPrecos = comPrecos; }
    void carregarArquivoLista() override { r.carregouArquivo = true; }

    Registro& r;
    std::function<void(JanelaRoteiro&)> roteiro;
    ListaLote listaAtual;
    OpcoesExecucao opcoesAtuais;
    bool executar = false;
};

class ComandoAutomaticoTeste : public AmbienteLote {
  protected:
    void SetUp() override {
        AmbienteLote::SetUp();
        ProdutoTeste outro;
        outro.codigo = 1000002;
        b->naLoja({outro.sql()});
        w->CalculoAutomatico = false;
        w->ctl(u"eRodape"_s).setMarcado(true);
        comando().novaJanela = [this]() -> std::unique_ptr<VisaoLote> {
            const bool primeira = janelas.empty();
            janelas.emplace_back();
            auto j = std::make_unique<JanelaRoteiro>(janelas.back(), primeira ? roteiro : nullptr);
            return j;
        };
        comando().escreverArquivoLista = [this](const ListaLote& l) {
            arquivos.push_back(l.itens());
            jornalNaEscrita = QFile::exists(jornal);
        };
        jornal = pastaTemporaria() + u"/comando/CalcTemp.xml.jornal"_s;
        QFile::remove(jornal);
        comando().caminhoJornal = [this] { return jornal; };
        // The progress bar as the buyer sees it: each position painted while it is shown.
        w->eProgressBar().aoAlterar = [this](const Controle& c) {
            const auto& barra = static_cast<const BarraProgresso&>(c);
            if (barra.visivel() && (posicoes.empty() || posicoes.back() != barra.posicao()))
                posicoes.push_back(barra.posicao());
        };
    }
    ComandoAutomatico& comando() { return w->automatico(); }

    // The buyer imports `itens` with the options given and closes with "Executar".
    void importar(std::vector<ItemLote> itens, OpcoesExecucao o = {}, bool executar = true) {
        // Captures the arguments by value because the script runs later, when the parameters of
        // importar are gone.
        roteiro = [this, itens, o, executar](JanelaRoteiro& j) {
            // Read before the script sets the flag to true below, so it shows the value the flag
            // had when the window was shown.
            listaTemPrecosAoExibir = b->globais.ListaTemPrecos;
            for (const ItemLote& i : itens)
                j.listaAtual.adicionar(i);
            j.opcoesAtuais = o;
            b->globais.ListaTemPrecos = true;
            b->globais.ArquivoLote = u"/tmp/precos.xlsx"_s;
            j.executar = executar;
        };
    }
    // Goes through despachar so that a failure reaches the error handler and its dialog instead of
    // leaving the test body. The result is dropped; the tests look at the dialogs.
    void clicarAutomatico() {
        w->despachar([this] { w->clicar(u"Button5"_s); });
    }
    void esperarMarcadoresLimpos() {
        EXPECT_FALSE(w->CalculoAutomatico);
        EXPECT_FALSE(w->CalculoEmLote);
        EXPECT_FALSE(w->PrecosDefinidos);
    }

    std::function<void(JanelaRoteiro&)> roteiro;
    std::vector<JanelaRoteiro::Registro> janelas;
    std::vector<std::vector<ItemLote>> arquivos;
    std::vector<int> posicoes;
    bool listaTemPrecosAoExibir = true;
    QString jornal;
    bool jornalNaEscrita = false;
};

// Sets a new price for level 1 only and puts 0, not null, in levels 2 to 6. The item is taken by
// value, so the caller's own stays as it was.
ItemLote comPreco(ItemLote i, double p1) {
    i.definir(C::RegraPrecoCalculo, 1);
    for (int n = 1; n <= 6; ++n)
        i.definir(campoNovoPreco(n), n == 1 ? p1 : 0.0);
    return i;
}

TEST_F(ComandoAutomaticoTeste, ExecutaAListaInteiraEAMostraParaRevisao) {
    ItemLote so = item(5000001);
    so.definir(C::Tabela, u"S"_s); // a copy with only a table mark
    for (int n = 1; n <= 6; ++n)
        so.definir(campoNovoPreco(n), 0.0);
    importar({comPreco(item(1000001), 120), so});
    b->dialogos.respostas = {u"sim"_s};

    clicarAutomatico();

    ASSERT_EQ(janelas.size(), 2u);
    EXPECT_EQ(janelas[0].loja, u"ALVORA"_s);
    EXPECT_FALSE(janelas[0].executarHabilitado) << "Executar starts disabled";
    EXPECT_FALSE(listaTemPrecosAoExibir) << "ListaTemPrecos is cleared before the window shows";
    ASSERT_FALSE(b->dialogos.registros.empty());
    EXPECT_EQ(b->dialogos.registros[0].texto, u"Deseja calcular todos os 2 itens?"_s);
    EXPECT_EQ(b->dialogos.registros[0].titulo, u"Confirmação"_s);
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Deseja calcular todos os 2 itens?"_s});
    EXPECT_EQ(posicoes, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(w->eProgressBar().visivel());
    EXPECT_EQ(w->eProgressBar().maximo(), 2);
    EXPECT_EQ(b->dialogos.bipes(), 1) << "one sound at the end of the run, none per save";

    ASSERT_EQ(arquivos.size(), 1u);
    ASSERT_EQ(arquivos[0].size(), 2u);
    EXPECT_EQ(arquivos[0][0].texto(C::Calculado), u"SIM"_s);
    EXPECT_FALSE(arquivos[0][0].nulo(C::Lucro));
    EXPECT_EQ(arquivos[0][1].texto(C::Calculado), u"NÃO"_s);
    EXPECT_EQ(precos(1000001)[0], 120);
    EXPECT_EQ(leitura->texto(u"select promocao from Tabela where codigo = 5000001"_s, u"promocao"_s),
              u"50000"_s);
    LinhasCruas& r = leitura->ler(u"select calculo_lote, arquivo from Calculo where codigo = 1000001"_s);
    EXPECT_EQ(r.texto(u"calculo_lote"_s), u"S"_s);
    EXPECT_EQ(r.texto(u"arquivo"_s), u"/tmp/precos.xlsx"_s);

    // The review window: the result from the list file, "Executar" disabled.
    EXPECT_EQ(janelas[1].loja, u"(none)"_s);
    EXPECT_EQ(janelas[1].colunasComPrecos, std::optional<bool>(true));
    EXPECT_TRUE(janelas[1].carregouArquivo);
    EXPECT_FALSE(janelas[1].executarHabilitado);
    EXPECT_EQ(janelas[1].exibicoes, 1);
    EXPECT_TRUE(b->globais.ListaTemPrecos);

    esperarMarcadoresLimpos();
    EXPECT_TRUE(w->ArquivoLote.isEmpty());
    EXPECT_TRUE(w->ctl(u"eRodape"_s).marcado());
    EXPECT_FALSE(w->ctl(u"btGravar"_s).habilitado());
    EXPECT_FALSE(w->ctl(u"btCalcular"_s).habilitado());
    EXPECT_EQ(w->ctl(u"Label8"_s).texto(), QString());
    EXPECT_EQ(w->focado(), u"eCodigo"_s);
}

// Ways the command ends before running anything.
TEST_F(ComandoAutomaticoTeste, TerminaSemExecutar) {
    struct Caso {
        const char* nome;
        bool executar;
        bool vazia;
        bool naoCalcular;
        const char* empresa;
        QStringList respostas;
        QStringList dialogos;
    };
    const Caso casos[] = {
        {"closed with Fechar", false, false, false, "ALVORA", {}, {}},
        {"empty list", true, true, false, "ALVORA", {}, {}},
        {"No to the question",
         true,
         false,
         false,
         "ALVORA",
         {u"nao"_s},
         {u"Deseja calcular todos os 1 itens?"_s}},
        {"No to the price update",
         true,
         false,
         true,
         "ALVORA",
         {u"nao"_s},
         {u"Deseja apena atualizar os preços de todos os 1 itens?"_s}},
        {"list of another store",
         true,
         false,
         false,
         "VELTRANE",
         {u"sim"_s},
         {u"Deseja calcular todos os 1 itens?"_s, u"Cálculo não realizado."_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janelas.clear();
        arquivos.clear();
        b->dialogos.limpar();
        ItemLote i = comPreco(item(1000001), 120);
        i.definir(C::Empresa, QString::fromLatin1(c.empresa));
        OpcoesExecucao o;
        o.NaoCalcular = c.naoCalcular;
        importar(c.vazia ? std::vector<ItemLote>{} : std::vector<ItemLote>{i}, o, c.executar);
        b->dialogos.respostas = c.respostas;
        w->ArquivoLote = u"/tmp/anterior.xlsx"_s;

        clicarAutomatico();

        EXPECT_EQ(b->dialogos.textos(), c.dialogos);
        EXPECT_EQ(janelas.size(), 1u) << "no review window";
        EXPECT_TRUE(arquivos.empty()) << "no list file";
        EXPECT_EQ(precos(1000001), (std::vector<double>{100, 105, 110, 115, 95, 90}));
        EXPECT_EQ(leitura->linhas(u"select codigo from Calculo"_s), 0);
        EXPECT_TRUE(w->ctl(u"eRodape"_s).marcado());
        EXPECT_EQ(w->focado(), u"eCodigo"_s);
        esperarMarcadoresLimpos();
        if (QString::fromLatin1(c.empresa) != u"ALVORA"_s)
            EXPECT_TRUE(w->ArquivoLote.isEmpty());
        else
            EXPECT_EQ(w->ArquivoLote, u"/tmp/precos.xlsx"_s) << "the import's spreadsheet is handed on";
    }
}

// The batch window's store name: two stores go by another name in the spreadsheets.
TEST_F(ComandoAutomaticoTeste, NomeDaLojaNaJanelaDoLote) {
    const std::pair<const char*, const char*> casos[] = {{"TALUÇENA", "TALUCENA"},
                                                         {"ROSVALEG", "ROSVALE"},
                                                         {"KQ-ROSVALE", "KQ-ROSVALE"},
                                                         {"ALVORA", "ALVORA"}};
    for (const auto& [lista, janela] : casos) {
        janelas.clear();
        importar({}, {}, false);
        w->ctl(u"eLojas"_s).setIndice(listaLojas().indexOf(QString::fromUtf8(lista)));
        clicarAutomatico();
        ASSERT_EQ(janelas.size(), 1u);
        EXPECT_EQ(janelas[0].loja, QString::fromUtf8(janela)) << lista;
    }
}

// A filter of the batch window does not restrict the run.
TEST_F(ComandoAutomaticoTeste, FiltroNaoRestringeAExecucao) {
    roteiro = [this](JanelaRoteiro& j) {
        j.listaAtual.adicionar(comPreco(item(1000001), 120));
        j.listaAtual.adicionar(comPreco(item(1000002), 130));
        ItemLote marcado = comPreco(item(5000001), 90);
        marcado.definir(C::Calculado, u"NÃO"_s);
        j.listaAtual.adicionar(marcado);
        j.listaAtual.definirFiltro(FiltroLote::NaoCalculado); // shows only the third
        b->globais.ListaTemPrecos = true;
        j.executar = true;
    };
    b->dialogos.respostas = {u"sim"_s};
    clicarAutomatico();
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Deseja calcular todos os 3 itens?"_s});
    ASSERT_EQ(arquivos.size(), 1u);
    ASSERT_EQ(arquivos[0].size(), 3u);
    EXPECT_EQ(arquivos[0][0].texto(C::Calculado), u"SIM"_s);
    EXPECT_EQ(arquivos[0][1].texto(C::Calculado), u"SIM"_s);
    EXPECT_EQ(arquivos[0][2].texto(C::Calculado), u"NÃO"_s);
    EXPECT_EQ(precos(1000002)[0], 130);
}

// "Não calcular": the prices are written directly; no item is put into the workbench.
TEST_F(ComandoAutomaticoTeste, ExecucaoDeAtualizacaoDePrecosNaoPoeNadaNoWorkbench) {
    OpcoesExecucao o;
    o.NaoCalcular = true;
    importar({comPreco(item(1000001), 120), comPreco(item(1000002), 0)}, o);
    b->dialogos.respostas = {u"sim"_s};
    clicarAutomatico();
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Deseja apena atualizar os preços de todos os 2 itens?"_s});
    // "Individual" with only a new cash price: the current prices fill levels 2 to 6.
    EXPECT_EQ(precos(1000001), (std::vector<double>{120, 105, 110, 115, 95, 90}));
    EXPECT_EQ(w->ctl(u"eCodigo"_s).texto(), QString());
    ASSERT_EQ(arquivos.size(), 1u);
    EXPECT_EQ(arquivos[0][0].texto(C::Calculado), u"SIM"_s);
    EXPECT_EQ(arquivos[0][1].texto(C::Calculado), u"SIM"_s) << "1000002's current prices are all above 0";
    EXPECT_EQ(janelas[1].colunasComPrecos, std::optional<bool>(true));
    esperarMarcadoresLimpos();
}

// A database failure in the middle ends the run: the failure reaches the error handler, the
// items saved before it are in the list file as saved, the failing item and the rest as they
// were, and the markers are cleared.
TEST_F(ComandoAutomaticoTeste, FalhaNoMeioGravaATabelaDaExecucaoParcial) {
    b->naLoja({u"create exception produto_travado 'produto travado para teste'"_s,
               u"create trigger trava_1000002 for Produtos before update as begin "
               "if (new.codigo = 1000002) then exception produto_travado; end"_s});
    importar({comPreco(item(1000001), 120), comPreco(item(1000002), 130), comPreco(item(5000001), 90)});
    b->dialogos.respostas = {u"sim"_s};

    clicarAutomatico();

    ASSERT_EQ(b->dialogos.textos().size(), 2);
    EXPECT_TRUE(b->dialogos.textos()[1].contains(u"produto travado para teste"_s))
        << b->dialogos.textos()[1].toStdString();
    ASSERT_EQ(arquivos.size(), 1u) << "the partial run table is kept";
    ASSERT_EQ(arquivos[0].size(), 3u);
    EXPECT_EQ(arquivos[0][0].texto(C::Calculado), u"SIM"_s);
    EXPECT_TRUE(arquivos[0][1].nulo(C::Calculado)) << "the failing item is not reported done";
    EXPECT_TRUE(arquivos[0][1].nulo(C::Lucro));
    EXPECT_TRUE(arquivos[0][2].nulo(C::Calculado));
    EXPECT_EQ(precos(1000001)[0], 120) << "the saved item's changes remain";
    EXPECT_EQ(precos(5000001)[0], 108.25) << "derived from 1000001's cash price, not from the third item";
    EXPECT_EQ(janelas.size(), 1u) << "no review window";
    EXPECT_EQ(comando().resultado().itemComErro, u"1000002"_s);
    esperarMarcadoresLimpos();
    // As the failure left them.
    EXPECT_TRUE(w->eProgressBar().visivel());
    EXPECT_EQ(w->eProgressBar().posicao(), 2);
    EXPECT_FALSE(w->ctl(u"eRodape"_s).marcado());
}

// The run went through, but the list file cannot be written: the failure reaches the error
// handler, the items stay reported as saved, no review window is shown and the markers are cleared.
TEST_F(ComandoAutomaticoTeste, FalhaNoArquivoDeListaAposAExecucaoMantemOResultado) {
    comando().escreverArquivoLista = [](const ListaLote&) { throw Erro(u"disco cheio para teste"_s); };
    importar({comPreco(item(1000001), 120), comPreco(item(1000002), 130)});
    b->dialogos.respostas = {u"sim"_s};

    clicarAutomatico();

    ASSERT_EQ(b->dialogos.textos().size(), 2);
    EXPECT_TRUE(b->dialogos.textos()[1].contains(u"disco cheio para teste"_s));
    EXPECT_EQ(janelas.size(), 1u) << "no review window";
    const ComandoAutomatico::Resultado& r = comando().resultado();
    EXPECT_TRUE(r.executado);
    EXPECT_TRUE(r.itemComErro.isEmpty());
    ASSERT_EQ(r.tabela.quantidade(), 2);
    EXPECT_EQ(r.tabela.item(0).texto(C::Calculado), u"SIM"_s);
    EXPECT_EQ(r.tabela.item(1).texto(C::Calculado), u"SIM"_s);
    EXPECT_EQ(precos(1000002)[0], 130);
    esperarMarcadoresLimpos();
    EXPECT_FALSE(w->eProgressBar().visivel()) << "the run itself had ended";
}

} // namespace
} // namespace tarifex::teste

namespace tarifex::teste {
namespace {

// Each item's mark is on disk before the run writes anything further: at every write of an item
// the journal holds that item as about to run ("A") and every item before it with its mark ("D").
// The list file is written once, at the end.
TEST_F(ComandoAutomaticoTeste, OJornalGuardaCadaItemAntesDeOProximoGravar) {
    ItemLote semPreco = comPreco(item(1000002), 0);
    semPreco.definir(C::RegraPrecoCalculo, 0); // no cash price to derive from: "NÃO"
    importar({comPreco(item(1000001), 120), semPreco, comPreco(item(5000001), 90)}, comPrecos(true));
    b->dialogos.respostas = {u"sim"_s};
    std::vector<QString> vistos; // the journal at each write: "A<position>" and the marks before it
    w->AIBQOR.aoExecutar = [&](const QString&, const QString&, const Parametros&, bool leitura) {
        if (leitura) return;
        QString visto;
        for (const RegistroJornal& r : JornalLote::ler(jornal))
            visto += r.tipo == u'D' ? r.item.texto(C::Calculado) + u' '
                                    : r.tipo + QString::number(r.posicao) + u' ';
        if (vistos.empty() || vistos.back() != visto) vistos.push_back(visto);
        EXPECT_TRUE(arquivos.empty()) << "no rewrite of the list per item";
    };

    clicarAutomatico();
    w->AIBQOR.aoExecutar = nullptr;

    // Item 2 ("NÃO") writes nothing.
    EXPECT_EQ(vistos, (std::vector<QString>{u"I-1 A0 "_s, u"I-1 A0 SIM A1 NÃO A2 "_s}));
    ASSERT_EQ(arquivos.size(), 1u);
    EXPECT_EQ(arquivos[0][2].texto(C::Calculado), u"SIM"_s);
    EXPECT_TRUE(jornalNaEscrita) << "the journal stays until the list holds its marks";
    EXPECT_FALSE(QFile::exists(jornal)) << "and goes once it does";
}

// "Parar" (or a signal) between two items: the item in progress finishes whole, the list file is
// written with the marks, and the review shows them unless the program is closing.
TEST_F(ComandoAutomaticoTeste, UmaParadaEncerraAExecucaoDepoisDoItemAtual) {
    for (bool semRevisao : {false, true}) {
        SCOPED_TRACE(semRevisao ? "closing" : "Parar");
        janelas.clear();
        arquivos.clear();
        importar({comPreco(item(1000001), 120 + semRevisao), comPreco(item(1000002), 130),
                  comPreco(item(5000001), 90)},
                 comPrecos(true));
        b->dialogos.respostas = {u"sim"_s};
        const std::vector<double> antes = precos(1000002);
        int chamadas = 0;
        // The stop is asked for once the first item has run, before the second.
        comando().entreItens = [&] {
            if (++chamadas == 2) comando().pedirParada(semRevisao);
        };
        ASSERT_FALSE(w->ctl(u"btParar"_s).visivel());
        bool pararVisivel = false;
        w->eProgressBar().aoAlterar = [&](const Controle&) {
            pararVisivel = pararVisivel || w->ctl(u"btParar"_s).visivel();
        };

        clicarAutomatico();

        const ComandoAutomatico::Resultado& r = comando().resultado();
        EXPECT_TRUE(r.parado);
        EXPECT_TRUE(r.executado);
        EXPECT_EQ(r.processados, 1);
        ASSERT_EQ(arquivos.size(), 1u);
        ASSERT_EQ(arquivos[0].size(), 3u);
        EXPECT_EQ(arquivos[0][0].texto(C::Calculado), u"SIM"_s);
        EXPECT_TRUE(arquivos[0][1].nulo(C::Calculado));
        EXPECT_TRUE(arquivos[0][2].nulo(C::Calculado));
        EXPECT_EQ(precos(1000001)[0], 120 + semRevisao);
        EXPECT_EQ(precos(1000002), antes) << "the item after the stop wrote nothing";
        EXPECT_EQ(janelas.size(), semRevisao ? 1u : 2u);
        EXPECT_TRUE(pararVisivel) << "Parar is shown while the run goes";
        EXPECT_FALSE(w->ctl(u"btParar"_s).visivel());
        EXPECT_FALSE(w->eProgressBar().visivel());
        esperarMarcadoresLimpos();
    }
}

// A list run before keeps its "SIM" items as they are: they are not run again, so "Guardar Preço
// Anterior" never keeps the prices the run itself wrote as the previous ones.
TEST_F(ComandoAutomaticoTeste, ItensJaEmSimNaoSaoExecutadosDeNovo) {
    OpcoesExecucao o = comPrecos(true);
    o.GuardarPrecoAnterior = true;
    ItemLote feito = comPreco(item(1000001), 120);
    feito.definir(C::Calculado, u"SIM"_s);
    b->naLoja({u"update produtos set alvora1 = 120 where codigo = 1000001"_s});
    ItemLote outro = comPreco(item(1000002), 130);
    outro.definir(C::CodRef, 1000002);
    importar({feito, outro}, o);
    b->dialogos.respostas = {u"sim"_s};

    clicarAutomatico();

    EXPECT_EQ(comando().resultado().pulados, 1);
    EXPECT_EQ(leitura->linhas(u"select * from preco_anterior where codigo_promocional = 1000001"_s), 0)
        << "the item done before is not run again";
    EXPECT_EQ(leitura->linhas(u"select * from calculo where codigo = 1000001"_s), 0);
    EXPECT_EQ(
        leitura->real(u"select preco1 from preco_anterior where codigo_promocional = 1000002"_s, u"preco1"_s),
        100)
        << "the item not yet run keeps its true previous price";
    EXPECT_EQ(precos(1000002)[0], 130);
    ASSERT_EQ(arquivos.size(), 1u);
    EXPECT_EQ(arquivos[0][0], feito);
    EXPECT_EQ(arquivos[0][1].texto(C::Calculado), u"SIM"_s);
}

} // namespace
} // namespace tarifex::teste

namespace tarifex::teste {
namespace {

// "Simular" inside the batch window, then "Executar": the simulation leaves the command's markers
// as it found them, and the run saves exactly the prices it showed.
TEST_F(ComandoAutomaticoTeste, UmaSimulacaoNaJanelaDepoisAExecucaoGravaOQueElaMostrou) {
    const std::vector<ItemLote> itens{comPreco(item(1000001), 120), comPreco(item(1000002), 130)};
    std::optional<Simulacao> simulada;
    bool marcadoresNaJanela = false;
    roteiro = [&](JanelaRoteiro& j) {
        for (const ItemLote& i : itens)
            j.listaAtual.adicionar(i);
        b->globais.ListaTemPrecos = true;
        OpcoesExecucao o;
        o.ListaTemPrecos = true;
        const bool automatico = w->CalculoAutomatico;
        simulada = SimularLista(*w, j.listaAtual, o, u"ALVORA"_s);
        marcadoresNaJanela = automatico && w->CalculoAutomatico && !w->CalculoEmLote;
        j.opcoesAtuais = o;
        j.executar = true;
    };
    b->dialogos.respostas = {u"sim"_s};
    clicarAutomatico();
    EXPECT_TRUE(marcadoresNaJanela);
    ASSERT_TRUE(simulada.has_value());
    ASSERT_EQ(arquivos.size(), 1u);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const ItemLote& s = simulada->tabela.item(n);
        const ItemLote& real = arquivos[0][static_cast<size_t>(n)];
        EXPECT_EQ(s.texto(C::Calculado), u"SIM"_s);
        EXPECT_EQ(real.texto(C::Calculado), s.texto(C::Calculado));
        std::vector<double> esperados;
        for (int p = 1; p <= 6; ++p)
            esperados.push_back(s.real(campoPrecoGravado(p)));
        EXPECT_EQ(precos(s.inteiro(C::Codigo)), esperados);
    }
}

// The read an item starts with (its rows' signature for the journal) also tells whether its
// product loads: the item reads nothing else of its code before the product query, and a code
// that does not load still ends "NÃO" with nothing of it written.
TEST_F(ComandoAutomaticoTeste, ALeituraDaAssinaturaTambemDizSeOProdutoCarrega) {
    ItemLote ausente = comPreco(item(1999999, 1999999), 120);
    ausente.definir(C::Flag2, u"8"_s);
    ausente.definir(C::Obs, u"NOTA"_s);
    importar({comPreco(item(1000001), 120), ausente, comPreco(item(1000002), 130)}, comPrecos());
    b->dialogos.respostas = {u"sim"_s};
    std::map<long long, int> leiturasAntesDaCarga; // reads of the code before its product query
    std::set<long long> carregados;
    w->AIBQOR.aoExecutar = [&](const QString&, const QString& sql, const Parametros& p, bool leitura) {
        if (!leitura) return;
        long long codigo = 0;
        for (const auto& [nome, valor] : p)
            if (nome.compare(u"Codigo"_s, Qt::CaseInsensitive) == 0) codigo = valor.toLongLong();
        if (!codigo || carregados.count(codigo)) return;
        if (sql.contains(u"p.Codigo, p.Codigo_Referencia, pNR.Nome"_s))
            carregados.insert(codigo);
        else
            ++leiturasAntesDaCarga[codigo];
    };

    clicarAutomatico();
    w->AIBQOR.aoExecutar = nullptr;

    const ComandoAutomatico::Resultado& r = comando().resultado();
    ASSERT_EQ(r.tabela.quantidade(), 3);
    struct Esperado {
        long long codigo;
        const char* calculado;
        QString motivo;
    };
    const Esperado esperados[] = {{1000001, "SIM", QString()},
                                  {1999999, "NÃO", motivo::produtoNaoEncontrado},
                                  {1000002, "SIM", QString()}};
    for (int i = 0; i < 3; ++i) {
        const Esperado& e = esperados[i];
        SCOPED_TRACE(e.codigo);
        EXPECT_EQ(r.tabela.item(i).texto(C::Calculado), QString::fromUtf8(e.calculado));
        EXPECT_EQ(r.tabela.item(i).texto(C::Motivo), e.motivo);
        EXPECT_TRUE(carregados.count(e.codigo)) << "the product query ran, as when the code is typed";
        EXPECT_EQ(leiturasAntesDaCarga[e.codigo], 1) << "one read before the product query";
    }
    for (const char* tabela : {"N_Promocao where produto", "n_compras where produto", "Calculo where codigo"})
        EXPECT_EQ(leitura->linhas(u"select * from %1 = 1999999"_s.arg(QString::fromLatin1(tabela))), 0)
            << tabela;
}

} // namespace
} // namespace tarifex::teste
