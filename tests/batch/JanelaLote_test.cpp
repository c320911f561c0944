/*
 * Drives the batch window without a user: the tests put values in its controls or in csDados, call
 * its click and key handlers directly, then check the controls, the list and the dialogs that were
 * shown. The fixture's Bancada supplies the shop database, the shared globals and a recorder of
 * dialog texts that also holds the answers to confirmations. Answers must therefore be set before
 * the call that asks, and the recorder is emptied when a later check counts only new messages. The
 * removal tests go further and read the Tabela rows back from the database.
 */
#include "batch/JanelaLote.h"
#include "common/Bancada.h"
#include "common/Erro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace tarifex;
using namespace Qt::StringLiterals;

namespace {

// The two seeded products differ on purpose. The first has a type and two different prices, 10 and
// 100, so a test can tell which price column was read. The second has a null type and no Alvora1,
// for the null handling.
class JanelaLoteTeste : public ::testing::Test {
  protected:
    // The order matters: the rows are inserted and the column map file is deleted before the
    // window is built, so a map left in the host folder by an earlier run cannot reach it. Loja is
    // set last, on the finished window, and its name later appears in the Empresa field and in the
    // removal question.
    void SetUp() override {
        b = std::make_unique<teste::Bancada>();
        b->naLoja({
            u"insert into Produtos (Codigo, Codigo_Referencia, Nome, Tipo, Cor, Tabela, Alvora1, Alvora2) "
            "values (1000001, 1000001, 'PNEU ARO 26', 'CITY', 'PRETO', 'NR', 10, 100)"_s,
            u"insert into Produtos (Codigo, Codigo_Referencia, Nome, Tipo, Cor, Tabela, Alvora2) "
            "values (1000002, 1000002, 'CAMARA 26', NULL, 'X', 'NR', 55.5)"_s,
        });
        b->conectar();
        // A window on a machine without the column map file.
        QFile::remove(b->pastaHost + u"/config_columns.ini"_s);
        janela = std::make_unique<JanelaLote>(*b->w);
        janela->Loja = u"ALVORA"_s;
    }
    // The window was built on an object that belongs to the bench, so it has to go first. The
    // member order below gives the same result if the fixture is destroyed without this call.
    void TearDown() override {
        janela.reset();
        b.reset();
    }
    // Types a code into the insert panel and presses Enter.
    void inserir(const QString& codigo) {
        // Goes through the insert button as a user would, then the entry, then the key.
        janela->btInserirClick();
        janela->ctl(lote::eCodigoInserir).setTexto(codigo);
        EventoTecla enter{Tecla::Enter, {}, false};
        // despachar returns true when the handler ended without an error. A failed ASSERT here
        // leaves this helper, not the calling test, so callers still check the list size before
        // they read an item.
        ASSERT_TRUE(b->w->despachar([&] { janela->eCodigoInserirKeyPress(enter); }));
    }
    // Builds a row for product 1000001. The default QVariant leaves the status and the margin
    // null, and the cost of 80 is there so that a test can see it being cleared.
    ItemLote item(double preco2, QVariant calculado = {}, QVariant lucro = {}) {
        ItemLote i;
        i.definir(CampoLote::Codigo, 1000001);
        i.definir(CampoLote::Preco2, preco2);
        i.definir(CampoLote::Calculado, calculado);
        i.definir(CampoLote::Lucro, lucro);
        i.definir(CampoLote::CustoSaida, 80.0);
        return i;
    }

    std::unique_ptr<teste::Bancada> b;
    std::unique_ptr<JanelaLote> janela;
};

} // namespace

TEST_F(JanelaLoteTeste, AJanelaComecaComoDescrito) {
    EXPECT_EQ(janela->Caption, u"Calculo em Lote"_s);
    EXPECT_FALSE(janela->ctl(lote::chNaoCalcular).habilitado());
    EXPECT_TRUE(janela->marcado(lote::chPermitirLucroNegativo));
    EXPECT_FALSE(janela->marcado(lote::chGuardarPrecoAnterior));
    // The label carries no number until products are inserted; after two insertions it reads
    // "Qtd.: 2".
    EXPECT_EQ(janela->ctl(lote::lblQtd).texto(), u"Qtd.: "_s);
    EXPECT_FALSE(janela->ctl(lote::pnlInserir).visivel());
    EXPECT_EQ(janela->ctl(lote::eCodigoInserir).texto(), u"0"_s);
    EXPECT_EQ(janela->ctl(lote::lblDica).texto(), u"Digite o código e tecle ENTER   "_s);
    EXPECT_EQ(janela->mapa.Cabecalho, 0); // no config_columns.ini in the host folder
    // "Permitir Lucro Negavito" follows "Não calcular".
    janela->ctl(lote::chNaoCalcular).setMarcado(true);
    // The first box starts disabled, yet setting it from code still updates the one that depends
    // on it.
    EXPECT_FALSE(janela->ctl(lote::chPermitirLucroNegativo).habilitado());
    janela->ctl(lote::chNaoCalcular).setMarcado(false);
    EXPECT_TRUE(janela->ctl(lote::chPermitirLucroNegativo).habilitado());
}

TEST_F(JanelaLoteTeste, InserirPorCodigoAcrescentaOProdutoComSeusCampos) {
    // Set before the insertions, because the value in this field at the moment of the Enter is
    // stored as the new item's Perc.
    janela->ctl(lote::eAumentar).setTexto(u"7"_s);
    inserir(u"1000001"_s);
    inserir(u"1000002"_s);
    ASSERT_EQ(janela->csDados.quantidade(), 2);
    const ItemLote& i = janela->csDados.item(0);
    EXPECT_EQ(i.valor(CampoLote::Codigo), QVariant(1000001));
    // Name, type and colour joined with one space between them.
    EXPECT_EQ(i.valor(CampoLote::Produto), QVariant(u"PNEU ARO 26 CITY PRETO"_s));
    // The price is Alvora2 (100), not Alvora1 (10).
    EXPECT_EQ(i.valor(CampoLote::Valor), QVariant(100.0));
    EXPECT_EQ(i.valor(CampoLote::Perc), QVariant(7));
    EXPECT_EQ(i.valor(CampoLote::Empresa), QVariant(u"ALVORA"_s));
    // Everything else stays null.
    EXPECT_TRUE(i.nulo(CampoLote::CodRef));
    EXPECT_TRUE(i.nulo(CampoLote::NovoPreco1));
    EXPECT_TRUE(i.nulo(CampoLote::ABC));
    EXPECT_TRUE(i.nulo(CampoLote::Calculado));
    // A null type joins as an empty text between the spaces.
    EXPECT_EQ(janela->csDados.item(1).valor(CampoLote::Produto), QVariant(u"CAMARA 26  X"_s));
    EXPECT_EQ(janela->ctl(lote::lblQtd).texto(), u"Qtd.: 2"_s);
    EXPECT_TRUE(janela->ctl(lote::btExecutar).habilitado());
    EXPECT_TRUE(b->globais.ListaTemPrecos);
}

TEST_F(JanelaLoteTeste, InserirUmCodigoDesconhecidoOuVazio) {
    janela->ctl(lote::btExecutar).setHabilitado(false);
    // An unknown code ends in a plain message, not in an error, so the check inside the helper
    // still holds.
    inserir(u"4444444"_s);
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Código não encontrado"_s});
    EXPECT_EQ(janela->csDados.quantidade(), 0);
    EXPECT_FALSE(b->globais.ListaTemPrecos); // the Enter of an unknown code changes nothing else
    // Emptied so that the count of one below covers just the conversion message.
    b->dialogos.limpar();
    janela->ctl(lote::eCodigoInserir).setTexto(QString());
    EventoTecla enter{Tecla::Enter, {}, false};
    // An empty text cannot be converted to an integer. The error leaves the handler, and despachar
    // turns it into a dialog and returns false.
    EXPECT_FALSE(b->w->despachar([&] { janela->eCodigoInserirKeyPress(enter); }));
    ASSERT_EQ(b->dialogos.textos().size(), 1);
    EXPECT_TRUE(b->dialogos.textos()[0].contains(u"is not a valid integer value"_s));
    EXPECT_EQ(janela->csDados.quantidade(), 0);
    // Only digits get into the entry; Esc hides the panel.
    for (QChar c : u"a,-"_s) {
        EventoTecla t{Tecla::Caractere, c, false};
        janela->eCodigoInserirKeyPress(t);
        EXPECT_TRUE(t.descartada);
    }
    EventoTecla esc{Tecla::Escape, {}, false};
    // The panel is opened first so that its hidden state below comes from the Esc key.
    janela->btInserirClick();
    janela->eCodigoInserirKeyPress(esc);
    EXPECT_FALSE(janela->ctl(lote::pnlInserir).visivel());
}

TEST_F(JanelaLoteTeste, TodosAplicaAPercentagemAoNivel2DosItensVisiveis) {
    janela->csDados.adicionar(item(100, u"NÃO"_s, 5.0));
    janela->csDados.adicionar(item(50, u"SIM"_s, 5.0));
    // Enabled by hand so that the check after the click can see it being switched off.
    janela->ctl(lote::btExecutar).setHabilitado(true);
    janela->ctl(lote::eAumentar).setTexto(u"10"_s);
    janela->btTodosClick();
    const ItemLote& i = janela->csDados.item(0);
    EXPECT_DOUBLE_EQ(i.real(CampoLote::NovoPreco2), 110.0); // 100 + 100 x 10 x 0,01
    EXPECT_EQ(i.textoExibicao(CampoLote::NovoPreco2), u"110,00"_s);
    // item() had filled both fields, with 5 and 80, so null here means that the click cleared the
    // figures that went with the old price.
    EXPECT_TRUE(i.nulo(CampoLote::Lucro));
    EXPECT_TRUE(i.nulo(CampoLote::CustoSaida));
    EXPECT_EQ(i.valor(CampoLote::Perc), QVariant(10));
    EXPECT_DOUBLE_EQ(janela->csDados.item(1).real(CampoLote::NovoPreco2), 55.0);
    // Index 4 is the Perc column; it is shown for 10 and hidden again when the percentage is 0.
    EXPECT_TRUE(janela->colunaVisivel[4]);
    EXPECT_FALSE(janela->ctl(lote::btExecutar).habilitado());
    // Under a filter only the items shown; with 0 the price is copied and Perc hidden.
    janela->Filtrar(u"Não calculado"_s);
    janela->ctl(lote::eAumentar).setTexto(u"0"_s);
    janela->btTodosClick();
    // The base is Preco2 (100), not the 110 left by the first click, so repeated clicks do not
    // accumulate.
    EXPECT_DOUBLE_EQ(janela->csDados.item(0).real(CampoLote::NovoPreco2), 100.0);
    // The second item has the status SIM and is hidden by the filter, so it keeps its 55 instead
    // of going back to 50.
    EXPECT_DOUBLE_EQ(janela->csDados.item(1).real(CampoLote::NovoPreco2), 55.0);
    EXPECT_FALSE(janela->colunaVisivel[4]);
    // -5: 100 - 5
    janela->Filtrar(u"Exibir todos"_s);
    janela->ctl(lote::eAumentar).setTexto(u"-5"_s);
    janela->btTodosClick();
    EXPECT_DOUBLE_EQ(janela->csDados.item(0).real(CampoLote::NovoPreco2), 95.0);
}

TEST_F(JanelaLoteTeste, FiltroNaoCalculadoMostraAExpressao) {
    // One row that fails the first filter by its status and passes the second by its margin of -2.
    janela->csDados.adicionar(item(1, u"SIM"_s, -2.0));
    janela->Filtrar(u"Não calculado"_s);
    EXPECT_TRUE(janela->csDados.visiveis().empty());
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"calculado = 'NÃO'"_s});
    janela->Filtrar(u"Lucro Negativo"_s);
    // visiveis gives positions in the full list, not copies of the items.
    EXPECT_EQ(janela->csDados.visiveis(), std::vector<int>{0});
    EXPECT_EQ(b->dialogos.textos().size(), 1); // no message for this filter
}

TEST_F(JanelaLoteTeste, DeletarELimparLista) {
    janela->csDados.adicionar(item(1));
    janela->csDados.adicionar(item(2));
    // atual selects the row to delete; 0 takes the item priced 1 and leaves the one priced 2.
    janela->atual = 0;
    janela->btDeletarClick();
    ASSERT_EQ(janela->csDados.quantidade(), 1);
    EXPECT_DOUBLE_EQ(janela->csDados.item(0).real(CampoLote::Preco2), 2.0);
    EXPECT_TRUE(janela->ctl(lote::btExecutar).habilitado());
    // The answers are used up in order: the first click is refused and keeps the row, the second
    // is confirmed and empties the list.
    b->dialogos.respostas = QStringList{u"nao"_s, u"sim"_s};
    janela->btLimparListaClick();
    EXPECT_EQ(janela->csDados.quantidade(), 1);
    janela->btLimparListaClick();
    EXPECT_EQ(janela->csDados.quantidade(), 0);
    EXPECT_FALSE(janela->ctl(lote::btExecutar).habilitado());
    EXPECT_EQ(b->dialogos.textos(),
              (QStringList{u"Confirma limpar lista ativa?"_s, u"Confirma limpar lista ativa?"_s}));
}

TEST_F(JanelaLoteTeste, TirarTabelaRemoveAsCopiasDosItensVisitados) {
    // Product 1000001 has its own row and one copy in each of the 5 and 7 million ranges. The last
    // row is a copy of another product, which must survive because that product is not in the
    // list.
    b->naLoja({
        u"insert into Tabela (codigo, codref) values (1000001, 1000001)"_s,
        u"insert into Tabela (codigo, codref) values (5000001, 1000001)"_s,
        u"insert into Tabela (codigo, codref) values (7000001, 1000001)"_s,
        u"insert into Tabela (codigo, codref) values (5000002, 1000002)"_s,
    });
    // Opens a new connection on each call, so the result is what the removals committed and not
    // what the window's own connection may see. The order by makes the comparison stable.
    auto linhas = [&] {
        Conexao c;
        c.definirBanco(b->loja);
        c.definirCredenciais(u"SYSDBA"_s, {});
        c.conectar();
        Consulta q(c, u"q"_s);
        q.LerConsulta(u"select codigo from Tabela order by codigo"_s);
        QStringList r;
        for (; !q.fim(); q.proxima())
            r << q.texto(u"codigo"_s);
        return r;
    };
    janela->csDados.adicionar(item(1));
    b->dialogos.respostas = QStringList{u"sim"_s};
    // "50.000" stands for the 5 million range, so 5000001 goes and 7000001 stays for the next
    // call.
    janela->RemoverDaTabela(u"50.000"_s);
    EXPECT_EQ(linhas(), (QStringList{u"1000001"_s, u"5000002"_s, u"7000001"_s}));
    b->dialogos.respostas = QStringList{u"sim"_s};
    janela->RemoverDaTabela(u"TODAS"_s);
    EXPECT_EQ(linhas(), (QStringList{u"1000001"_s, u"5000002"_s})); // CODIGO = CODREF stays
    EXPECT_EQ(b->dialogos.textos(),
              (QStringList{u"Deseja remover estes produtos da tabela 50.000 na empresa ALVORA?"_s,
                           u"1 produtos foram removidos da tabela 50.000"_s,
                           u"Deseja remover estes produtos da tabela TODAS na empresa ALVORA?"_s,
                           u"1 produtos foram removidos da tabela TODAS"_s}));
    // No: nothing; an empty view: the "Nenhum" message.
    b->dialogos.limpar();
    b->dialogos.respostas = QStringList{u"nao"_s, u"sim"_s};
    janela->RemoverDaTabela(u"70.000"_s);
    // The item's margin is null, which does not pass this filter, so the view is empty although
    // the list still holds the row.
    janela->Filtrar(u"Lucro Negativo"_s);
    b->dialogos.limpar();
    b->dialogos.respostas = QStringList{u"sim"_s};
    janela->RemoverDaTabela(u"90.000"_s);
    EXPECT_EQ(b->dialogos.textos().back(), u"Nenhum produto para ser removido da tabela 90.000"_s);
    EXPECT_EQ(linhas(), (QStringList{u"1000001"_s, u"5000002"_s}));
}

TEST_F(JanelaLoteTeste, UmErroNaRemocaoParaOLacoComSuaMensagem) {
    janela->csDados.adicionar(item(1));
    // The exception must exist before the trigger that raises it. With the trigger in place, any
    // delete on Tabela fails in the database.
    b->naLoja({u"create exception nao_pode 'tabela travada'"_s,
               u"create trigger trava for Tabela before delete as begin exception nao_pode; end"_s,
               u"insert into Tabela (codigo, codref) values (5000001, 1000001)"_s});
    // A standing yes instead of a queued answer, so the confirmation passes and the delete is
    // really tried.
    b->dialogos.respostaPadrao = true;
    janela->RemoverDaTabela(u"50.000"_s);
    EXPECT_EQ(b->dialogos.textos().back(),
              u"Ocorreu algum erro ao tenter remover os produtos da tabela 50.000"_s);
}
