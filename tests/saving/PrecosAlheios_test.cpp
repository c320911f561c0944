// Two buyers on one store database: a save finds that the other one saved the product after this
// workbench loaded it, asks (No writes nothing), and a batch item ends "NÃO"; on embedded files
// and over the local server.
#include "batch/ListaLote.h"
#include "batch/MotivosLote.h"
#include "batch/ProcessarItem.h"
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "common/LeituraCrua.h"
#include "product/Cenario.h"
#include "saving/Gravacao.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace tarifex::teste {
namespace {

enum class Acesso { Embutido, Servidor };

// Every row of the tables a save writes, as text (NULL and '' apart).
QStringList retrato(const QString& banco) {
    return retratoDe(banco, {"select * from Produtos order by Codigo",
                             "select * from Calculo order by Codigo", "select * from Tabela order by Codigo",
                             "select * from preco_anterior order by codigo_promocional"});
}

class PrecosAlheios : public testing::TestWithParam<Acesso> {
  protected:
    void SetUp() override {
        if (GetParam() == Acesso::Servidor && !servidorDisponivel())
            GTEST_SKIP() << "no local Firebird server";
        ana = std::make_unique<Bancada>(u"ANA"_s);
        bruno = std::make_unique<Bancada>(u"BRUNO"_s);
        const QStringList familia{ProdutoTeste().sql(), promocional(5000001, 1000001, 80).sql(),
                                  promocional(6000001, 1000001, 70).sql()};
        banco = GetParam() == Acesso::Servidor ? novaLojaNoServidor() : ana->loja;
        executar(banco, familia);
        for (Bancada* b : {ana.get(), bruno.get()})
            apontar(*b);
    }

    // The workbench of `b` on the shared store database, as its buyer opens it.
    void apontar(Bancada& b) {
        b.conectar();
        for (auto& [loja, caminho] : b.globais.RegistroLojas)
            if (loja != u"SUPORTE"_s) caminho = banco;
        Workbench& w = *b.w;
        w.AIBQOR.desconectar();
        w.AIBQOR.definirCredenciais(u"SYSDBA"_s,
                                    GetParam() == Acesso::Servidor ? senhaServidor() : QString());
        w.AIBQOR.definirBanco(banco);
        w.AIBQOR.conectar();
        w.AIBQOR.definirEsperaBloqueio(2);
        b.globais.BancoAtual = banco;
        b.globais.PERMISSAO_CALCULO = b.globais.PERMISSAO_CALCULO_50000 = true;
        b.globais.PERMISSAO_CALCULO_NEGATIVO = true;
        w.ctl(u"chCalculado"_s).setMarcado(true);
        w.ctl(u"chPrecoPadrao"_s).setMarcado(false);
    }

    // The buyer types the cash price into the loaded product and walks the price levels.
    static void digitarPreco(Workbench& w, const QString& preco) {
        w.focar(u"VlCalculado1"_s);
        w.digitar(preco);
        for (int n = 0; n < 10 && w.focado() != u"VlBalcao6"_s; ++n)
            w.teclar(tecla(Tecla::Enter));
    }
    static void f5(Workbench& w) {
        w.despachar([&] { w.teclar(tecla(Tecla::F5)); });
    }

    // Bruno loads the product, prices it and saves: a whole save of another buyer.
    void brunoGrava(const QString& preco) {
        carregar(*bruno->w, u"1000001"_s);
        digitarPreco(*bruno->w, preco);
        f5(*bruno->w);
        ASSERT_EQ(bruno->w->focado(), u"eCodigo"_s) << bruno->dialogos.textos().join(u" | "_s).toStdString();
    }

    // The questions Ana was asked, in order.
    QStringList perguntas() const {
        QStringList r;
        for (const auto& d : ana->dialogos.registros)
            if (d.tipo == u"confirmar"_s) r << d.texto;
        return r;
    }

    // The question naming the calculation record that the product holds now.
    QString perguntaPeloCalculo() const {
        const auto linhas =
            lerLinhas(banco, u"select usuario, data, hora from calculo where codigo = 1000001"_s);
        EXPECT_EQ(linhas.size(), 1u);
        if (linhas.empty()) return {};
        return u"Os preços deste produto foram alterados por "_s + linhas[0][0].toString().trimmed() +
               u" em "_s + linhas[0][1].toDate().toString(u"dd/MM/yyyy"_s) + u' ' +
               linhas[0][2].toTime().toString(u"hh:mm:ss"_s) +
               u" depois que você o carregou. Gravar assim mesmo?"_s;
    }

    double precoGravado() const {
        return lerLinhas(banco, u"select alvora1 from produtos where codigo = 1000001"_s)
            .at(0)
            .at(0)
            .toDouble();
    }

    // Runs `antes` once, just before Ana's connection runs a write containing `trecho`.
    void antesDaEscrita(const QString& trecho, std::function<void()> antes) {
        ana->w->AIBQOR.aoExecutar = [=, feito = false](const QString&, const QString& sql, const Parametros&,
                                                       bool leitura) mutable {
            if (!leitura && !feito && sql.contains(trecho, Qt::CaseInsensitive)) {
                feito = true;
                antes();
            }
        };
    }

    void TearDown() override {
        if (ana) ana->w->AIBQOR.aoExecutar = nullptr;
        bruno.reset();
        ana.reset();
    }

    std::unique_ptr<Bancada> ana, bruno;
    QString banco;
};

// What the other side did between Ana's load and her F5, and what she is asked.
TEST_P(PrecosAlheios, AnaEPerguntadaSobreOQueMudouDesdeSuaCargaENaoNaoGravaNada) {
    struct Caso {
        const char* nome;
        std::function<void()> entre; // between the load and F5
        bool pergunta;
        bool peloCalculo; // the question names the calculation record; else "outro usuário"
    };
    const Caso casos[] = {
        {"nothing", [] {}, false, false},
        {"Bruno saved the product", [this] { brunoGrava(u"130"_s); }, true, true},
        // A price update writes prices and no calculation record: no one to name.
        {"prices updated directly",
         [this] { executar(banco, {u"update Produtos set Alvora2 = 106 where Codigo = 1000001"_s}); }, true,
         false},
        // Bruno's save of a copy of the family leaves the product's own row as Ana loaded it.
        {"a copy saved alone",
         [this] { executar(banco, {u"update Produtos set Alvora1 = 81 where Codigo = 5000001"_s}); }, false,
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TearDown();
        SetUp();
        Workbench& w = *ana->w;
        carregar(w, u"1000001"_s);
        caso.entre();
        const QStringList antes = retrato(banco);
        const QString esperada = caso.peloCalculo
                                     ? perguntaPeloCalculo()
                                     : u"Os preços deste produto foram alterados por outro usuário depois "
                                       "que você o carregou. Gravar assim mesmo?"_s;
        digitarPreco(w, u"120"_s);
        f5(w); // the scripted buyer answers No, the question's default
        if (!caso.pergunta) {
            EXPECT_TRUE(perguntas().isEmpty()) << perguntas().join(u" | "_s).toStdString();
            EXPECT_EQ(precoGravado(), 120);
            continue;
        }
        EXPECT_EQ(perguntas(), QStringList{esperada});
        EXPECT_EQ(retrato(banco), antes) << "No writes nothing";
        EXPECT_EQ(w.ctl(u"Panel1"_s).visivel(), false);

        // Yes: her prices, her record.
        ana->dialogos.respostas = {u"sim"_s};
        f5(w);
        EXPECT_EQ(perguntas().size(), 2);
        EXPECT_EQ(precoGravado(), 120);
        EXPECT_EQ(
            lerLinhas(banco, u"select usuario from calculo where codigo = 1000001"_s).at(0).at(0).toString(),
            u"ANA"_s);
        // Loaded again, her next save asks nothing.
        carregar(w, u"1000001"_s);
        digitarPreco(w, u"121"_s);
        f5(w);
        EXPECT_EQ(perguntas().size(), 2);
        EXPECT_EQ(precoGravado(), 121);
    }
}

// Bruno's save commits after Ana's first look and before her writes: the look inside her save's
// transaction finds it, rolls back and asks; No leaves Bruno's save as it is.
TEST_P(PrecosAlheios, UmaGravacaoConfirmadaDuranteAConferenciaEAchadaDentroDaTransacao) {
    Workbench& w = *ana->w;
    carregar(w, u"1000001"_s);
    digitarPreco(w, u"120"_s);
    QStringList depoisDoBruno;
    antesDaEscrita(u"Set Codigo = Codigo"_s, [&] {
        brunoGrava(u"130"_s);
        depoisDoBruno = retrato(banco);
    });
    f5(w);
    w.AIBQOR.aoExecutar = nullptr;
    ASSERT_FALSE(depoisDoBruno.isEmpty());
    EXPECT_EQ(perguntas(), QStringList{perguntaPeloCalculo()});
    EXPECT_EQ(retrato(banco), depoisDoBruno);
    EXPECT_EQ(precoGravado(), 130);
    EXPECT_FALSE(w.AIBQOR.emGravacao()) << "no transaction waits for the buyer";
}

// From her check on, Ana's save holds the product's row: Bruno's save, tried between her check
// and her first price write, waits for it and fails with the database's conflict instead of
// committing prices that hers would overwrite unasked.
TEST_P(PrecosAlheios, NenhumaGravacaoPassaEntreAConferenciaEAsEscritas) {
    Workbench& w = *ana->w;
    carregar(w, u"1000001"_s);
    digitarPreco(w, u"120"_s);
    carregar(*bruno->w, u"1000001"_s);
    digitarPreco(*bruno->w, u"130"_s);
    bool brunoGravou = true;
    antesDaEscrita(u"Alvora1 = :Alvora1"_s, [&] {
        f5(*bruno->w);
        brunoGravou = bruno->w->gravacao().GravacaoConcluida;
    });
    f5(w);
    w.AIBQOR.aoExecutar = nullptr;
    EXPECT_FALSE(brunoGravou);
    EXPECT_EQ(precoGravado(), 120);
    EXPECT_TRUE(perguntas().isEmpty());
}

// A batch item whose product another buyer saved after the run loaded it ends "NÃO" with the
// reason, and Bruno's prices stay.
TEST_P(PrecosAlheios, UmItemDoLoteTerminaNaoComOMotivo) {
    Workbench& w = *ana->w;
    w.CalculoAutomatico = w.CalculoEmLote = true;
    ItemLote i;
    i.definir(CampoLote::Codigo, 1000001);
    i.definir(CampoLote::CodRef, 1000001);
    i.definir(CampoLote::Empresa, u"ALVORA"_s);
    i.definir(CampoLote::ABC, u"-"_s);
    i.definir(CampoLote::Obs, u"-"_s);
    i.definir(CampoLote::RegraPrecoCalculo, 0);
    i.definir(CampoLote::NovoPreco1, 120.0);
    QStringList depoisDoBruno;
    antesDaEscrita(u"Set Codigo = Codigo"_s, [&] {
        brunoGrava(u"130"_s);
        depoisDoBruno = retrato(banco);
    });
    OpcoesExecucao o;
    o.ListaTemPrecos = true;
    ProcessarItem(w, i, o, 1, 1);
    w.AIBQOR.aoExecutar = nullptr;
    EXPECT_EQ(i.texto(CampoLote::Calculado), u"NÃO"_s);
    EXPECT_EQ(i.texto(CampoLote::Motivo), motivo::alteradoPorOutro);
    EXPECT_EQ(retrato(banco), depoisDoBruno);
    EXPECT_TRUE(perguntas().isEmpty()) << "a run asks nothing";
}

INSTANTIATE_TEST_SUITE_P(Acessos, PrecosAlheios, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         [](const testing::TestParamInfo<Acesso>& info) {
                             return info.param == Acesso::Embutido ? "Embutido" : "Servidor";
                         });

} // namespace
} // namespace tarifex::teste
