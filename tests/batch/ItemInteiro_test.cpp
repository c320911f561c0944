// One batch item is all or nothing: a fault in the middle of its writes leaves every row of the
// item as it was while the items before it keep theirs; the previous prices are kept only with
// the item's prices; a product that cannot be loaded writes nothing.
#include "batch/AmbienteLote.h"

#include "common/BancoTeste.h"
#include "saving/Gravacao.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

using C = CampoLote;

// Every row of the tables an item writes, as text (NULL and '' apart).
QStringList retrato(const QString& banco) {
    return retratoDe(banco, {"select * from Produtos order by Codigo",
                             "select * from Calculo order by Codigo", "select * from Tabela order by Codigo",
                             "select * from preco_anterior order by codigo_promocional",
                             "select * from N_Promocao order by produto",
                             "select * from n_compras order by produto"});
}

enum class Acesso { Embutido, Servidor };

class ItemInteiro : public AmbienteLote, public testing::WithParamInterface<Acesso> {
  public:
    void SetUp() override {
        if (GetParam() == Acesso::Servidor && !servidorDisponivel())
            GTEST_SKIP() << "no local Firebird server";
        AmbienteLote::SetUp();
        banco = b->loja;
        if (GetParam() == Acesso::Servidor) {
            // The same family in a store database of the server; the workbench works on it.
            banco = novaLojaNoServidor();
            ProdutoTeste normal;
            executar(banco, {normal.sql(), promocional(5000001, 1000001, 80).sql(),
                             promocional(6000001, 1000001, 70).sql()});
            for (auto& [loja, caminho] : b->globais.RegistroLojas)
                if (loja != u"SUPORTE"_s) caminho = banco;
            w->AIBQOR.desconectar();
            w->AIBQOR.definirCredenciais(u"SYSDBA"_s, senhaServidor());
            w->AIBQOR.definirBanco(banco);
            w->AIBQOR.conectar();
            b->globais.BancoAtual = banco;
            leitura = std::make_unique<LeituraCrua>(banco);
        }
        w->AIBQOR.definirEsperaBloqueio(1);
        w->CalculoEmLote = true;
    }
    void TearDown() override {
        if (w) w->AIBQOR.aoExecutar = nullptr;
        AmbienteLote::TearDown();
    }
    long long anexoDaBancada() {
        w->Qry_Geral.LerConsulta(u"select current_connection as id from rdb$database"_s);
        return w->Qry_Geral.inteiro("id");
    }
    // Runs `antes` once, when the item is about to run the write that contains `trecho`.
    void aoComando(const QString& trecho, std::function<void()> antes) {
        w->AIBQOR.aoExecutar = [=, feito = false](const QString&, const QString& sql, const Parametros&,
                                                  bool leitura) mutable {
            if (!leitura && !feito && sql.contains(trecho, Qt::CaseInsensitive)) {
                feito = true;
                antes();
            }
        };
    }
    // The main product's item with every kind of write: flags, notes, origin, table mark,
    // quantity, its own six prices and the previous prices.
    static ItemLote itemCompleto() {
        ItemLote i = item(1000001);
        i.definir(C::RegraPrecoCalculo, 1);
        novosPrecos(i, {120, 124, 128, 132, 135, 140});
        i.definir(C::Flag2, u"8"_s);
        i.definir(C::Compras1, u"X"_s);
        i.definir(C::Obs, u"NOTA"_s);
        i.definir(C::Origem, u"1"_s);
        i.definir(C::Tabela, u"S"_s);
        i.definir(C::Quantidade, u"4"_s);
        return i;
    }
    static OpcoesExecucao opcoes() {
        OpcoesExecucao o = comPrecos();
        o.GuardarPrecoAnterior = true;
        return o;
    }
    // What ends the attachment's fault: the listener off and the database attached again, as the
    // next store choice would.
    void reatar() {
        w->AIBQOR.aoExecutar = nullptr;
        w->AIBQOR.TrocarBanco(banco);
    }
    QString banco;
};

// The item before (the copy 5000001 on its own) keeps its writes; the faulty item leaves nothing.
TEST_P(ItemInteiro, UmaFalhaNoMeioDoItemNaoDeixaNadaDeleEOAnteriorFica) {
    struct Caso {
        const char* nome;
        // Arms the fault; returns what ends it after the item.
        std::function<std::function<void()>(ItemInteiro&)> armar;
    };
    const Caso casos[] = {
        {"the 60000 copy's row held by another user",
         [](ItemInteiro& t) -> std::function<void()> {
             auto outro = std::make_shared<QSqlDatabase>(conexaoSysdba(u"item-outro-usuario"_s, t.banco));
             EXPECT_TRUE(outro->open()) << outro->lastError().text().toStdString();
             EXPECT_TRUE(outro->transaction());
             QSqlQuery q(*outro);
             EXPECT_TRUE(q.exec(u"update Produtos set Nome = 'OUTRO' where Codigo = 6000001"_s));
             return [outro] {
                 outro->rollback();
                 outro->close();
                 *outro = QSqlDatabase();
                 QSqlDatabase::removeDatabase(u"item-outro-usuario"_s);
             };
         }},
        {"the attachment ended by the server before the save's last write",
         [](ItemInteiro& t) -> std::function<void()> {
             const long long id = t.anexoDaBancada();
             const QString banco = t.banco;
             t.aoComando(u"Delete From Tabela"_s,
                         [banco, id] { encerrarAnexos(banco, u"mon$attachment_id = %1"_s.arg(id)); });
             return [&t] { t.reatar(); };
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ItemLote antes = item(5000001, 1000001);
        novosPrecos(antes, {81, 0, 0, 0, 0, 0});
        ASSERT_TRUE(ProcessarItem(*w, antes, opcoes(), 1, 2).gravou);
        EXPECT_EQ(antes.texto(C::Calculado), u"SIM"_s);
        const QStringList depoisDoPrimeiro = retrato(banco);

        ItemLote i = itemCompleto();
        const std::function<void()> desarmar = c.armar(*this);
        EXPECT_THROW(ProcessarItem(*w, i, opcoes(), 2, 2), std::exception);
        desarmar();
        EXPECT_TRUE(i.nulo(C::Calculado));
        EXPECT_EQ(retrato(banco), depoisDoPrimeiro);
        EXPECT_EQ(precos(5000001)[0], 81) << "the item before keeps its price";
    }
    // With the faults gone the same item writes all of it.
    ItemLote i = itemCompleto();
    EXPECT_TRUE(ProcessarItem(*w, i, opcoes(), 2, 2).gravou);
    EXPECT_EQ(i.texto(C::Calculado), u"SIM"_s);
    EXPECT_EQ(precos(1000001), (std::vector<double>{120, 124, 128, 132, 135, 140}));
    EXPECT_EQ(leitura->linhas(u"select * from preco_anterior"_s), 3);
}

INSTANTIATE_TEST_SUITE_P(Acessos, ItemInteiro, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         [](const testing::TestParamInfo<Acesso>& info) {
                             return info.param == Acesso::Embutido ? "embutido" : "servidor";
                         });

class PrecoAnteriorDoItem : public AmbienteLote {};

// A purchase that costs more than the new price: the margin is negative.
const QString kCompraCara =
    u"insert into Calculo (Codigo, Nota_Fiscal, Pedido, Valor_Fabrica) values (1000001, 500, 500, 500)"_s;

// "Guardar Preço Anterior" keeps the previous prices with the item's prices, never without them.
TEST_F(PrecoAnteriorDoItem, SoSeGuardaQuandoOsPrecosDoItemSaoGravados) {
    struct Caso {
        const char* nome;
        bool naoCalcular;
        int regra; // 0 "Cálculo", 1 "Individual"
        std::vector<double> novos;
        bool semMargemNemPermissao; // the save's own profit check refuses it
        const char* calculado;
        int anteriores; // rows of preco_anterior
    };
    const Caso casos[] = {
        {"full calculation saved", false, 0, {120, 0, 0, 0, 0, 0}, false, "SIM", 3},
        {"full calculation refused by the save", false, 0, {120, 0, 0, 0, 0, 0}, true, "NÃO", 0},
        {"price update written", true, 1, {120, 0, 0, 0, 0, 0}, false, "SIM", 3},
        {"price update without a level", true, 1, {120, 0, 0, 0, 0, 0}, false, "NÃO", 0},
        {"price update without a cash price", true, 0, {0, 0, 0, 0, 0, 0}, false, "NÃO", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b->naLoja({u"delete from preco_anterior"_s, u"delete from Calculo"_s});
        if (c.semMargemNemPermissao) b->naLoja({kCompraCara});
        b->globais.PERMISSAO_CALCULO_NEGATIVO = !c.semMargemNemPermissao;
        ItemLote i = item(1000001);
        i.definir(C::RegraPrecoCalculo, c.regra);
        int n = 0;
        for (double p : c.novos)
            i.definir(campoNovoPreco(++n), p);
        if (QString::fromUtf8(c.nome).contains(u"without a level"_s)) i.definir(C::Preco4, 0.0);
        OpcoesExecucao o = comPrecos(c.naoCalcular);
        o.GuardarPrecoAnterior = true;
        processar(i, o);
        EXPECT_EQ(i.texto(C::Calculado), QString::fromUtf8(c.calculado));
        EXPECT_EQ(leitura->linhas(u"select * from preco_anterior"_s), c.anteriores);
    }
}

// A product the workbench cannot load: the buyer is told as before, and nothing of the item is
// written, no calculation record for it either.
TEST_F(PrecoAnteriorDoItem, UmProdutoQueNaoCarregaTerminaNaoSemEscreverNada) {
    const QStringList antes = retrato(b->loja);
    ItemLote i = item(1999999, 1999999);
    novosPrecos(i, {120, 0, 0, 0, 0, 0});
    i.definir(C::Flag2, u"8"_s);
    i.definir(C::Obs, u"NOTA"_s);
    i.definir(C::Tabela, u"S"_s);
    OpcoesExecucao o = comPrecos();
    o.GuardarPrecoAnterior = true;
    b->dialogos.limpar();
    EXPECT_FALSE(ProcessarItem(*w, i, o, 1, 1).gravou);
    EXPECT_EQ(i.texto(C::Calculado), u"NÃO"_s);
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Código não encontrado"_s});
    EXPECT_EQ(retrato(b->loja), antes);
}

// The save's refusal shows its message after the item's own writes committed: no write
// transaction waits for the buyer, and the item's direct updates stay, as before.
TEST_F(PrecoAnteriorDoItem, ARecusaDaGravacaoMostraSuaMensagemSemTransacaoAberta) {
    class Olhador : public InteracaoRegistrada {
      public:
        std::function<void()> aoInformar;
        void informar(const QString& texto) override {
            if (aoInformar) aoInformar();
            InteracaoRegistrada::informar(texto);
        }
    };
    Olhador olhador;
    Workbench outra(olhador, &b->globais);
    outra.UsuarioSessao = u"ANA"_s;
    outra.AIBQOR.definirCredenciais(u"SYSDBA"_s, QString());
    outra.AIBQOR.definirBanco(b->loja);
    outra.AIBQOR.conectar();
    outra.ctl(u"eLojas"_s).setIndice(0);
    outra.g.LojaAtual.Loja = outra.ctl(u"eLojas"_s).texto();
    outra.ctl(u"chCalculado"_s).setMarcado(true);
    outra.ctl(u"chPrecoPadrao"_s).setMarcado(false);
    outra.CalculoAutomatico = outra.CalculoEmLote = true;
    b->naLoja({kCompraCara});
    b->globais.PERMISSAO_CALCULO_NEGATIVO = false;
    QString flagNaMensagem;
    olhador.aoInformar = [&] {
        const auto l = lerLinhas(b->loja, u"select flag2 from n_promocao where produto = 1000001"_s);
        if (!l.empty()) flagNaMensagem = l.at(0).at(0).toString();
    };
    ItemLote i = item(1000001);
    novosPrecos(i, {120, 0, 0, 0, 0, 0});
    i.definir(C::Flag2, u"8"_s);
    EXPECT_TRUE(ProcessarItem(outra, i, comPrecos(), 1, 1).gravou);
    EXPECT_EQ(olhador.textos(),
              QStringList{u"Usuário não tem permissão para gravar cálculo com lucro negativo."_s});
    EXPECT_EQ(flagNaMensagem, u"8"_s) << "committed before the message";
    EXPECT_EQ(i.texto(C::Calculado), u"NÃO"_s);
    EXPECT_EQ(precos(1000001), (std::vector<double>{100, 105, 110, 115, 95, 90}));
    outra.AIBQOR.fecharAnexos();
}

} // namespace
} // namespace tarifex::teste
