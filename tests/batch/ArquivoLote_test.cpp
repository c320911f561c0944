#include "ImportacaoLote.h"

#include "batch/ArquivoLista.h"
#include "common/Erro.h"
#include "planilha/Planilha.h"

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

ItemLote itemDe(int codigo, QVariant calculado, QVariant lucro) {
    ItemLote i;
    i.definir(CampoLote::Codigo, codigo);
    i.definir(CampoLote::Produto, u"PRODUTO %1"_s.arg(codigo));
    i.definir(CampoLote::NovoPreco1, 12.5);
    i.definir(CampoLote::Calculado, calculado);
    i.definir(CampoLote::Lucro, lucro);
    i.definir(CampoLote::ABC, u"-"_s);
    return i;
}

} // namespace

TEST_F(ImportacaoLote, FecharGravaAListaInteiraEAbrirATrazDeVolta) {
    QDir(pastaLista).removeRecursively(); // no list folder yet: closing creates it
    janela->csDados.adicionar(itemDe(1000001, u"NÃO"_s, 5.0));
    janela->csDados.adicionar(itemDe(1000003, {}, -1.0));
    janela->Filtrar(u"Lucro Negativo"_s); // a filter does not restrict the file
    ASSERT_TRUE(janela->despachar([&] { janela->FormClose(); }));
    const QString arquivo = JanelaLote::caminhoArquivoTrabalho();
    EXPECT_EQ(arquivo, pastaLista + u"/CalcTemp.xml"_s);
    ASSERT_TRUE(QFile::exists(arquivo));
    // The file keeps the 45 fields with their types and sizes.
    const ConteudoLista conteudo = LerArquivoLista(arquivo);
    ASSERT_EQ(conteudo.campos.size(), 45u);
    EXPECT_EQ(conteudo.campos[2].nome, u"Produto"_s);
    EXPECT_EQ(conteudo.campos[2].tamanho, 60);
    EXPECT_EQ(conteudo.campos[33].nome, u"Flag6"_s);
    EXPECT_EQ(conteudo.campos[33].tipo, DefinicaoCampo::Tipo::Inteiro);
    // Another window opens it: the same records, nulls included.
    JanelaLote outra(*b->w);
    b->dialogos.arquivos = QStringList{arquivo};
    ASSERT_TRUE(outra.despachar([&] { outra.btAbrirClick(); }));
    ASSERT_EQ(outra.csDados.quantidade(), 2);
    EXPECT_EQ(outra.csDados.item(0), janela->csDados.item(0));
    EXPECT_EQ(outra.csDados.item(1), janela->csDados.item(1));
    EXPECT_TRUE(outra.csDados.item(1).nulo(CampoLote::Calculado));
    EXPECT_EQ(outra.ctl(lote::lblQtd).texto(), u"Qtd.: 2"_s);
}

TEST_F(ImportacaoLote, AbrirUmArquivoQueNaoEListaDeixaAJanelaSemListaEOArquivoDeTrabalhoInteiro) {
    janela->csDados.adicionar(itemDe(1000001, {}, {}));
    ASSERT_TRUE(janela->despachar([&] { janela->FormClose(); }));
    const QString trabalho = JanelaLote::caminhoArquivoTrabalho();
    QFile f(trabalho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    b->dialogos.limpar();
    b->dialogos.arquivos = QStringList{pastaFixtures() + u"lote.xlsx"_s};
    EXPECT_FALSE(janela->despachar([&] { janela->btAbrirClick(); }));
    EXPECT_EQ(b->dialogos.textos().size(), 1);
    EXPECT_FALSE(janela->csDados.aberta());
    EXPECT_EQ(janela->csDados.quantidade(), 0);
    // Operations on the list fail until a list file is loaded.
    EXPECT_FALSE(janela->despachar([&] { janela->btTodosClick(); }));
    EXPECT_FALSE(janela->despachar([&] { janela->ExportarPlanilha(pastaTemporaria() + u"/x.xlsx"_s); }));
    // Closing now keeps the working file as it was.
    ASSERT_TRUE(janela->despachar([&] { janela->FormClose(); }));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();
    b->dialogos.arquivos = QStringList{trabalho};
    ASSERT_TRUE(janela->despachar([&] { janela->btAbrirClick(); }));
    EXPECT_TRUE(janela->csDados.aberta());
    EXPECT_EQ(janela->csDados.quantidade(), 1);
}

TEST_F(ImportacaoLote, ExportarEscreveOsRotulosEOsItensVisiveis) {
    janela->csDados.adicionar(itemDe(1000001, u"NÃO"_s, 5.0));
    janela->csDados.adicionar(itemDe(1000003, u"SIM"_s, 2.0));
    janela->csDados.adicionar(itemDe(1000004, u"NÃO"_s, {}));
    janela->csDados.adicionar(itemDe(1000005, u"NÃO"_s, {}));
    janela->Filtrar(u"Não calculado"_s);
    b->dialogos.limpar();
    // The user picks a name ending in .xls: the workbook is .xlsx and is named so.
    const QString escolhido = pastaTemporaria() + u"/exportada.xls"_s;
    b->dialogos.arquivos = QStringList{escolhido};
    ASSERT_TRUE(janela->despachar([&] { janela->btSalvarClick(); }));
    const QString gravado = escolhido + u"x"_s;
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Arquivo salvo com sucesso em: "_s + gravado});
    EXPECT_FALSE(QFile::exists(escolhido));
    EXPECT_TRUE(janela->ctl(lote::lblStatus).texto().contains(u".xlsx"_s));
    auto planilha = AbrirPlanilha(gravado);
    EXPECT_EQ(planilha->ultimaLinha(1), 4); // the labels and the three items the filter shows
    EXPECT_EQ(planilha->celula(1, 1, 1).texto, u"Código"_s);
    EXPECT_EQ(planilha->celula(1, 1, 4).texto, u"Valor Base"_s);
    EXPECT_EQ(planilha->celula(1, 1, 6).texto, u"Novo Preço 1"_s);
    EXPECT_EQ(planilha->celula(1, 1, 45).texto, u"PrecoMinimo2"_s);
    EXPECT_EQ(planilha->celula(1, 3, 1).numero, 1000004.0);
    EXPECT_EQ(planilha->celula(1, 2, 6).numero, 12.5);
    EXPECT_EQ(planilha->celula(1, 2, 28).texto, u"NÃO"_s);
    EXPECT_EQ(planilha->celula(1, 2, 12).numero, 5.0);
    EXPECT_EQ(planilha->celula(1, 3, 12).tipo, Celula::Tipo::Vazia); // null Lucro: empty cell
    // Cancelling, and a folder that cannot be written.
    b->dialogos.limpar();
    b->dialogos.arquivos.clear();
    ASSERT_TRUE(janela->despachar([&] { janela->btSalvarClick(); }));
    b->dialogos.arquivos = QStringList{u"/nao/existe/pasta/lista"_s};
    ASSERT_TRUE(janela->despachar([&] { janela->btSalvarClick(); }));
    ASSERT_EQ(b->dialogos.textos().size(), 2);
    EXPECT_EQ(b->dialogos.textos()[0], u"Operação de salvar cancelada."_s);
    EXPECT_TRUE(b->dialogos.textos()[1].startsWith(u"Erro ao salvar o arquivo: "_s));
}
