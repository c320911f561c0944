/*
 * Checks the round trip of the column map between an ini file and the dialog that edits it.
 * CarregarMapaColunas reads the file into a MapaColunas, preencher copies the map into the
 * dialog's controls, the change handlers apply the price rules, and btOkClick writes the controls
 * to a file. The tests drive the dialog without a user: they set a control and then call its
 * handler themselves, after preencher has filled the fields. Most results are checked by loading
 * the saved file again, and the raw bytes are examined where a reload could not show the
 * difference.
 */
#include "batch/FormConfig.h"
#include "batch/MapaColunas.h"
#include "common/BancoTeste.h"
#include "common/ConteudoArquivo.h"
#include "common/Erro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace tarifex;
using teste::conteudoDoArquivo;
using namespace Qt::StringLiterals;

namespace {

// Returns the path so that a test can hand it straight to the loader. Truncating matters because
// tests with a table of cases write the same file name again, and a shorter case would otherwise
// keep the tail of the longer one before it.
QString escrever(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = teste::pastaTemporaria() + u"/"_s + nome;
    QDir().mkpath(teste::pastaTemporaria());
    // Opened without the Text flag, so the \r\n in the literals reaches the disk unchanged on each
    // platform. The destructor closes the file on return, so the content is written out before the
    // caller reads it.
    QFile f(caminho);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(conteudo);
    return caminho;
}

} // namespace

TEST(MapaColunas, SemArquivoNadaMuda) {
    MapaColunas m;
    // A value set beforehand shows that a missing file leaves the map as it was, rather than
    // resetting it. Cabecalho and Aba also keep their initial 0, not the default of 1 that a file
    // without a usable number gives.
    m.Codigo = u"Z"_s;
    EXPECT_FALSE(CarregarMapaColunas(m, teste::pastaTemporaria() + u"/nao_existe.ini"_s));
    EXPECT_EQ(m.Codigo, u"Z"_s);
    EXPECT_EQ(m.Cabecalho, 0);
    EXPECT_EQ(m.Aba, 0);
}

TEST(MapaColunas, LeCadaChaveComSeusPadroesETemPrecos) {
    // One file covers many rules at once. The section [linha] and its key are in lower case to
    // show that names match regardless of case; several keys are absent, and some stand in
    // sections where the loader must ignore them.
    const QString caminho =
        escrever(u"mapa.ini"_s, "[linha]\r\ncabecalho=3\r\n[ABA]\r\nAba=x\r\n"
                                "[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\nFlag6=H\r\nABC=I\r\n"
                                "[COMPRAS]\r\nCOMPRAS2=K\r\nOBS=M\r\n"
                                "[NORMAL]\r\nPreco1=C\r\nEntraSaiTabela=Q\r\nQuantidade=R\r\n"
                                "RegraPrecoCalculo=1\r\n"
                                "[50000]\r\nPreco3=  \r\nEntraSaiTabela=E\r\nQuantidade=F\r\n"
                                "[70000]\r\nPreco2=D\r\nRegraPrecoCalculo=2\r\n"
                                "[90000]\r\nQuantidade=G\r\nRegraPrecoCalculo=1.5\r\n");
    MapaColunas m;
    ASSERT_TRUE(CarregarMapaColunas(m, caminho));
    EXPECT_EQ(m.Cabecalho, 3);
    EXPECT_EQ(m.Aba, 1); // not a whole number: the default
    EXPECT_EQ(m.Codigo, u"A"_s);
    EXPECT_EQ(m.Empresa, u"B"_s);
    EXPECT_EQ(m.Origem, QString());
    EXPECT_EQ(m.Flag[5], u"H"_s);
    EXPECT_EQ(m.ABC, u"I"_s);
    // COMPRAS1 is absent although its section exists, so a single missing key gives an empty
    // column and does not disturb its neighbours.
    EXPECT_EQ(m.Compras1, QString());
    EXPECT_EQ(m.Compras2, u"K"_s);
    EXPECT_EQ(m.Obs, u"M"_s);
    // The file gives Normal both EntraSaiTabela=Q and Quantidade=R, yet both must read as empty,
    // since this table has neither column.
    const TTabela& nr = m.tabela(TabelaLote::Normal);
    EXPECT_EQ(nr.Preco[0], u"C"_s);
    EXPECT_TRUE(nr.TemPrecos);
    EXPECT_EQ(nr.EntraSaiTabela, QString()); // never for the Normal table
    EXPECT_EQ(nr.Quantidade, QString());
    EXPECT_EQ(nr.RegraPrecoCalculo, 1);
    // A table without price columns still has its other columns read: E and F arrive although
    // TemPrecos is false. The absent rule reads as 0.
    const TTabela& t50 = m.tabela(TabelaLote::T50000);
    EXPECT_FALSE(t50.TemPrecos); // blanks only
    EXPECT_EQ(t50.EntraSaiTabela, u"E"_s);
    EXPECT_EQ(t50.Quantidade, u"F"_s);
    EXPECT_EQ(t50.RegraPrecoCalculo, 0);
    EXPECT_TRUE(m.tabela(TabelaLote::T70000).TemPrecos);
    EXPECT_EQ(m.tabela(TabelaLote::T90000).Quantidade, QString()); // no quantity in 90000
    // The file says 1.5, which is not a whole number, so the rule falls back to 0 instead of being
    // cut to 1.
    EXPECT_EQ(m.tabela(TabelaLote::T90000).RegraPrecoCalculo, 0);
    // The only rule 2 in this file belongs to 70000, while Normal has rule 1, so the mode does not
    // hang on Normal's rule alone.
    EXPECT_TRUE(m.modoPrecoAnterior());
}

TEST(MapaColunas, MapaTerminadoPorCtrlZELidoAteEle) {
    // Byte 0x1A is the old DOS end-of-text mark. It stands on a line of its own after the last key
    // and must not spoil the value before it. Keep it last in the literal: a C++ hex escape also
    // swallows any hex digits that follow.
    const QString caminho =
        escrever(u"mapa-ctrlz.ini"_s, "[LINHA]\r\nCabecalho=4\r\n[COLUNA]\r\nCodigo=C\r\n\x1A");
    MapaColunas m;
    ASSERT_TRUE(CarregarMapaColunas(m, caminho));
    EXPECT_EQ(m.Cabecalho, 4);
    EXPECT_EQ(m.Codigo, u"C"_s);
}

// "A value that is not a whole number reads as the default": also one beyond the integer's range.
TEST(MapaColunas, InteiroQueNaoCabeLeComoOPadrao) {
    // Each text is written to three keys whose defaults differ: 1 for Cabecalho and Aba, 0 for the
    // rule. 2147483647 is the largest 32-bit integer and is read as it is, while 2147483648 gives
    // the defaults. "3.0" and "1e3" are whole in value but not in spelling, so they give the
    // defaults too.
    struct Caso {
        const char* valor;
        int cabecalho; // default 1
        int regra;     // default 0
    } casos[] = {
        {"99999999999", 1, 0},
        {"-99999999999", 1, 0},
        {"2147483648", 1, 0},
        {"2147483647", 2147483647, 2147483647},
        {" 7 ", 7, 7},
        {"+4", 4, 4},
        {"-2", -2, -2},
        {"3.0", 1, 0},
        {"", 1, 0},
        {"1e3", 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        // Held as a QByteArray so that + joins it to the literals; two plain char pointers cannot
        // be added.
        const QByteArray v(c.valor);
        const QString caminho =
            escrever(u"grande.ini"_s, "[LINHA]\r\nCabecalho=" + v + "\r\n[ABA]\r\nAba=" + v +
                                          "\r\n[NORMAL]\r\nRegraPrecoCalculo=" + v + "\r\n");
        MapaColunas m;
        // Reading forgives a bad number, unlike saving from the dialog, which throws ErroConversao
        // for one.
        ASSERT_NO_THROW(CarregarMapaColunas(m, caminho));
        EXPECT_EQ(m.Cabecalho, c.cabecalho);
        EXPECT_EQ(m.Aba, c.cabecalho);
        EXPECT_EQ(m.tabela(TabelaLote::Normal).RegraPrecoCalculo, c.regra);
    }
}

TEST(MapaColunas, TabelaPelaFaixaDoCodigo) {
    // The cases sit on the edges of the ranges. Codes 1000000 to 4999999 belong to table 0, and
    // from 5000000 each million has its own table, up to 5 for the nine millions. Codes outside
    // give -1, which must not be used as an index into the tables.
    const std::pair<long long, int> casos[] = {{999999, -1}, {1000000, 0},   {4999999, 0}, {5000000, 1},
                                               {5999999, 1}, {6000000, 2},   {7500000, 3}, {8000000, 4},
                                               {9999999, 5}, {10000000, -1}, {0, -1}};
    for (auto [codigo, tabela] : casos)
        EXPECT_EQ(tabelaDoCodigo(codigo), tabela) << codigo;
}

TEST(FormConfig, PrimeiraGravacaoCriaAsDezSecoesComTodasAsChavesNaOrdem) {
    const QString caminho = teste::pastaTemporaria() + u"/novo_config_columns.ini"_s;
    // Saving keeps what a file already holds, so a file left by an earlier run would mix its
    // content into the comparison.
    QFile::remove(caminho);
    FormConfig f;
    f.preencher(MapaColunas{}); // the window's initial map: "0", "0", all columns empty
    EXPECT_EQ(f.ctl(u"eCabecalho"_s).texto(), u"0"_s);
    f.btOkClick(caminho);
    // Empty columns are written as keys without a value, not left out. [NORMAL] has no Quantidade
    // or EntraSaiTabela and [90000] no Quantidade, matching what the loader ignores in those
    // sections.
    const QByteArray esperado =
        "[LINHA]\r\nCabecalho=0\r\n"
        "[ABA]\r\nAba=0\r\n"
        "[COLUNA]\r\nCodigo=\r\nEmpresa=\r\nOrigem=\r\nFlag1=\r\nFlag2=\r\nFlag3=\r\n"
        "Flag4=\r\nFlag5=\r\nFlag6=\r\nABC=\r\n"
        "[COMPRAS]\r\nCOMPRAS1=\r\nCOMPRAS2=\r\nCOMPRAS3=\r\nOBS=\r\n"
        "[NORMAL]\r\nPreco1=\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n"
        "RegraPrecoCalculo=0\r\n"
        "[50000]\r\nPreco1=\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n"
        "Quantidade=\r\nEntraSaiTabela=\r\nRegraPrecoCalculo=0\r\n"
        "[60000]\r\nPreco1=\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n"
        "Quantidade=\r\nEntraSaiTabela=\r\nRegraPrecoCalculo=0\r\n"
        "[70000]\r\nPreco1=\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n"
        "Quantidade=\r\nEntraSaiTabela=\r\nRegraPrecoCalculo=0\r\n"
        "[80000]\r\nPreco1=\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n"
        "Quantidade=\r\nEntraSaiTabela=\r\nRegraPrecoCalculo=0\r\n"
        "[90000]\r\nPreco1=\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n"
        "EntraSaiTabela=\r\nRegraPrecoCalculo=0\r\n";
    // Blank lines between sections are the ini writer's own layout.
    QByteArray escrito = conteudoDoArquivo(caminho).replace("\r\n", "\n");
    // One pass is not enough: three line feeds in a row become two, so the replacement repeats
    // until no blank line is left.
    while (escrito.contains("\n\n"))
        escrito.replace("\n\n", "\n");
    // Both sides are reduced to plain line feeds, so this compares sections, keys and their order,
    // but not the line ends.
    EXPECT_EQ(escrito, QByteArray(esperado).replace("\r\n", "\n"));
}

TEST(FormConfig, GravarMantemOOutroConteudoDoArquivo) {
    // Holds what the dialog does not know (a comment, a section, the key Outra) beside a known key
    // in lower case, so that both keeping and replacing can be seen in one save.
    const QString caminho = escrever(u"outro.ini"_s, "; comentario do comprador\r\n[EXTRA]\r\nchave=1\r\n"
                                                     "[coluna]\r\ncodigo=X\r\nOutra=Y\r\n");
    FormConfig f;
    MapaColunas m;
    CarregarMapaColunas(m, caminho);
    f.preencher(m);
    f.ctl(u"eCodigo"_s).setTexto(u"B"_s);
    f.btOkClick(caminho);
    const QString texto = QString::fromLatin1(conteudoDoArquivo(caminho));
    EXPECT_TRUE(texto.startsWith(u"; comentario do comprador"_s));
    EXPECT_TRUE(texto.contains(u"[EXTRA]"_s));
    EXPECT_TRUE(texto.contains(u"chave=1"_s));
    EXPECT_TRUE(texto.contains(u"Outra=Y"_s));
    MapaColunas lido;
    CarregarMapaColunas(lido, caminho);
    EXPECT_EQ(lido.Codigo, u"B"_s);
    // A writer that respected case would leave codigo=X and add Codigo=B, giving two matches.
    EXPECT_EQ(texto.count(u"odigo="_s, Qt::CaseInsensitive), 1); // replaced in place
}

// Saving is not all or nothing. The keys go out in the order header row, sheet, columns, and each
// is in the file before the next is converted: with "4" and "." the file ends up with Cabecalho=4
// and the old Aba=9. In the first two cases the valid sheet "2" is not written, because the header
// row has already stopped the save.
TEST(FormConfig, CabecalhoOuAbaQueNaoSaoInteirosInterrompemAGravacaoNaquelaChave) {
    struct Caso {
        QString cabecalho, aba;
        QByteArray cabecalhoNoArquivo, abaNoArquivo;
    } casos[] = {
        {u""_s, u"2"_s, "Cabecalho=7", "Aba=9"},    // nothing written
        {u"1.5"_s, u"2"_s, "Cabecalho=7", "Aba=9"}, // a full stop: nothing written
        {u"4"_s, u"."_s, "Cabecalho=4", "Aba=9"},   // the header row only
    };
    for (const auto& c : casos) {
        const QString caminho = escrever(u"interrompido.ini"_s, "[LINHA]\r\nCabecalho=7\r\n[ABA]\r\nAba=9\r\n"
                                                                "[COLUNA]\r\nCodigo=A\r\n");
        FormConfig f;
        MapaColunas m;
        CarregarMapaColunas(m, caminho);
        f.preencher(m);
        // A changed column makes the last check meaningful: had the save gone on past the failing
        // key, the file would hold Codigo=Q.
        f.ctl(u"eCodigo"_s).setTexto(u"Q"_s);
        f.ctl(u"eCabecalho"_s).setTexto(c.cabecalho);
        f.ctl(u"eAba"_s).setTexto(c.aba);
        EXPECT_THROW(f.btOkClick(caminho), ErroConversao);
        const QByteArray conteudo = conteudoDoArquivo(caminho);
        EXPECT_TRUE(conteudo.contains(c.cabecalhoNoArquivo)) << conteudo.constData();
        EXPECT_TRUE(conteudo.contains(c.abaNoArquivo)) << conteudo.constData();
        EXPECT_TRUE(conteudo.contains("Codigo=A")); // the columns after the failing key are not written
    }
}

TEST(FormConfig, RegraCalculoNoNormalEsvaziaEDesabilitaPrecos2a6DasColunasHabilitadas) {
    FormConfig f;
    MapaColunas m;
    // Gives each table the columns C to H, price 1 being C and price 6 being H, so a text that
    // survives can be recognised by its letter.
    for (auto& t : m.tabelas) {
        t.RegraPrecoCalculo = RegraIndividual;
        for (int n = 0; n < 6; ++n)
            t.Preco[n] = QString(QChar('C' + n));
    }
    m.tabela(TabelaLote::T90000).RegraPrecoCalculo = RegraPrecoAnterior;
    f.preencher(m);
    // Shows that preencher selected the loaded rule. Without this, the RegraCalculo found later
    // could be the index of a list that was never filled.
    EXPECT_EQ(f.ctl(u"eRegra70"_s).indice(), RegraIndividual);
    f.ctl(u"eRegraNr"_s).setIndice(RegraCalculo);
    // The handler of the Normal rule takes no suffix because it acts on several columns: it passes
    // the rule on to 70, 50 and 80. eRegraChange, in contrast, is given the suffix of one column.
    f.eRegraNrChange();
    for (const QString& s : {u"Nr"_s, u"70"_s, u"50"_s, u"80"_s}) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(f.ctl(u"eRegra"_s + s).indice(), RegraCalculo);
        EXPECT_TRUE(f.ctl(u"ePreco%1_1"_s.arg(s)).habilitado());
        EXPECT_EQ(f.ctl(u"ePreco%1_1"_s.arg(s)).texto(), u"C"_s);
        for (int n = 2; n <= 6; ++n) {
            EXPECT_FALSE(f.ctl(u"ePreco%1_%2"_s.arg(s).arg(n)).habilitado());
            EXPECT_EQ(f.ctl(u"ePreco%1_%2"_s.arg(s).arg(n)).texto(), QString());
        }
    }
    // The disabled columns keep their rule and their stored texts.
    for (const QString& s : {u"60"_s, u"90"_s}) {
        EXPECT_EQ(f.ctl(u"eRegra"_s + s).indice(), RegraCalculo); // never set: the list is disabled
        EXPECT_FALSE(f.ctl(u"eRegra"_s + s).habilitado());
        EXPECT_EQ(f.ctl(u"ePreco%1_6"_s.arg(s)).texto(), u"H"_s);
    }
}

TEST(FormConfig, PrecoAnteriorGravaSeisPrecosVazios) {
    const QString caminho =
        escrever(u"anterior.ini"_s, "[80000]\r\nPreco1=A\r\nPreco2=B\r\nRegraPrecoCalculo=1\r\n");
    FormConfig f;
    MapaColunas m;
    CarregarMapaColunas(m, caminho);
    f.preencher(m);
    // Confirms that the field held a price before the rule changed; otherwise the empty prices
    // found at the end would prove nothing.
    EXPECT_EQ(f.ctl(u"ePreco80_2"_s).texto(), u"B"_s);
    f.ctl(u"eRegra80"_s).setIndice(RegraPrecoAnterior);
    f.eRegraChange(u"80"_s);
    f.btOkClick(caminho);
    MapaColunas lido;
    CarregarMapaColunas(lido, caminho);
    const TTabela& t = lido.tabela(TabelaLote::T80000);
    EXPECT_EQ(t.RegraPrecoCalculo, RegraPrecoAnterior);
    for (const QString& p : t.Preco)
        EXPECT_EQ(p, QString());
    // After a reload an emptied key and a missing key look the same, since both give an empty
    // column. The raw text shows that all six keys are present with no value, including the four
    // the file did not have before.
    const QString texto = QString::fromLatin1(conteudoDoArquivo(caminho));
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(texto.contains(u"Preco%1=\r\n"_s.arg(n))) << n;
}

// A box is ticked when its table has prices but no column of its own in EntraSaiTabela. So 50 is
// ticked, 70 is not because of its column F, and 80 is not because it has no prices.
TEST(FormConfig, CaixaMarcadaQuandoTemPrecosSemColunaDeTabela) {
    MapaColunas m;
    m.tabela(TabelaLote::T50000).Preco[0] = u"D"_s;
    // The loader normally works this out from the prices. A map built by hand must set it along
    // with Preco.
    m.tabela(TabelaLote::T50000).TemPrecos = true;
    m.tabela(TabelaLote::T70000).Preco[0] = u"E"_s;
    m.tabela(TabelaLote::T70000).TemPrecos = true;
    m.tabela(TabelaLote::T70000).EntraSaiTabela = u"F"_s;
    FormConfig f;
    f.preencher(m);
    EXPECT_TRUE(f.ctl(u"cbTabela50"_s).marcado());
    EXPECT_FALSE(f.ctl(u"cbTabela70"_s).marcado());
    EXPECT_FALSE(f.ctl(u"cbTabela80"_s).marcado());
    // Adding a "Tabela S/N" column clears it only the next time the dialog opens.
    f.ctl(u"eTabela50"_s).setTexto(u"G"_s);
    EXPECT_TRUE(f.ctl(u"cbTabela50"_s).marcado());
    // "Limpar" empties the column and clears its box; the rule stays.
    f.ctl(u"eQtd50"_s).setTexto(u"H"_s);
    f.btLimparClick(u"50"_s);
    EXPECT_EQ(f.ctl(u"ePreco50_1"_s).texto(), QString());
    EXPECT_EQ(f.ctl(u"eQtd50"_s).texto(), QString());
    EXPECT_EQ(f.ctl(u"eTabela50"_s).texto(), QString());
    EXPECT_FALSE(f.ctl(u"cbTabela50"_s).marcado());
}

TEST(FormConfig, CadeiaDoEnter) {
    FormConfig f;
    MapaColunas m;
    // The rule Individual keeps the six prices of the enabled columns active, so the chain can be
    // seen without skips before other rules are tried.
    for (auto& t : m.tabelas)
        t.RegraPrecoCalculo = RegraIndividual;
    f.preencher(m);
    // Pairs of a field and the one that Enter leads to; an empty name means the chain ends there.
    // The main chain runs through Normal, 70 and 50 in that order. Column 80 stops at its price 2
    // under this rule, and the purchase fields form a chain of their own, ending at eObs.
    const std::pair<const char*, const char*> individual[] = {
        {"eCabecalho", "eAba"},       {"eAba", "eCodigo"},          {"eCodigo", "eEmpresa"},
        {"eEmpresa", "eOrigem"},      {"eOrigem", "eFlag1"},        {"eFlag3", "eFlag4"},
        {"eFlag6", "eABC"},           {"eABC", "eRegraNr"},         {"eRegraNr", "ePrecoNr_1"},
        {"ePrecoNr_1", "ePrecoNr_2"}, {"ePrecoNr_5", "ePrecoNr_6"}, {"ePrecoNr_6", "eRegra70"},
        {"eRegra70", "ePreco70_1"},   {"ePreco70_1", "ePreco70_2"}, {"ePreco70_6", "eQtd70"},
        {"eQtd70", "eTabela70"},      {"eTabela70", "eRegra50"},    {"eRegra50", "ePreco50_1"},
        {"ePreco50_6", "eQtd50"},     {"eQtd50", "eTabela50"},      {"eTabela50", ""},
        {"ePreco80_1", "ePreco80_2"}, {"ePreco80_2", ""},           {"eCompras1", "eCompras2"},
        {"eCompras2", "eCompras3"},   {"eCompras3", "eObs"},        {"eObs", ""},
    };
    for (auto [de, para] : individual)
        EXPECT_EQ(f.proximoComEnter(QString::fromLatin1(de)), QString::fromLatin1(para)) << de;
    // With the rule "Cálculo" the disabled "Preço 2" is passed over.
    f.ctl(u"eRegraNr"_s).setIndice(RegraCalculo);
    f.eRegraNrChange();
    // The jump lands on price 1 of column 70, not on eRegra70, which is where ePrecoNr_6 leads
    // under the rule Individual.
    EXPECT_EQ(f.proximoComEnter(u"ePrecoNr_1"_s), u"ePreco70_1"_s);
    EXPECT_EQ(f.proximoComEnter(u"ePreco70_1"_s), u"eQtd70"_s);
    EXPECT_EQ(f.proximoComEnter(u"ePreco80_1"_s), u"eQtd80"_s);
    // "Preço Anterior" on the 70.000 column: Normal "Preço 1" goes on past its disabled fields.
    f.ctl(u"eRegra70"_s).setIndice(RegraPrecoAnterior);
    f.eRegraChange(u"70"_s);
    // Prices 2 to 6 of Normal and all six prices of 70 are now disabled, so one Enter crosses
    // eleven fields to reach the quantity.
    EXPECT_EQ(f.proximoComEnter(u"ePrecoNr_1"_s), u"eQtd70"_s);
}

TEST(FormConfig, SoDigitosEPontoNoCabecalhoENaAba) {
    for (const QString& campo : {u"eCabecalho"_s, u"eAba"_s}) {
        // The full stop may be typed, but that does not make the number valid: a save still
        // refuses "1.5" and ".".
        for (QChar c : u"0123456789."_s)
            EXPECT_TRUE(FormConfig::aceitaCaractere(campo, c));
        // The minus sign is refused while typing, although the loader accepts a negative number
        // such as -2 from a file.
        for (QChar c : u"a,- Zé"_s)
            EXPECT_FALSE(FormConfig::aceitaCaractere(campo, c));
    }
    EXPECT_TRUE(FormConfig::aceitaCaractere(u"eCodigo"_s, 'a'));
    // A column reference is put in upper case and cut to four characters.
    EXPECT_EQ(FormConfig::referencia(u"abcde"_s), u"ABCD"_s);
}

// The map the fields give without a save is the one "Ok" and the next read of the file give: the
// rules' emptied prices, TemPrecos of what is left, the stored texts of the disabled columns, and
// no Quantidade for 90000.
TEST(FormConfig, MapaDosCamposEOQueOkGravariaELeriaDeVolta) {
    // The first case gives the six tables different rules and includes a Quantidade under [90000]
    // that must disappear. The second leaves most sections out, and the third gives nothing at
    // all.
    const QByteArray casos[] = {
        "[LINHA]\r\nCabecalho=3\r\n[ABA]\r\nAba=2\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\nOrigem=C\r\n"
        "Flag1=D\r\nFlag6=E\r\nABC=F\r\n[COMPRAS]\r\nCOMPRAS1=G\r\nCOMPRAS3=H\r\nOBS=I\r\n"
        "[NORMAL]\r\nPreco1=J\r\nPreco2=K\r\nRegraPrecoCalculo=0\r\n"
        "[50000]\r\nPreco1=L\r\nPreco4=M\r\nQuantidade=N\r\nEntraSaiTabela=O\r\nRegraPrecoCalculo=1\r\n"
        "[60000]\r\nPreco1=P\r\nQuantidade=Q\r\nRegraPrecoCalculo=2\r\n"
        "[70000]\r\nPreco1=R\r\nRegraPrecoCalculo=2\r\n"
        "[80000]\r\nPreco3=S\r\nRegraPrecoCalculo=1\r\n"
        "[90000]\r\nPreco1=T\r\nQuantidade=U\r\nEntraSaiTabela=V\r\n",
        "[NORMAL]\r\nPreco1=A\r\nPreco6=B\r\nRegraPrecoCalculo=1\r\n[70000]\r\nPreco2=C\r\n",
        "", // an empty file: the defaults
    };
    int n = 0;
    for (const QByteArray& conteudo : casos) {
        SCOPED_TRACE(conteudo.toStdString());
        const QString arquivo = escrever(u"campos%1.ini"_s.arg(++n), conteudo);
        MapaColunas inicial;
        CarregarMapaColunas(inicial, arquivo);
        FormConfig f;
        f.preencher(inicial);
        // Taken before btOkClick, so the save cannot influence the map it is compared with.
        const MapaColunas semGravar = f.mapaDosCampos();
        const QString gravado = teste::pastaTemporaria() + u"/gravado%1.ini"_s.arg(n);
        // The target must start out absent; keys kept from an earlier run could hide one that the
        // save failed to write.
        QFile::remove(gravado);
        f.btOkClick(gravado);
        MapaColunas lido;
        ASSERT_TRUE(CarregarMapaColunas(lido, gravado));
        EXPECT_TRUE(semGravar == lido);
        EXPECT_EQ(semGravar.Cabecalho, lido.Cabecalho);
        // Goes through the tables one by one so that a failure names the table and the member that
        // differ.
        for (int t = 0; t < QuantidadeTabelasLote; ++t) {
            EXPECT_EQ(semGravar.tabelas[t].TemPrecos, lido.tabelas[t].TemPrecos) << t;
            EXPECT_EQ(semGravar.tabelas[t].Preco, lido.tabelas[t].Preco) << t;
            EXPECT_EQ(semGravar.tabelas[t].Quantidade, lido.tabelas[t].Quantidade) << t;
        }
        EXPECT_EQ(conteudoDoArquivo(arquivo), conteudo); // nothing written to the file it was filled from
    }
    // The first case as the dialog shows it: "Cálculo" keeps only Normal's price 1, "Preço
    // Anterior" on 70000 leaves it no price column.
    MapaColunas m;
    CarregarMapaColunas(m, escrever(u"campos_1.ini"_s, casos[0]));
    FormConfig f;
    f.preencher(m);
    const MapaColunas d = f.mapaDosCampos();
    EXPECT_EQ(d.tabela(TabelaLote::Normal).Preco[1], QString());
    EXPECT_TRUE(d.tabela(TabelaLote::Normal).TemPrecos);
    EXPECT_FALSE(d.tabela(TabelaLote::T70000).TemPrecos);
    // Normal has rule 0 here, yet 50000 keeps its price 4: filling the dialog does not pass
    // Normal's rule on to the other columns, as eRegraNrChange does.
    EXPECT_EQ(d.tabela(TabelaLote::T50000).Preco[3], u"M"_s);
    EXPECT_EQ(d.tabela(TabelaLote::T60000).Preco[0], u"P"_s); // disabled, still the stored text
    EXPECT_EQ(d.tabela(TabelaLote::T90000).Quantidade, QString());
    EXPECT_TRUE(d.modoPrecoAnterior());
}
