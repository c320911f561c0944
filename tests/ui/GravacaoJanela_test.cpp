// A buyer saves from the window alone: the product of the demo chain with all five promotional
// copies is loaded at ALVORA, priced and saved with F5 or the "Gravar (F5)" button, and the store
// database read through a connection of its own holds what the window showed. The boxes of the
// promotional panel remove and restore their Tabela rows at the click.
#include "ui/GravacaoJanela.h"

#include "cli/PrecosPneuDemo.h"

#include <QDate>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

using namespace tarifex;
using namespace tarifex::teste;

namespace {
int bipesOuvidos = 0;
}

// The window's dialogs sound the system beep through Qt; this program hears it instead, so that a
// test can tell that the save ended with its information beep.
void QApplication::beep() {
    ++bipesOuvidos;
}

namespace {

const QString familia = QStringLiteral("1000001");
const QString codigosDaFamilia = QStringLiteral("(1000001, 5000001, 6000001, 7000001, 8000001, 9000001)");
const QStringList camposDePreco{"VlCalculado1", "VlCalculado2", "VlCalculado3",
                                "VlCalculado4", "VlBalcao5",    "VlBalcao6"};

// Purchase data and a cash price as the buyer types them; the NF and order values are in no stored
// calculation of the family, so a record that holds them was written by this save.
const std::vector<EntradaJanela> compra{
    {"eNF", "98,5"}, {"ePedido", "96,4"}, {"eIPI_Entrada", "7,5"}, {"VlCalculado1", "200"}};

// Where the buyer clicks to leave the last input: a field with no enter or leave handler.
const QString campoNeutro = QStringLiteral("eQuantMaxima");

// Texts as the failure messages print them: one per line.
std::string texto(const QStringList& linhas) {
    return linhas.join(QLatin1Char('\n')).toStdString();
}
std::string texto(const std::map<long long, QVariantList>& linhas) {
    QStringList r;
    for (const auto& [codigo, valores] : linhas) {
        QStringList campos{QString::number(codigo)};
        for (const QVariant& v : valores)
            campos << v.toString();
        r << campos.join(QLatin1Char(' '));
    }
    return texto(r);
}

// The six prices and the calculation marks of each code of the family, by code.
std::map<long long, QVariantList> precosDaFamilia(const JanelaNaCopia& c) {
    std::map<long long, QVariantList> r;
    for (const QVariantList& l :
         c.ler("select codigo, alvora1, alvora2, alvora3, alvora4, alvora5, alvora6 from produtos "
               "where codigo in " +
               codigosDaFamilia))
        r[l[0].toLongLong()] = l.mid(1);
    return r;
}
std::map<long long, QVariantList> calculosDaFamilia(const JanelaNaCopia& c) {
    std::map<long long, QVariantList> r;
    for (const QVariantList& l :
         c.ler("select codigo, data, hora, usuario, nota_fiscal, pedido, ipi, vlr_avista, vlr_30dd, "
               "vlr_3060dd, vlr_306090dd, vlr_balcao1, vlr_balcao2, lancado from calculo where codigo in " +
               codigosDaFamilia))
        r[l[0].toLongLong()] = l.mid(1);
    return r;
}
// Every promotional row of the store, as text, in code order: texts in quotes, NULL as NULL.
QStringList linhasDaTabela(const JanelaNaCopia& c) {
    QStringList r;
    for (const QVariantList& l :
         c.ler("select codigo, promocao, codref, valor1, valor2, valor3, valor4, quant1, quant2, quant3, "
               "quant4, loja from tabela order by codigo, promocao"))
        r << mostrarLinha(l);
    return r;
}

// What changed between two readings of a table: "- row" for each row gone, "+ row" for each new one.
QStringList mudancas(const QStringList& antes, const QStringList& depois) {
    const QSet<QString> a(antes.begin(), antes.end()), d(depois.begin(), depois.end());
    QStringList r;
    for (const QString& l : antes)
        if (!d.contains(l)) r << "- " + l;
    for (const QString& l : depois)
        if (!a.contains(l)) r << "+ " + l;
    return r;
}

// The window opened on a fresh copy, ALVORA chosen and 1000001 loaded as a buyer does it.
class GravacaoNaJanela : public testing::Test {
  protected:
    void SetUp() override {
        copia_ = std::make_unique<JanelaNaCopia>();
        ASSERT_NE(j().janela(), nullptr)
            << "CallProc opened no window: " << j().dialogos().join(" | ").toStdString();
        j().escolherLoja(QStringLiteral("ALVORA"));
        ASSERT_FALSE(HasFatalFailure());
        j().digitarCodigo(familia);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(j().widget<QLabel>(QStringLiteral("lblCodigo"))->text().trimmed().toStdString(),
                  familia.toStdString());
        // Loading an ALVORA product shows its origin, and nothing else.
        ASSERT_EQ(j().dialogos().size(), 1) << j().dialogos().join(" | ").toStdString();
        EXPECT_TRUE(j().dialogos().front().startsWith(QStringLiteral("ORIGEM DO PRODUTO")));
        ASSERT_TRUE(j().widget(QStringLiteral("btGravar"))->isVisible()) << "DEMO may calculate";
    }
    void TearDown() override { copia_.reset(); }

    JanelaNaCopia& c() { return *copia_; }
    JanelaDoPlugin& j() { return copia_->j(); }
    Workbench& w() { return copia_->w(); }

  private:
    std::unique_ptr<JanelaNaCopia> copia_;
};

// ---- the save ------------------------------------------------------------------------------

enum class ModoGravar { TeclaF5, BotaoGravar };

void PrintTo(ModoGravar m, std::ostream* os) {
    *os << (m == ModoGravar::TeclaF5 ? "F5" : "Gravar (F5)");
}

class GravarNaJanela : public GravacaoNaJanela, public testing::WithParamInterface<ModoGravar> {};

TEST_P(GravarNaJanela, AFamiliaGravadaTemOsPrecosQueAJanelaMostrouEAJanelaFicaProntaParaOProximoCodigo) {
    const auto tabelaAntes = linhasDaTabela(c());
    const auto precosAntes = precosDaFamilia(c());
    ASSERT_EQ(tabelaAntes.filter(QRegularExpression("^9000001 '90000' ")).size(), 1);

    j().preencher(compra);
    ASSERT_FALSE(HasFatalFailure());
    j().clicar(j().widget(campoNeutro));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(focado(), campoNeutro.toStdString());
    ASSERT_TRUE(w().CalculoAlterado);
    std::vector<double> mostrados;
    for (const QString& campo : camposDePreco)
        mostrados.push_back(numeroMostrado(j(), campo));
    ASSERT_GT(mostrados[0], 150) << "the cash price typed is on the sheet";
    ASSERT_GT(numeroMostrado(j(), QStringLiteral("eLucro")), 0) << "a price with a profit";

    TextosDoBanner banner(w().ctl(QStringLiteral("Panel1")));
    const int bipes = bipesOuvidos;
    const qsizetype dialogos = j().dialogos().size();
    if (GetParam() == ModoGravar::TeclaF5)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    else
        j().clicar(j().widget<QPushButton>(QStringLiteral("btGravar")));
    esvaziarEventos();

    // The product's own prices are what the window showed.
    const auto precos = precosDaFamilia(c());
    ASSERT_EQ(precos.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(precos.at(1000001)[i].toDouble(), mostrados[i]) << camposDePreco[i].toStdString();
    // Every linked copy got new prices: the 60000 copy one price six times, the 90000 copy the
    // sheet's prices (already standard prices).
    for (long long codigo : {5000001, 6000001, 7000001, 8000001, 9000001})
        EXPECT_NE(precos.at(codigo)[0].toDouble(), precosAntes.at(codigo)[0].toDouble()) << codigo;
    for (int i = 1; i < 6; ++i)
        EXPECT_DOUBLE_EQ(precos.at(6000001)[i].toDouble(), precos.at(6000001)[0].toDouble());
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(precos.at(9000001)[i].toDouble(), mostrados[i]) << camposDePreco[i].toStdString();

    // One calculation record per code written, today, by DEMO, with the purchase data typed and
    // the prices stored on that code.
    const auto calculos = calculosDaFamilia(c());
    ASSERT_EQ(calculos.size(), 6u);
    for (const auto& [codigo, registro] : calculos) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(registro[0].toDate(), QDate::currentDate());
        EXPECT_EQ(registro[2].toString().trimmed().toStdString(), "DEMO");
        EXPECT_DOUBLE_EQ(registro[3].toDouble(), 98.5);
        EXPECT_DOUBLE_EQ(registro[4].toDouble(), 96.4);
        EXPECT_DOUBLE_EQ(registro[5].toDouble(), 7.5);
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(registro[6 + i].toDouble(), precos.at(codigo)[i].toDouble()) << i;
        EXPECT_EQ(registro[12].toString().toStdString(), "SIM");
    }
    EXPECT_EQ(calculos.at(1000001)[1].toTime(), calculos.at(9000001)[1].toTime())
        << "one time for every record of a save";

    // Tabela: the 90000 and NULO rows of the whole store are gone; the family is in automatic
    // calculation, so its 70000 row now carries the new 70000 prices; nothing else changed.
    for (const QString& m : mudancas(tabelaAntes, linhasDaTabela(c()))) {
        const QString promocao = m.section(QLatin1Char(' '), 2, 2);
        const bool retirada = m.startsWith("- ") && (promocao == "'90000'" || promocao == "'NULO'");
        EXPECT_TRUE(retirada || m.section(QLatin1Char(' '), 1, 1) == "7000001") << m.toStdString();
    }
    EXPECT_TRUE(c().ler("select codigo from tabela where promocao in ('90000', 'NULO')").empty());
    const auto linha70 = c().ler("select valor1, valor2, valor3, valor4 from tabela where codigo = 7000001");
    ASSERT_EQ(linha70.size(), 1u);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(linha70[0][i].toDouble(), precos.at(7000001)[i].toDouble()) << i;

    // The end of the save: its banners in order, the banner hidden, the information beep, the
    // focus back on the code and no dialog.
    EXPECT_EQ(texto(banner.textos()),
              texto(QStringList{QStringLiteral("Aguarde.... Gravando Produtos na loja ALVORA"),
                                QStringLiteral("Retirando as tabelas 90000 das Promoções"),
                                QStringLiteral("Final de Gravação")}));
    EXPECT_FALSE(j().widget(QStringLiteral("Panel1"))->isVisible());
    EXPECT_EQ(bipesOuvidos - bipes, 1);
    EXPECT_EQ(focado(), "eCodigo");
    EXPECT_EQ(w().focado().toStdString(), "eCodigo");
    EXPECT_EQ(texto(j().dialogos().mid(dialogos)), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
}

INSTANTIATE_TEST_SUITE_P(Demo, GravarNaJanela, testing::Values(ModoGravar::TeclaF5, ModoGravar::BotaoGravar),
                         [](const testing::TestParamInfo<ModoGravar>& i) {
                             return std::string(i.param == ModoGravar::TeclaF5 ? "TeclaF5"
                                                                               : "BotaoGravarClicado");
                         });

TEST_F(GravacaoNaJanela, F5SemPrecosPadraoGravaOsPrecosDasRegrasNaFamilia) {
    // "Preço Padrão" unticked with a click (which puts the focus on the code), the code typed over
    // and loaded again with Enter, the purchase and the cash price 200 typed, F5.
    auto* padrao = j().widget<QCheckBox>(QStringLiteral("chPrecoPadrao"));
    ASSERT_TRUE(padrao->isChecked());
    j().clicar(padrao);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(padrao->isChecked());
    auto* codigo = j().widget<QLineEdit>(QStringLiteral("eCodigo"));
    QTest::keyClick(codigo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(codigo, familia);
    ASSERT_EQ(codigo->text().toStdString(), familia.toStdString());
    QTest::keyClick(codigo, Qt::Key_Return);
    esvaziarEventos();
    ASSERT_EQ(focado(), "eData") << "loaded again";
    j().preencher(compra);
    ASSERT_FALSE(HasFatalFailure());
    j().clicar(j().widget(campoNeutro));
    ASSERT_FALSE(HasFatalFailure());
    // The window shows the sheet's own six.
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(numeroMostrado(j(), camposDePreco[i]), familiaDoPneuA200[0].precos[i])
            << camposDePreco[i].toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    esvaziarEventos();

    const auto precos = precosDaFamilia(c());
    const auto calculos = calculosDaFamilia(c());
    for (const PrecosEsperados& e : familiaDoPneuA200) {
        SCOPED_TRACE(e.codigo);
        ASSERT_EQ(precos.count(e.codigo), 1u);
        ASSERT_EQ(calculos.count(e.codigo), 1u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Lido::de(precos.at(e.codigo)[i]), Lido::numero(e.precos[i])) << "alvora" << i + 1;
            EXPECT_EQ(Lido::de(calculos.at(e.codigo)[6 + i]), Lido::numero(e.precos[i])) << "record " << i;
        }
    }
    // The family's 70000 row carries the 70000 prices: the family is in automatic calculation.
    const auto linha70 = c().ler("select valor1, valor2, valor3, valor4 from tabela where codigo = 7000001");
    ASSERT_EQ(linha70.size(), 1u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Lido::de(linha70[0][i]), Lido::numero(familiaDoPneuA200[3].precos[i])) << i;
}

TEST_F(GravacaoNaJanela, F5NoCampoDaDataLogoAposACargaNaoGravaNada) {
    ASSERT_EQ(focado(), "eData") << "the load leaves the focus on the date";
    ASSERT_FALSE(w().CalculoAlterado);
    const auto precos = precosDaFamilia(c());
    const auto calculos = calculosDaFamilia(c());
    const auto tabela = linhasDaTabela(c());
    w().CalculoEmLote = true; // as a batch run would have left it

    TextosDoBanner banner(w().ctl(QStringLiteral("Panel1")));
    const int bipes = bipesOuvidos;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    esvaziarEventos();

    EXPECT_EQ(texto(precosDaFamilia(c())), texto(precos));
    EXPECT_EQ(texto(calculosDaFamilia(c())), texto(calculos));
    EXPECT_EQ(texto(mudancas(tabela, linhasDaTabela(c()))), "") << "not even the withdrawn rows are removed";
    EXPECT_FALSE(w().CalculoEmLote) << "F5 clears the batch marker all the same";
    EXPECT_EQ(texto(banner.textos()), "");
    EXPECT_EQ(bipesOuvidos, bipes);
    EXPECT_EQ(j().dialogos().size(), 1) << texto(j().dialogos());
}

// ---- the promotional panel -------------------------------------------------------------------

struct CasoCaixa {
    const char* nome;
    const char* caixa;
    QStringList removidos; // codes whose Tabela rows the uncheck removes
    QStringList desmarcadas;
    QStringList campos; // the value and quantity fields of the clicked box's table
};

void PrintTo(const CasoCaixa& c, std::ostream* os) {
    *os << c.caixa;
}

const CasoCaixa casosCaixa[] = {
    {"Tabela70000",
     "cb70000",
     {"7000001"},
     {"cb70000"},
     {"eVlr70", "eQde701", "eQde702", "eQde703", "eQde704"}},
    {"Tabela60000LevaA80000Junto",
     "cb60000",
     {"6000001", "8000001"},
     {"cb60000", "cb80000"},
     {"eVlr60", "eVlr602", "eQde60"}},
};

class CaixaPromocional : public GravacaoNaJanela, public testing::WithParamInterface<CasoCaixa> {};

TEST_P(CaixaPromocional, DesmarcarRemoveALinhaEMarcarDeNovoInsereOsValoresGuardadosDoProduto) {
    const CasoCaixa& caso = GetParam();
    const auto tabelaAntes = linhasDaTabela(c());
    for (const QString& codigo : caso.removidos)
        ASSERT_EQ(tabelaAntes.filter(QRegularExpression("^" + codigo + " ")).size(), 1)
            << codigo.toStdString();
    auto* caixa = j().widget<QCheckBox>(QString::fromLatin1(caso.caixa));
    ASSERT_TRUE(caixa->isChecked());
    TextosDoBanner banner(w().ctl(QStringLiteral("Panel1")));

    j().clicar(caixa);
    esvaziarEventos();
    // The rows of these codes, gone.
    const auto retiradas = [&tabelaAntes](const QStringList& codigos) {
        QStringList r;
        for (const QString& codigo : codigos)
            for (const QString& l : tabelaAntes.filter(QRegularExpression("^" + codigo + " ")))
                r << "- " + l;
        return texto(r);
    };
    EXPECT_EQ(texto(mudancas(tabelaAntes, linhasDaTabela(c()))), retiradas(caso.removidos));
    for (const QString& nome : caso.desmarcadas)
        EXPECT_FALSE(j().widget<QCheckBox>(nome)->isChecked()) << nome.toStdString();
    for (const QString& campo : caso.campos)
        EXPECT_FALSE(j().widget(campo)->isEnabled()) << campo.toStdString();
    EXPECT_FALSE(j().widget(QStringLiteral("Panel1"))->isVisible());

    // Checked again: the clicked table's row is back, with the prices and quantities stored on the
    // promotional product (not the panel's fields).
    j().clicar(caixa);
    esvaziarEventos();
    EXPECT_TRUE(caixa->isChecked());
    EXPECT_EQ(texto(mudancas(tabelaAntes, linhasDaTabela(c()))), retiradas(caso.removidos.mid(1)))
        << "only the clicked table's row comes back";
    const QString codigo = caso.removidos.front();
    const auto produto = c().ler(
        "select alvora1, alvora2, alvora3, alvora4, quant1, quant2, quant3, quant4, codigo_referencia "
        "from produtos where codigo = " +
        codigo);
    const auto linha =
        c().ler("select valor1, valor2, valor3, valor4, quant1, quant2, quant3, quant4, codref, "
                "promocao, loja from tabela where codigo = " +
                codigo);
    ASSERT_EQ(produto.size(), 1u);
    ASSERT_EQ(linha.size(), 1u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(linha[0][i].toDouble(), produto[0][i].toDouble()) << i;
        EXPECT_EQ(linha[0][4 + i].toLongLong(), produto[0][4 + i].toLongLong()) << i;
    }
    EXPECT_EQ(linha[0][8].toLongLong(), 1000001);
    EXPECT_EQ(linha[0][9].toString().trimmed().toStdString(), (codigo.left(1) + "0000").toStdString());
    EXPECT_EQ(linha[0][10].toString().trimmed().toStdString(), "GRALHEM");
    for (const QString& campo : caso.campos)
        EXPECT_TRUE(j().widget(campo)->isEnabled()) << campo.toStdString();
    EXPECT_FALSE(j().widget(QStringLiteral("Panel1"))->isVisible());
    const QString sufixo = QString::fromLatin1(caso.caixa).mid(2, 2) + " 000";
    EXPECT_EQ(banner.textos().value(0).toStdString(),
              ("Gravando dados na loja ALVORA da tabela " + sufixo).toStdString());
    EXPECT_EQ(j().dialogos().size(), 1) << texto(j().dialogos());
}

INSTANTIATE_TEST_SUITE_P(Demo, CaixaPromocional, testing::ValuesIn(casosCaixa),
                         [](const testing::TestParamInfo<CasoCaixa>& i) {
                             return std::string(i.param.nome);
                         });

// ---- what the buyer sees --------------------------------------------------------------------

// A picture of the window with the family priced and not yet saved. Runs only when asked for:
//   TARIFEX_CAPTURAS=<output folder> xvfb-run -a -s "-screen 0 1600x900x24"
//   env QT_QPA_PLATFORM=xcb testes_ui --gtest_filter='Captura*'
TEST(Captura, UmaFamiliaPrecificadaNaAlvoraAntesDeSerGravada) {
    const QString destino = qEnvironmentVariable("TARIFEX_CAPTURAS");
    if (destino.isEmpty()) GTEST_SKIP() << "set TARIFEX_CAPTURAS";
    JanelaNaCopia c;
    ASSERT_NE(c.j().janela(), nullptr);
    c.j().escolherLoja(QStringLiteral("ALVORA"));
    c.j().digitarCodigo(familia);
    c.j().preencher(compra);
    c.j().clicar(c.j().widget(campoNeutro));
    ASSERT_FALSE(HasFatalFailure());
    esvaziarEventos();
    EXPECT_TRUE(c.j().janela()->grab().save(destino + "/calculado.png"));
}

} // namespace
