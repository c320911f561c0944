// The last calculation: who made it, and the purchase inputs recalled from the record.
#include "Cenario.h"

#include "pricing/MotorPrecos.h"

namespace tarifex::teste {
namespace {

// Loads products whose calculation record and log rows were inserted beforehand, and checks what
// the load puts on the sheet: purchase inputs, stored amounts, the status line and the caption
// naming the last calculator. Rows, store and check boxes must be in place before carregar, which
// is where they are read. Most expectations compare displayed text, so they also fix the number of
// decimals and the rounding. One test has the load end in a recalculation, where computed results
// take the place of recalled values.
class UltimoCalculo : public ComBancada {
  protected:
    // A record of the family's normal product with distinct values in every recalled column.
    static QString registro(long long codigo, const char* novo, const char* lote, double filial) {
        // novo and lote are pasted in as SQL, so the caller passes the quotes too, or a bare NULL.
        // The arg calls fill the markers in ascending order and must keep that order. Some amounts
        // have more decimals than the sheet shows, such as 1.123456, to exercise rounding.
        return QStringLiteral(
                   "insert into Calculo (Codigo, CAT, Novo_Calculo, Calculo_Lote, Nota_Fiscal, Pedido, IPI, "
                   "Substituicao, Pis, Cofins, Frete, ICM_Entrada, Valor_Fabrica, Vlr_Filial, ICM_Saida, "
                   "Vlr_Financeiro, Vlr_PIS, Pis_Saida, Vlr_Cofins, Cofins_Saida, Vlr_IPI, Vlr_Frete, "
                   "Vlr_ICME, "
                   "Vlr_ICMS, Vlr_IPI_Saida) values (%1, 80, %2, %3, 50.5, 45.25, 10, 3.5, 1.65, 7.6, 4, 12, "
                   "61.123, %4, 18, 1.7675, 0.8, 1.123456, 3.7, 2.5, 5.05, 1.81, 6.06, 9.9, 0.12345)")
            .arg(codigo)
            .arg(novo)
            .arg(lote)
            .arg(filial);
    }
};

TEST_F(UltimoCalculo, ProdutoNuncaCalculadoParteDoIcmsDeEntradaPadraoDaCarga) {
    // No record and no log row: an interactive load starts from 6 % and names no calculator; an
    // automatic run's load has a default of 0 and does not ask who calculated last.
    const struct {
        const char* caso;
        bool automatico;
        double icmsPadrao;
        const char* icms;
        const char* calculista;
    } casos[] = {
        {"interactive", false, 6, "6,00", "Último Cálculo:  em "},
        {"automatic run", true, 0, "0,00", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new bench for each case, so nothing from the interactive load can reach the automatic
        // one.
        Bancada outra;
        // Unmarked so that the load does not finish with a recalculation, which would overwrite
        // the starting values checked below.
        outra.w->ctl("chCalculado").setMarcado(false);
        outra.conectar();
        outra.naLoja({ProdutoTeste().sql()});
        Workbench& v = *outra.w;
        // Set before the load, which picks the default entry ICMS and decides whether to look up
        // the last calculator.
        v.CalculoAutomatico = c.automatico;

        carregar(v, "1000001");

        const Ficha& f = v.ficha;
        EXPECT_DOUBLE_EQ(v.loja().ICMSEntradaPadrao, c.icmsPadrao);
        EXPECT_EQ(f.eICMS_Entrada.texto(), QString::fromLatin1(c.icms));
        // With no log row the interactive caption keeps its fixed words and leaves name and moment
        // blank, hence the two spaces; the automatic run leaves the label empty.
        EXPECT_EQ(v.ctl("Label57").texto(), QString::fromUtf8(c.calculista));
        EXPECT_FALSE(v.ctl("Label30").visivel());
        EXPECT_EQ(v.ctl("eDataEntrada").data(), QDate::currentDate());
        for (const Campo* campo :
             {&f.eNF, &f.ePedido, &f.eIPI_Entrada, &f.eSubstituicao, &f.eFrete, &f.ePIS_Entrada})
            EXPECT_EQ(campo->valor(), 0) << campo->nome().toStdString();
        // Without a record the field shows zero, unlike RegistroSemCustoDaFilialMantemOCarregado,
        // where a record holding 0 leaves the product's 55,00 on the sheet.
        EXPECT_EQ(f.eFilial.texto(), "0,00");
        // Filling the fields during a load must not count as a change made by the user.
        EXPECT_FALSE(v.CalculoAlterado);
    }
}

TEST_F(UltimoCalculo, RegistroRepoeAsEntradasEOsValoresDaCompra) {
    // The branch cost 70 differs from the product's own 55, so the field shows which of the two
    // won.
    b.naLoja({ProdutoTeste().sql(), registro(1000001, "'N'", "'N'", 70)});

    carregar(w, "1000001");

    const Ficha& f = w.ficha;
    EXPECT_EQ(f.eNF.texto(), "50,50");
    EXPECT_EQ(f.ePedido.texto(), "45,25");
    EXPECT_EQ(f.eIPI_Entrada.texto(), "10,00");
    EXPECT_EQ(f.eSubstituicao.texto(), "3,50");
    EXPECT_EQ(f.ePIS_Entrada.texto(), "1,65");
    EXPECT_EQ(f.eCofins_Entrada.texto(), "7,60");
    EXPECT_EQ(f.eFrete.texto(), "4,00");
    EXPECT_EQ(f.eICMS_Entrada.texto(), "12,00");
    // The factory value is shown with three decimals, the other inputs with two and the amounts
    // below with four.
    EXPECT_EQ(f.eValorFabrica.texto(), "61,123");
    EXPECT_EQ(f.eICMS_Saida.texto(), "18,00");
    EXPECT_EQ(f.vSubstituicao.texto(), "1,7675");
    EXPECT_EQ(f.vPIS_Entrada.texto(), "0,8000");
    // Stored as 1.123456 and shown rounded to four decimals; likewise 0.12345 becomes 0,1235 in
    // vIPI_Saida.
    EXPECT_EQ(f.vPIS_Saida.texto(), "1,1235");
    EXPECT_EQ(f.vCofins_Entrada.texto(), "3,7000");
    EXPECT_EQ(f.vCofins_Saida.texto(), "2,5000");
    EXPECT_EQ(f.vIPI_Entrada.texto(), "5,0500");
    EXPECT_EQ(f.vFrete.texto(), "1,8100");
    EXPECT_EQ(f.vICMS_Entrada.texto(), "6,0600");
    EXPECT_EQ(f.vICMS_Saida.texto(), "9,9000");
    EXPECT_EQ(f.vIPI_Saida.texto(), "0,1235");
    // The recalled PIS and Cofins rates are also kept in lembrados, apart from the fields that
    // show them.
    EXPECT_DOUBLE_EQ(w.precos().lembrados.pisEntrada, 1.65);
    EXPECT_DOUBLE_EQ(w.precos().lembrados.cofinsEntrada, 7.6);
    // A branch cost in the record replaces the loaded one.
    EXPECT_EQ(f.eFilial.texto(), "70,00");
    // The product in memory must change along with the field, or the two would hold different
    // branch costs.
    EXPECT_DOUBLE_EQ(w.produto.Custo_Filial, 70);
    // Expenses: 17 % of the cash price 100,00.
    EXPECT_EQ(f.vDespesas.texto(), "17,0000");
    EXPECT_EQ(f.eCAT.texto(), "100,00") << "the record's CAT only fills an empty CAT";
}

// novo and lote are SQL literals with their quotes, handed on to registro; texto is the status
// line they should produce.
struct CasoTipoCalculo {
    const char* novo;
    const char* lote;
    const char* texto;
};

class TipoCalculo : public UltimoCalculo, public ::testing::WithParamInterface<CasoTipoCalculo> {};

TEST_P(TipoCalculo, LinhaDeStatusNomeiaOTipoDoUltimoCalculo) {
    b.naLoja({ProdutoTeste().sql(), registro(1000001, GetParam().novo, GetParam().lote, 0)});
    carregar(w, "1000001");
    // The line is visible whenever a record exists, even in the last case where its text is empty;
    // a product without a record has it hidden.
    EXPECT_TRUE(w.ctl("Label30").visivel());
    EXPECT_EQ(w.ctl("Label30").texto(), QString::fromUtf8(GetParam().texto));
}

// Both marks are joined with a dash, one mark stands alone, and NULL counts the same as 'N'.
INSTANTIATE_TEST_SUITE_P(Marcas, TipoCalculo,
                         ::testing::Values(CasoTipoCalculo{"'S'", "'S'", "NOVO CÁLCULO - CÁLCULO EM LOTE"},
                                           CasoTipoCalculo{"'N'", "'S'", "CÁLCULO EM LOTE"},
                                           CasoTipoCalculo{"'S'", "NULL", "NOVO CÁLCULO"},
                                           CasoTipoCalculo{"NULL", "'N'", ""}));

TEST_F(UltimoCalculo, RegistroSemCustoDaFilialMantemOCarregado) {
    // A branch cost of 0 in the record means none was stored, so the 55 loaded with the product
    // stays in both field and product.
    b.naLoja({ProdutoTeste().sql(), registro(1000001, "'N'", "'N'", 0)});
    carregar(w, "1000001");
    EXPECT_EQ(w.ficha.eFilial.texto(), "55,00");
    EXPECT_DOUBLE_EQ(w.produto.Custo_Filial, 55);
}

TEST_F(UltimoCalculo, CodigoPromocionalRetomaORegistroDoProdutoNormal) {
    // The promotional code gets a record of its own with invoice value 99 as a decoy; 50,50 proves
    // that the normal product's record was read. That record has branch cost 0, so it cannot
    // replace the promotional code's 32,00.
    b.naLoja({ProdutoTeste().sql(), promocional(5000001, 1000001, 80).sql(),
              registro(1000001, "'N'", "'N'", 0),
              "insert into Calculo (Codigo, Nota_Fiscal) values (5000001, 99)"});
    carregar(w, "5000001");
    EXPECT_EQ(w.ficha.eNF.texto(), "50,50");
    EXPECT_EQ(w.ficha.eFilial.texto(), "32,00") << "the promotional code's own branch cost";
}

TEST_F(UltimoCalculo, CatVaziaTomaACatDoRegistro) {
    ProdutoTeste p;
    // A CAT of 0.5 still counts as empty, so the record's 80 is taken; in
    // RegistroRepoeAsEntradasEOsValoresDaCompra a CAT of 100 is kept.
    p.cat = "0.5";
    b.naLoja({p.sql(), registro(1000001, "'N'", "'N'", 0)});
    escolherLoja(w, "TIRSO");
    carregar(w, "1000001");
    EXPECT_EQ(w.ficha.eCAT.texto(), "80,00");
}

TEST_F(UltimoCalculo, ComExibirCalculadoACargaTerminaRecalculandoACompraRetomada) {
    // VELTRANE, an ordinary line-B product of the first code range, cash price 200; the record
    // holds NF = order = 100 and IPI 10 %, every other rate 0 and no amounts, CAT 100.
    ProdutoTeste p;
    p.alvora[0] = 200;
    b.naLoja({p.sql(),
              "insert into Calculo (Codigo, CAT, Nota_Fiscal, Pedido, IPI, Substituicao, Pis, Cofins, "
              "Frete, ICM_Entrada, ICM_Saida) values (1000001, 100, 100, 100, 10, 0, 0, 0, 0, 0, 0)"});
    // The mark makes the load end in a recalculation, so it has to be set before carregar.
    w.ctl("chCalculado").setMarcado(true);
    escolherLoja(w, "VELTRANE");

    carregar(w, "1000001");

    const Ficha& f = w.ficha;
    // The outgoing ICMS rate shows that the recalculation overrides the record, which holds 0
    // where 9,00 is expected. The card rate of 3 % must stay out of the cost: on a price of 200 it
    // would add 6 and turn 162,00 into 168,00.
    const std::pair<const Campo*, const char*> esperados[] = {
        {&f.vIPI_Entrada, "10,0000"},  // 10 % of 100
        {&f.eValorFabrica, "110,000"}, // basic: order 100 + IPI 10
        {&f.eICMS_Saida, "9,00"},      // VELTRANE, no substitution
        {&f.vICMS_Saida, "18,0000"},   // 9 % of 200
        {&f.vPIS_Saida, "0,0000"},     {&f.vCofins_Saida, "0,0000"},
        {&f.vIRPJ, "0,0000"},          {&f.vCSLL, "0,0000"},
        {&f.vPrevidencia, "0,0000"},   {&f.eDespesas, "17,00"}, // an ordinary product of the first range
        {&f.vDespesas, "34,0000"},                              // 17 % of 200
        {&f.eCartaoCredito, "3,00"},                            // shown only
        {&f.eCusto, "162,00"},                                  // 110 + 34 + 18
        {&f.eFilial, "119,00"},                                 // 110 + 18 / 2
        {&f.eLucro, "19,00"},                                   // 100 - 162 x 100 / 200
    };
    for (const auto& [campo, texto] : esperados)
        EXPECT_EQ(campo->texto(), QString::fromLatin1(texto)) << campo->nome().toStdString();
    // Here the profit is 19, above zero, and the field must show it in blue.
    EXPECT_EQ(f.eLucro.corFonte(), cores::azul);
}

TEST_F(UltimoCalculo, UltimoCalculistaMostraALinhaMaisNovaDoLog) {
    // Two rows for the product show that the later moment wins. The row of 1000002 is newer than
    // both, so a lookup that ignored the code would name RUI.
    b.naLoja({ProdutoTeste().sql(),
              "insert into log_calculo (codigo, usuario, data_hora) values (1000001, 'ANA', '2024-03-01 "
              "09:15:00')",
              "insert into log_calculo (codigo, usuario, data_hora) values (1000001, 'JOAO', '2024-03-05 "
              "14:30:10')",
              "insert into log_calculo (codigo, usuario, data_hora) values (1000002, 'RUI', '2024-04-01 "
              "10:00:00')"});
    // The moment in the system's short date and long time format, as the error log writes it.
    struct Caso {
        QLocale local;
        const char* legenda;
    };
    const Caso casos[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "Último Cálculo: JOAO em 05/03/2024 14:30:10"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Último Cálculo: JOAO em 3/5/24 2:30:10 PM"},
    };
    for (const Caso& c : casos) {
        // The caption is formatted during the load, so the locale must be in place before it. The
        // default locale belongs to the whole process and goes back to C straight afterwards, so
        // that later tests do not inherit it.
        QLocale::setDefault(c.local);
        carregar(w, "1000001");
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(w.ctl("Label57").texto(), QString::fromUtf8(c.legenda)) << c.local.name().toStdString();
    }
}

} // namespace
} // namespace tarifex::teste
