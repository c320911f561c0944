/*
 * Takes the batch window's list through its files: the working list file written on closing and
 * read on opening, and the workbook written by the export. Items go straight into csDados and the
 * window's handlers run through despachar, whose result tells whether the handler ended without an
 * error. The scripted dialogs supply the chosen file through dialogos.arquivos and collect the
 * messages shown, so a test clears them before counting messages. Files are then checked from
 * outside, by reading them directly or by opening them in a second window.
 */
#include "ImportacaoLote.h"

#include "batch/ArquivoLista.h"
#include "common/Erro.h"
#include "planilha/Planilha.h"

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

// An empty QVariant for calculado or lucro leaves that field null, which the tests use to follow
// nulls through the files. Fields not set here, such as Motivo, stay null too.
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
    // This item's negative Lucro matches the filter set next and the first item's 5.0 does not,
    // yet both must be in the file. Its null Calculado is checked again after reading.
    janela->csDados.adicionar(itemDe(1000003, {}, -1.0));
    janela->Filtrar(u"Lucro Negativo"_s); // a filter does not restrict the file
    ASSERT_TRUE(janela->despachar([&] { janela->FormClose(); }));
    const QString arquivo = JanelaLote::caminhoArquivoTrabalho();
    EXPECT_EQ(arquivo, pastaLista + u"/CalcTemp.xml"_s);
    ASSERT_TRUE(QFile::exists(arquivo));
    // The file keeps every field of the list (the 45, then what a run wrote) with its type and size.
    const ConteudoLista conteudo = LerArquivoLista(arquivo);
    // Asserted before the fields are read by position. Those positions count from 0, so campos[2]
    // is the third field.
    ASSERT_EQ(conteudo.campos.size(), static_cast<size_t>(QuantidadeCamposLote));
    EXPECT_EQ(conteudo.campos[2].nome, u"Produto"_s);
    EXPECT_EQ(conteudo.campos[2].tamanho, 60);
    EXPECT_EQ(conteudo.campos[33].nome, u"Flag6"_s);
    EXPECT_EQ(conteudo.campos[33].tipo, DefinicaoCampo::Tipo::Inteiro);
    // Another window opens it: the same records, nulls included.
    JanelaLote outra(*b->w);
    b->dialogos.arquivos = QStringList{arquivo};
    ASSERT_TRUE(outra.despachar([&] { outra.btAbrirClick(); }));
    ASSERT_EQ(outra.csDados.quantidade(), 2);
    // Whole items are compared, so a value lost or changed in any field would show, not just in
    // those set here.
    EXPECT_EQ(outra.csDados.item(0), janela->csDados.item(0));
    EXPECT_EQ(outra.csDados.item(1), janela->csDados.item(1));
    EXPECT_TRUE(outra.csDados.item(1).nulo(CampoLote::Calculado));
    EXPECT_EQ(outra.ctl(lote::lblQtd).texto(), u"Qtd.: 2"_s);
}

// A failed open must not cost the user the saved list. The window is left with no list, which
// differs from an empty one: closing it then must not write zero records over the working file.
// Opening a proper list file makes the window usable again.
TEST_F(ImportacaoLote, AbrirUmArquivoQueNaoEListaDeixaAJanelaSemListaEOArquivoDeTrabalhoInteiro) {
    janela->csDados.adicionar(itemDe(1000001, {}, {}));
    ASSERT_TRUE(janela->despachar([&] { janela->FormClose(); }));
    const QString trabalho = JanelaLote::caminhoArquivoTrabalho();
    QFile f(trabalho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    // The file is closed here because the same QFile is opened again later, and opening a device
    // that is already open fails.
    f.close();
    b->dialogos.limpar();
    b->dialogos.arquivos = QStringList{pastaFixtures() + u"lote.xlsx"_s};
    EXPECT_FALSE(janela->despachar([&] { janela->btAbrirClick(); }));
    // Exactly one message, counted from the clearing just above: the failed open is reported once.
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
    // The untouched working file still loads with its one item, and loading it ends the state
    // without a list.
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
    // What a run left: the reason of a "NÃO" and a price it wrote.
    janela->csDados.item(0).definir(CampoLote::Motivo, u"Preços travados"_s);
    janela->csDados.item(2).definir(CampoLote::PrecoGravado1, 20.985);
    janela->Filtrar(u"Não calculado"_s);
    b->dialogos.limpar();
    // The user picks a name ending in .xls: the workbook is .xlsx and is named so.
    const QString escolhido = pastaTemporaria() + u"/exportada.xls"_s;
    b->dialogos.arquivos = QStringList{escolhido};
    ASSERT_TRUE(janela->despachar([&] { janela->btSalvarClick(); }));
    // The added letter turns "exportada.xls" into "exportada.xlsx". Both the message and the
    // status must give the name really written, and nothing may exist under the chosen one.
    const QString gravado = escolhido + u"x"_s;
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Arquivo salvo com sucesso em: "_s + gravado});
    EXPECT_FALSE(QFile::exists(escolhido));
    EXPECT_TRUE(janela->ctl(lote::lblStatus).texto().contains(u".xlsx"_s));
    auto planilha = AbrirPlanilha(gravado);
    EXPECT_EQ(planilha->ultimaLinha(1), 4); // the labels and the three items the filter shows
    // Sheet, row and column count from 1 here, so a field's column is its position in the list
    // plus one. Column 45 is the last of the first 45 fields and column 46 the first of those a
    // run writes.
    EXPECT_EQ(planilha->celula(1, 1, 1).texto, u"Código"_s);
    EXPECT_EQ(planilha->celula(1, 1, 4).texto, u"Valor Base"_s);
    EXPECT_EQ(planilha->celula(1, 1, 6).texto, u"Novo Preço 1"_s);
    EXPECT_EQ(planilha->celula(1, 1, 45).texto, u"PrecoMinimo2"_s);
    EXPECT_EQ(planilha->celula(1, 1, 46).texto, u"Gravado 1"_s);
    EXPECT_EQ(planilha->celula(1, 1, 52).texto, u"Motivo"_s);
    EXPECT_EQ(planilha->celula(1, 2, 52).texto, u"Preços travados"_s);
    // The item holds 20.985 and the cell 20.99, so the exported price is the rounded one, not the
    // stored one.
    EXPECT_EQ(planilha->celula(1, 3, 46).numero, 20.99) << "a price in its display format";
    EXPECT_EQ(planilha->celula(1, 3, 52).tipo, Celula::Tipo::Vazia);
    EXPECT_EQ(planilha->celula(1, 3, 1).numero, 1000004.0);
    EXPECT_EQ(planilha->celula(1, 2, 6).numero, 12.5);
    EXPECT_EQ(planilha->celula(1, 2, 28).texto, u"NÃO"_s);
    EXPECT_EQ(planilha->celula(1, 2, 12).numero, 5.0);
    EXPECT_EQ(planilha->celula(1, 3, 12).tipo, Celula::Tipo::Vazia); // null Lucro: empty cell
    // Cancelling, and a folder that cannot be written.
    b->dialogos.limpar();
    // No file in the dialog stands for a cancelled choice. Unlike a failed open, both a cancel and
    // a failed write are handled inside the click: despachar still succeeds and the user gets one
    // message for each.
    b->dialogos.arquivos.clear();
    ASSERT_TRUE(janela->despachar([&] { janela->btSalvarClick(); }));
    b->dialogos.arquivos = QStringList{u"/nao/existe/pasta/lista"_s};
    ASSERT_TRUE(janela->despachar([&] { janela->btSalvarClick(); }));
    ASSERT_EQ(b->dialogos.textos().size(), 2);
    EXPECT_EQ(b->dialogos.textos()[0], u"Operação de salvar cancelada."_s);
    EXPECT_TRUE(b->dialogos.textos()[1].startsWith(u"Erro ao salvar o arquivo: "_s));
}

// A list file of version 1 (the 45 fields, from before the list kept what a run wrote) opens with
// its records as they were and the run's fields empty; the window writes it back as version 2,
// which keeps them.
TEST_F(ImportacaoLote, ArquivoDaVersao1AbreEVoltaComoVersao2) {
    // The old file is built by hand because the window writes version 2. Names, types and sizes
    // come from the first 45 entries of camposLote(), so those entries must keep their order and
    // names for this to stand for an old file.
    QByteArray v1 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<listaCalculo formato=\"tarifex-lista\" versao=\"1\"><campos>";
    for (int c = 0; c < 45; ++c) {
        const DefinicaoCampoLote& d = camposLote()[c];
        const char* tipo = d.tipo == TipoCampoLote::Inteiro ? "inteiro"
                           : d.tipo == TipoCampoLote::Real  ? "real"
                                                            : "texto";
        v1 += "<campo nome=\"" + d.nome.toUtf8() + "\" tipo=\"" + tipo + "\"";
        // The size attribute is left out when the field has none.
        if (d.tamanho > 0) v1 += " tamanho=\"" + QByteArray::number(d.tamanho) + "\"";
        v1 += "/>";
    }
    v1 += "</campos><registros><r>";
    // One value or null mark per field, in field order, since a record with too few or too many
    // values is refused as damaged. Three fields get values and the other 42 are null.
    for (int c = 0; c < 45; ++c) {
        const auto campo = static_cast<CampoLote>(c);
        if (campo == CampoLote::Codigo)
            v1 += "<v>1000001</v>";
        else if (campo == CampoLote::Calculado)
            v1 += "<v>SIM</v>";
        else if (campo == CampoLote::Lucro)
            v1 += "<v>12.5</v>";
        else
            v1 += "<n/>";
    }
    v1 += "</r></registros></listaCalculo>\n";
    const QString arquivo = pastaLista + u"/versao1.xml"_s;
    // The list folder may not exist yet, and QFile does not create folders.
    QDir().mkpath(pastaLista);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(v1);
    f.close();

    b->dialogos.arquivos = QStringList{arquivo};
    ASSERT_TRUE(janela->despachar([&] { janela->btAbrirClick(); }));
    ASSERT_EQ(janela->csDados.quantidade(), 1);
    const ItemLote& lido = janela->csDados.item(0);
    EXPECT_EQ(lido.inteiro(CampoLote::Codigo), 1000001);
    EXPECT_EQ(lido.texto(CampoLote::Calculado), u"SIM"_s);
    EXPECT_EQ(lido.real(CampoLote::Lucro), 12.5);
    EXPECT_TRUE(lido.nulo(CampoLote::Motivo));
    EXPECT_TRUE(lido.nulo(CampoLote::PrecoGravado1));
    EXPECT_EQ(janela->ctl(lote::lblResumo).texto(), u"Calculados: 1 · Não calculados: 0"_s);
    // The run's columns stay hidden while no item has a value in them; below, the second window
    // shows them once the loaded file brings such values.
    EXPECT_FALSE(janela->colunaVisivel[PrimeiraColunaExecucao]) << "no run's field to show";

    // Gives two of the run's fields a value, so the file written on closing has something version
    // 1 had no place for. It goes to the working file's path, not over the version 1 file that was
    // opened.
    janela->csDados.item(0).definir(CampoLote::PrecoGravado1, 20.99);
    janela->csDados.item(0).definir(CampoLote::Motivo, u"Sem novo preço 1"_s);
    ASSERT_TRUE(janela->despachar([&] { janela->FormClose(); }));
    QFile escrito(JanelaLote::caminhoArquivoTrabalho());
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_TRUE(escrito.readAll().contains("versao=\"2\""));
    JanelaLote outra(*b->w);
    ASSERT_TRUE(outra.despachar([&] { outra.CarregarArquivoLista(JanelaLote::caminhoArquivoTrabalho()); }));
    EXPECT_EQ(outra.csDados.item(0).real(CampoLote::PrecoGravado1), 20.99);
    EXPECT_EQ(outra.csDados.item(0).texto(CampoLote::Motivo), u"Sem novo preço 1"_s);
    EXPECT_TRUE(outra.colunaVisivel[PrimeiraColunaExecucao]);
}
