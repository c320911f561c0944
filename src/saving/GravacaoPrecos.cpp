/*
 * Writes prices, quantities and family attributes to the products table. GravarPrecos stores a
 * finished set together with the rest of the sheet, while GravarPrecosDerivados builds prices from
 * a single one and rounds them on the way to the database. Statements keyed by Codigo address one
 * code; those keyed by Codigo_Referencia reach the whole family. The quantity exit handlers that
 * write take a linked code from a label and pass it to AtualizarQuantidades, which checks ranges
 * before it shows or writes anything.
 */
#include "common/Numero.h"
#include "pricing/MotorPrecos.h"
#include "saving/Codigos.h"
#include "saving/Gravacao.h"
#include "saving/Promocoes.h"
#include "workbench/Workbench.h"

namespace tarifex {

namespace {

// The placeholders must match the parameter names that GravarSeisPrecos binds.
const QString seisPrecos = QStringLiteral("Update Produtos Set Alvora1 = :Alvora1, Alvora2 = :Alvora2, "
                                          "Alvora3 = :Alvora3, Alvora4 = :Alvora4, Alvora5 = :Alvora5, "
                                          "Alvora6 = :Alvora6 Where Codigo = :Codigo");

// Counter factor of the bicycle-shop stores by the 30-day price.
double fatorBalcao(double p) {
    // Each bound is exclusive and the first match wins, so the tests must stay in ascending order.
    // A price of 4.99 takes 1.5, while 5.00 already takes 1.3.
    if (p < 0) return 1.0;
    if (p < 1) return 2.0;
    if (p < 5) return 1.5;
    if (p < 10) return 1.3;
    if (p < 18) return 1.2;
    if (p < 25) return 1.13;
    if (p < 35) return 1.1;
    if (p < 55) return 1.05;
    if (p < 70) return 1.03;
    if (p < 80) return 1.02;
    if (p < 90) return 1.01;
    return 1.0;
}

// The comparison is exact, including case, so the text must match one of these names in full.
bool lojaDoGrupoBike(const QString& loja) {
    return loja == QStringLiteral("DUNAVERO") || loja == QStringLiteral("KQT-1") ||
           loja == QStringLiteral("KQ-LUMIO");
}

// Only exact halves depend on the even rule: 0.125 becomes 0.12 and 0.375 becomes 0.38.
double centavoPar(double valor) {
    return arredondarPar(valor, 2);
}

} // namespace

// Stores the prices of v without rounding them, so a derived set must pass through aoCentavo
// first. The factory price, previous prices, dollar values and CAT come from the sheet even when
// codigo is a linked code.
void Gravacao::GravarPrecos(long long codigo, const Quantidades& q, const ConjuntoValores& v) {
    // 1. Table name of the code.
    const Faixa faixa = faixaDoCodigo(codigo);
    // The name is only used to look up the expense; a code outside the bands uses that of NORMAL.
    const QString tabela = faixa == Faixa::Nenhuma ? QStringLiteral("NORMAL") : nomeTabela(faixa);
    // 2. Full write-back; the sheet's other columns go to every code of the save.
    Ficha& f = w.ficha;
    MotorPrecos& motor = w.precos();
    // The parameters are built in full before the statement runs, so a quantity that does not fit
    // its column fails with this row untouched. The commission is looked up with the name and
    // class of the loaded product, also for a linked code.
    const Parametros parametros{
        {"Alvora1", v.P1},
        {"Alvora2", v.P2},
        {"Alvora3", v.P3},
        {"Alvora4", v.P4},
        {"Alvora5", v.P5},
        {"Alvora6", v.P6},
        {"Quintelha1", f.vlrFora1.valor()},
        {"Quintelha2", f.vlrFora2.valor()},
        {"Quintelha3", f.vlrFora3.valor()},
        {"Quintelha4", f.vlrFora4.valor()},
        {"AlvoraAnt1", f.vlAtual1.valor()},
        {"AlvoraAnt2", f.vlAtual2.valor()},
        {"AlvoraAnt3", f.vlAtual3.valor()},
        {"AlvoraAnt4", f.vlAtual4.valor()},
        {"Cat", f.eCAT.inteiro()},
        {"Custo_Filial", f.eFilial.valor()},
        {"Custo_Saida", v.P7},
        {"Despesa", motor.DespesaTabela(tabela)},
        {"Preco_Fabrica", f.eValorFabrica.valor()},
        {"Desconto", 0.0},
        {"Quant1", inteiroDaColuna(q.Q1)},
        {"Quant2", inteiroDaColuna(q.Q2)},
        {"Quant3", inteiroDaColuna(q.Q3)},
        {"Quant4", inteiroDaColuna(q.Q4)},
        {"Comissao", motor.ComissaoProduto(codigo, w.produto.Nome, w.produto.Classe)},
        {"Dolar_Entrada", f.eDolarEntrada.valor()},
        {"Dolar_Entrada_Calculado", f.eDolarEntradaCalculado.valor()},
        {"Codigo", codigo},
    };
    w.Qry_Geral.ExecutarComando(
        QStringLiteral(
            "Update Produtos Set Alvora1 = :Alvora1, Alvora2 = :Alvora2, Alvora3 = :Alvora3, "
            "Alvora4 = :Alvora4, Alvora5 = :Alvora5, Alvora6 = :Alvora6, Quintelha1 = :Quintelha1, "
            "Quintelha2 = :Quintelha2, Quintelha3 = :Quintelha3, Quintelha4 = :Quintelha4, "
            "AlvoraAnt1 = :AlvoraAnt1, AlvoraAnt2 = :AlvoraAnt2, AlvoraAnt3 = :AlvoraAnt3, "
            "AlvoraAnt4 = :AlvoraAnt4, Cat = :Cat, Custo_Filial = :Custo_Filial, "
            "Custo_Saida = :Custo_Saida, Despesa = :Despesa, Preco_Fabrica = :Preco_Fabrica, "
            "Desconto = :Desconto, Quant1 = :Quant1, Quant2 = :Quant2, Quant3 = :Quant3, "
            "Quant4 = :Quant4, Comissao = :Comissao, Dolar_Entrada = :Dolar_Entrada, "
            "Dolar_Entrada_Calculado = :Dolar_Entrada_Calculado Where Codigo = :Codigo"),
        parametros);
}

// Only the normal, 50000 and 70000 bands have rules for prices 1, 3 and 4. For other codes price 2
// is written, with the counter prices added in the bicycle-shop stores.
void Gravacao::GravarPrecosDerivados(long long codigo, double p) {
    // 1. Prices 1, 3 and 4 by the band of the code; the other bands have no rule for them.
    const Faixa faixa = faixaDoCodigo(codigo);
    // The zeros are placeholders and must not reach the database; comRegra decides which statement
    // is used below.
    double preco1 = 0, preco3 = 0, preco4 = 0;
    bool comRegra = true;
    switch (faixa) {
    case Faixa::Normal:
        // With p = 100 this gives 95.50, 102.50 and 105.00.
        preco1 = p - 0.045 * p;
        preco3 = p + 0.025 * p;
        preco4 = p + 0.05 * p;
        break;
    case Faixa::F50:
        // With p = 100 this gives 97.00, 101.52 and 103.07; price 4 divides the unrounded price 3.
        preco1 = 0.97 * p;
        preco3 = p / 0.985;
        preco4 = preco3 / 0.985;
        break;
    case Faixa::F70:
        // With p = 100 this gives 99.00, 101.00 and 102.01.
        preco1 = p - 0.01 * p;
        preco3 = 1.01 * p;
        preco4 = 1.01 * preco3;
        break;
    default:
        comRegra = false;
        break;
    }
    // 2. Counter prices from price 4.
    double preco5 = preco4;
    // Without a band rule preco4 is 0, and so are both counter prices, unless the store group
    // replaces them in the next step.
    double preco6 = 1.05 * preco4;
    // 3. The bicycle-shop stores take them from p.
    const bool grupoBike = lojaDoGrupoBike(w.ctl(QStringLiteral("eLojas")).texto());
    if (grupoBike) {
        // A price of 20 has the factor 1.13, giving 22.60 for price 5 and 24.86 for price 6. These
        // do not depend on preco4, so they also work for bands without a rule.
        preco5 = p * fatorBalcao(p);
        preco6 = 1.1 * preco5;
    }
    // 4. Write, halves to the even cent. Prices without a rule keep their stored values.
    if (comRegra) {
        GravarSeisPrecos(codigo, preco1, p, preco3, preco4, preco5, preco6);
    } else if (grupoBike) {
        // Columns 1, 3 and 4 are left out because their variables still hold the placeholder 0.
        w.Qry_Geral.ExecutarComando(
            QStringLiteral("Update Produtos Set Alvora2 = :Alvora2, Alvora5 = :Alvora5, Alvora6 = :Alvora6 "
                           "Where Codigo = :Codigo"),
            {{"Alvora2", centavoPar(p)},
             {"Alvora5", centavoPar(preco5)},
             {"Alvora6", centavoPar(preco6)},
             {"Codigo", codigo}});
    } else {
        w.Qry_Geral.ExecutarComando(
            QStringLiteral("Update Produtos Set Alvora2 = :Alvora2 Where Codigo = :Codigo"),
            {{"Alvora2", centavoPar(p)}, {"Codigo", codigo}});
    }
}

// Each price is rounded on its own at the moment of writing, so callers should pass unrounded
// values; rounding earlier could shift a price by a cent.
void Gravacao::GravarSeisPrecos(long long codigo, double x1, double x2, double x3, double x4, double x5,
                                double x6) {
    w.Qry_Geral.ExecutarComando(seisPrecos, {{"Alvora1", centavoPar(x1)},
                                             {"Alvora2", centavoPar(x2)},
                                             {"Alvora3", centavoPar(x3)},
                                             {"Alvora4", centavoPar(x4)},
                                             {"Alvora5", centavoPar(x5)},
                                             {"Alvora6", centavoPar(x6)},
                                             {"Codigo", codigo}});
}

// One bound value fills all four columns. The code is range-checked like the quantity, so either
// one can stop the write.
void Gravacao::GravarQuantidade(long long codigo, long long q) {
    w.Qry_Geral.ExecutarComando(
        QStringLiteral("Update Produtos Set Quant1 = :Quantidade, Quant2 = :Quantidade, "
                       "Quant3 = :Quantidade, Quant4 = :Quantidade Where Codigo = :Codigo"),
        {{"Quantidade", inteiroDaColuna(q)}, {"Codigo", inteiroDaColuna(codigo)}});
}

// Acts only on a normal code, because the row filter is the family reference; a linked table's
// code is ignored without a message.
void Gravacao::AtualizarCat(long long codigo, double x) {
    if (faixaDoCodigo(codigo) != Faixa::Normal) return;
    // A CAT of 0 is stored as 100.
    if (x == 0) x = 100;
    w.Qry_Geral.ExecutarComando(
        QStringLiteral("Update produtos set cat = :cat where codigo_referencia = :codigo"),
        {{"cat", x}, {"codigo", codigo}});
}

void Gravacao::AtualizarOrigem(long long codigo, int origem) {
    if (faixaDoCodigo(codigo) != Faixa::Normal) return;
    // Only 0, 1 and 2 are written; other values leave the column as it is.
    if (origem < 0 || origem > 2) return;
    w.Qry_Geral.ExecutarComando(
        QStringLiteral("Update produtos set origem_produto = :origem where codigo_referencia = :codigo"),
        {{"origem", origem}, {"codigo", codigo}});
}

// The text is read once, so the value stored in Calc_Auto and the choice of panel state agree.
// Only the exact text SIM turns the promotions on; anything else is stored as it stands and turns
// them off.
void Gravacao::eAutomaticoClick() {
    // 1. Banner.
    const QString texto = w.ctl(QStringLiteral("eAutomatico")).texto();
    w.MostrarStatus(QStringLiteral("Gravando informação na loja ") + w.ctl(QStringLiteral("eLojas")).texto());
    // 2. The family's flag.
    const long long familia = codigoDoTexto(w.ctl(QStringLiteral("lblCodigo")).texto());
    w.Qry_Geral.ExecutarComando(
        QStringLiteral("Update Produtos Set Calc_Auto = :Calc_Auto Where Codigo_Referencia = :Codigo"),
        {{"Calc_Auto", texto}, {"Codigo", familia}});
    // 3. The promotional panel follows the flag.
    if (texto != QStringLiteral("SIM")) {
        w.EditarPromocao = true;
        w.promocoes().DesligarPromocoes();
    } else {
        w.promocoes().LigarPromocoes();
    }
    // 4.
    w.focar(QStringLiteral("eDataEntrada"));
    // Hides the banner that was shown at the start.
    w.ctl(QStringLiteral("Panel1")).setVisivel(false);
}

// The check reads the box itself; the family's Site column stays as it is.
void Gravacao::ePrecoMinimoClick() {}

// Sets the four quantities of one code, through the stored procedure or a plain update depending
// on the connected database. Label8 shows the code during the write and is emptied afterwards.
void Gravacao::AtualizarQuantidades(long long codigo, long long q1, long long q2, long long q3,
                                    long long q4) {
    // Quantities the INTEGER columns cannot hold fail before anything is shown or written.
    for (const long long q : {codigo, q1, q2, q3, q4})
        inteiroDaColuna(q);
    // 1.
    Controle& label8 = w.ctl(QStringLiteral("Label8"));
    label8.setTexto(QStringLiteral("Atualizando o Código:  ") + QString::number(codigo));
    w.interacao.pintar();
    // 2. The head store's databases keep the quantities through their procedure.
    w.g.BancoAtual = w.AIBQOR.banco();
    // The connected database name is lowercased before the comparison, so the registry entry must
    // be lower case to match. Without an ALVORA entry the plain update is used.
    const auto alvora = w.g.RegistroLojas.find(QStringLiteral("ALVORA"));
    if (alvora != w.g.RegistroLojas.end() && w.g.BancoAtual.toLower() == alvora->second) {
        w.Qry_Geral.ExecutarComando(
            QStringLiteral(
                "execute procedure produtos_atualiza_quant(:Codigo, :Quant1, :Quant2, :Quant3, :Quant4)"),
            {{"Codigo", codigo}, {"Quant1", q1}, {"Quant2", q2}, {"Quant3", q3}, {"Quant4", q4}});
    } else {
        // 3.
        w.Qry_Geral.ExecutarComando(
            QStringLiteral("update produtos set quant1 = :pQuant1, quant2 = :pQuant2, "
                           "quant3 = :pQuant3, quant4 = :pQuant4 where codigo = :pCodigo"),
            {{"pQuant1", q1}, {"pQuant2", q2}, {"pQuant3", q3}, {"pQuant4", q4}, {"pCodigo", codigo}});
    }
    // 4.
    label8.setTexto(QString());
    w.interacao.pintar();
}

// The sheet has three quantity fields for this table, so the third fills both the third and the
// fourth column. Quantities of 5, 10 and 20 are written as 5, 10, 20, 20. GravarCalculo sets
// Label84 to 0 when the product has no linked code.
void Gravacao::eQde503Exit() {
    const Ficha& f = w.ficha;
    AtualizarQuantidades(codigoDoTexto(w.ctl(QStringLiteral("Label84")).texto()), f.eQde501.inteiroColuna(),
                         f.eQde502.inteiroColuna(), f.eQde503.inteiroColuna(), f.eQde503.inteiroColuna());
}

// The single field of this table supplies all four quantities.
void Gravacao::eQde60Exit() {
    const long long q = w.ficha.eQde60.inteiroColuna();
    AtualizarQuantidades(codigoDoTexto(w.ctl(QStringLiteral("Label90")).texto()), q, q, q, q);
}

// Leaving the first three quantities of table 70000 writes nothing; the fourth writes all four.
void Gravacao::eQde701Exit() {}

// Reads all four fields again, so edits to the first three are stored here together with the
// fourth.
void Gravacao::eQde704Exit() {
    const Ficha& f = w.ficha;
    AtualizarQuantidades(codigoDoTexto(w.ctl(QStringLiteral("Label106")).texto()), f.eQde701.inteiroColuna(),
                         f.eQde702.inteiroColuna(), f.eQde703.inteiroColuna(), f.eQde704.inteiroColuna());
}

void Gravacao::eQde80Exit() {
    const long long q = w.ficha.eQde80.inteiroColuna();
    AtualizarQuantidades(codigoDoTexto(w.ctl(QStringLiteral("Label118")).texto()), q, q, q, q);
}

} // namespace tarifex
