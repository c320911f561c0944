// Rules of one batch item through the workbench, one table each: counter price II without a new
// price, the enter mark during a full calculation, the previous prices kept, and the quantity
// fields of each promotional band.
#include "batch/AmbienteLote.h"

#include "workbench/Workbench.h"

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

using C = CampoLote;

class RegrasItemLote : public AmbienteLote {
  protected:
    void escolherLoja(const QString& loja) {
        w->ctl(u"eLojas"_s).setIndice(listaLojas().indexOf(loja));
        ASSERT_TRUE(w->despachar([this] { w->eLojasClick(); }))
            << b->dialogos.textos().join(u" | "_s).toStdString();
        ASSERT_EQ(w->g.LojaAtual.Loja, loja);
    }
};

// "Individual" without a new counter price II: counter price I x 1.1 in a store of the bicycle
// group, x 1.05 in the others. Counter price I is the list's 100.
TEST_F(RegrasItemLote, PrecoDeBalcaoDoisAPartirDoUmPeloGrupoDaLoja) {
    struct Caso {
        const char* loja;
        bool grupoBike;
        double balcao2;
    } casos[] = {
        {"ALVORA", false, 105},
        {"DUNAVERO", true, 110},
        {"KQ-LUMIO", true, 110},
        {"KQ-ROSVALE", false, 105},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.loja);
        escolherLoja(QString::fromLatin1(c.loja));
        ASSERT_EQ(w->loja().GrupoBike, c.grupoBike);
        ItemLote i = item(1000001);
        i.definir(C::RegraPrecoCalculo, 1);
        novosPrecos(i, {120, 124, 128, 132, 100, 0});
        processar(i, comPrecos());
        ASSERT_EQ(i.texto(C::Calculado), u"SIM"_s) << b->dialogos.textos().join(u" | "_s).toStdString();
        EXPECT_EQ(precos(1000001)[5], c.balcao2);
        EXPECT_EQ(i.real(C::PrecoGravado6), c.balcao2);
    }
}

// A copy marked "S" enters the promotional table of its code range during the full calculation
// (and its row then carries the saved prices); without the mark it stays out; "N" removes it.
TEST_F(RegrasItemLote, MarcaDeTabelaDuranteOCalculoCompleto) {
    struct Caso {
        const char* marca; // "" none
        bool linhaAntes;
        bool linhaDepois;
    } casos[] = {
        {"S", false, true},
        {"", false, false},
        {"N", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.marca);
        b->naLoja({u"delete from Tabela"_s});
        if (c.linhaAntes)
            b->naLoja(
                {u"insert into Tabela (codigo, promocao, codref, valor1) values (5000001, '50000', 1000001, 80)"_s});
        ItemLote i = item(5000001);
        i.definir(C::RegraPrecoCalculo, 1);
        novosPrecos(i, {75, 76, 77, 78, 79, 80});
        i.definir(C::Tabela, QString::fromLatin1(c.marca));
        processar(i, comPrecos());
        ASSERT_EQ(i.texto(C::Calculado), u"SIM"_s) << b->dialogos.textos().join(u" | "_s).toStdString();
        LinhasCruas& t = leitura->ler(u"select promocao, codref from Tabela where codigo = 5000001"_s);
        EXPECT_EQ(!t.vazia(), c.linhaDepois);
        if (c.linhaDepois) {
            EXPECT_EQ(t.texto(u"promocao"_s), u"50000"_s);
            EXPECT_EQ(t.inteiro(u"codref"_s), 1000001);
        }
    }
}

// "Guardar Preço Anterior" in a full calculation keeps, for the main product only, the prices its
// family held before the save (a normal code copies its whole family).
TEST_F(RegrasItemLote, PrecosAnterioresNoCalculoCompletoSoParaOProdutoPrincipal) {
    struct Caso {
        const char* nome;
        long long codigo;
        bool guardar;
        std::vector<std::string> linhas; // codigo_promocional, produto, preco1 and preco6
    } casos[] = {
        {"main product, ticked",
         1000001,
         true,
         {"1000001 1000001 100 90", "5000001 1000001 80 80", "6000001 1000001 70 70"}},
        {"main product, not ticked", 1000001, false, {}},
        {"copy, ticked", 5000001, true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b->naLoja({u"delete from preco_anterior"_s,
                   u"update produtos set alvora1 = 100, alvora6 = 90 where codigo = 1000001"_s,
                   u"update produtos set alvora1 = 80, alvora6 = 80 where codigo = 5000001"_s,
                   u"update produtos set alvora1 = 70, alvora6 = 70 where codigo = 6000001"_s});
        ItemLote i = item(c.codigo);
        i.definir(C::RegraPrecoCalculo, 1);
        novosPrecos(i, {120, 124, 128, 132, 135, 140});
        OpcoesExecucao o = comPrecos();
        o.GuardarPrecoAnterior = c.guardar;
        processar(i, o);
        ASSERT_EQ(i.texto(C::Calculado), u"SIM"_s) << b->dialogos.textos().join(u" | "_s).toStdString();
        EXPECT_EQ(textoLinhas(b->loja,
                              u"select codigo_promocional, produto, preco1, preco6 from preco_anterior "
                              "order by codigo_promocional"_s),
                  c.linhas);
    }
}

// The list's quantity goes, by the copy's band, into that band's quantity fields only.
TEST_F(RegrasItemLote, CamposDeQuantidadeDeCadaFaixa) {
    b->naLoja({promocional(7000001, 1000001, 60).sql(), promocional(8000001, 1000001, 50).sql()});
    const QStringList todos{u"eQde501"_s, u"eQde502"_s, u"eQde503"_s, u"eQde60"_s, u"eQde701"_s,
                            u"eQde702"_s, u"eQde703"_s, u"eQde704"_s, u"eQde80"_s};
    struct Caso {
        long long codigo;
        double preco;
        QStringList campos;
    } casos[] = {
        {5000001, 75, {u"eQde501"_s, u"eQde502"_s, u"eQde503"_s}},
        {7000001, 55, {u"eQde701"_s, u"eQde702"_s, u"eQde703"_s, u"eQde704"_s}},
        {8000001, 45, {u"eQde80"_s}},
        {1000001, 120, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The family's stored thresholds, which the product load shows, start from 0.
        b->naLoja({u"update produtos set quant1 = 0, quant2 = 0, quant3 = 0, quant4 = 0"_s});
        QStringList comSete;
        for (const QString& nome : todos)
            w->ctl(nome).aoAlterar = [&comSete](const Controle& campo) {
                if (campo.texto() == u"7"_s && !comSete.contains(campo.nome())) comSete << campo.nome();
            };
        ItemLote i = item(c.codigo);
        novosPrecos(i, {c.preco, 0, 0, 0, 0, 0});
        i.definir(C::Quantidade, u"7"_s);
        processar(i, comPrecos());
        for (const QString& nome : todos)
            w->ctl(nome).aoAlterar = nullptr;
        EXPECT_EQ(comSete, c.campos);
        EXPECT_EQ(i.texto(C::Calculado), u"SIM"_s) << b->dialogos.textos().join(u" | "_s).toStdString();
    }
}

} // namespace
} // namespace tarifex::teste
