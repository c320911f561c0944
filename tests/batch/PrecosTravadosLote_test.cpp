// A batch item whose prices a buyer could not type (a protected promotion for a user without the
// permission to calculate it, a user who may not calculate at all) keeps its stored prices, in the
// full calculation and in the price update alike; the item ends "NÃO" and says why.
#include "batch/AmbienteLote.h"

#include "batch/MotivosLote.h"

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

using C = CampoLote;

class PrecosTravadosLote : public AmbienteLote {
  protected:
    void SetUp() override {
        AmbienteLote::SetUp();
        // The family's numeric promotion 10 is a protected one.
        b->naLoja({u"insert into n_promocao (produto, flag2) values (1000001, 10)"_s});
        w->g.PromocoesProtegidas = {u"10"_s, u"20"_s};
    }
};

TEST_F(PrecosTravadosLote, PrecosTravadosFicamEOItemDizPorQue) {
    const std::vector<double> atuais{100, 105, 110, 115, 95, 90};
    const std::vector<double> novos{120, 124, 128, 132, 135, 140};
    struct Caso {
        const char* nome;
        int regra; // 0 "Cálculo", 1 "Individual"
        bool naoCalcular;
        bool permissaoPromocoes;
        bool permissaoCalculo;
        const char* calculado;
        QString motivo; // empty: none
    } casos[] = {
        {"locked, Cálculo, full calculation", 0, false, false, true, "NÃO", motivo::precosTravados},
        {"locked, Individual, full calculation", 1, false, false, true, "NÃO", motivo::precosTravados},
        {"locked, Individual, price update", 1, true, false, true, "NÃO", motivo::precosTravados},
        {"locked, Cálculo, price update", 0, true, false, true, "NÃO", motivo::precosTravados},
        {"no calculation permission, full calculation", 1, false, true, false, "NÃO", motivo::semPermissao},
        {"no calculation permission, price update", 1, true, true, false, "NÃO", motivo::semPermissao},
        {"promotion permission, Individual, full calculation", 1, false, true, true, "SIM", {}},
        {"promotion permission, Individual, price update", 1, true, true, true, "SIM", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b->naLoja({u"update produtos set alvora1 = 100, alvora2 = 105, alvora3 = 110, alvora4 = 115, "
                   "alvora5 = 95, alvora6 = 90 where codigo = 1000001"_s,
                   u"delete from calculo"_s});
        w->g.PERMISSAO_CALCULO_PROMOCOES = c.permissaoPromocoes;
        w->g.PERMISSAO_CALCULO = c.permissaoCalculo;
        ItemLote i = item(1000001);
        i.definir(C::RegraPrecoCalculo, c.regra);
        novosPrecos(i, {120, 124, 128, 132, 135, 140});
        // A mark of an earlier run says nothing about this one.
        i.definir(C::Motivo, u"antes"_s);

        processar(i, comPrecos(c.naoCalcular));

        const bool gravou = c.motivo.isEmpty();
        EXPECT_EQ(precos(1000001), gravou ? novos : atuais);
        EXPECT_EQ(i.texto(C::Calculado), QString::fromUtf8(c.calculado));
        EXPECT_EQ(i.texto(C::Motivo), c.motivo);
        EXPECT_EQ(i.nulo(C::Motivo), gravou);
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(i.nulo(campoPrecoGravado(n)), !gravou);
            if (gravou) {
                EXPECT_EQ(i.real(campoPrecoGravado(n)), novos[static_cast<size_t>(n - 1)]);
            }
        }
        if (!c.naoCalcular) {
            EXPECT_EQ(leitura->linhas(u"select codigo from calculo where codigo = 1000001"_s), gravou ? 1 : 0)
                << "a locked item writes no calculation record";
        }
        if (!gravou) {
            EXPECT_EQ(precos(6000001), std::vector<double>(6, 70)) << "nor its copies' prices";
        }
        EXPECT_TRUE(b->dialogos.textos().isEmpty()) << b->dialogos.textos().join(u" | "_s).toStdString();
        b->dialogos.registros.clear();
    }
}

// The load locks the six price fields; the run types into none of them.
TEST_F(PrecosTravadosLote, NadaEDigitadoNosCamposTravados) {
    w->g.PERMISSAO_CALCULO_PROMOCOES = false;
    ItemLote i = item(1000001);
    i.definir(C::RegraPrecoCalculo, 1);
    novosPrecos(i, {120, 124, 128, 132, 135, 140});
    processar(i, comPrecos());
    Ficha& f = w->ficha;
    for (Campo* campo :
         {&f.VlCalculado1, &f.VlCalculado2, &f.VlCalculado3, &f.VlCalculado4, &f.VlBalcao5, &f.VlBalcao6}) {
        SCOPED_TRACE(campo->nome().toStdString());
        EXPECT_FALSE(campo->habilitado());
        EXPECT_NE(campo->valor(), 120);
        EXPECT_NE(campo->valor(), 140);
    }
    EXPECT_NE(w->focado(), u"VlCalculado1"_s);
    EXPECT_TRUE(i.nulo(C::Lucro)) << "no calculation, no margin";
}

} // namespace
} // namespace tarifex::teste
