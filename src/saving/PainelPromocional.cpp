/*
 * Ticking one of five promotional boxes inserts a row for its code into Tabela and unticking
 * deletes it, with the table's fields enabled or disabled to match. The click handlers pass a
 * position to cliqueCaixa, which finds the controls by name through tabelasPainel. It acts only
 * while w.EditarPromocao is set: cbMouseDown sets it and LigarPromocoes clears it, so clicks
 * raised by code after that write nothing. DesligarPromocoes and LigarPromocoes switch the whole
 * panel, and QuantidadeEnter walks the focus through the quantity fields.
 */
#include "common/Numero.h"
#include "saving/Codigos.h"
#include "saving/Promocoes.h"
#include "workbench/Workbench.h"

#include <QStringList>

namespace tarifex {

namespace {

struct TabelaPainel {
    QString promocao;
    QString caixa;
    // Control whose text is the product code of this table; the text must have seven characters
    // before a tick inserts anything.
    QString rotulo;
    QString sufixo;
    QStringList valores;
    QStringList quantidades;
};

// The five tables in panel order.
const std::vector<TabelaPainel>& tabelasPainel() {
    // The position is the index that the click handlers, habilitarCampos and its cache share, so a
    // reordered row would tie a box to another table's fields. Table 90000 has no quantity field.
    static const std::vector<TabelaPainel> tabelas{
        {"50000", "cb50000", "Label84", " da tabela 50.000", {"eVlr50"}, {"eQde501", "eQde502", "eQde503"}},
        {"60000", "cb60000", "Label90", " da tabela 60 000", {"eVlr60", "eVlr602"}, {"eQde60"}},
        {"70000",
         "cb70000",
         "Label106",
         " da tabela 70 000",
         {"eVlr70"},
         {"eQde701", "eQde702", "eQde703", "eQde704"}},
        {"80000", "cb80000", "Label118", " da tabela 80 000", {"eVlr80"}, {"eQde80"}},
        {"90000", "cb90000", "Label121", " da tabela 90 000", {"eVlr90"}, {}},
    };
    return tabelas;
}

} // namespace

void Promocoes::cb50000Click() {
    cliqueCaixa(0);
}
void Promocoes::cb60000Click() {
    cliqueCaixa(1);
}
void Promocoes::cb70000Click() {
    cliqueCaixa(2);
}
void Promocoes::cb80000Click() {
    cliqueCaixa(3);
}
void Promocoes::cb90000Click() {
    cliqueCaixa(4);
}

void Promocoes::cbMouseDown() {
    w.EditarPromocao = true;
}

void Promocoes::habilitarCampos(int tabela, bool habilitado) {
    // Filled on the first call in tabelasPainel order, so `tabela` picks the same table in both:
    // index 1 gives eVlr60, eVlr602 and eQde60.
    if (camposDasTabelas_.empty())
        for (const TabelaPainel& t : tabelasPainel()) {
            std::vector<Controle*>& campos = camposDasTabelas_.emplace_back();
            for (const QStringList* nomes : {&t.valores, &t.quantidades})
                for (const QString& nome : *nomes)
                    campos.push_back(&w.ctl(nome));
        }
    for (Controle* c : camposDasTabelas_[static_cast<std::size_t>(tabela)])
        c->setHabilitado(habilitado);
}

void Promocoes::cliqueCaixa(int tabela) {
    const TabelaPainel& t = tabelasPainel()[tabela];
    // 1.
    if (!w.EditarPromocao) return;
    Controle& caixa = w.ctl(t.caixa);
    // Table 80000 may not undercut table 50000 (displayed values, two decimals).
    if (t.promocao == QStringLiteral("80000") && caixa.marcado() &&
        arredondar(w.ficha.eVlr50.valor(), 2) > arredondar(w.ficha.eVlr80.valor(), 2)) {
        // Equal prices pass: with 80000 at 10.00, a 50000 price of 10.00 is accepted and 10.01 is
        // refused. The return comes before any SQL, so no row changes.
        w.interacao.erro(QStringLiteral("O valor da 80.000 não pode ser inferior ao valor da 50.000"));
        caixa.setMarcado(false);
        return;
    }
    // 2.
    w.MostrarStatus(QStringLiteral("Gravando dados na loja ") + w.g.LojaAtual.Loja + t.sufixo);
    // Only a ticked box with a seven-character label inserts. An unticked box, or a ticked one
    // with another label length, takes the removal branch with this same text.
    const QString rotulo = w.ctl(t.rotulo).texto();
    if (caixa.marcado() && rotulo.size() == 7) {
        // 3. The row takes the prices and quantities stored on the promotional product.
        const long long codigo = codigoDoTexto(rotulo);
        Consulta& q = w.Qry_Geral;
        q.LerConsulta(
            QStringLiteral("Select codigo, alvora1, alvora2, alvora3, alvora4, quant1, quant2, quant3, "
                           "quant4, Codigo_Referencia from produtos") +
                QStringLiteral(" where codigo = :Codigo"),
            {{QStringLiteral("Codigo"), codigo}});
        // The same query object runs the insert below, so the product's columns are read out
        // first; alvora1 to alvora4 become Valor1 to Valor4.
        const Parametros parametros{
            {QStringLiteral("Quant1"), q.inteiro(QStringLiteral("Quant1"))},
            {QStringLiteral("Quant2"), q.inteiro(QStringLiteral("Quant2"))},
            {QStringLiteral("Quant3"), q.inteiro(QStringLiteral("Quant3"))},
            {QStringLiteral("Quant4"), q.inteiro(QStringLiteral("Quant4"))},
            {QStringLiteral("Valor1"), q.real(QStringLiteral("alvora1"))},
            {QStringLiteral("Valor2"), q.real(QStringLiteral("alvora2"))},
            {QStringLiteral("Valor3"), q.real(QStringLiteral("alvora3"))},
            {QStringLiteral("Valor4"), q.real(QStringLiteral("alvora4"))},
            {QStringLiteral("Codigo"), codigo},
            {QStringLiteral("Promocao"), t.promocao},
            {QStringLiteral("CodRef"), q.inteiro(QStringLiteral("Codigo_Referencia"))},
        };
        q.ExecutarComando(
            QStringLiteral("Insert Into Tabela ( Quant1, Quant2, Quant3, Quant4, Valor1, Valor2, "
                           "Valor3, Valor4, Codigo, Promocao, CodRef, loja ) Values ( :Quant1, "
                           ":Quant2, :Quant3, :Quant4, :Valor1, :Valor2, :Valor3, :Valor4, :Codigo, "
                           ":Promocao, :CodRef, 'GRALHEM' )"),
            parametros);
        habilitarCampos(tabela, true);
        if (t.promocao == QStringLiteral("50000")) w.ctl(QStringLiteral("Label84")).setHabilitado(true);
    } else {
        // 4. Removal; a failure here changes nothing for the user.
        try {
            // Removing 60000 takes the row of the 80000 code with it when Label118 holds seven
            // characters, and then unticks cb80000. If the delete throws, that box keeps its tick.
            const QString rotulo80 = w.ctl(QStringLiteral("Label118")).texto();
            if (t.promocao == QStringLiteral("60000") && rotulo80.size() == 7) {
                w.Qry_Geral.ExecutarComando(
                    QStringLiteral("Delete From Tabela     Where Codigo in (:Codigo, :Cod80) "),
                    {{QStringLiteral("Codigo"), codigoDoTexto(rotulo)},
                     {QStringLiteral("Cod80"), codigoDoTexto(rotulo80)}});
                w.ctl(QStringLiteral("cb80000")).setMarcado(false);
            } else {
                w.Qry_Geral.ExecutarComando(QStringLiteral("Delete From Tabela     Where Codigo = :Codigo "),
                                            {{QStringLiteral("Codigo"), codigoDoTexto(rotulo)}});
            }
        } catch (const std::exception&) {
        }
        // Outside the try, so the fields are disabled even when the delete failed.
        habilitarCampos(tabela, false);
    }
    // 5.
    w.ctl(QStringLiteral("Panel1")).setVisivel(false);
}

void Promocoes::DesligarPromocoes() {
    const int n = static_cast<int>(tabelasPainel().size());
    for (int tabela = 0; tabela < n; ++tabela) {
        const TabelaPainel& t = tabelasPainel()[tabela];
        Controle& caixa = w.ctl(t.caixa);
        // Unticked before cliqueCaixa runs, which therefore takes the removal branch, or returns
        // at once if EditarPromocao is off.
        caixa.setMarcado(false);
        cliqueCaixa(tabela); // once more, explicitly
        caixa.setHabilitado(false);
        w.ctl(t.rotulo).setHabilitado(false);
    }
    // cliqueCaixa disables fields only when EditarPromocao is set, so this loop covers the other
    // case.
    for (int tabela = 0; tabela < n; ++tabela)
        habilitarCampos(tabela, false);
}

void Promocoes::LigarPromocoes() {
    // Cleared before the controls come back, so a box changed by code writes nothing until the
    // next mouse press.
    w.EditarPromocao = false;
    const int n = static_cast<int>(tabelasPainel().size());
    for (int tabela = 0; tabela < n; ++tabela) {
        const TabelaPainel& t = tabelasPainel()[tabela];
        habilitarCampos(tabela, true);
        w.ctl(t.caixa).setHabilitado(true);
        w.ctl(t.rotulo).setHabilitado(true);
    }
}

void Promocoes::LabelCodigoClick(const QString& rotulo) {
    w.ctl(QStringLiteral("eCodigo")).setTexto(w.ctl(rotulo).texto());
    w.focar(QStringLiteral("eCodigo"));
}

void Promocoes::QuantidadeEnter(const QString& campo) {
    // An Enter handled after the focus has moved elsewhere must not pull it back.
    if (w.focado() != campo) return;
    // Finds the next table open for input: leaving eQde503 with eQde60 disabled and eQde701
    // enabled gives eQde701, and with no candidate enabled the focus goes to eData.
    auto primeiroHabilitado = [this](const QStringList& nomes) {
        for (const QString& n : nomes)
            if (w.ctl(n).habilitado()) return n;
        return QStringLiteral("eData");
    };
    QString proximo;
    // Steps within one table need no enabled test, since habilitarCampos switches all its fields
    // together.
    if (campo == QStringLiteral("eQde501"))
        proximo = QStringLiteral("eQde502");
    else if (campo == QStringLiteral("eQde502"))
        proximo = QStringLiteral("eQde503");
    else if (campo == QStringLiteral("eQde503"))
        proximo = primeiroHabilitado({"eQde60", "eQde701", "eQde80"});
    else if (campo == QStringLiteral("eQde60"))
        proximo = primeiroHabilitado({"eQde701", "eQde80"});
    else if (campo == QStringLiteral("eQde701"))
        proximo = QStringLiteral("eQde702");
    else if (campo == QStringLiteral("eQde702"))
        proximo = QStringLiteral("eQde703");
    else if (campo == QStringLiteral("eQde703"))
        proximo = QStringLiteral("eQde704");
    else if (campo == QStringLiteral("eQde704"))
        proximo = primeiroHabilitado({"eQde80"});
    else if (campo == QStringLiteral("eQde80"))
        proximo = QStringLiteral("eData");
    if (!proximo.isEmpty()) w.focar(proximo);
}

} // namespace tarifex
