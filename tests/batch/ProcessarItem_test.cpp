// One batch item through the workbench: the direct updates, the price update only and the full
// calculation, against a real store database.
#include "batch/AmbienteLote.h"

#include "saving/Gravacao.h"

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

using C = CampoLote;

class ProcessarItemTeste : public AmbienteLote {};

// A list without prices only writes what the item carries.
TEST_F(ProcessarItemTeste, ListaSemPrecosGravaFlagsObservacoesEOrigemDoProdutoPrincipal) {
    ItemLote i = item(1000001);
    i.definir(C::Flag1, u"3"_s);
    i.definir(C::Flag6, 9);
    i.definir(C::ABC, u"B"_s);
    i.definir(C::Compras2, u"X"_s);
    i.definir(C::Obs, u"LIGAR ANTES"_s);
    i.definir(C::Origem, 2);

    processar(i, OpcoesExecucao{});

    LinhasCruas& f = leitura->ler(u"select * from n_promocao where produto = 1000001"_s);
    EXPECT_EQ(f.inteiro(u"flag1"_s), 3);
    EXPECT_TRUE(f.nulo(u"flag2"_s)) << "an empty flag is left out of the statement";
    EXPECT_EQ(f.inteiro(u"flag6"_s), 9);
    EXPECT_EQ(f.texto(u"flag_abc"_s), u"B"_s);
    LinhasCruas& c = leitura->ler(u"select * from n_compras where produto = 1000001"_s);
    EXPECT_TRUE(c.nulo(u"flag1"_s));
    EXPECT_EQ(c.texto(u"flag2"_s), u"X"_s);
    EXPECT_EQ(c.texto(u"observacao"_s), u"LIGAR ANTES"_s);
    EXPECT_EQ(leitura->inteiro(u"select count(*) n from produtos where origem_produto = 2"_s, u"n"_s), 3)
        << "the origin goes to the whole family";
    EXPECT_EQ(i.texto(C::Calculado), u"SIM"_s);
    EXPECT_TRUE(i.nulo(C::Lucro));
    EXPECT_EQ(w->ficha.vlAtual1.valor(), 0) << "no product was loaded";
}

// The copies get their table mark and quantity; neither alone makes an item processed.
TEST_F(ProcessarItemTeste, MarcasDeTabelaEQuantidadesDasCopiasTerminamNao) {
    b->naLoja(
        {u"insert into Tabela (codigo, promocao, codref, valor1) values (6000001, '60000', 1000001, 70)"_s});
    ItemLote entra = item(5000001);
    entra.definir(C::Tabela, u"S"_s);
    ItemLote sai = item(6000001);
    sai.definir(C::Tabela, u"N"_s);
    sai.definir(C::Quantidade, u"7"_s);

    processar(entra, OpcoesExecucao{}, 1, 2);
    processar(sai, OpcoesExecucao{}, 2, 2);

    LinhasCruas& t = leitura->ler(u"select * from Tabela where codigo = 5000001"_s);
    ASSERT_FALSE(t.vazia());
    EXPECT_EQ(t.texto(u"promocao"_s), u"50000"_s);
    EXPECT_EQ(t.inteiro(u"codref"_s), 1000001);
    EXPECT_EQ(t.texto(u"titulo"_s), u"CALCULO EM LOTE"_s);
    EXPECT_TRUE(t.nulo(u"valor1"_s));
    EXPECT_EQ(leitura->linhas(u"select codigo from Tabela where codigo = 6000001"_s), 0);
    LinhasCruas& q =
        leitura->ler(u"select quant1, quant2, quant3, quant4 from produtos where codigo = 6000001"_s);
    for (const char* col : {"quant1", "quant2", "quant3", "quant4"})
        EXPECT_EQ(q.inteiro(QString::fromLatin1(col)), 7) << col;
    EXPECT_EQ(entra.texto(C::Calculado), u"NÃO"_s);
    EXPECT_EQ(sai.texto(C::Calculado), u"NÃO"_s);
}

// An item added by code carries no ABC class and no note: the family's stay as they are.
TEST_F(ProcessarItemTeste, ItemSemAbcEObservacaoDeixaOsDaFamilia) {
    b->naLoja({u"insert into n_promocao (produto, flag1, flag_abc) values (1000001, 4, 'A')"_s,
               u"insert into n_compras (produto, flag1, observacao) values (1000001, 'Z', 'NOTA')"_s});
    ItemLote i;
    i.definir(C::Codigo, 1000001);
    i.definir(C::Produto, u"CORRENTE 116 ELOS PECA PRETA"_s);
    i.definir(C::Valor, 105.0);
    i.definir(C::Empresa, u"ALVORA"_s);

    processar(i, OpcoesExecucao{});

    EXPECT_EQ(leitura->texto(u"select flag_abc from n_promocao where produto = 1000001"_s, u"flag_abc"_s),
              u"A"_s);
    EXPECT_EQ(leitura->texto(u"select observacao from n_compras where produto = 1000001"_s, u"observacao"_s),
              u"NOTA"_s);
    EXPECT_EQ(i.texto(C::Calculado), u"NÃO"_s);
}

// "Não calcular": the prices are written directly, without the workbench.
TEST_F(ProcessarItemTeste, AtualizacaoDePrecosSoGravaPrecosDerivadosOuSeisPrecos) {
    struct Caso {
        const char* nome;
        int regra; // 0 "Cálculo", 1 "Individual"
        std::vector<double> novos;
        std::vector<double> atuais;
        std::vector<double> gravados;
        const char* calculado;
    };
    const Caso casos[] = {
        // p = 100 at ALVORA: 100 - 4.5 = 95.50; 100; 100 + 2.5 = 102.50; 100 + 5 = 105.00;
        // counter I = price 4 = 105.00; counter II = 1.05 x 105 = 110.25.
        {"Calculo derives from the new price",
         0,
         {100, 0, 0, 0, 0, 0},
         {100, 105, 110, 115, 95, 90},
         {95.5, 100, 102.5, 105, 105, 110.25},
         "SIM"},
        {"Calculo ignores levels 2 to 6",
         0,
         {100, 1, 1, 1, 1, 1},
         {100, 105, 110, 115, 95, 90},
         {95.5, 100, 102.5, 105, 105, 110.25},
         "SIM"},
        // Levels without a new price keep the current one.
        {"Individual fills in current prices",
         1,
         {120, 0, 130, -1, 0, 150},
         {100, 105, 110, 115, 95, 90},
         {120, 105, 130, 115, 95, 150},
         "SIM"},
        // Level 4 has neither a new nor a current price: nothing is written.
        {"Individual without a level writes nothing",
         1,
         {120, 0, 0, 0, 0, 0},
         {100, 105, 110, 0, 95, 90},
         {100, 105, 110, 115, 95, 90},
         "NÃO"},
        {"Calculo without a cash price writes nothing",
         0,
         {0, 120, 0, 0, 0, 0},
         {100, 105, 110, 115, 95, 90},
         {100, 105, 110, 115, 95, 90},
         "NÃO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b->naLoja(
            {u"update produtos set alvora1 = 100, alvora2 = 105, alvora3 = 110, alvora4 = 115, alvora5 = 95, "
             "alvora6 = 90 where codigo = 1000001"_s});
        ItemLote i = item(1000001);
        i.definir(C::RegraPrecoCalculo, c.regra);
        for (int n = 1; n <= 6; ++n) {
            i.definir(campoNovoPreco(n), c.novos[n - 1]);
            i.definir(campoPreco(n), c.atuais[n - 1]);
        }
        processar(i, comPrecos(true), 3, 9);
        EXPECT_EQ(precos(1000001), c.gravados);
        EXPECT_EQ(i.texto(C::Calculado), QString::fromUtf8(c.calculado));
        EXPECT_EQ(w->PrecosDefinidos, QString::fromUtf8(c.calculado) == u"SIM"_s);
        EXPECT_EQ(w->ctl(u"Label8"_s).texto(), u"Definindo preços para o código 1000001 registro 3/9"_s);
        EXPECT_EQ(w->ficha.vlAtual1.valor(), 0) << "no item is put into the workbench";
    }
}

TEST_F(ProcessarItemTeste, AtualizacaoDePrecosGuardaOsPrecosAnterioresEEntraNaTabela) {
    ItemLote i = item(5000001);
    novosPrecos(i, {77, 0, 0, 0, 0, 0});
    i.definir(C::Tabela, u"S"_s);
    OpcoesExecucao o = comPrecos(true);
    o.GuardarPrecoAnterior = true;
    processar(i, o);
    // Band 50, p = 77: 0.97 x 77 = 74.69; 77; 77 / 0.985 = 78.17; 78.17 / 0.985 = 79.36;
    // counter I = 79.36, counter II = 1.05 x 79.36 = 83.33.
    EXPECT_EQ(precos(5000001), (std::vector<double>{74.69, 77, 78.17, 79.36, 79.36, 83.33}));
    EXPECT_EQ(leitura->linhas(u"select * from preco_anterior"_s), 0) << "only the main product keeps them";
    EXPECT_EQ(leitura->texto(u"select promocao from Tabela where codigo = 5000001"_s, u"promocao"_s),
              u"50000"_s);

    ItemLote principal = item(1000001);
    novosPrecos(principal, {100, 0, 0, 0, 0, 0});
    processar(principal, o);
    EXPECT_EQ(leitura->linhas(u"select * from preco_anterior"_s), 3) << "the whole family, before the write";
    EXPECT_EQ(
        leitura->real(u"select preco1 from preco_anterior where codigo_promocional = 1000001"_s, u"preco1"_s),
        100);
}

// The full calculation types the item's prices into the sheet; with "Individual" each given
// level is kept as typed (standard prices are off), and the save stores them.
TEST_F(ProcessarItemTeste, CalculoCompletoIndividualGuardaOsNiveisDigitados) {
    w->CalculoAutomatico = w->CalculoEmLote = true; // as the automatic command runs it
    w->ArquivoLote = u"/tmp/lista.xlsx"_s;
    ItemLote i = item(1000001);
    i.definir(C::RegraPrecoCalculo, 1);
    // Level 3 below its current 110 is raised to it by "Considerar o maior valor"; level 4 above
    // its current 115 stays.
    novosPrecos(i, {120, 124, 100, 130, 135, 140});
    OpcoesExecucao o = comPrecos();
    o.MaiorValor = true;

    processar(i, o, 2, 5);

    EXPECT_EQ(precos(1000001), (std::vector<double>{120, 124, 110, 130, 135, 140}));
    // The copies follow the cash price of 120: table 60000 is 0.99 x (120 - 8.40) = 110.484,
    // stored in cents, on all six levels.
    EXPECT_EQ(precos(6000001), (std::vector<double>(6, 110.48)));
    LinhasCruas& r = leitura->ler(u"select calculo_lote, arquivo from Calculo where codigo = 1000001"_s);
    ASSERT_FALSE(r.vazia());
    EXPECT_EQ(r.texto(u"calculo_lote"_s), u"S"_s);
    EXPECT_EQ(r.texto(u"arquivo"_s), u"/tmp/lista.xlsx"_s);
    EXPECT_EQ(i.texto(C::Calculado), u"SIM"_s);
    ASSERT_FALSE(i.nulo(C::Lucro));
    ASSERT_FALSE(i.nulo(C::CustoSaida));
    EXPECT_DOUBLE_EQ(
        i.real(C::CustoSaida),
        leitura->real(u"select custo_saida from produtos where codigo = 1000001"_s, u"custo_saida"_s))
        << "the exit cost the item shows is the one saved";
    EXPECT_EQ(w->ctl(u"Label8"_s).texto(), u"Calculando o código 1000001 registro 2/5"_s);
    EXPECT_TRUE(b->dialogos.textos().isEmpty()) << b->dialogos.textos().join(u" | "_s).toStdString();
}

// Without "Considerar o maior valor" a lower new price is kept; a level without one keeps the
// current price, and counter II without one is counter I x 1.05 outside the bicycle group.
TEST_F(ProcessarItemTeste, CalculoCompletoIndividualPreencheOsNiveisQueFaltam) {
    ItemLote i = item(1000001);
    i.definir(C::RegraPrecoCalculo, 2); // "Preço Anterior" calculates no level either
    novosPrecos(i, {120, 0, 100, 0, 0, 0});
    processar(i, comPrecos());
    // Level 2 = current 105, level 3 = 100, level 4 = current 115, counter I = level 4 = 115,
    // counter II = 115 x 1.05 = 120.75.
    EXPECT_EQ(precos(1000001), (std::vector<double>{120, 105, 100, 115, 115, 120.75}));
    EXPECT_EQ(i.texto(C::Calculado), u"SIM"_s);
}

// With "Cálculo" only the cash price is typed: the item is priced exactly as the buyer who
// types the same cash price into the same product and presses F5.
TEST_F(ProcessarItemTeste, CalculoCompletoPrecificaComoOCompradorDigitandoOPrecoAVista) {
    const QStringList registro{
        u"insert into Calculo (Codigo, Nota_Fiscal, Pedido, IPI, Frete, ICM_Entrada) values (1000001, 50, 52, 5, 2, 12)"_s};
    b->naLoja(registro);
    w->CalculoAutomatico = w->CalculoEmLote = true;
    ItemLote i = item(1000001);
    novosPrecos(i, {120, 999, 999, 999, 999, 999});
    processar(i, comPrecos());
    ASSERT_EQ(i.texto(C::Calculado), u"SIM"_s);

    // The same family on a second database, typed.
    Bancada digitada(u"ANA"_s);
    ProdutoTeste normal;
    digitada.naLoja(
        {normal.sql(), promocional(5000001, 1000001, 80).sql(), promocional(6000001, 1000001, 70).sql()});
    digitada.naLoja(registro);
    digitada.conectar();
    Workbench& d = *digitada.w;
    d.ctl(u"chCalculado"_s).setMarcado(true);
    d.ctl(u"chPrecoPadrao"_s).setMarcado(false);
    digitada.globais = b->globais;
    digitada.globais.BancoAtual = digitada.loja;
    digitada.globais.RegistroLojas = {{u"ALVORA"_s, digitada.loja}, {u"SUPORTE"_s, digitada.suporte}};
    carregar(d, u"1000001"_s);
    d.focar(u"VlCalculado1"_s);
    d.digitar(u"120"_s);
    // Enter through the price levels up to counter price II, as the run walks them.
    for (int n = 0; n < 10 && d.focado() != u"VlBalcao6"_s; ++n)
        d.teclar(tecla(Tecla::Enter));
    ASSERT_EQ(d.focado(), u"VlBalcao6"_s);
    d.teclar(tecla(Tecla::F5));
    ASSERT_EQ(d.focado(), u"eCodigo"_s) << digitada.dialogos.textos().join(u" | "_s).toStdString();

    const QString colunas = u"codigo, alvora1, alvora2, alvora3, alvora4, alvora5, alvora6, custo_saida, "
                            "preco_fabrica, custo_filial, quant1, comissao, despesa"_s;
    const QString sql = u"select "_s + colunas + u" from produtos order by codigo"_s;
    EXPECT_EQ(textoLinhas(b->loja, sql), textoLinhas(digitada.loja, sql));
    const QString calculo =
        u"select codigo, vlr_avista, vlr_30dd, vlr_3060dd, vlr_306090dd, vlr_balcao1, "
        "vlr_balcao2, custo_saida, valor_fabrica, nota_fiscal, lucro from calculo order by codigo"_s;
    EXPECT_EQ(textoLinhas(b->loja, calculo), textoLinhas(digitada.loja, calculo));
    EXPECT_DOUBLE_EQ(i.real(C::Lucro),
                     lerLinhas(digitada.loja, u"select lucro from calculo where codigo = 1000001"_s)
                         .at(0)
                         .at(0)
                         .toDouble());
    EXPECT_NE(precos(1000001)[1], 999) << "levels 2 to 6 of the list are ignored";
}

// A save that fails after some of its writes committed (the copy in table 60000 refuses its
// prices): the failure leaves ProcessarItem, the main product keeps its committed prices, and the
// item is not marked at all, so that nothing reports it "SIM".
TEST_F(ProcessarItemTeste, GravacaoQueFalhaNoMeioDeixaOItemSemMarca) {
    b->naLoja({u"create exception copia_travada 'copia travada para teste'"_s,
               u"create trigger trava_6000001 for Produtos before update as begin "
               "if (new.codigo = 6000001) then exception copia_travada; end"_s});
    w->CalculoAutomatico = w->CalculoEmLote = true;
    ItemLote i = item(1000001);
    i.definir(C::RegraPrecoCalculo, 1);
    novosPrecos(i, {120, 124, 128, 132, 135, 140});
    EXPECT_THROW(processar(i, comPrecos()), std::exception);
    EXPECT_TRUE(i.nulo(C::Calculado));
    EXPECT_EQ(precos(1000001)[0], 100) << "the writes before the failure are rolled back with it";
    EXPECT_EQ(precos(6000001)[0], 70);
}

// A purchase that costs more than the new price: the margin is negative.
const QString kCompraCara =
    u"insert into Calculo (Codigo, Nota_Fiscal, Pedido, Valor_Fabrica) values (1000001, 500, 500, 500)"_s;

TEST_F(ProcessarItemTeste, MargemNegativaNaoEGravadaSemPermitirLucroNegativo) {
    b->naLoja({kCompraCara});
    ItemLote i = item(1000001);
    novosPrecos(i, {120, 0, 0, 0, 0, 0});
    OpcoesExecucao o = comPrecos();
    o.PermitirLucroNegativo = false;
    processar(i, o);
    ASSERT_LE(i.real(C::Lucro), 0) << "the fixture's purchase leaves no margin";
    EXPECT_EQ(i.texto(C::Calculado), u"NÃO"_s);
    EXPECT_EQ(precos(1000001), (std::vector<double>{100, 105, 110, 115, 95, 90}));
    EXPECT_EQ(leitura->linhas(u"select codigo from Calculo where codigo <> 1000001"_s), 0);
}

// An automatic run's product load skips only who calculated last (and the ALVORA panel): the
// purchase of the last calculation is recalled into the sheet, as when the buyer types the code,
// and prices the item. The item is left unsaved so that the sheet still shows its load.
TEST_F(ProcessarItemTeste, CargaAutomaticaRetomaAUltimaCompraMasNaoOCalculista) {
    b->naLoja({kCompraCara, u"insert into log_calculo (codigo, usuario, data_hora) values (1000001, 'RUI', "
                            "'2024-04-01 10:00:00')"_s});
    ItemLote i = item(1000001);
    novosPrecos(i, {120, 0, 0, 0, 0, 0});
    OpcoesExecucao o = comPrecos();
    o.PermitirLucroNegativo = false;
    processar(i, o);
    EXPECT_EQ(w->ficha.eNF.texto(), u"500,00"_s);
    EXPECT_EQ(w->ficha.ePedido.texto(), u"500,00"_s);
    EXPECT_LE(i.real(C::Lucro), 0) << "the recalled purchase of 500 is the item's cost";
    EXPECT_EQ(w->ctl(u"Label57"_s).texto(), QString()) << "who calculated last is not asked";
    EXPECT_EQ(w->ctl(u"LabelLucroAlvora"_s).texto(), QString());
    EXPECT_EQ(i.texto(C::Calculado), u"NÃO"_s);
}

// The save's own profit check refuses it: nothing was written, so the item is not "SIM".
TEST_F(ProcessarItemTeste, GravacaoRecusadaPeloWorkbenchTerminaNao) {
    b->naLoja({kCompraCara});
    b->globais.PERMISSAO_CALCULO_NEGATIVO = false;
    ItemLote i = item(1000001);
    novosPrecos(i, {120, 0, 0, 0, 0, 0});
    processar(i, comPrecos()); // "Permitir Lucro Negavito" ticked
    EXPECT_EQ(b->dialogos.textos(),
              QStringList{u"Usuário não tem permissão para gravar cálculo com lucro negativo."_s});
    EXPECT_EQ(precos(1000001), (std::vector<double>{100, 105, 110, 115, 95, 90}));
    EXPECT_EQ(i.texto(C::Calculado), u"NÃO"_s);
}

// Marked "NÃO" at import: the direct updates run, the calculation does not.
TEST_F(ProcessarItemTeste, ItemMarcadoNaoNaImportacaoSoRecebeAsAtualizacoesDiretas) {
    ItemLote i = item(1000001);
    novosPrecos(i, {120, 0, 0, 0, 0, 0});
    i.definir(C::Calculado, u"NÃO"_s);
    i.definir(C::Flag2, u"8"_s);
    processar(i, comPrecos());
    EXPECT_EQ(leitura->inteiro(u"select flag2 from n_promocao where produto = 1000001"_s, u"flag2"_s), 8);
    EXPECT_EQ(i.texto(C::Calculado), u"NÃO"_s);
    EXPECT_TRUE(i.nulo(C::Lucro));
    EXPECT_EQ(w->ctl(u"eCodigo"_s).texto(), QString()) << "nothing was put into the workbench";
    EXPECT_EQ(precos(1000001), (std::vector<double>{100, 105, 110, 115, 95, 90}));

    ItemLote semPreco = item(1000001);
    novosPrecos(semPreco, {0, 130, 0, 0, 0, 0});
    processar(semPreco, comPrecos(), 4, 4);
    EXPECT_EQ(semPreco.texto(C::Calculado), u"NÃO"_s);
    EXPECT_EQ(w->ctl(u"Label8"_s).texto(), u"Calculando o código 1000001 registro 4/4"_s);
    EXPECT_EQ(w->ctl(u"eCodigo"_s).texto(), QString());
}

// A copy in the 60000 table takes its quantity in eQde60 only.
TEST_F(ProcessarItemTeste, QuantidadeDeUmaCopia60000VaiParaOSeuCampo) {
    QStringList comSete;
    for (Campo* c :
         {&w->ficha.eQde501, &w->ficha.eQde502, &w->ficha.eQde503, &w->ficha.eQde60, &w->ficha.eQde701,
          &w->ficha.eQde702, &w->ficha.eQde703, &w->ficha.eQde704, &w->ficha.eQde80})
        c->aoAlterar = [&comSete](const Controle& c) {
            if (c.texto() == u"7"_s && !comSete.contains(c.nome())) comSete << c.nome();
        };
    ItemLote i = item(6000001);
    novosPrecos(i, {75, 0, 0, 0, 0, 0});
    i.definir(C::Quantidade, u"7"_s);
    processar(i, comPrecos());
    EXPECT_EQ(comSete, QStringList{u"eQde60"_s});
    EXPECT_EQ(i.texto(C::Calculado), u"SIM"_s);
    // The 60000 table has one price on every level; entering counter price II makes it counter
    // price I x 1.05 = 78.75.
    EXPECT_EQ(precos(6000001), (std::vector<double>{75, 75, 75, 75, 75, 78.75}));
    EXPECT_EQ(leitura->inteiro(u"select quant1 from produtos where codigo = 6000001"_s, u"quant1"_s), 7);
}

} // namespace
} // namespace tarifex::teste
