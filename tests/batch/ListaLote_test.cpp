/*
 * Pins down the batch list from three sides: the table of field descriptors, the single record
 * whose values those descriptors govern, and the list that holds and filters records. Values enter
 * a record through definir, which converts or cuts them by the field's type and size, and leave it
 * through typed readers that turn null into a neutral value. The list tests then add such records
 * and compare the indices a filter lets through, so the order of adding matters there. A final
 * test follows the list through closing and reloading.
 */
#include "batch/ListaLote.h"
#include "common/Erro.h"

#include <gtest/gtest.h>

using namespace tarifex;
using namespace Qt::StringLiterals;

namespace {

// One expected row of the descriptor table. The texts are UTF-8 bytes, so they go through
// QString::fromUtf8 before a comparison; read as Latin-1, "Código" would not match. tamanho is a
// length limit for Texto rows and 0 for Inteiro and Real rows.
struct CampoEsperado {
    const char* nome;
    TipoCampoLote tipo;
    int tamanho;
    const char* rotulo;
};

} // namespace

TEST(ListaLote, OsQuarentaECincoCamposNaOrdemComTiposTamanhosERotulos) {
    using enum TipoCampoLote;
    // Row i is compared with descriptor i, so the order here is part of the check. The 45 fields
    // of the list, six stored prices and the reason make 52 rows. Flag6 is a whole number, while
    // Flag1 to Flag5 are texts of three characters.
    const CampoEsperado esperados[] = {
        {"Codigo", Inteiro, 0, "Código"},
        {"CodRef", Inteiro, 0, "CodRef"},
        {"Produto", Texto, 60, "Produto"},
        {"Valor", Real, 0, "Valor Base"},
        {"Perc", Inteiro, 0, "Perc"},
        {"NovoPreco1", Real, 0, "Novo Preço 1"},
        {"NovoPreco2", Real, 0, "NovoPreco2"},
        {"NovoPreco3", Real, 0, "NovoPreco3"},
        {"NovoPreco4", Real, 0, "NovoPreco4"},
        {"NovoPreco5", Real, 0, "NovoPreco5"},
        {"NovoPreco6", Real, 0, "NovoPreco6"},
        {"Lucro", Real, 0, "Lucro"},
        {"Empresa", Texto, 60, "Empresa"},
        {"CustoSaida", Real, 0, "CustoSaida"},
        {"CustoFilial", Real, 0, "CustoFilial"},
        {"ValorFabrica", Real, 0, "ValorFabrica"},
        {"Preco1", Real, 0, "Preco1"},
        {"Preco2", Real, 0, "Preco2"},
        {"Preco3", Real, 0, "Preco3"},
        {"Preco4", Real, 0, "Preco4"},
        {"Preco5", Real, 0, "Preco5"},
        {"Preco6", Real, 0, "Preco6"},
        {"Custo50", Real, 0, "Custo50"},
        {"Custo60", Real, 0, "Custo60"},
        {"Custo70", Real, 0, "Custo70"},
        {"Custo80", Real, 0, "Custo80"},
        {"Custo90", Real, 0, "Custo90"},
        {"Calculado", Texto, 3, "Calculado"},
        {"Flag1", Texto, 3, "Flag1"},
        {"Flag2", Texto, 3, "Flag2"},
        {"Flag3", Texto, 3, "Flag3"},
        {"Flag4", Texto, 3, "Flag4"},
        {"Flag5", Texto, 3, "Flag5"},
        {"Flag6", Inteiro, 0, "Flag6"},
        {"ABC", Texto, 1, "ABC"},
        {"Tabela", Texto, 1, "Tabela"},
        {"Quantidade", Texto, 6, "Quantidade"},
        {"RegraPrecoCalculo", Inteiro, 0, "RegraPrecoCalculo"},
        {"Origem", Inteiro, 0, "Origem"},
        {"Compras1", Texto, 3, "Compras1"},
        {"Compras2", Texto, 3, "Compras2"},
        {"Compras3", Texto, 3, "Compras3"},
        {"Obs", Texto, 150, "Obs"},
        {"PrecoMinimo", Real, 0, "PrecoMinimo"},
        {"PrecoMinimo2", Real, 0, "PrecoMinimo2"},
        // What a run wrote, after the list's own 45.
        {"PrecoGravado1", Real, 0, "Gravado 1"},
        {"PrecoGravado2", Real, 0, "Gravado 2"},
        {"PrecoGravado3", Real, 0, "Gravado 3"},
        {"PrecoGravado4", Real, 0, "Gravado 4"},
        {"PrecoGravado5", Real, 0, "Gravado 5"},
        {"PrecoGravado6", Real, 0, "Gravado 6"},
        {"Motivo", Texto, 60, "Motivo"},
    };
    // Stops the build when a field is added or removed without its row here. Otherwise the loop
    // below could read past the array's end or leave surplus rows unchecked.
    static_assert(std::size(esperados) == QuantidadeCamposLote);
    for (int i = 0; i < QuantidadeCamposLote; ++i) {
        const auto& d = camposLote()[i];
        SCOPED_TRACE(esperados[i].nome);
        EXPECT_EQ(d.nome, QString::fromUtf8(esperados[i].nome));
        EXPECT_EQ(d.tipo, esperados[i].tipo);
        EXPECT_EQ(d.tamanho, esperados[i].tamanho);
        EXPECT_EQ(d.rotulo, QString::fromUtf8(esperados[i].rotulo));
        // Looking the name up in upper case must lead back to the same position, so the lookup
        // cannot depend on the stored spelling, and two names that differ only in case would fail
        // here.
        EXPECT_EQ(indiceCampoLote(d.nome.toUpper()), i);
    }
    // An unknown name gives -1, which must be tested before the result is cast to CampoLote.
    EXPECT_EQ(indiceCampoLote(u"NaoExiste"_s), -1);
}

TEST(ListaLote, UmCampoNuncaAtribuidoENuloEOTextoVazioTambemAnula) {
    ItemLote item;
    for (int i = 0; i < QuantidadeCamposLote; ++i)
        EXPECT_TRUE(item.nulo(static_cast<CampoLote>(i)));
    // A value is stored first, so the null seen afterwards comes from the empty text and not from
    // a field that was never set.
    item.definir(CampoLote::ABC, u"-"_s);
    EXPECT_FALSE(item.nulo(CampoLote::ABC));
    item.definir(CampoLote::ABC, u""_s);
    EXPECT_TRUE(item.nulo(CampoLote::ABC));
    // A null number reads as 0, a null text as empty.
    EXPECT_EQ(item.real(CampoLote::Lucro), 0.0);
    EXPECT_EQ(item.inteiro(CampoLote::Origem), 0);
    EXPECT_EQ(item.texto(CampoLote::Obs), QString());
    // The display text keeps the difference that real() hides: a null margin reads as 0.0 but
    // shows as blank, not as "0,00".
    EXPECT_EQ(item.textoExibicao(CampoLote::Lucro), QString());
}

// The limit counts characters, not UTF-8 bytes: "ÇÇÇÇ" keeps three letters in Flag1, although
// those take six bytes in UTF-8. A text within its limit, such as "ALVORA" in Empresa, stays
// whole.
TEST(ListaLote, UmTextoLongoECortadoNoTamanhoDoCampo) {
    struct Caso {
        CampoLote campo;
        QString entrada;
        QString guardado;
    } casos[] = {
        {CampoLote::Calculado, u"NÃOX"_s, u"NÃO"_s},
        {CampoLote::ABC, u"AB"_s, u"A"_s},
        {CampoLote::Quantidade, u"1234567"_s, u"123456"_s},
        {CampoLote::Flag1, u"ÇÇÇÇ"_s, u"ÇÇÇ"_s},
        {CampoLote::Produto, QString(61, 'x'), QString(60, 'x')},
        {CampoLote::Obs, QString(150, 'o') + u"!"_s, QString(150, 'o')},
        {CampoLote::Empresa, u"ALVORA"_s, u"ALVORA"_s},
    };
    for (const auto& c : casos) {
        ItemLote item;
        item.definir(c.campo, c.entrada);
        EXPECT_EQ(item.valor(c.campo).toString(), c.guardado) << c.entrada.toStdString();
    }
}

// Text and numbers follow different rules. Text is trimmed and must then be spelled as a whole
// number, so "1.0" is refused, while the number 7.0 is accepted. A fractional number is rounded,
// with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
TEST(ListaLote, UmCampoInteiroSoAceitaNumeroInteiro) {
    struct Caso {
        QVariant entrada;
        bool aceito;
        int valor;
    } casos[] = {
        {u"12"_s, true, 12},  {u" 7 "_s, true, 7},  {u"-3"_s, true, -3},  {u"1,5"_s, false, 0},
        {u"1.0"_s, false, 0}, {u"abc"_s, false, 0}, {u"12a"_s, false, 0}, {u"+"_s, false, 0},
        {2.5, true, 2},       {3.5, true, 4},       {7.0, true, 7},       {42, true, 42},
    };
    for (const auto& c : casos) {
        ItemLote item;
        SCOPED_TRACE(c.entrada.toString().toStdString());
        if (c.aceito) {
            item.definir(CampoLote::Origem, c.entrada);
            // The stored type is checked as well as the value: the text "12" must be held as an
            // int, not kept as a string that happens to convert when read.
            EXPECT_EQ(item.valor(CampoLote::Origem).typeId(), QMetaType::Int);
            EXPECT_EQ(item.inteiro(CampoLote::Origem), c.valor);
        } else {
            // The item is new for each case, so the null check that follows shows that a refused
            // value leaves nothing behind in the field.
            EXPECT_THROW(item.definir(CampoLote::Flag6, c.entrada), ErroConversao);
            EXPECT_TRUE(item.nulo(CampoLote::Flag6));
        }
    }
}

TEST(ListaLote, NumerosReaisEExibicao) {
    ItemLote item;
    // Text input uses the decimal comma: "12,5" is stored as 12.5 and displayed with two decimals.
    item.definir(CampoLote::NovoPreco1, u"12,5"_s);
    EXPECT_DOUBLE_EQ(item.real(CampoLote::NovoPreco1), 12.5);
    EXPECT_EQ(item.textoExibicao(CampoLote::NovoPreco1), u"12,50"_s);
    item.definir(CampoLote::Preco2, 1234.567);
    EXPECT_EQ(item.textoExibicao(CampoLote::Preco2), u"1234,57"_s); // "0.00": no thousands point
    item.definir(CampoLote::PrecoMinimo, 10.125);
    EXPECT_EQ(item.textoExibicao(CampoLote::PrecoMinimo), u"10,125"_s); // no display format
    EXPECT_THROW(item.definir(CampoLote::Lucro, u"dez"_s), ErroConversao);
    item.definir(CampoLote::Codigo, 1000001);
    EXPECT_EQ(item.textoExibicao(CampoLote::Codigo), u"1000001"_s);
    // These helpers take the number as the field names carry it, starting at 1. Asking for price 7
    // throws instead of sliding on to the field after Preco6.
    EXPECT_EQ(campoNovoPreco(6), CampoLote::NovoPreco6);
    EXPECT_EQ(campoFlag(6), CampoLote::Flag6);
    EXPECT_EQ(campoCompras(3), CampoLote::Compras3);
    EXPECT_THROW(campoPreco(7), Erro);
}

TEST(ListaLote, FiltrosDeixamPassarSoOsSeusRegistros) {
    ListaLote lista;
    // Adds a record with just the two fields the filters look at. An empty QVariant leaves the
    // field null, and each record takes the next index, as noted beside the calls.
    auto novo = [&](QVariant calculado, QVariant lucro) {
        ItemLote i;
        i.definir(CampoLote::Calculado, calculado);
        i.definir(CampoLote::Lucro, lucro);
        lista.adicionar(i);
    };
    novo(u"NÃO"_s, 5.0);   // 0
    novo(u"SIM"_s, -1.0);  // 1
    novo({}, {});          // 2: null status and margin pass neither filter
    novo(u"NÃO"_s, -0.01); // 3
    novo(u"não"_s, 0.0);   // 4
    EXPECT_EQ(lista.visiveis(), (std::vector<int>{0, 1, 2, 3, 4}));
    // The comparison respects case: record 4 holds "não" and drops out, leaving 0 and 3.
    lista.definirFiltro(FiltroLote::NaoCalculado);
    EXPECT_EQ(lista.expressaoFiltro(), u"calculado = 'NÃO'"_s);
    EXPECT_EQ(lista.visiveis(), (std::vector<int>{0, 3}));
    // The new filter replaces the previous one. Record 1 is "SIM" and still appears, which it
    // could not do if both applied. Record 4 has a margin of exactly 0 and stays out.
    lista.definirFiltro(FiltroLote::LucroNegativo);
    EXPECT_EQ(lista.expressaoFiltro(), u"Lucro < 0"_s);
    EXPECT_EQ(lista.visiveis(), (std::vector<int>{1, 3}));
    EXPECT_EQ(lista.quantidade(), 5); // a filter hides, it does not remove
}

TEST(ListaLote, UmaListaFechadaRecusaAsOperacoesAteSerCarregada) {
    ListaLote lista;
    lista.adicionar(ItemLote());
    lista.fechar();
    EXPECT_EQ(lista.quantidade(), 0);
    EXPECT_TRUE(lista.visiveis().empty());
    EXPECT_THROW(lista.adicionar(ItemLote()), Erro);
    EXPECT_THROW(lista.esvaziar(), Erro);
    // substituir works on a closed list and opens it again, whereas adicionar and esvaziar throw.
    // The count is 2, so the record added before closing does not come back.
    lista.substituir({ItemLote(), ItemLote()});
    EXPECT_TRUE(lista.aberta());
    EXPECT_EQ(lista.quantidade(), 2);
}
