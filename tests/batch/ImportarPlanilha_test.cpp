#include "ImportacaoLote.h"

#include "planilha/EscritaPlanilha.h"
#include "planilha/Planilha.h"

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

class ImportarPlanilhaFormatos : public ImportacaoLote, public ::testing::WithParamInterface<const char*> {};

} // namespace

// One table of every field the fixture's rows give, the same in the three formats.
TEST_P(ImportarPlanilhaFormatos, UmItemPorProdutoComOsValoresDaPlanilha) {
    ASSERT_TRUE(importar(u"lote."_s + QString::fromLatin1(GetParam())))
        << b->dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Código 4444444 não encontrado"_s});
    // Row 2 gives the family of 1000001 (60000 is not in the map, so 6000001 is not asked for);
    // row 4 only an origin (skipped); row 6 a product and its copy; row 7 a code stored as text;
    // the empty code of row 8 ends the list before 1000006.
    ASSERT_EQ(codigos(), (QStringList{u"1000001"_s, u"5000001"_s, u"7000001"_s, u"1000004"_s, u"5000004"_s,
                                      u"1000005"_s}));
    using C = CampoLote;
    const QVariant nulo;
    struct Esperado {
        C campo;
        QVariant item[6];
    } tabela[] = {
        {C::CodRef, {1000001, 1000001, 1000001, 1000004, 1000004, 1000005}},
        {C::Produto,
         {u"PNEU ARO 26 CITY PRETO"_s, u"PNEU ARO 26 CITY PRETO"_s, u"PNEU ARO 26 CITY PRETO"_s,
          u"OLEO 1L -"_s, u"OLEO 1L -"_s, u"GRAXA G Y"_s}},
        {C::Empresa, {u"ALVORA"_s, u"ALVORA"_s, u"ALVORA"_s, u"ALVORA"_s, u"ALVORA"_s, u"ALVORA"_s}},
        {C::NovoPreco1, {100.0, 90.0, 0.0, 30.0, 45.0, 12.0}},
        {C::NovoPreco2, {101.5, 0.0, 0.0, 0.0, 0.0, 0.0}}, // "101,50" as text
        {C::NovoPreco6, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {C::Preco1, {11.0, 21.0, 41.0, 61.0, 71.0, 81.0}}, // the product's current prices
        {C::Preco6, {16.0, 26.0, 46.0, 66.0, 76.0, 86.0}},
        {C::PrecoMinimo, {0.0, 0.0, 0.0, 40.0, 40.0, 0.0}},
        {C::PrecoMinimo2, {0.0, 0.0, 0.0, 20.0, 20.0, 0.0}},
        {C::Perc, {0, 0, 0, 0, 0, 0}},
        {C::Origem, {2, nulo, nulo, nulo, nulo, nulo}},
        {C::Flag1, {u"x"_s, nulo, nulo, nulo, nulo, nulo}},
        {C::Flag2, {nulo, nulo, nulo, nulo, nulo, nulo}},
        {C::Flag6, {3, nulo, nulo, nulo, nulo, nulo}},
        {C::ABC, {u"B"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s}},
        {C::Compras1, {u"S"_s, nulo, nulo, nulo, nulo, nulo}},
        {C::Compras2, {nulo, nulo, nulo, nulo, nulo, nulo}},
        {C::Obs, {u"OBS UM"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s}},
        {C::Tabela, {u""_s, u"S"_s, u"N"_s, u""_s, u""_s, u""_s}}, // empty, not null, without a mark
        {C::Quantidade, {nulo, u"5"_s, nulo, nulo, nulo, nulo}},
        {C::RegraPrecoCalculo, {1, 0, 0, 1, 0, 1}},
        {C::Calculado, {nulo, nulo, nulo, nulo, nulo, nulo}},
        {C::Valor, {nulo, nulo, nulo, nulo, nulo, nulo}},
        {C::Lucro, {nulo, nulo, nulo, nulo, nulo, nulo}},
        {C::CustoSaida, {nulo, nulo, nulo, nulo, nulo, nulo}},
        {C::Custo50, {nulo, nulo, nulo, nulo, nulo, nulo}},
    };
    for (const auto& linha : tabela)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(janela->csDados.item(i).valor(linha.campo), linha.item[i])
                << definicao(linha.campo).nome.toStdString() << " of item " << i;
    EXPECT_EQ(janela->ctl(lote::lblQtd).texto(), u"Qtd.: 6"_s);
    EXPECT_TRUE(janela->ctl(lote::btExecutar).habilitado());
    EXPECT_TRUE(janela->ctl(lote::chNaoCalcular).habilitado());
    EXPECT_TRUE(b->globais.ListaTemPrecos);
    EXPECT_EQ(b->globais.ArquivoLote, pastaFixtures() + u"lote."_s + QString::fromLatin1(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(TresFormatos, ImportarPlanilhaFormatos, ::testing::Values("xlsx", "xls", "ods"));

TEST_F(ImportacaoLote, ObedecerValorMinimoMarcaOProdutoEAsCopiasSeguintes) {
    janela->ctl(lote::chObedecerMinimo).setMarcado(true);
    ASSERT_TRUE(importar(u"lote.xlsx"_s));
    ASSERT_EQ(janela->csDados.quantidade(), 6);
    // 1000004: cash price 30 below its minimum 40; its copy (45, above) follows it.
    const QVariant esperado[] = {QVariant(), QVariant(), QVariant(), u"NÃO"_s, u"NÃO"_s, QVariant()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(janela->csDados.item(i).valor(CampoLote::Calculado), esperado[i]) << i;
}

TEST_F(ImportacaoLote, PrecoAnteriorNaoLeCelulasDePrecoEDaOsPrecosAnterioresAsTabelasSemColunas) {
    escreverMapa(mapaFixture(1, RegraPrecoAnterior)); // 70000: "Preço Anterior"
    ASSERT_TRUE(importar(u"lote.ods"_s));
    // Without prices, 1000001 stays for its flags, 5000001 for its mark, 7000001 for its mark and
    // previous prices; 1000004, 5000004 and 1000005 have nothing left and are skipped.
    ASSERT_EQ(codigos(), (QStringList{u"1000001"_s, u"5000001"_s, u"7000001"_s}));
    const double novos[3][6] = {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 72, 0, 74, 75, 76}};
    for (int i = 0; i < 3; ++i)
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(janela->csDados.item(i).valor(campoNovoPreco(n)), QVariant(novos[i][n - 1]))
                << i << " " << n;
    EXPECT_EQ(janela->csDados.item(2).valor(CampoLote::RegraPrecoCalculo), QVariant(2));
    EXPECT_TRUE(b->globais.ListaTemPrecos);
}

TEST_F(ImportacaoLote, OsErrosDeUmaLinhaParamAImportacaoEGuardamOsItensJaPostados) {
    struct Caso {
        int aba;
        QStringList codigos;
        QString mensagem;
    } casos[] = {
        {2, {u"1000003"_s}, u"Erro: 'abc' is not a valid floating point value"_s},
        {3, {}, u"Erro: 'ABC' is not a valid integer value"_s},
    };
    for (const auto& c : casos) {
        escreverMapa(mapaFixture(c.aba));
        b->dialogos.limpar();
        EXPECT_FALSE(importar(u"lote.xlsx"_s));
        EXPECT_EQ(codigos(), c.codigos);
        ASSERT_FALSE(b->dialogos.textos().isEmpty());
        EXPECT_TRUE(b->dialogos.textos().back().contains(c.mensagem))
            << b->dialogos.textos().back().toStdString();
        EXPECT_FALSE(janela->importando());
    }
}

TEST_F(ImportacaoLote, MapaCanceladoOuArquivoNaoEscolhidoDeixamALista) {
    janela->csDados.adicionar(ItemLote());
    aceitarMapa = false;
    EXPECT_TRUE(importar(u"lote.xlsx"_s));
    EXPECT_EQ(janela->csDados.quantidade(), 1);
    EXPECT_EQ(b->dialogos.arquivos.size(), 1); // the file dialog was not shown
    aceitarMapa = true;
    b->dialogos.arquivos.clear(); // the user cancels the file dialog
    EXPECT_TRUE(janela->despachar([&] { janela->ImportarPlanilha(); }));
    EXPECT_EQ(janela->csDados.quantidade(), 1);
    EXPECT_EQ(b->globais.ArquivoLote, QString());
}

TEST_F(ImportacaoLote, ArquivosQueNaoSePodemLerDeixamAListaComoEstava) {
    const QString casos[] = {u"corrompida.xlsx"_s, u"vazia.xlsx"_s,   u"truncada.xls"_s,   u"senha.xlsx"_s,
                             u"texto.xlsx"_s,      u"truncada.ods"_s, u"nao_existe.xlsx"_s};
    for (const QString& arquivo : casos) {
        SCOPED_TRACE(arquivo.toStdString());
        janela->csDados.esvaziar();
        janela->csDados.adicionar(ItemLote());
        b->dialogos.limpar();
        EXPECT_FALSE(importar(QStringLiteral(TARIFEX_FIXTURES_PLANILHA "/") + arquivo));
        EXPECT_EQ(janela->csDados.quantidade(), 1);
        ASSERT_EQ(b->dialogos.textos().size(), 1);
        EXPECT_FALSE(b->dialogos.textos()[0].isEmpty());
        EXPECT_FALSE(janela->importando());
    }
}

TEST_F(ImportacaoLote, AbaAlemDaPlanilhaOuMapaQueNaoServe) {
    struct Caso {
        QByteArray mapa;
        QString trecho;
    } casos[] = {
        {mapaFixture(9), u"aba 9"_s},
        // Binary data is no map: the file is named, not read as a map of empty columns.
        {QByteArray("\x01\x02 lixo = [ sem ] sentido\r\n\xff\xfe", 20),
         u"config_columns.ini não é um arquivo ini: contém dados binários"_s},
        {"[COLUNA]\r\nCodigo=A\r\nEmpresa=ZZZZZ\r\n", u"Referência de célula inválida: ZZZZZ2"_s},
    };
    for (const auto& c : casos) {
        escreverMapa(c.mapa);
        janela->csDados.esvaziar();
        janela->csDados.adicionar(ItemLote());
        b->dialogos.limpar();
        EXPECT_FALSE(importar(u"lote.xlsx"_s));
        ASSERT_FALSE(b->dialogos.textos().isEmpty());
        EXPECT_TRUE(b->dialogos.textos().back().contains(c.trecho))
            << b->dialogos.textos().back().toStdString();
    }
    // Columns beyond the sheet's cells read as empty: the store never matches, nothing is imported.
    escreverMapa("[COLUNA]\r\nCodigo=A\r\nEmpresa=XFD\r\n[NORMAL]\r\nPreco1=XFA\r\n");
    b->dialogos.limpar();
    EXPECT_TRUE(importar(u"lote.xlsx"_s));
    EXPECT_EQ(janela->csDados.quantidade(), 0);
    EXPECT_TRUE(b->dialogos.textos().isEmpty());
}

TEST_F(ImportacaoLote, CemMilLinhasTerminamNaPrimeiraLinhaSemCodigo) {
    // 100,000 rows of another store, then two of ALVORA, then the end of the list.
    std::vector<std::vector<QVariant>> linhas;
    linhas.reserve(100003);
    for (int i = 0; i < 100000; ++i)
        linhas.push_back({1000001, u"VELTRANE"_s, 10.0});
    linhas.push_back({1000005, u"ALVORA"_s, 7.0});
    linhas.push_back({1000003, u"ALVORA"_s, 8.0});
    const QString arquivo = pastaTemporaria() + u"/cem_mil.xlsx"_s;
    EscreverPlanilhaXlsx(arquivo, {u"CODIGO"_s, u"LOJA"_s, u"PRECO1"_s}, linhas);
    escreverMapa("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                 "[NORMAL]\r\nPreco1=C\r\n");
    ASSERT_TRUE(importar(arquivo));
    EXPECT_EQ(codigos(), (QStringList{u"1000005"_s, u"1000003"_s}));
    EXPECT_EQ(janela->csDados.item(1).valor(CampoLote::NovoPreco1), QVariant(8.0));
}

TEST_F(ImportacaoLote, ColunasMostradasPeloMapaEPelosPrecos) {
    janela->ctl(lote::eAumentar).setTexto(u"0"_s);
    ASSERT_TRUE(importar(u"lote.xlsx"_s));
    const auto& v = janela->colunaVisivel;
    // Origin, flag 1 and 6, ABC are mapped; flags 2 to 5 are not.
    EXPECT_TRUE(v[7]);
    EXPECT_TRUE(v[8]);
    for (int i = 9; i <= 12; ++i)
        EXPECT_FALSE(v[i]) << i;
    EXPECT_TRUE(v[13]);
    EXPECT_TRUE(v[14]);
    EXPECT_FALSE(v[4]); // Perc: the box holds 0
    EXPECT_TRUE(v[5]);
    EXPECT_TRUE(v[6]);
    for (int i = 17; i <= 28; ++i)
        EXPECT_TRUE(v[i]) << i;
    EXPECT_TRUE(v[16]); // a mark column for 50000
    EXPECT_TRUE(v[29]); // a quantity column for 50000
    EXPECT_TRUE(v[30]);
    EXPECT_FALSE(v[31]);
    EXPECT_FALSE(v[32]);
    EXPECT_TRUE(v[33]);
    EXPECT_TRUE(v[34]);
    // A map without prices hides the price columns.
    escreverMapa(
        "[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\nFlag1=J\r\n");
    ASSERT_TRUE(importar(u"lote.xlsx"_s));
    EXPECT_FALSE(b->globais.ListaTemPrecos);
    EXPECT_FALSE(janela->ctl(lote::chNaoCalcular).habilitado());
    for (int i : {5, 6, 17, 28, 34, 16, 29, 7})
        EXPECT_FALSE(v[i]) << i;
    EXPECT_EQ(codigos(), QStringList{u"1000001"_s}); // flag 1 of row 2 keeps the main product
}
