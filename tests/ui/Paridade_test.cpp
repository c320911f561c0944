// The window and the command line drive one workbench model: the same store, code and inputs must
// give, field by field, the same sheet, captions, footer and promotional panel. The command line
// runs first on the demo chain (and exits); the window then opens, as CallProc opens it, on a copy
// of that chain, so that no two processes share a database file.
#include "ui/Paridade.h"

#include "cli/ProgramaTarifex.h"
#include "common/Ini.h"
#include "common/Numero.h"
#include "workbench/Workbench.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

struct Caso {
    const char* nome;
    const char* loja;
    const char* codigo;
    QStringList entradas;
    bool semPrecoPadrao = false; // `--sem-preco-padrao`: the "Preço Padrão" box unchecked first
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.loja << " " << c.codigo << " " << c.entradas.join(" ").toStdString();
}

const Caso casos[] = {
    {"PneuNaAlvoraComoCarregado", "ALVORA", "1000001", {}},
    {"CorrenteImportadaNaRosvalegComoCarregada", "ROSVALEG", "1000012", {}},
    {"OleoNaTirsoComSuaCatGuardada", "TIRSO", "1000003", {}},
    {"CodigoPromocionalNaAlvora", "ALVORA", "5000001", {}},
    {"CompraEPrecoAVistaDigitadosNaAlvora",
     "ALVORA",
     "1000001",
     {"eNF=100", "ePedido=100", "VlCalculado1=200"}},
    {"ImpostosDeEntradaFreteEPrecoNaTirso",
     "TIRSO",
     "1000002",
     {"eNF=100", "ePedido=90", "eIPI_Entrada=10", "eSubstituicao=5", "eFrete", "ePIS_Entrada=1.65",
      "VlCalculado1=259.9"}},
    {"PrecoForaDoEstadoDigitadoNaRosvaleg",
     "ROSVALEG",
     "1000012",
     {"eNF=50", "ePedido=50", "VlCalculado1=99,9", "vlrFora1=120"}},
    {"BicicletaUsadaNaRosvaleg", "ROSVALEG", "1000007", {"eNF=800", "ePedido=800", "VlCalculado1=1200"}},
    {"SelimPrecificadoSemPrecosPadraoNaAlvora", "ALVORA", "1000005", {"VlCalculado1=100"}, true},
};

// Where the window's buyer clicks after the last input: a field with no enter or leave handler, so
// that the click only leaves the last field, as the command line does at its end.
const QString campoNeutro = QStringLiteral("eQuantMaxima");

// A dialog shows a line break for each carriage return of its text.
QString comoNoDialogo(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

QStringList lista(const QJsonValue& v) {
    QStringList r;
    for (const QJsonValue& x : v.toArray())
        r << x.toString();
    return r;
}

// Read-only, light grey and left out of the tab order, as the window paints a locked field.
bool travadoNaTela(const QLineEdit* e) {
    return e->isReadOnly() && e->styleSheet().contains(QStringLiteral("background-color:#dddddd")) &&
           e->focusPolicy() != Qt::StrongFocus;
}

// The font colour of an edit as the window paints it, by the name the command line uses.
QString corDaFonte(const QLineEdit* e) {
    static const QRegularExpression cor(QStringLiteral("QLineEdit\\{[^}]*;color:(#[0-9a-f]{6})"));
    const QString css = cor.match(e->styleSheet()).captured(1);
    if (css == QLatin1String("#ff0000")) return QStringLiteral("vermelho");
    if (css == QLatin1String("#0000ff")) return QStringLiteral("azul");
    if (css == QLatin1String("#000000")) return QStringLiteral("preto");
    return css;
}

// The window's own copy of the demo chain (the command line keeps the original).
const QString& pastaDaJanela() {
    static const QString pasta = [] {
        aplicacao(); // before the command-line helpers, which would make a non-GUI application
        pastaDemo();
        return copiaDemo();
    }();
    return pasta;
}

// `tarifex calcular` on the demo chain, as user DEMO.
QJsonObject linhaDeComando(const Caso& c) {
    QStringList args = QStringList{"calcular", "--loja", c.loja, "--codigo", c.codigo} + c.entradas;
    if (c.semPrecoPadrao) args << QStringLiteral("--sem-preco-padrao");
    Execucao r = executarTarifex(args, ambiente(pastaDemo()));
    EXPECT_EQ(r.status, 0) << r.erros.toStdString();
    QJsonParseError erro;
    const QJsonObject o = QJsonDocument::fromJson(r.saida, &erro).object();
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << r.saida.toStdString();
    return o;
}

// The dialogs the command line reports, as the window shows them.
QStringList dialogosEsperados(const QJsonObject& o) {
    QStringList r;
    for (const QString& m : lista(o["mensagens"]))
        r << comoNoDialogo(m);
    return r;
}

// Collects the differences between what the window shows and what the command line printed.
class Comparacao {
  public:
    explicit Comparacao(const JanelaDoPlugin& j) : j_(j) {}

    void texto(const QString& nome, const QString& esperado) {
        const QWidget* w = j_.widget(nome);
        if (!w) return diferenca(nome, QStringLiteral("<no widget>"), esperado);
        const QString mostrado = textoMostrado(w);
        if (mostrado != esperado) diferenca(nome, mostrado, esperado);
    }
    void marcado(const QString& nome, bool esperado) {
        auto* b = j_.widget<QAbstractButton>(nome);
        if (!b) return diferenca(nome, QStringLiteral("<no button>"), esperado ? "checked" : "unchecked");
        if (b->isChecked() != esperado)
            diferenca(nome, b->isChecked() ? "checked" : "unchecked", esperado ? "checked" : "unchecked");
    }
    void numero(const QString& nome, const QJsonValue& esperado) {
        const QWidget* w = j_.widget(nome);
        double valor = 0;
        const QString mostrado = w ? textoMostrado(w) : QStringLiteral("<no widget>");
        const bool ok = w && lerNumero(mostrado, valor);
        if (esperado.isNull() ? ok : (!ok || valor != esperado.toDouble()))
            diferenca(nome, mostrado, esperado.isNull() ? "no number" : QString::number(esperado.toDouble()));
    }
    void estado(const QString& nome, const char* qual, bool mostrado, bool esperado) {
        if (mostrado != esperado)
            diferenca(nome + " " + qual, mostrado ? "yes" : "no", esperado ? "yes" : "no");
    }
    void diferenca(const QString& nome, const QString& janela, const QString& linha) {
        diferencas << QStringLiteral("%1: window \"%2\", command line \"%3\"").arg(nome, janela, linha);
    }
    QStringList diferencas;

  private:
    const JanelaDoPlugin& j_;
};

// Widget by widget: the sheet, the captions, the footer, the arrivals and the promotional panel.
QStringList diferencas(const JanelaDoPlugin& j, const QJsonObject& o) {
    Comparacao c(j);

    // The sheet: every field's text, locked and enabled states; the margin's colour.
    const QJsonObject textos = o["textos"].toObject();
    const QStringList travados = lista(o["travados"]);
    const QStringList desabilitados = lista(o["desabilitados"]);
    EXPECT_GT(textos.size(), 80);
    for (auto it = textos.begin(); it != textos.end(); ++it) {
        c.texto(it.key(), it.value().toString());
        if (auto* e = j.widget<QLineEdit>(it.key())) {
            c.estado(it.key(), "locked", travadoNaTela(e), travados.contains(it.key()));
            c.estado(it.key(), "disabled", !e->isEnabled(), desabilitados.contains(it.key()));
        }
    }
    if (auto* lucro = j.widget<QLineEdit>(QStringLiteral("eLucro")))
        if (corDaFonte(lucro) != o["cor_lucro"].toString())
            c.diferenca(QStringLiteral("eLucro colour"), corDaFonte(lucro), o["cor_lucro"].toString());

    // The product captions and the automatic-calculation choice.
    for (const char* n : {"lblProduto", "lblItens", "lblCodigo", "Label30", "Label57", "LabelLucroAlvora",
                          "eBikeUsada", "eAutomatico"})
        c.texto(QString::fromLatin1(n), o[n].toString());

    // The footer grid and the arrivals area.
    for (const char* grupo : {"rodape", "chegadas"}) {
        const QJsonObject celulas = o[grupo].toObject();
        EXPECT_FALSE(celulas.isEmpty()) << grupo;
        for (auto it = celulas.begin(); it != celulas.end(); ++it)
            c.texto(it.key(), it.value().toString());
    }

    // The promotional panel: code labels, boxes, values and quantities.
    const QJsonObject promocoes = o["promocoes"].toObject();
    EXPECT_EQ(promocoes.size(), 25);
    for (auto it = promocoes.begin(); it != promocoes.end(); ++it) {
        if (it.value().isBool())
            c.marcado(it.key(), it.value().toBool());
        else if (it.key().startsWith(QLatin1String("Label")))
            c.texto(it.key(), it.value().toString());
        else
            c.numero(it.key(), it.value());
    }
    return c.diferencas;
}

// The window on its copy of the demo chain, opened as CallProc opens it for user DEMO.
class NaJanela : public testing::Test {
  protected:
    void SetUp() override {
        const QString pasta = pastaDaJanela();
        anterior_ = qgetenv("TARIFEX_HOST_DIR");
        qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
        janela_ = std::make_unique<JanelaDoPlugin>(ArquivoIni(pasta + "/dbconfig.ini").ler("DB", "ALVORA"),
                                                   QStringLiteral("DEMO"));
        ASSERT_NE(janela_->janela(), nullptr)
            << "CallProc opened no window: " << janela_->dialogos().join(" | ").toStdString();
    }
    void TearDown() override {
        janela_.reset();
        qputenv("TARIFEX_HOST_DIR", anterior_);
    }
    JanelaDoPlugin& j() { return *janela_; }

  private:
    std::unique_ptr<JanelaDoPlugin> janela_;
    QByteArray anterior_;
};

class Paridade : public NaJanela, public testing::WithParamInterface<Caso> {};

TEST_P(Paridade, AJanelaMostraOQueALinhaDeComandoCalcula) {
    const Caso& caso = GetParam();
    const QJsonObject o = linhaDeComando(caso);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(o["loja"].toString(), caso.loja);

    // The same calculation as a buyer types it.
    j().escolherLoja(QString::fromLatin1(caso.loja));
    ASSERT_FALSE(HasFatalFailure());
    if (caso.semPrecoPadrao) {
        auto* caixa = j().widget<QAbstractButton>(QStringLiteral("chPrecoPadrao"));
        ASSERT_NE(caixa, nullptr);
        if (caixa->isChecked()) j().clicar(caixa);
        ASSERT_FALSE(caixa->isChecked());
    }
    j().digitarCodigo(QString::fromLatin1(caso.codigo));
    ASSERT_FALSE(HasFatalFailure());
    if (!caso.entradas.isEmpty()) {
        j().preencher(lerEntradas(caso.entradas));
        ASSERT_FALSE(HasFatalFailure());
        const Controle& neutro = j().janela()->workbench().ctl(campoNeutro);
        ASSERT_FALSE(neutro.aoEntrar || neutro.aoSair) << campoNeutro.toStdString() << " has handlers now";
        j().clicar(j().widget(campoNeutro));
    }

    const QStringList d = diferencas(j(), o);
    EXPECT_TRUE(d.isEmpty()) << d.join("\n").toStdString();
    EXPECT_EQ(j().dialogos().join(" | ").toStdString(), dialogosEsperados(o).join(" | ").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Demo, Paridade, testing::ValuesIn(casos),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The command line loads one product in a fresh process; the window loads one after the other.
// A product with no family and no arrivals, typed over one that has both, must leave nothing of
// the first on screen.
TEST_F(NaJanela, SegundoCodigoDigitadoSobreOPrimeiroMostraSoOSegundoProduto) {
    const QJsonObject o = linhaDeComando({"", "ALVORA", "1000005", {}});
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(o["chegadas"].toObject()["LblUltimaChegada"].toString(),
              QStringLiteral("Não houve lançamentos desse código"));
    j().escolherLoja(QStringLiteral("ALVORA"));
    j().digitarCodigo(QStringLiteral("1000001"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(j().widget<QLabel>(QStringLiteral("Label84"))->text().toStdString(), "5000001");

    // Back to the code, Escape to select it, the new code typed over it.
    auto* codigo = j().widget<QLineEdit>(QStringLiteral("eCodigo"));
    j().clicar(codigo);
    QTest::keyClick(codigo, Qt::Key_Escape);
    EXPECT_EQ(codigo->selectedText().toStdString(), "1000001");
    QTest::keyClicks(codigo, "1000005");
    ASSERT_EQ(codigo->text().toStdString(), "1000005");
    const qsizetype antes = j().dialogos().size();
    QTest::keyClick(codigo, Qt::Key_Return);
    esvaziarEventos();

    const QStringList d = diferencas(j(), o);
    EXPECT_TRUE(d.isEmpty()) << d.join("\n").toStdString();
    EXPECT_EQ(j().dialogos().mid(antes).join(" | ").toStdString(),
              dialogosEsperados(o).join(" | ").toStdString());
}

} // namespace
