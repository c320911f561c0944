// The save of the workbench against a real store database.
#include "AmbienteGravacao.h"

#include "pricing/MotorPrecos.h"
#include "saving/Gravacao.h"

#include <functional>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// The queries built here go through leitura, which reads the stored rows themselves, so a test
// compares what reached the database and not what the workbench still holds in its fields.
class GravarCalculo : public AmbienteGravacao {
  protected:
    // Saves the way a buyer does, through the button. That path also clears the batch mark, and a
    // disabled button takes no click, so tests that need the mark kept or the save's own checks
    // reached call GravarCalculo directly.
    void gravar() { w->clicar(QStringLiteral("btGravar")); }
    QString produto(long long codigo) {
        return QStringLiteral("select * from Produtos where Codigo = %1").arg(codigo);
    }
    QString calculo(long long codigo) {
        return QStringLiteral("select * from Calculo where Codigo = %1").arg(codigo);
    }
    // Counts every record in the table, not only those of the last save. A test that saves twice
    // must allow for records left by the first one.
    int calculos() { return leitura->linhas(QStringLiteral("select Codigo from Calculo")); }
};

// Expected rows of a NORMAL save with all five linked codes, computed by hand: V1 100,00, d = 93.
// Derived prices are stored in cents (95.384615... -> 95.38); the exit cost as computed.
struct Esperado {
    long long codigo;
    // Alvora1 to Alvora6 in order. Calculo is compared on four of them: index 0 is Vlr_AVista, 1
    // is Vlr_30dd, 3 is Vlr_306090dd and 5 is Vlr_BALCAO2.
    double p[6];
    // For the linked codes this is 60 plus the expense percentage of one price: 60 + 13 % of 90.21
    // = 71.7273 for 5000001. The 8000001 row takes the percentage of its second price, 60 + 16 %
    // of 91.1121 = 74.577936.
    double custo;
    double despesa;
    double comissao;
    long long q[4];
    // Margin over the stored cash price, rounded to two decimals: for 5000001, 100 − 71.7273 × 100
    // ÷ 90.21 = 20.4885, so 20.49.
    double lucro;
};
const Esperado esperados[] = {
    {1000001, {100.00, 103.09, 108.52, 108.52, 111.78, 117.20}, 80.0, 17, 5, {3, 3, 3, 3}, 20.00},
    {5000001, {90.21, 93.00, 95.38, 97.89, 100.83, 105.73}, 71.7273, 13, 1, {1, 2, 4, 4}, 20.49},
    {6000001, {92.07, 92.07, 92.07, 92.07, 92.07, 92.07}, 72.8898, 14, 3, {5, 5, 5, 5}, 20.83},
    {7000001, {93.00, 93.93, 94.87, 95.82, 98.69, 103.48}, 73.95, 15, 3, {6, 7, 8, 9}, 20.48},
    {8000001, {90.21, 91.11, 92.02, 92.94, 92.94, 102.24}, 74.577936, 16, 5, {10, 10, 10, 10}, 17.33},
    {9000001, {100.00, 103.09, 108.52, 108.52, 111.78, 117.20}, 77.0, 17, 5, {1, 1, 1, 1}, 23.00},
};

} // namespace

TEST_F(GravarCalculo, ProdutoNormalComCincoCodigosGravaSeisProdutosESeisCalculosNaOrdem) {
    registrarOrdem();
    prepararNormal();
    gravar();

    // Each Produtos row is followed at once by its own Calculo row, the base code first and then
    // the bands from 50000 to 90000. The tests that break a save halfway depend on this order to
    // know what was already written.
    EXPECT_EQ(ordem(),
              (QStringList{"Produtos 1000001", "Calculo 1000001", "Produtos 5000001", "Calculo 5000001",
                           "Produtos 6000001", "Calculo 6000001", "Produtos 7000001", "Calculo 7000001",
                           "Produtos 8000001", "Calculo 8000001", "Produtos 9000001", "Calculo 9000001"}));
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.codigo);
        LinhasCruas& p = leitura->ler(produto(e.codigo));
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(p.real(QStringLiteral("Alvora%1").arg(i + 1)), e.p[i], 1e-9) << i;
        // The tight tolerance matters: a cost rounded to cents, 71.73 instead of 71.7273, would
        // fail here.
        EXPECT_NEAR(p.real("Custo_Saida"), e.custo, 1e-9);
        EXPECT_DOUBLE_EQ(p.real("Despesa"), e.despesa);
        EXPECT_DOUBLE_EQ(p.real("Comissao"), e.comissao);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p.inteiro(QStringLiteral("Quant%1").arg(i + 1)), e.q[i]) << i;
        // The sheet's other columns go to every code.
        EXPECT_DOUBLE_EQ(p.real("Quintelha1"), 120);
        EXPECT_DOUBLE_EQ(p.real("Quintelha4"), 123);
        EXPECT_DOUBLE_EQ(p.real("AlvoraAnt1"), 1);
        EXPECT_DOUBLE_EQ(p.real("AlvoraAnt4"), 4);
        EXPECT_DOUBLE_EQ(p.real("Custo_Filial"), 70);
        EXPECT_DOUBLE_EQ(p.real("Preco_Fabrica"), 60);
        EXPECT_DOUBLE_EQ(p.real("Cat"), 100);
        EXPECT_DOUBLE_EQ(p.real("Desconto"), 0);

        LinhasCruas& c = leitura->ler(calculo(e.codigo));
        // The calculation record must hold the same cent values as the product row, so both are
        // checked against one table of expectations.
        EXPECT_NEAR(c.real("Vlr_AVista"), e.p[0], 1e-9);
        EXPECT_NEAR(c.real("Vlr_30dd"), e.p[1], 1e-9);
        EXPECT_NEAR(c.real("Vlr_306090dd"), e.p[3], 1e-9);
        EXPECT_NEAR(c.real("Vlr_BALCAO2"), e.p[5], 1e-9);
        EXPECT_NEAR(c.real("Custo_Saida"), e.custo, 1e-9);
        EXPECT_DOUBLE_EQ(c.real("Despesa"), e.despesa);
        // The margin is worked out anew for each code from its own cost and cash price; copying
        // the base product's 20.00 to the linked records would fail on five of the six rows except
        // where the figures happen to agree.
        EXPECT_NEAR(c.real("Lucro"), e.lucro, 1e-9);
        EXPECT_DOUBLE_EQ(c.real("Nota_Fiscal"), 1234);
        EXPECT_EQ(c.texto("Usuario"), "ANA");
        EXPECT_EQ(c.texto("Loja"), "GRALHEM");
    }
    // Every record of the save carries the same date and time.
    EXPECT_EQ(leitura->linhas("select distinct Data, Hora from Calculo"), 1);

    // eAutomatico "SIM": the 70000 row in Tabela with the derived term prices.
    LinhasCruas& t = leitura->ler("select * from Tabela where codigo = 7000001");
    // Stops the test when the row is missing, since the checks below all read its columns.
    ASSERT_FALSE(t.vazia());
    EXPECT_EQ(t.texto("promocao"), "70000");
    EXPECT_EQ(t.texto("loja"), "GRALHEM");
    // The fourth price of the 70000 band: 93 × 1.01³ = 95.817993, stored as 95.82.
    EXPECT_NEAR(t.real("valor4"), 95.82, 1e-9);
    EXPECT_EQ(t.inteiro("quant1"), 6);
    EXPECT_EQ(t.inteiro("quant4"), 9);
    // The row is keyed by the 70000 code but refers back to the base product the save started
    // from.
    EXPECT_EQ(t.inteiro("codref"), 1000001);
    EXPECT_EQ(t.texto("nome"), "CAPACETE AZUL");
    EXPECT_EQ(t.texto("filo"), "B");
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 1); // no row for 50000, 60000, 80000, 90000

    // End: beep, banner, focus.
    EXPECT_EQ(b->dialogos.bipes(), 1);
    EXPECT_TRUE(banners.contains(QStringLiteral("Aguarde.... Gravando Produtos na loja ALVORA")));
    EXPECT_TRUE(banners.contains(QStringLiteral("Retirando as tabelas 90000 das Promoções")));
    // Checking the last banner, and not just its presence, shows that no other message replaced
    // the closing one.
    EXPECT_EQ(banners.back(), QStringLiteral("Final de Gravação"));
    EXPECT_FALSE(w->ctl("Panel1").visivel());
    EXPECT_FALSE(b->dialogos.cursorOcupado);
    EXPECT_EQ(w->focado(), QStringLiteral("eCodigo"));
}

// Turning the automatic calculation off drops only the row in Tabela. The 7000001 product is still
// priced and recorded, so the count of records stays at six.
TEST_F(GravarCalculo, SemCalculoAutomaticoNaoHaLinhaDa70000) {
    prepararNormal();
    w->ctl("eAutomatico").setIndice(1); // NAO
    gravar();
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 0);
    EXPECT_EQ(calculos(), 6);
}

TEST_F(GravarCalculo, ComListaPadraoA60000TemSeisPrecosAjustadosEA80000NaoSeAjusta) {
    b->noSuporte({"insert into VALORES_PADRAO (VALOR) values (89.90)",
                  "insert into VALORES_PADRAO (VALOR) values (91.90)",
                  "insert into VALORES_PADRAO (VALOR) values (93.90)",
                  "insert into VALORES_PADRAO (VALOR) values (99.90)",
                  "insert into VALORES_PADRAO (VALOR) values (119.90)"});
    // The list has to be loaded after the inserts above, or the save would adjust to whatever was
    // loaded before them.
    w->precos().CarregarPrecosPadrao();
    prepararNormal();
    w->ctl("chPrecoPadrao").setMarcado(true);
    // The click in gravar() does nothing on a disabled button, so the button is enabled explicitly
    // after the checkbox is changed.
    w->ctl("btGravar").setHabilitado(true);
    gravar();
    // S(0, 92.07) = 91.90 (nearer than 93.90).
    LinhasCruas& p60 = leitura->ler(produto(6000001));
    // All six prices of this band are 92.07, at 0.17 from 91.90 and 1.83 from 93.90, so all six
    // land on the same standard price.
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(p60.real(QStringLiteral("Alvora%1").arg(i)), 91.90) << i;
    LinhasCruas& p80 = leitura->ler(produto(8000001));
    // The nearest standard price is 89.90, only 0.31 away, so an adjustment applied to this band
    // by mistake would show here.
    EXPECT_NEAR(p80.real("Alvora1"), 90.21, 1e-9);
    // 91.1121 and 102.237798531 in cents, not moved to 91.90 or any other standard price.
    EXPECT_NEAR(p80.real("Alvora2"), 91.11, 1e-9);
    EXPECT_NEAR(p80.real("Alvora6"), 102.24, 1e-9);
}

TEST_F(GravarCalculo, SemCodigosVinculadosGravaUmaLinhaEAindaRetiraAs90000) {
    // Puts a 90000 row in place first, so that the empty table at the end proves the removal ran
    // even with no linked code to write.
    b->naLoja({"insert into Tabela (codigo, promocao) values (9000001, '90000')"});
    prepararNormal();
    TProdutoAtual& p = w->produto;
    // Clears the links in the loaded product only. The rows of those codes remain in the store,
    // which lets the test check that 5000001 keeps its starting price.
    p.cod50 = p.cod60 = p.cod70 = p.cod80 = p.cod90 = QString();
    gravar();
    EXPECT_EQ(calculos(), 1);
    EXPECT_EQ(leitura->texto(calculo(1000001), "Codigo"), "1000001");
    EXPECT_DOUBLE_EQ(leitura->real(produto(5000001), "Alvora1"), 1); // untouched
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 0);
    for (const char* rotulo : {"Label84", "Label90", "Label106", "Label118", "Label121"})
        EXPECT_EQ(w->ctl(rotulo).texto(), "0") << rotulo;
}

// When the code itself lies in a linked band, the save writes that code alone and takes prices and
// cost from the sheet: 100.00 and 80, not the derived 92.07 and 72.8898. The expense of 14 and the
// quantity of 5 still come from the band.
TEST_F(GravarCalculo, CodigoNaFaixa60GravaSoASuaTabelaComOsValoresDaFicha) {
    registrarOrdem();
    prepararNormal(QStringLiteral("6000001"));
    gravar();
    EXPECT_EQ(ordem(), (QStringList{"Produtos 6000001", "Calculo 6000001"}));
    LinhasCruas& p = leitura->ler(produto(6000001));
    EXPECT_DOUBLE_EQ(p.real("Alvora1"), 100.00);
    EXPECT_DOUBLE_EQ(p.real("Alvora3"), 108.52);
    EXPECT_DOUBLE_EQ(p.real("Alvora6"), 117.20);
    EXPECT_DOUBLE_EQ(p.real("Custo_Saida"), 80);
    EXPECT_DOUBLE_EQ(p.real("Despesa"), 14);
    EXPECT_EQ(p.inteiro("Quant1"), 5);
}

TEST_F(GravarCalculo, Cod50DeSeisCaracteresContaComoAusente) {
    prepararNormal();
    // One digit short of a full code. The label is filled beforehand so that its change to "0" is
    // visible.
    w->produto.cod50 = QStringLiteral("500000");
    w->ctl("Label84").setTexto("5000001");
    gravar();
    EXPECT_EQ(w->ctl("Label84").texto(), "0");
    EXPECT_EQ(w->ctl("Label90").texto(), QString()); // present codes keep their labels
    EXPECT_EQ(leitura->linhas(calculo(5000001)), 0);
    EXPECT_DOUBLE_EQ(leitura->real(produto(5000001), "Alvora1"), 1);
    // One record fewer than the full save: the short code drops only its own band, and the other
    // four are still written.
    EXPECT_EQ(calculos(), 5);
}

// Each case changes one condition on an otherwise valid sheet. The first one fixes the boundary: a
// profit of exactly 0 is already refused without the permission for negative profit, although the
// message speaks of negative profit.
TEST_F(GravarCalculo, RecusasNaoGravamNadaEDizemPorque) {
    const QString retirados = QStringLiteral(
        "Código de tabela inexistentes....\rTabelas promocionais 70000 e 90000 não existem mais");
    const struct Caso {
        const char* nome;
        const char* codigo;
        std::function<void(Workbench&)> ajustar;
        const char* tipo; // the one dialog shown; "" for none
        QString titulo;
        QString texto;
        const char* foco; // where the focus ends; "" when the save does not move it
    } casos[] = {
        {"profit exactly 0 without the permission", "1000001",
         [](Workbench& w) { w.ficha.eLucro.setValor(0); }, "informar", "",
         QStringLiteral("Usuário não tem permissão para gravar cálculo com lucro negativo."), "VlCalculado2"},
        {"band 50 without its permission", "5000001",
         [](Workbench& w) { w.g.PERMISSAO_CALCULO_50000 = false; }, "informar", "",
         QStringLiteral("Usuário não tem permissão para calcular essa tabela"), "eCodigo"},
        {"save button disabled", "1000001", [](Workbench& w) { w.ctl("btGravar").setHabilitado(false); }, "",
         "", "", ""},
        {"withdrawn table 70000", "7000000", [](Workbench&) {}, "mensagem", QStringLiteral("Erro...... "),
         retirados, "eCodigo"},
        {"withdrawn table 90000", "9000000", [](Workbench&) {}, "mensagem", QStringLiteral("Erro...... "),
         retirados, "eCodigo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepararNormal(QString::fromLatin1(c.codigo));
        c.ajustar(*w);
        // No refusal sends the focus to this field, so a case that must leave the focus alone can
        // be told from one that moves it.
        w->focar(QStringLiteral("eQuantMaxima"));
        // Empties the dialog record for each case, so the count of exactly one below covers this
        // refusal only.
        b->dialogos.limpar();
        // Straight to the save: a disabled button takes no click, and the save checks it itself.
        if (!w->ctl(QStringLiteral("btGravar")).habilitado()) gravar();
        // Reaches the save without the button. For the disabled button the click above is tried as
        // well, and neither way may write.
        w->gravacao().GravarCalculo();
        if (*c.tipo) {
            // Must be fatal, because the next lines index the first dialog.
            ASSERT_EQ(b->dialogos.registros.size(), 1u) << b->dialogos.textos().join(" | ").toStdString();
            EXPECT_EQ(b->dialogos.registros[0].tipo, c.tipo);
            if (!c.titulo.isEmpty()) {
                EXPECT_EQ(b->dialogos.registros[0].titulo, c.titulo);
            }
            EXPECT_EQ(b->dialogos.registros[0].texto, c.texto);
        } else {
            EXPECT_TRUE(b->dialogos.registros.empty()) << b->dialogos.textos().join(" | ").toStdString();
        }
        EXPECT_EQ(w->focado(), QString::fromLatin1(*c.foco ? c.foco : "eQuantMaxima"));
        // The count covers the whole table, so it also shows that none of the earlier cases left a
        // record behind.
        EXPECT_EQ(calculos(), 0);
        EXPECT_EQ(b->dialogos.bipes(), 0);
        EXPECT_FALSE(b->dialogos.cursorOcupado) << "the hourglass is gone";
    }
}

TEST_F(GravarCalculo, LucroNegativoComPermissaoGrava) {
    prepararNormal();
    w->ficha.eLucro.setValor(-3);
    // The permission is given after the sheet is prepared, and with it a profit of −3 no longer
    // stops any of the six codes.
    w->g.PERMISSAO_CALCULO_NEGATIVO = true;
    gravar();
    EXPECT_EQ(calculos(), 6);
}

// Counterpart of the refusal of 7000000: 7000001 lies in the same band and is saved, so being in
// the 70000 band is not itself a reason to refuse. It writes one record, with the sheet's price of
// 100 and the band's expense of 15.
TEST_F(GravarCalculo, OutroCodigoDaFaixa70EGravado) {
    prepararNormal(QStringLiteral("7000001"));
    gravar();
    EXPECT_EQ(calculos(), 1);
    EXPECT_DOUBLE_EQ(leitura->real(calculo(7000001), "Vlr_AVista"), 100);
    EXPECT_DOUBLE_EQ(leitura->real(calculo(7000001), "Despesa"), 15);
}

TEST_F(GravarCalculo, PrecoMinimoVioladoNaoGravaNada) {
    prepararNormal();
    // The base product's own prices start at 100.00 and pass the minimum; it is a derived price
    // that fails. The 60000 price of 92.07 is below 95 too, yet only one message is shown, and the
    // base row is not written either.
    w->produto.preco_minimo = 95; // the 50000 cash price 90,21 is below
    gravar();
    ASSERT_EQ(b->dialogos.textos().size(), 1);
    EXPECT_TRUE(b->dialogos.textos()[0].startsWith(QStringLiteral("O preço 1 da tabela 50.000")))
        << b->dialogos.textos()[0].toStdString();
    EXPECT_EQ(calculos(), 0);
}

TEST_F(GravarCalculo, CalculoAutomaticoPulaPrecoMinimoENaoBipa) {
    prepararNormal();
    w->produto.preco_minimo = 95;
    w->CalculoAutomatico = true;
    w->CalculoEmLote = true;
    w->ArquivoLote = QStringLiteral("/tmp/lista.xlsx");
    // Called directly because a click on the button would clear the batch mark and file name that
    // this test expects in the records.
    w->gravacao().GravarCalculo();
    EXPECT_EQ(calculos(), 6);
    EXPECT_EQ(b->dialogos.bipes(), 0);
    // The mark and the file name go to the records of the linked codes too, not just to the base
    // product's.
    EXPECT_EQ(leitura->celula(calculo(5000001), "Calculo_Lote"), Lido::texto("S"));
    EXPECT_EQ(leitura->celula(calculo(5000001), "Arquivo"), Lido::texto("/tmp/lista.xlsx"));
}

TEST_F(GravarCalculo, BotaoGravarLimpaAMarcaDeLote) {
    prepararNormal();
    w->CalculoEmLote = true;
    w->ArquivoLote = QStringLiteral("/tmp/lista.xlsx");
    gravar();
    EXPECT_FALSE(w->CalculoEmLote);
    EXPECT_TRUE(w->ArquivoLote.isEmpty());
    // The empty text, not NULL: the records that are not batch records are found by their mark.
    EXPECT_EQ(leitura->celula(calculo(1000001), "Calculo_Lote"), Lido::texto(""));
    EXPECT_EQ(leitura->celula(calculo(1000001), "Arquivo"), Lido::texto(""));
    // In SQL a comparison with NULL is never true, so a record with a NULL mark or file name would
    // be missed by this condition. Finding all six shows that both columns hold empty text.
    EXPECT_EQ(leitura->linhas("select Codigo from Calculo where Calculo_Lote <> 'S' and Arquivo = ''"), 6);
}

// The row marked 'NULO' is removed at all three stores and the 50000 row is kept at all three;
// only the 90000 row depends on the store.
TEST_F(GravarCalculo, NaKqt1AsLinhas90000Sobrevivem) {
    const QStringList linhas{"insert into Tabela (codigo, promocao) values (9000001, '90000')",
                             "insert into Tabela (codigo, promocao) values (1234567, 'NULO')",
                             "insert into Tabela (codigo, promocao) values (5000001, '50000')"};
    struct Caso {
        const char* loja;
        QStringList restam;
    } casos[] = {{"KQT-1", {"5000001", "9000001"}}, {"ALVORA", {"5000001"}}, {"TIRSO", {"5000001"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.loja);
        // The previous store's save has already removed rows, so each pass starts again from the
        // same three.
        b->naLoja({"delete from Tabela"});
        b->naLoja(linhas);
        escolherLoja(QString::fromLatin1(c.loja));
        prepararNormal();
        // With the automatic calculation on, the save would add its own 7000001 row and the list
        // of remaining codes would no longer match.
        w->ctl("eAutomatico").setIndice(1);
        gravar();
        QStringList restam;
        for (LinhasCruas& q = leitura->ler("select codigo from Tabela order by codigo"); !q.fim();
             q.proxima())
            restam << q.texto("codigo");
        EXPECT_EQ(restam, c.restam);
    }
}

TEST_F(GravarCalculo, CatAlteradaVaiParaAFamiliaToda) {
    // 9000001 is not written by this save: only AtualizarCat can reach it.
    prepararNormal();
    w->produto.cod90.clear();
    // The loaded value is 100 and the sheet says 50. This difference is what sends the new value
    // to the whole family, including codes the save does not otherwise write.
    w->produto.Cat = 100;
    w->ficha.eCAT.setValor(50);
    gravar();
    EXPECT_DOUBLE_EQ(leitura->real(produto(9000001), "Cat"), 50);
    EXPECT_DOUBLE_EQ(leitura->real(produto(5000001), "Cat"), 50);
    EXPECT_EQ(leitura->inteiro(calculo(5000001), "CAT"), 50);
}

TEST_F(GravarCalculo, CatIgualAoCarregadoNaoMexeNaFamilia) {
    b->naLoja({"update Produtos set Cat = 80"});
    prepararNormal();
    w->produto.cod90.clear();
    // Loaded and typed values agree, so no family update runs even though the rows hold 80. The
    // comparison is with the product in memory, not with the database: 9000001 stays at 80, while
    // 1000001 gets 50 because the save writes its row anyway.
    w->produto.Cat = 50;
    w->ficha.eCAT.setValor(50);
    gravar();
    EXPECT_DOUBLE_EQ(leitura->real(produto(9000001), "Cat"), 80);
    EXPECT_DOUBLE_EQ(leitura->real(produto(1000001), "Cat"), 50);
}

TEST_F(GravarCalculo, FalhaNoMeioNaoDeixaNenhumaEscritaEChegaAoTratadorDeErros) {
    // The constraint rejects the eighth write, the Calculo row of 7000001. By then three complete
    // pairs and the 7000001 product row have been written, which gives the rollback something to
    // undo.
    b->naLoja({"alter table Calculo add constraint ck_teste check (Codigo <> 7000001)",
               "insert into Tabela (codigo, promocao) values (9000001, '90000')"});
    prepararNormal();
    // Goes through despachar so that the failure reaches the error handler as it would from a real
    // event; the result is false when the action failed.
    const bool ok = w->despachar([this] { gravar(); });
    EXPECT_FALSE(ok);
    // All or nothing: the rows written before the failure are rolled back with it.
    EXPECT_EQ(calculos(), 0);
    // The starting price of 1 must be back in the four rows already updated; 8000001 was not
    // reached yet.
    for (const long long codigo : {1000001, 5000001, 6000001, 7000001, 8000001})
        EXPECT_DOUBLE_EQ(leitura->real(produto(codigo), "Alvora1"), 1) << codigo;
    EXPECT_EQ(leitura->linhas("select codigo from Tabela"), 1); // the removal never ran
    // The error handler told the user; nothing claims success.
    ASSERT_FALSE(b->dialogos.textos().isEmpty());
    EXPECT_TRUE(b->dialogos.textos().back().contains(QStringLiteral("CK_TESTE"), Qt::CaseInsensitive))
        << b->dialogos.textos().back().toStdString();
    EXPECT_EQ(b->dialogos.bipes(), 0);
    EXPECT_FALSE(banners.contains(QStringLiteral("Final de Gravação")));
    EXPECT_FALSE(w->ctl("Panel1").visivel());
    EXPECT_FALSE(b->dialogos.cursorOcupado);
    // The workbench stays usable: the next save, with the fault gone, completes.
    b->naLoja({"alter table Calculo drop constraint ck_teste"});
    // Fills the sheet again before the second attempt. The count of six afterwards also confirms
    // that the failed attempt left no record of its own.
    prepararNormal();
    EXPECT_TRUE(w->despachar([this] { gravar(); }));
    EXPECT_EQ(calculos(), 6);
    EXPECT_EQ(banners.back(), QStringLiteral("Final de Gravação"));
}

TEST_F(GravarCalculo, TabelaApagadaNoMeioTambemChegaAoTratador) {
    // With the automatic calculation on, the first statement to touch this table is the insert for
    // 7000001, so the save fails midway and not at its start.
    b->naLoja({"drop table Tabela"});
    prepararNormal();
    EXPECT_FALSE(w->despachar([this] { gravar(); }));
    // The 70000 promotional row failed right after its Calculo row: none of the four stays.
    EXPECT_EQ(calculos(), 0);
    EXPECT_DOUBLE_EQ(leitura->real(produto(1000001), "Alvora1"), 1);
    EXPECT_EQ(b->dialogos.bipes(), 0);
    EXPECT_FALSE(b->dialogos.cursorOcupado);
}

// ---- out-of-state step at ROSVALEG ----------------------------------------------------------

class ForaDoEstado : public GravarCalculo {
  protected:
    void SetUp() override {
        // The base step has to come first, since it creates the workbench environment that b
        // refers to.
        GravarCalculo::SetUp();
        // Sets the tax codes in the stored rows as well as in the loaded product, because the
        // out-of-state step loads 5000001 from the store during the save.
        b->naLoja({"update Produtos set cst_icms = '60', cst_pis = '04'"});
    }
    void prepararRosvaleg(const QString& loja = QStringLiteral("ROSVALEG")) {
        escolherLoja(loja);
        prepararNormal();
        // Assigned after prepararNormal so that the sheet's preparation cannot replace them.
        w->produto.CST_ICMS = QStringLiteral("60");
        w->produto.CST_PIS = QStringLiteral("04");
        w->g.PERMISSAO_CALCULO_NEGATIVO = true;
        // The save writes these as the out-of-state prices of every code, 5000001 included.
        w->ficha.vlrFora1.setValor(50);
        // Four different values, 50 to 53, so that a price placed in the wrong field is noticed.
        w->ficha.vlrFora2.setValor(51);
        w->ficha.vlrFora3.setValor(52);
        w->ficha.vlrFora4.setValor(53);
    }
};

TEST_F(ForaDoEstado, PrimeiraGravacaoDepoisDaDataDeEntradaCarregaOCod50ComOsPrecosDeFora) {
    prepararRosvaleg();
    // A remembered rate other than zero, to show that the step clears the remembered value along
    // with the visible field.
    w->precos().lembrados.icmsSaidaDigitado = 12;
    // The number of selections is taken before the save because only its increase tells that this
    // save selected the field.
    const int selecoes = w->ficha.VlCalculado1.selecoes();
    gravar();
    EXPECT_TRUE(w->ForaUFFeito);
    // The out-of-state cash price is selected, ready to be overtyped.
    EXPECT_GT(w->ficha.VlCalculado1.selecoes(), selecoes);
    EXPECT_TRUE(banners.contains(QStringLiteral("Valores para fora do Estado (UF)")));
    EXPECT_EQ(w->ctl("eCodigo").texto(), "5000001");
    // 90.21 is 100 × 0.93 × 0.97. Seeing it instead of the starting price of 1 proves that the
    // load came after the write, so the order of the two steps matters.
    EXPECT_DOUBLE_EQ(w->ficha.vlAtual1.valor(), 90.21); // 5000001 loaded, with the prices just saved
    EXPECT_DOUBLE_EQ(w->ficha.VlCalculado1.valor(), 50);
    EXPECT_DOUBLE_EQ(w->ficha.VlCalculado4.valor(), 53);
    EXPECT_DOUBLE_EQ(w->ficha.eICMS_Saida.valor(), 0);
    EXPECT_DOUBLE_EQ(w->precos().lembrados.icmsSaidaDigitado, 0);
    EXPECT_EQ(w->focado(), QStringLiteral("VlCalculado1"));
    EXPECT_EQ(b->dialogos.bipes(), 0); // the save ends without its closing step
    EXPECT_FALSE(banners.contains(QStringLiteral("Final de Gravação")));
    // The switch to 5000001 happens after the writes, so all six records are there even though the
    // closing step is skipped.
    EXPECT_EQ(calculos(), 6);
}

TEST_F(ForaDoEstado, SegundaGravacaoNaoTrocaDeNovoAteEntrarNaDataDeEntrada) {
    prepararRosvaleg();
    gravar();
    ASSERT_TRUE(w->ForaUFFeito);
    // Second save without entering eDataEntrada: an ordinary save.
    prepararRosvaleg();
    // Drops the first save's messages; otherwise its out-of-state banner would fail the check that
    // the second save shows none.
    banners.clear();
    gravar();
    EXPECT_EQ(w->ctl("eCodigo").texto(), "1000001");
    EXPECT_EQ(banners.back(), QStringLiteral("Final de Gravação"));
    EXPECT_FALSE(banners.contains(QStringLiteral("Valores para fora do Estado (UF)")));
    // Entering the entry-date field arms the switch again.
    w->focar(QStringLiteral("eDataEntrada"));
    // Only the focus on the field is needed: no date is typed and nothing is saved in between.
    EXPECT_FALSE(w->ForaUFFeito);
    prepararRosvaleg();
    banners.clear();
    gravar();
    EXPECT_TRUE(banners.contains(QStringLiteral("Valores para fora do Estado (UF)")));
}

TEST_F(ForaDoEstado, OutroCstNaoTrocaMasGastaAVez) {
    prepararRosvaleg();
    w->produto.CST_PIS = QStringLiteral("06");
    gravar();
    // The flag is set even though nothing was switched, so a later save with the right tax codes
    // will not switch either until the entry date is visited again.
    EXPECT_TRUE(w->ForaUFFeito);
    EXPECT_EQ(banners.back(), QStringLiteral("Final de Gravação"));
    EXPECT_EQ(w->ctl("eCodigo").texto(), "1000001");
}

TEST_F(ForaDoEstado, OutraLojaNaoMexeNoSinal) {
    prepararRosvaleg(QStringLiteral("ALVORA")); // the same product and prices at another store
    gravar();
    // At another store the flag is left alone, so a save there does not use up the turn that
    // ROSVALEG would have.
    EXPECT_FALSE(w->ForaUFFeito);
}

TEST_F(GravarCalculo, AMargemDoRegistroDerivadoEADoPrecoGravadoEmCentavos) {
    prepararNormal();
    // The usual 100 would not do here: it gives exactly 90.21, so the stored and unrounded prices
    // agree and both lead to the same margin. 99.50 leaves digits below the cent, which separates
    // 17.00 from 16.99.
    w->ficha.VlCalculado1.setValor(99.50);
    gravar();
    // 80000, no snapping: P1 = 99.50 × 0.93 × 0.97 = 89.75895, stored as 89.76; the cost is that of
    // P2 = 1.01 × 89.75895 = 90.6565395: 60 + 16 % = 74.50504632. The margin of the stored price:
    // 100 − 74.50504632 × 100 ÷ 89.76 = 16.9953 → 17.00 (of the unrounded 89.75895 it would be 16.99).
    LinhasCruas& c = leitura->ler(calculo(8000001));
    EXPECT_NEAR(c.real("Vlr_AVista"), 89.76, 1e-9);
    EXPECT_NEAR(c.real("Custo_Saida"), 74.50504632, 1e-9);
    EXPECT_NEAR(c.real("Lucro"), 17.00, 1e-9);
}
