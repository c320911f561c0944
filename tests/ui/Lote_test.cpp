// The batch window and the column map dialog driven with keys and clicks on real widgets, over
// a real store database and the fixture spreadsheets.
#include "batch/ImportacaoLote.h"
#include "common/Ini.h"
#include "planilha/Planilha.h"
#include "ui/QtTeste.h"
#include "ui/TFormConfig.h"
#include "ui/TFrmLote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace tarifex;
using namespace tarifex::teste;
using namespace Qt::StringLiterals;

namespace {

class JanelaLoteQt : public ImportacaoLote {
  protected:
    void SetUp() override {
        aplicacao();
        ImportacaoLote::SetUp();
        janelaQt = std::make_unique<TFrmLote>(*janela);
        janelaQt->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janelaQt.get(), 30000));
        esvaziarEventos();
    }
    void TearDown() override {
        janelaQt.reset();
        ImportacaoLote::TearDown();
    }
    template <typename T = QWidget> T* w(const QString& nome) {
        T* r = qobject_cast<T*>(janelaQt->widgetDe(nome));
        EXPECT_NE(r, nullptr) << nome.toStdString();
        return r;
    }
    // Runs `passos` on the map dialog as soon as it is shown (its exec() blocks the click).
    void noDialogoDoMapa(std::function<void(TFormConfig&)> passos) {
        auto* relogio = new QTimer(janelaQt.get());
        QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, passos] {
            auto* d = qobject_cast<TFormConfig*>(QApplication::activeModalWidget());
            if (!d) return;
            relogio->stop();
            relogio->deleteLater();
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d, 30000));
            passos(*d);
        });
        relogio->start(10);
    }
    // Answers "Ok" on every map dialog shown from now on, counting them; stopped with the test's window.
    void okEmTodoDialogoDoMapa(int& vezes) {
        auto* relogio = new QTimer(janelaQt.get());
        QObject::connect(relogio, &QTimer::timeout, relogio, [&vezes] {
            auto* d = qobject_cast<TFormConfig*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            ++vezes;
            QTest::mouseClick(qobject_cast<QPushButton*>(d->widgetDe(u"btOk"_s)), Qt::LeftButton);
        });
        relogio->start(10);
    }
    void escolherNoMenu(QMenu* menu, QPushButton* botao, int posicao) {
        QTest::mouseClick(botao, Qt::LeftButton);
        ASSERT_TRUE(esperar([&] { return menu->isVisible(); }));
        for (int i = 0; i <= posicao; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        ASSERT_TRUE(esperar([&] { return !menu->isVisible(); }));
    }
    // The widget with the focus of its window (also while the window system has not yet made
    // that window the active one).
    static QString nome(QWidget* f) { return f ? f->objectName() : QString(); }
    QString ini() const { return b->pastaHost + u"/config_columns.ini"_s; }
    QByteArray conteudoIni() const {
        QFile f(ini());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    std::unique_ptr<TFrmLote> janelaQt;
};

} // namespace

TEST_F(JanelaLoteQt, EscNoDialogoDoMapaNaoGravaNemImporta) {
    const QByteArray antes = conteudoIni();
    bool visto = false;
    noDialogoDoMapa([&](TFormConfig& d) {
        visto = true;
        auto* cabecalho = qobject_cast<QLineEdit*>(d.widgetDe(u"eCabecalho"_s));
        cabecalho->setFocus();
        EXPECT_EQ(cabecalho->text(), u"1"_s);
        // Only digits and the full stop get into the header row.
        QTest::keyClick(cabecalho, Qt::Key_End);
        QTest::keyClicks(cabecalho, u"a2,x."_s);
        EXPECT_EQ(cabecalho->text(), u"12."_s);
        // Enter moves exactly one field along the chain.
        QTest::keyClick(cabecalho, Qt::Key_Return);
        EXPECT_EQ(nome(d.focusWidget()), u"eAba"_s);
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(nome(d.focusWidget()), u"eCodigo"_s);
        // Column letters in capitals, at most four.
        auto* codigo = qobject_cast<QLineEdit*>(d.focusWidget());
        QTest::keyClick(codigo, Qt::Key_Backspace);
        QTest::keyClicks(codigo, u"abcde"_s);
        EXPECT_EQ(codigo->text(), u"ABCD"_s);
        QTest::keyClick(codigo, Qt::Key_Escape);
    });
    QTest::mouseClick(w<QPushButton>(lote::btImportar), Qt::LeftButton);
    EXPECT_TRUE(visto);
    EXPECT_EQ(conteudoIni(), antes);
    EXPECT_EQ(janela->csDados.quantidade(), 0);
    for (const auto& r : b->dialogos.registros)
        EXPECT_NE(r.tipo, u"arquivo"_s); // no file dialog
}

TEST_F(JanelaLoteQt, OkGravaOMapaImportaEAGradeMostraAsColunasDoMapa) {
    janela->exibirFormConfig = nullptr;
    janelaQt.reset(); // a view built anew shows the real dialog
    janelaQt = std::make_unique<TFrmLote>(*janela);
    janelaQt->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janelaQt.get(), 30000));
    noDialogoDoMapa([&](TFormConfig& d) {
        // The 60.000 and 90.000 columns take no input.
        EXPECT_FALSE(d.widgetDe(u"ePreco60_1"_s)->isEnabled());
        EXPECT_FALSE(d.widgetDe(u"eRegra90"_s)->isEnabled());
        EXPECT_TRUE(d.widgetDe(u"eQtd70"_s)->isEnabled());
        // The Normal rule list with the keyboard: "Cálculo" disables prices 2 to 6 of Normal,
        // 70.000, 50.000 and 80.000.
        auto* regra = qobject_cast<QComboBox*>(d.widgetDe(u"eRegraNr"_s));
        EXPECT_EQ(regra->currentText(), u"Individual"_s);
        regra->setFocus();
        QTest::keyClick(regra, Qt::Key_Up);
        EXPECT_EQ(regra->currentText(), u"Cálculo"_s);
        for (const QString& s : {u"Nr"_s, u"70"_s, u"50"_s, u"80"_s})
            EXPECT_FALSE(d.widgetDe(u"ePreco%1_2"_s.arg(s))->isEnabled()) << s.toStdString();
        EXPECT_EQ(qobject_cast<QLineEdit*>(d.widgetDe(u"ePrecoNr_2"_s))->text(), QString());
        // Enter from the Normal "Preço 1" skips the disabled "Preço 2".
        auto* preco1 = qobject_cast<QLineEdit*>(d.widgetDe(u"ePrecoNr_1"_s));
        preco1->setFocus();
        QTest::keyClick(preco1, Qt::Key_Return);
        EXPECT_EQ(nome(d.focusWidget()), u"ePreco70_1"_s);
        // Back to "Individual" and a new column for flag 2.
        regra->setFocus();
        QTest::keyClick(regra, Qt::Key_Down);
        auto* flag2 = qobject_cast<QLineEdit*>(d.widgetDe(u"eFlag2"_s));
        flag2->setFocus();
        QTest::keyClicks(flag2, u"j"_s);
        QTest::mouseClick(qobject_cast<QPushButton*>(d.widgetDe(u"btOk"_s)), Qt::LeftButton);
    });
    b->dialogos.arquivos = QStringList{pastaFixtures() + u"lote.xlsx"_s};
    QTest::mouseClick(w<QPushButton>(lote::btImportar), Qt::LeftButton);
    ArquivoIni lido(ini());
    EXPECT_EQ(lido.ler(u"COLUNA"_s, u"Flag2"_s), u"J"_s);
    EXPECT_EQ(lido.ler(u"NORMAL"_s, u"RegraPrecoCalculo"_s), u"1"_s);
    EXPECT_EQ(lido.ler(u"NORMAL"_s, u"Preco2"_s), QString()); // emptied by "Cálculo"
    // The import: six items (the Normal price 2 column is gone from the map).
    auto* grade = janelaQt->grade();
    ASSERT_TRUE(esperar([&] { return grade->model()->rowCount() == 6; }));
    EXPECT_EQ(janela->csDados.item(0).valor(CampoLote::NovoPreco2), QVariant(0.0));
    EXPECT_EQ(janela->csDados.item(0).valor(CampoLote::Flag2), QVariant(u"x"_s)); // flag 2 read from J
    EXPECT_EQ(w<QLabel>(lote::lblQtd)->text(), u"Qtd.: 6"_s);
    EXPECT_TRUE(w<QPushButton>(lote::btExecutar)->isEnabled());
    EXPECT_TRUE(w<QCheckBox>(lote::chNaoCalcular)->isEnabled());
    EXPECT_FALSE(grade->isColumnHidden(9)); // flag 2 now mapped
    EXPECT_TRUE(grade->isColumnHidden(10)); // flag 3 not
    EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString(), u"Cod Ref"_s);
    EXPECT_EQ(grade->model()->data(grade->model()->index(0, 23)).toString(), u"100,00"_s);
}

TEST_F(JanelaLoteQt, InserirFiltrarDeletarEFecharPorTeclasECliques) {
    // "Inserir Item": the panel and the focus in its entry; digits only; Enter adds; Esc hides.
    QTest::mouseClick(w<QPushButton>(lote::btInserir), Qt::LeftButton);
    ASSERT_TRUE(esperar([&] { return nome(janelaQt->focusWidget()) == lote::eCodigoInserir; }));
    EXPECT_TRUE(janelaQt->widgetDe(lote::pnlInserir)->isVisible());
    auto* codigo = w<QLineEdit>(lote::eCodigoInserir);
    QTest::keyClicks(codigo, u"10x00005"_s);
    EXPECT_EQ(codigo->text(), u"1000005"_s); // the initial "0" was selected and typed over
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_EQ(codigo->selectedText(), u"1000005"_s); // selected again, to be typed over
    QTest::keyClicks(codigo, u"1000003"_s);
    QTest::keyClick(codigo, Qt::Key_Enter);
    ASSERT_EQ(janela->csDados.quantidade(), 2);
    EXPECT_EQ(codigos(), (QStringList{u"1000005"_s, u"1000003"_s}));
    EXPECT_EQ(w<QLabel>(lote::lblQtd)->text(), u"Qtd.: 2"_s);
    EXPECT_TRUE(w<QPushButton>(lote::btExecutar)->isEnabled());
    QTest::keyClick(codigo, Qt::Key_Escape);
    EXPECT_FALSE(janelaQt->widgetDe(lote::pnlInserir)->isVisible());
    EXPECT_TRUE(janelaQt->isVisible()); // Esc in the entry does not close the window
    // The filter menu: "Não calculado" on a list with no "NÃO" shows an empty grid.
    QTest::mouseClick(w<QPushButton>(lote::btFiltrar), Qt::LeftButton);
    ASSERT_TRUE(esperar([&] { return janelaQt->menuFiltrar()->isVisible(); }));
    QTest::keyClick(janelaQt->menuFiltrar(), Qt::Key_Down);
    QTest::keyClick(janelaQt->menuFiltrar(), Qt::Key_Down);
    QTest::keyClick(janelaQt->menuFiltrar(), Qt::Key_Return);
    ASSERT_TRUE(esperar([&] { return janelaQt->grade()->model()->rowCount() == 0; }));
    EXPECT_EQ(b->dialogos.textos().back(), u"calculado = 'NÃO'"_s);
    // The count is of the list's records, which a filter does not change.
    EXPECT_EQ(w<QLabel>(lote::lblQtd)->text(), u"Qtd.: 2"_s);
    janela->Filtrar(u"Exibir todos"_s);
    ASSERT_EQ(janelaQt->grade()->model()->rowCount(), 2);
    // "Deletar Item" on the row under the cursor, chosen with the keyboard.
    janelaQt->grade()->setFocus();
    QTest::keyClick(janelaQt->grade(), Qt::Key_Down);
    ASSERT_EQ(janela->atual, 1);
    QTest::mouseClick(w<QPushButton>(lote::btDeletar), Qt::LeftButton);
    EXPECT_EQ(codigos(), QStringList{u"1000005"_s});
    EXPECT_EQ(w<QLabel>(lote::lblQtd)->text(), u"Qtd.: 1"_s);
    // An edit in place of the grid.
    auto* grade = janelaQt->grade();
    const QModelIndex celula = grade->model()->index(0, 23); // NovoPreco1
    grade->setCurrentIndex(celula);
    grade->edit(celula);
    ASSERT_TRUE(esperar([&] { return qobject_cast<QLineEdit*>(janelaQt->focusWidget()) != nullptr; }));
    auto* editor = qobject_cast<QLineEdit*>(janelaQt->focusWidget());
    ASSERT_EQ(editor->parentWidget(), grade->viewport()) << editor->objectName().toStdString();
    editor->selectAll();
    QTest::keyClicks(editor, u"15,5"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(
        esperar([&] { return janela->csDados.item(0).valor(CampoLote::NovoPreco1) == QVariant(15.5); }));
    // "Fechar": the working list file is written, ExecutarLote stays clear.
    QFile::remove(JanelaLote::caminhoArquivoTrabalho());
    QTest::mouseClick(w<QPushButton>(lote::btFechar), Qt::LeftButton);
    ASSERT_TRUE(esperar([&] { return !janelaQt->isVisible(); }));
    EXPECT_FALSE(janela->ExecutarLote);
    EXPECT_TRUE(QFile::exists(JanelaLote::caminhoArquivoTrabalho()));
}

TEST_F(JanelaLoteQt, ACaixaDeFecharEEscTambemGravamOArquivoDeTrabalho) {
    janela->csDados.adicionar(ItemLote());
    QFile::remove(JanelaLote::caminhoArquivoTrabalho());
    janelaQt->close();
    ASSERT_TRUE(esperar([&] { return !janelaQt->isVisible(); }));
    EXPECT_TRUE(QFile::exists(JanelaLote::caminhoArquivoTrabalho()));
    // A second window closed with Esc.
    QFile::remove(JanelaLote::caminhoArquivoTrabalho());
    TFrmLote outra(*janela);
    outra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&outra, 30000));
    outra.grade()->setFocus();
    QTest::keyClick(outra.grade(), Qt::Key_Escape);
    ASSERT_TRUE(esperar([&] { return !outra.isVisible(); }));
    EXPECT_TRUE(QFile::exists(JanelaLote::caminhoArquivoTrabalho()));
}

// A failure names, in the error log, the control of the batch window that had the focus: the
// button clicked, the insert panel's entry where Enter was pressed.
TEST_F(JanelaLoteQt, OErroNomeiaOControleDaJanelaComOFoco) {
    const QString log = b->pastaHost + u"/QORError.log"_s;
    auto ultimoFoco = [&] {
        QFile f(log);
        f.open(QIODevice::ReadOnly);
        const QList<QByteArray> linhas = f.readAll().split('\n');
        QByteArray foco;
        for (const QByteArray& l : linhas)
            if (l.startsWith("Objeto com foco......: ")) foco = l.mid(23).trimmed();
        return QString::fromLatin1(foco);
    };
    janelaQt->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janelaQt.get(), 30000));
    int mapas = 0;
    okEmTodoDialogoDoMapa(mapas);
    QFile::remove(log);
    b->dialogos.arquivos = QStringList{pastaTemporaria() + u"/nao_existe.xlsx"_s};
    QTest::mouseClick(w<QPushButton>(lote::btImportar), Qt::LeftButton);
    ASSERT_TRUE(esperar([&] { return QFile::exists(log); }));
    EXPECT_EQ(ultimoFoco(), lote::btImportar);

    QFile::remove(log);
    QTest::mouseClick(w<QPushButton>(lote::btInserir), Qt::LeftButton);
    auto* codigo = w<QLineEdit>(lote::eCodigoInserir);
    ASSERT_TRUE(esperar([&] { return janelaQt->focusWidget() == codigo; }));
    QTest::keyClick(codigo, Qt::Key_Backspace);
    ASSERT_TRUE(codigo->text().isEmpty());
    QTest::keyClick(codigo, Qt::Key_Return);
    ASSERT_TRUE(esperar([&] { return QFile::exists(log); }));
    EXPECT_EQ(ultimoFoco(), lote::eCodigoInserir);
}

// From "Importar Excel" to a list reopened in another batch window, for each of the three formats:
// the import with "Obedecer Valor Mínimo" ticked, the "Não calculado" filter, an edit in place, the
// export under a name ending in .xls, "Fechar" and "Abrir".
class JanelaLoteFormatos : public JanelaLoteQt, public ::testing::WithParamInterface<const char*> {};

TEST_P(JanelaLoteFormatos, ImportaFiltraEditaExportaEReabreALista) {
    const QString formato = QString::fromLatin1(GetParam());
    int mapas = 0;
    okEmTodoDialogoDoMapa(mapas);
    QTest::mouseClick(w<QCheckBox>(lote::chObedecerMinimo), Qt::LeftButton);
    ASSERT_TRUE(janela->marcado(lote::chObedecerMinimo));
    b->dialogos.arquivos = QStringList{pastaFixtures() + u"lote."_s + formato};
    QTest::mouseClick(w<QPushButton>(lote::btImportar), Qt::LeftButton);
    EXPECT_EQ(mapas, 1);
    auto* grade = janelaQt->grade();
    ASSERT_EQ(grade->model()->rowCount(), 6) << b->dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(w<QLabel>(lote::lblQtd)->text(), u"Qtd.: 6"_s);
    EXPECT_EQ(grade->model()->data(grade->model()->index(0, 24)).toString(), u"101,50"_s); // NovoPreco2

    // "Não calculado": 1000004 is below its minimum price, and its copy 5000004 follows it.
    escolherNoMenu(janelaQt->menuFiltrar(), w<QPushButton>(lote::btFiltrar), 1);
    ASSERT_TRUE(esperar([&] { return grade->model()->rowCount() == 2; }));
    EXPECT_EQ(grade->model()->data(grade->model()->index(0, 0)).toString(), u"1000004"_s);
    EXPECT_EQ(grade->model()->data(grade->model()->index(1, 0)).toString(), u"5000004"_s);

    // A new cash price typed into the grid.
    const QModelIndex celula = grade->model()->index(0, 23);
    grade->setFocus();
    grade->setCurrentIndex(celula);
    QTest::keyClick(grade, Qt::Key_F2);
    ASSERT_TRUE(esperar([&] { return qobject_cast<QLineEdit*>(janelaQt->focusWidget()) != nullptr; }));
    auto* editor = qobject_cast<QLineEdit*>(janelaQt->focusWidget());
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, u"41,5"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(
        esperar([&] { return janela->csDados.item(3).valor(CampoLote::NovoPreco1) == QVariant(41.5); }));

    // "Salvar" under a name ending in .xls: an .xlsx named so, and the window says it.
    const QString escolhido = pastaTemporaria() + u"/exportada_"_s + formato + u".xls"_s;
    const QString gravado = escolhido + u"x"_s;
    b->dialogos.limpar();
    b->dialogos.arquivos = QStringList{escolhido};
    QTest::mouseClick(w<QPushButton>(lote::btSalvar), Qt::LeftButton);
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Arquivo salvo com sucesso em: "_s + gravado});
    EXPECT_EQ(w<QLabel>(lote::lblStatus)->text(),
              u"A planilha foi gravada no formato .xlsx, com o nome exportada_%1.xlsx"_s.arg(formato));
    EXPECT_FALSE(QFile::exists(escolhido));
    auto exportada = AbrirPlanilha(gravado);
    EXPECT_EQ(exportada->ultimaLinha(1), 3); // the labels and the two items the filter shows
    EXPECT_EQ(exportada->celula(1, 2, 1).numero, 1000004.0);
    EXPECT_EQ(exportada->celula(1, 2, 6).numero, 41.5);
    EXPECT_EQ(exportada->celula(1, 2, 28).texto, u"NÃO"_s);
    EXPECT_EQ(exportada->celula(1, 3, 1).numero, 5000004.0);

    // "Exibir todos", then "Fechar": the whole list goes to the working list file.
    escolherNoMenu(janelaQt->menuFiltrar(), w<QPushButton>(lote::btFiltrar), 0);
    ASSERT_TRUE(esperar([&] { return grade->model()->rowCount() == 6; }));
    QFile::remove(JanelaLote::caminhoArquivoTrabalho());
    QTest::mouseClick(w<QPushButton>(lote::btFechar), Qt::LeftButton);
    ASSERT_TRUE(esperar([&] { return !janelaQt->isVisible(); }));

    // Another batch window opens it with "Abrir".
    JanelaLote outra(*b->w);
    outra.Loja = u"ALVORA"_s;
    TFrmLote vista(outra);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista, 30000));
    b->dialogos.arquivos = QStringList{JanelaLote::caminhoArquivoTrabalho()};
    QTest::mouseClick(qobject_cast<QPushButton*>(vista.widgetDe(lote::btAbrir)), Qt::LeftButton);
    ASSERT_EQ(vista.grade()->model()->rowCount(), 6);
    EXPECT_EQ(qobject_cast<QLabel*>(vista.widgetDe(lote::lblQtd))->text(), u"Qtd.: 6"_s);
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < QuantidadeCamposLote; ++c)
            EXPECT_EQ(outra.csDados.item(i).valor(static_cast<CampoLote>(c)),
                      janela->csDados.item(i).valor(static_cast<CampoLote>(c)))
                << definicao(static_cast<CampoLote>(c)).nome.toStdString() << " of item " << i;
    EXPECT_EQ(vista.grade()->model()->data(vista.grade()->model()->index(3, 23)).toString(), u"41,50"_s);
}

INSTANTIATE_TEST_SUITE_P(TresFormatos, JanelaLoteFormatos, ::testing::Values("xlsx", "xls", "ods"));

// While the rows are read the window is painted with the progress and the items so far, under the
// busy cursor; a click on "Importar Excel" in the middle starts no second import. The window system's
// keys and clicks wait meanwhile (the import paints without delivering user input).
TEST_F(JanelaLoteQt, DuranteAImportacaoAJanelaMostraOProgressoENaoComecaOutra) {
    int mapas = 0;
    okEmTodoDialogoDoMapa(mapas);
    struct Visto {
        QString status, contagem;
        int linhas;
        bool ocupado;
    };
    std::vector<Visto> vistos;
    b->dialogos.aoPintar = [&] {
        if (!janela->importando()) return;
        vistos.push_back({w<QLabel>(lote::lblStatus)->text(), w<QLabel>(lote::lblQtd)->text(),
                          janelaQt->grade()->model()->rowCount(), b->dialogos.cursorOcupado});
        if (vistos.size() == 1) QTest::mouseClick(w<QPushButton>(lote::btImportar), Qt::LeftButton);
    };
    b->dialogos.arquivos = QStringList{pastaFixtures() + u"lote.xlsx"_s};
    QTest::mouseClick(w<QPushButton>(lote::btImportar), Qt::LeftButton);
    b->dialogos.aoPintar = nullptr;
    ASSERT_GE(vistos.size(), 2u);
    // The workbook is read whole first; then the first row painted is row 2, the family of 1000001.
    EXPECT_EQ(vistos[0].status, u"Lendo a planilha lote.xlsx"_s);
    EXPECT_EQ(vistos[1].status, u"Importando a linha 2 da planilha"_s);
    EXPECT_EQ(vistos[1].contagem, u"Qtd.: 3"_s);
    EXPECT_EQ(vistos[1].linhas, 3);
    for (const Visto& v : vistos)
        EXPECT_TRUE(v.ocupado);
    esvaziarEventos();
    EXPECT_EQ(mapas, 1);
    EXPECT_EQ(b->dialogos.arquivos, QStringList()); // one file dialog only
    EXPECT_EQ(janelaQt->grade()->model()->rowCount(), 6);
    EXPECT_EQ(w<QLabel>(lote::lblStatus)->text(), QString());
    EXPECT_FALSE(b->dialogos.cursorOcupado);
    EXPECT_TRUE(janelaQt->isVisible());
}

// "Limpar" of a promotional column empties its prices, quantity and mark and clears its box, and
// leaves its rule; "Cancelar" then ends the import with the file untouched.
TEST_F(JanelaLoteQt, LimparUmaColunaECancelarNoDialogoDoMapa) {
    escreverMapa("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                 "[50000]\r\nPreco1=E\r\nQuantidade=G\r\nRegraPrecoCalculo=1\r\n");
    const QByteArray antes = conteudoIni();
    bool visto = false;
    noDialogoDoMapa([&](TFormConfig& d) {
        visto = true;
        auto* caixa = qobject_cast<QCheckBox*>(d.widgetDe(u"cbTabela50"_s));
        EXPECT_TRUE(caixa->isChecked()); // a price column and no "Tabela S/N" column
        EXPECT_EQ(qobject_cast<QLineEdit*>(d.widgetDe(u"ePreco50_1"_s))->text(), u"E"_s);
        QTest::mouseClick(qobject_cast<QPushButton*>(d.widgetDe(u"btLimpar50"_s)), Qt::LeftButton);
        for (const QString& campo : {u"ePreco50_1"_s, u"eQtd50"_s, u"eTabela50"_s})
            EXPECT_EQ(qobject_cast<QLineEdit*>(d.widgetDe(campo))->text(), QString()) << campo.toStdString();
        EXPECT_FALSE(caixa->isChecked());
        EXPECT_EQ(qobject_cast<QComboBox*>(d.widgetDe(u"eRegra50"_s))->currentText(), u"Individual"_s);
        QTest::mouseClick(qobject_cast<QPushButton*>(d.widgetDe(u"btCancelar"_s)), Qt::LeftButton);
    });
    b->dialogos.arquivos = QStringList{pastaFixtures() + u"lote.xlsx"_s};
    QTest::mouseClick(w<QPushButton>(lote::btImportar), Qt::LeftButton);
    EXPECT_TRUE(visto);
    EXPECT_EQ(conteudoIni(), antes);
    EXPECT_EQ(b->dialogos.arquivos.size(), 1); // no file dialog
    EXPECT_EQ(janela->csDados.quantidade(), 0);
}

// A header row with a full stop: "Ok" reports the conversion error, writes nothing from that key
// on, and the import goes on with the map as the file holds it.
TEST_F(JanelaLoteQt, CabecalhoComPontoNoOkRelataOErroEAImportacaoSegue) {
    const QByteArray antes = conteudoIni();
    noDialogoDoMapa([&](TFormConfig& d) {
        auto* cabecalho = qobject_cast<QLineEdit*>(d.widgetDe(u"eCabecalho"_s));
        cabecalho->setFocus();
        QTest::keyClick(cabecalho, Qt::Key_End);
        QTest::keyClicks(cabecalho, u"."_s);
        auto* flag2 = qobject_cast<QLineEdit*>(d.widgetDe(u"eFlag2"_s));
        flag2->setFocus();
        QTest::keyClicks(flag2, u"j"_s);
        QTest::mouseClick(qobject_cast<QPushButton*>(d.widgetDe(u"btOk"_s)), Qt::LeftButton);
    });
    b->dialogos.arquivos = QStringList{pastaFixtures() + u"lote.xlsx"_s};
    QTest::mouseClick(w<QPushButton>(lote::btImportar), Qt::LeftButton);
    ASSERT_FALSE(b->dialogos.textos().isEmpty());
    EXPECT_TRUE(b->dialogos.textos().front().startsWith(u"'1.' is not a valid integer value"_s))
        << b->dialogos.textos().front().toStdString();
    EXPECT_EQ(conteudoIni(), antes);
    EXPECT_EQ(janela->csDados.quantidade(), 6); // the import went on with the map of the file
    EXPECT_EQ(janela->csDados.item(0).valor(CampoLote::Flag2), QVariant());
}
