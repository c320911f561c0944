/*
 * Keeps the batch price list and its window in step: it creates the named controls, decides which
 * grid columns show, and carries out the insert, delete, filter, percentage and table removal
 * commands. Handlers read their options from the controls, change csDados and then call mudou,
 * which corrects the cursor, drops an outdated simulation and tells the view through aoMudarLista.
 * The count label and the Executar and Simular buttons are not part of mudou, so an operation that
 * adds or removes records also calls AtualizarContagem and sets those buttons. Products are read,
 * and table rows deleted, through qryLote.
 */
#include "batch/JanelaLote.h"

#include "batch/ResumoExecucao.h"
#include "common/Erro.h"
#include "common/Interacao.h"
#include "workbench/Workbench.h"

using namespace Qt::StringLiterals;

namespace tarifex {

JanelaLote::JanelaLote(Workbench& w_)
    : w(w_), g(w_.g), interacao(w_.interacao), qryLote(w_.AIBQOR, u"qryLote"_s) {
    // The array has no initial values of its own, so every column starts shown; OcultarColunas and
    // mudou narrow that later.
    colunaVisivel.fill(true);
    criarControles();
    CarregarMapaColunas();
    // While the window exists it is over the workbench: a failure names its focused control.
    focoAnterior_ = std::move(w.focoSobreposto);
    // The hook holds a bare this pointer and must not outlive the window. The destructor puts the
    // earlier hook back, so windows that overlap have to close in the reverse order of their
    // opening.
    w.focoSobreposto = [this] { return focado(); };
}

JanelaLote::~JanelaLote() {
    w.focoSobreposto = std::move(focoAnterior_);
}

// The other methods find each control by name through ctl, so this has to run before any of them
// touches a control.
void JanelaLote::criarControles() {
    using T = TipoControle;
    auto& c = controles;
    c.criar(lote::btImportar, T::Botao, u"Importar Excel"_s);
    c.criar(lote::btTirarTabela, T::Botao, u"Tirar Tabela"_s);
    for (const auto& [nome, legenda] :
         {std::pair{lote::chNaoCalcular, u"Não calcular"_s},
          std::pair{lote::chPermitirLucroNegativo, u"Permitir Lucro Negavito"_s},
          std::pair{lote::chGuardarPrecoAnterior, u"Guardar Preço Anterior"_s},
          std::pair{lote::chMaiorValor, u"Considerar o maior valor (P3 / P4)"_s},
          std::pair{lote::chObedecerMinimo, u"Obedecer Valor Mínimo"_s}}) {
        Controle& caixa = c.criar(nome, T::Caixa, legenda);
        caixa.setCorFonte(cores::vermelho);
    }
    // Stays off until an import finds prices: ImportarPlanilha sets it again from
    // g.ListaTemPrecos.
    ctl(lote::chNaoCalcular).setHabilitado(false);
    ctl(lote::chPermitirLucroNegativo).setMarcado(true);
    ctl(lote::chNaoCalcular).aoClicar = [this] { chNaoCalcularClick(); };
    c.criar(lote::lblAumentar, T::Rotulo, u"Aumentar"_s);
    c.criar(lote::eAumentar, T::Numero, u"0"_s);
    c.criar(lote::lblPercento, T::Rotulo, u"%"_s);
    c.criar(lote::btTodos, T::Botao, u"Todos"_s);
    c.criar(lote::lblQtd, T::Rotulo, u"Qtd.: "_s);
    c.criar(lote::lblStatus, T::Rotulo);
    c.criar(lote::lblResumo, T::Rotulo);
    c.criar(lote::btInserir, T::Botao, u"Inserir Item"_s);
    c.criar(lote::btLimparLista, T::Botao, u"Limpar Lista"_s);
    c.criar(lote::btDeletar, T::Botao, u"Deletar Item"_s);
    c.criar(lote::btSalvar, T::Botao, u"Salvar"_s);
    c.criar(lote::btAbrir, T::Botao, u"Abrir"_s);
    c.criar(lote::btFiltrar, T::Botao, u"Filtrar"_s);
    c.criar(lote::btSimular, T::Botao, u"Simular"_s);
    c.criar(lote::btExecutar, T::Botao, u"Executar"_s);
    c.criar(lote::btFechar, T::Botao, u"Fechar"_s);
    c.criar(lote::pnlInserir, T::Painel).setVisivel(false);
    c.criar(lote::eCodigoInserir, T::Texto, u"0"_s);
    c.criar(lote::lblDica, T::Rotulo, u"Digite o código e tecle ENTER   "_s);
    c.criar(lote::btFecharInserir, T::Botao, u"Fechar (esc)"_s);
}

bool JanelaLote::despachar(const std::function<void()>& acao) {
    return w.despachar(acao);
}

// Call it after the list, the cursor or the column flags have changed: the view is told last, when
// cursor, columns and summary already agree.
void JanelaLote::mudou() {
    // An index past the end moves to the last record: deleting index 4 of five records leaves
    // atual at 3, and an empty list gives -1.
    if (atual >= csDados.quantidade()) atual = csDados.quantidade() - 1;
    // A simulation shows the list it ran; any change after it makes it stale.
    if (!mostrandoSimulacao_) Simulada.reset();
    const ListaLote& mostrada = Simulada ? *Simulada : csDados;
    // The review: the run's group and its counts, from what the list holds.
    const bool resultado = csDados.aberta() && temResultadoExecucao(mostrada);
    // Columns 36 to 42 appear or vanish together; a list that is not open hides them whatever the
    // marks say.
    for (int c = PrimeiraColunaExecucao; c < QuantidadeColunasGrade; ++c)
        colunaVisivel[static_cast<size_t>(c)] = resultado;
    ctl(lote::lblResumo)
        .setTexto(!csDados.aberta() ? QString()
                  : Simulada        ? u"Simulação: "_s + resumoExecucao(*Simulada)
                                    : resumoExecucao(csDados));
    if (aoMudarLista) aoMudarLista();
}

// mudou does not do this, so code that changes the number of records has to call it as well.
void JanelaLote::habilitarExecutar() {
    ctl(lote::btExecutar).setHabilitado(csDados.quantidade() > 0);
    ctl(lote::btSimular).setHabilitado(csDados.quantidade() > 0);
}

void JanelaLote::CarregarMapaColunas() {
    // The qualifier is needed: the member of the same name hides the free function, which fills
    // the map passed to it.
    tarifex::CarregarMapaColunas(mapa);
}

// Blanks around the number are ignored and a minus sign is accepted, so " -5 " gives -5. An empty
// box, "2,5" or a number too large for an int gives 0.
int JanelaLote::aumentar() {
    bool ok = false;
    int v = ctl(lote::eAumentar).texto().trimmed().toInt(&ok);
    return ok ? v : 0;
}

void JanelaLote::AtualizarContagem() {
    ctl(lote::lblQtd).setTexto(u"Qtd.: "_s + QString::number(csDados.quantidade()));
}

// Sets columns by grid position: some follow v, the others follow whether the map names a
// spreadsheet column for them. It overwrites column 4, so a caller that wants that column to
// follow the percentage, as the import does, must set it afterwards.
void JanelaLote::OcultarColunas(bool v) {
    auto mapeada = [](const QString& coluna) { return !coluna.trimmed().isEmpty(); };
    colunaVisivel[7] = mapeada(mapa.Origem);
    for (int i = 0; i < 6; ++i)
        colunaVisivel[8 + i] = mapeada(mapa.Flag[i]);
    colunaVisivel[14] = mapeada(mapa.ABC);
    for (int i : {4, 5, 6, 34})
        colunaVisivel[i] = v;
    for (int i = 17; i <= 28; ++i)
        colunaVisivel[i] = v;
    const TTabela& t50 = mapa.tabela(TabelaLote::T50000);
    const TTabela& t70 = mapa.tabela(TabelaLote::T70000);
    // One column serves both tables, so a mapped mark or prices in either is enough to show it.
    colunaVisivel[16] =
        mapeada(t50.EntraSaiTabela) || mapeada(t70.EntraSaiTabela) || t50.TemPrecos || t70.TemPrecos;
    colunaVisivel[29] = mapeada(t50.Quantidade) || mapeada(t70.Quantidade);
    colunaVisivel[30] = mapeada(mapa.Compras1);
    colunaVisivel[31] = mapeada(mapa.Compras2);
    colunaVisivel[32] = mapeada(mapa.Compras3);
    colunaVisivel[33] = mapeada(mapa.Obs);
    mudou();
}

// ---- insert panel -----------------------------------------------------------------------------

void JanelaLote::btInserirClick() {
    ctl(lote::pnlInserir).setVisivel(true);
    // With the old code selected, the next digit typed replaces it.
    ctl(lote::eCodigoInserir).selecionarTudo();
}

void JanelaLote::btFecharInserirClick() {
    ctl(lote::pnlInserir).setVisivel(false);
}

void JanelaLote::gradeEnter() {
    ctl(lote::pnlInserir).setVisivel(false);
}

// Enter looks the product up and adds it; characters other than 0 to 9 are discarded. An unknown
// code returns early and text that is no integer throws, so neither reaches the steps after the
// switch.
void JanelaLote::eCodigoInserirKeyPress(EventoTecla& tecla) {
    Controle& entrada = ctl(lote::eCodigoInserir);
    switch (tecla.tecla) {
    case Tecla::Escape:
        ctl(lote::pnlInserir).setVisivel(false);
        break;
    case Tecla::Enter: {
        // Set before the conversion, so that the key is consumed even when the text is refused.
        tecla.descartada = true;
        bool ok = false;
        const QString texto = entrada.texto().trimmed();
        const int codigo = texto.toInt(&ok);
        // Also reached by digits that overflow an int; the message quotes the entry as typed, not
        // the trimmed text.
        if (!ok) throw ErroConversao(u"'%1' is not a valid integer value"_s.arg(entrada.texto()));
        // 1. A fresh transaction, then the product by its code.
        qryLote.LerConsulta(u"Select Codigo, Nome, Tipo, Cor, Fabricante, Alvora2 From Produtos "
                            "Where Codigo = :Codigo"_s,
                            {{u"Codigo"_s, codigo}});
        if (qryLote.vazia()) {
            // 2. Unknown code: the key ends here, without enabling anything.
            interacao.erro(u"Código não encontrado"_s);
            entrada.selecionarTudo();
            return;
        }
        // 3. One record for the product.
        ItemLote item;
        item.definir(CampoLote::Codigo, codigo);
        item.definir(CampoLote::Produto, qryLote.texto(u"Nome"_s) + u" "_s + qryLote.texto(u"Tipo"_s) +
                                             u" "_s + qryLote.texto(u"Cor"_s));
        item.definir(CampoLote::Valor, qryLote.real(u"Alvora2"_s));
        item.definir(CampoLote::Perc, aumentar());
        item.definir(CampoLote::Empresa, Loja);
        atual = csDados.adicionar(item);
        AtualizarContagem();
        mudou();
        entrada.selecionarTudo();
        break;
    }
    case Tecla::Backspace:
        break;
    case Tecla::Caractere:
        if (!(tecla.caractere >= '0' && tecla.caractere <= '9')) tecla.descartada = true;
        break;
    default:
        break;
    }
    // 4. After every key.
    habilitarExecutar();
    g.ListaTemPrecos = true;
}

// ---- maintenance ----------------------------------------------------------------------------

void JanelaLote::btDeletarClick() {
    csDados.exigirAberta();
    if (atual >= 0 && atual < csDados.quantidade()) {
        // atual keeps its value, so the cursor lands on the record that followed; mudou corrects
        // it when the last one was removed.
        csDados.remover(atual);
        AtualizarContagem();
    }
    habilitarExecutar();
    mudou();
}

void JanelaLote::btLimparListaClick() {
    if (!interacao.confirmar(u"Confirma limpar lista ativa?"_s, u"Confirmação"_s)) return;
    csDados.esvaziar();
    atual = -1;
    AtualizarContagem();
    ctl(lote::btExecutar).setHabilitado(false);
    ctl(lote::btSimular).setHabilitado(false);
    mudou();
}

// Applies the percentage to the items the filter lets through; hidden ones keep their values.
void JanelaLote::btTodosClick() {
    csDados.exigirAberta();
    const int p = aumentar();
    // 1. to 2.
    ctl(lote::btExecutar).setHabilitado(false);
    ctl(lote::btSimular).setHabilitado(false);
    colunaVisivel[4] = p != 0;
    // 3. Every item the list shows.
    for (int i : csDados.visiveis()) {
        ItemLote& item = csDados.item(i);
        item.definir(CampoLote::Perc, p);
        const double preco2 = item.real(CampoLote::Preco2);
        // Worked out from Preco2 and not from the earlier new price, so repeating it does not
        // compound: 80 with 5 percent gives 84 each time.
        item.definir(CampoLote::NovoPreco2, preco2 + preco2 * p * 0.01);
        // Cost and profit were set for the earlier price, so they are emptied rather than left
        // beside the new one.
        item.limpar(CampoLote::CustoSaida);
        item.limpar(CampoLote::Lucro);
    }
    // 4. Back to the first item.
    const auto visiveis = csDados.visiveis();
    // The visible items are asked for again after the loop, because the edits can change what the
    // filter lets through; -1 when nothing is left.
    atual = visiveis.empty() ? -1 : visiveis.front();
    mudou();
}

const QStringList& JanelaLote::itensFiltro() {
    static const QStringList itens{u"Exibir todos"_s, u"Não calculado"_s, u"Lucro Negativo"_s};
    return itens;
}

void JanelaLote::Filtrar(const QString& item) {
    csDados.definirFiltro(FiltroLote::Nenhum);
    if (item == u"Não calculado"_s) {
        csDados.definirFiltro(FiltroLote::NaoCalculado);
        // Refreshes before the message, so that the filtered list is already behind the dialog.
        mudou();
        interacao.mensagem(csDados.expressaoFiltro());
    } else if (item == u"Lucro Negativo"_s) {
        csDados.definirFiltro(FiltroLote::LucroNegativo);
    }
    const auto visiveis = csDados.visiveis();
    atual = visiveis.empty() ? -1 : visiveis.front();
    mudou();
}

// Each text must also be a key of the conditions in RemoverDaTabela, where a missing one throws.
const QStringList& JanelaLote::alvosRemocao() {
    static const QStringList alvos{u"TODAS"_s,  u"50.000"_s, u"60.000"_s,
                                   u"70.000"_s, u"80.000"_s, u"90.000"_s};
    return alvos;
}

// Deletes rows of TABELA that refer to the visible items; the batch list itself does not change.
// For item 1234 and "50.000" it deletes the rows with CODREF 1234 and CODIGO from 5000000 to
// 5999999, while "TODAS" spares only the row where both codes are equal.
void JanelaLote::RemoverDaTabela(const QString& alvo) {
    static const std::map<QString, QString> condicoes{
        {u"TODAS"_s, u"AND CODIGO <> CODREF"_s},
        {u"50.000"_s, u"AND CODIGO BETWEEN 5000000 AND 5999999"_s},
        {u"60.000"_s, u"AND CODIGO BETWEEN 6000000 AND 6999999"_s},
        {u"70.000"_s, u"AND CODIGO BETWEEN 7000000 AND 7999999"_s},
        {u"80.000"_s, u"AND CODIGO BETWEEN 8000000 AND 8999999"_s},
        {u"90.000"_s, u"AND CODIGO BETWEEN 9000000 AND 9999999"_s},
    };
    // Looked up before the question and outside the try, so an unknown target throws instead of
    // ending in the message below.
    const QString condicao = condicoes.at(alvo);
    // 1. Confirmation.
    if (!interacao.confirmar(u"Deseja remover estes produtos da tabela "_s + alvo + u" na empresa "_s +
                                 g.LojaAtual.Loja + u"?"_s,
                             u"Confirmação"_s))
        return;
    // 2. Every item the list shows, each in a transaction of its own.
    int contagem = 0;
    try {
        csDados.exigirAberta();
        for (int i : csDados.visiveis()) {
            // The code comes from the list as an integer, never as text into the statement.
            const int codigo = csDados.item(i).inteiro(CampoLote::Codigo);
            // The line break also separates the number from the AND that follows it.
            qryLote.ExecutarComando(u"DELETE FROM TABELA WHERE CODREF = "_s + QString::number(codigo) +
                                    u"\n"_s + condicao);
            ++contagem;
        }
    } catch (const std::exception&) {
        // 4. The statements committed before the failure stay.
        interacao.mensagem(u"Ocorreu algum erro ao tenter remover os produtos da tabela "_s + alvo);
        // The failure ends here with the message and is not passed on to the caller.
        return;
    }
    // 3. The count is the number of items visited.
    if (contagem > 0)
        interacao.mensagem(QString::number(contagem) + u" produtos foram removidos da tabela "_s + alvo);
    else
        interacao.mensagem(u"Nenhum produto para ser removido da tabela "_s + alvo);
}

void JanelaLote::editarCelula(int registro, int coluna, const QString& texto) {
    // A column outside the grid throws, a negative one too, since the cast turns it into a huge
    // index.
    const ColunaGrade& c = colunasGrade().at(static_cast<size_t>(coluna));
    if (c.somenteLeitura) return;
    ItemLote& item = csDados.item(registro);
    const DefinicaoCampoLote& d = definicao(c.campo);
    // A number shown as "12,50" is edited as it shows.
    item.definir(c.campo, d.tipo == TipoCampoLote::Texto ? QVariant(texto) : QVariant(texto.trimmed()));
    // What a simulation showed is not what the edited list would do.
    if (Simulada) mudou();
}

void JanelaLote::chNaoCalcularClick() {
    // Only the enabled state changes; the box keeps its check for when it is enabled again.
    ctl(lote::chPermitirLucroNegativo).setHabilitado(!ctl(lote::chNaoCalcular).marcado());
}

// ---- closing ----------------------------------------------------------------------------------

void JanelaLote::btExecutarClick() {
    // Set before aoFechar, so that the choice already stands when the view begins to close.
    ExecutarLote = true;
    if (aoFechar) aoFechar();
}

void JanelaLote::btFecharClick() {
    ExecutarLote = false;
    if (aoFechar) aoFechar();
}

} // namespace tarifex
