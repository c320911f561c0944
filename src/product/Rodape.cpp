#include "common/Numero.h"
#include "common/Textos.h"
#include "product/GradeRodape.h"
#include "product/Hoje.h"
#include "product/Paineis.h"
#include "workbench/Workbench.h"

#include <cmath>

// The footer grid: sales of the family in the last 30, 90 and 366 days, transfers, sales value,
// gross profit and its ratio.
namespace tarifex {

namespace {

const QString consultaVendas = QStringLiteral(
    "select m.data, p.codigo, current_date - m.data as dias, m.tipo_pedido as tipo, p.tipo_pagamento as pag, "
    "sum(p.quantidade) as quant, sum(p.quantidade * p.valor_unitario) as vendas, "
    "sum(p.quantidade * (p.valor_unitario - p.custo)) as lucro "
    "from pedidos_mestre m inner join pedidos_produtos p on (p.cod_pedido = m.pedido) "
    "where (m.data >= current_date - 366) and (p.codigo_referencia = :Codigo) group by 1,2,3,4,5");

// A cell of the grid during the fill. The grid keeps its figures only in its texts, so every
// addition starts from what the cell's text reads as; that value is kept here instead of being
// read back from a text made a moment ago, and the text is made once, after the last addition.
struct Figura {
    Controle* celula = nullptr;
    double valor = 0; // what the cell's text reads as
    double soma = 0;  // the last sum, which the text shows
    bool somada = false;

    void ler(Controle& c) {
        celula = &c;
        valor = TextoParaValor(c.texto());
    }
    void somar(double parcela, const QString& mascara, int casas) {
        soma = valor + parcela;
        valor = lidoDoTexto(soma, mascara, casas);
        somada = true;
    }
    void escrever(const QString& mascara) const {
        if (somada) celula->setTexto(formatarMascara(soma, mascara));
    }
    // What the text formatarMascara makes of `v` (0 to 2 decimals) reads as: the rounded value
    // itself while the text shows every digit of it (under 15 digits), the text's own value beyond.
    static double lidoDoTexto(double v, const QString& mascara, int casas) {
        // A whole quantity is its own rounding (arredondarMantem): most of the grid's additions.
        if (casas == 0 && v == std::trunc(v) && arredondarMantem(v, 0)) return v == 0 ? 0.0 : v;
        static constexpr double escala[] = {1, 10, 100};
        const double r = arredondar(v, casas);
        if (std::fabs(r) * escala[casas] < 1e15) return r == 0 ? 0.0 : r;
        return TextoParaValor(formatarMascara(v, mascara));
    }
};

constexpr int casasQuantidade = 0;
constexpr int casasValor = 2;

// The cells of one footer row, read once for the whole fill.
struct CelulasLinha {
    Figura banda[5];
    Figura vista;
    Controle* total = nullptr;
    Figura valor; // no cell for transfers
    Figura lucro;
    int dias = 0;
};

template <typename Celulas> CelulasLinha celulas(const Celulas& l) {
    CelulasLinha c;
    for (int i = 0; i < 5; ++i)
        c.banda[i].ler(*l.banda[i]);
    c.vista.ler(*l.vista);
    c.total = l.total;
    if (l.valor) c.valor.ler(*l.valor);
    if (l.lucro) c.lucro.ler(*l.lucro);
    c.dias = l.dias;
    return c;
}

void escrever(const CelulasLinha& l) {
    for (const Figura& f : l.banda)
        f.escrever(mascaraQuantidade);
    l.vista.escrever(mascaraQuantidade);
    if (l.valor.celula) l.valor.escrever(mascaraValor);
    if (l.lucro.celula) l.lucro.escrever(mascaraValor);
}

// The row's total of its band cells (and cash sales); after every row of the read it is the same
// sum of the cells as they then stand, so the last one is what remains.
void somarTotal(const CelulasLinha& l, bool comVista) {
    double total = 0;
    for (const Figura& f : l.banda)
        total += f.valor;
    if (comVista) total += l.vista.valor;
    l.total->setTexto(formatarMascara(total, mascaraQuantidade));
}

} // namespace

void Paineis::PreencherRodape() {
    // 1.
    if (w.codigoDigitado() <= 0) return;
    // 2.
    w.MostrarStatus(QStringLiteral("Rodapé.... Colhendo informações de Vendas"));
    const long long familia = inteiroDoTexto(w.ctl("lblCodigo").texto());
    w.MostrarStatus(QStringLiteral("Rodapé.... Colhendo informações de Vendas nos últimos 366 dias"));
    // 3. and 4.
    VendasDoRodape(familia);
    // 5.
    w.MostrarStatus(QStringLiteral("Rodapé... Última Chegada e estoque"));
    UltimaChegada(familia);
    // 6.
    UltimasChegadas();
    // 7.
    PreencherFamilia();
    // 8.
    if (w.ctl("panCompras").visivel()) CopiarParaBloco();
    // 9.
    w.ctl("Panel1").setVisivel(false);
    PercentuaisDoRodape();
}

const std::array<Paineis::CelulasRodape, 4>& Paineis::celulasRodape() {
    if (!rodape_) {
        std::array<CelulasRodape, 4> r;
        const auto& linhas = linhasRodape();
        for (std::size_t k = 0; k < linhas.size(); ++k) {
            const LinhaRodape& l = linhas[k];
            for (int i = 0; i < 5; ++i)
                r[k].banda[i] = &w.ctl(l.banda[i]);
            r[k].vista = &w.ctl(l.vista);
            r[k].total = &w.ctl(l.total);
            if (!l.valor.isEmpty()) r[k].valor = &w.ctl(l.valor);
            if (!l.lucro.isEmpty()) r[k].lucro = &w.ctl(l.lucro);
            if (!l.percentual.isEmpty()) r[k].percentual = &w.ctl(l.percentual);
            r[k].dias = l.dias;
        }
        rodape_ = r;
    }
    return *rodape_;
}

void Paineis::VendasDoRodape(long long familia) {
    Consulta& q = w.Qry_Geral;
    q.LerConsulta(consultaVendas, {{QStringLiteral("Codigo"), QVariant::fromValue<qlonglong>(familia)}});
    w.MostrarStatus(QStringLiteral("Rodapé.... Mostrando valores"));
    const auto& grade = celulasRodape();
    for (int i = 0; i < 3; ++i)
        grade[i].percentual->setTexto(QStringLiteral("0,0"));
    const QDate hoje = dataDeHoje();
    CelulasLinha linha[3] = {celulas(grade[0]), celulas(grade[1]), celulas(grade[2])};
    CelulasLinha transferencias = celulas(grade[3]);
    // The columns are found once for all the rows.
    const Consulta::Coluna cCodigo = q.coluna("codigo"), cQuant = q.coluna("quant"), cDias = q.coluna("dias"),
                           cTipo = q.coluna("tipo"), cPag = q.coluna("pag"), cData = q.coluna("data"),
                           cVendas = q.coluna("vendas"), cLucro = q.coluna("lucro");
    static const QString tipoTransferencia = QStringLiteral("TRANSFERENCIA");
    bool algumaLinha = false;
    for (; !q.fim(); q.proxima()) {
        algumaLinha = true;
        const long long codigo = q.inteiro(cCodigo);
        const double quant = q.real(cQuant);
        const long long dias = q.inteiro(cDias);
        const bool transferencia = q.texto(cTipo) == tipoTransferencia;
        const int coluna = colunaDaBanda(codigo);
        // 4.1 Quantities by band; transfers whatever their age.
        if (coluna >= 0) {
            if (transferencia) {
                transferencias.banda[coluna].somar(quant, mascaraQuantidade, casasQuantidade);
            } else {
                for (int i = 0; i < 3; ++i)
                    if (dias <= linha[i].dias)
                        linha[i].banda[coluna].somar(quant, mascaraQuantidade, casasQuantidade);
            }
        }
        // 4.2 Cash sales.
        if (q.inteiro(cPag) == 1 && !transferencia)
            for (int i = 0; i < 3; ++i)
                if (dias <= linha[i].dias) linha[i].vista.somar(quant, mascaraQuantidade, casasQuantidade);
        // 4.4 Value and profit by age: every row, transfers and the 90000 band included.
        // The row's two figures are read once, for the first age row that takes them.
        const qint64 idade = q.data(cData).daysTo(hoje);
        bool lidos = false;
        double vendas = 0, lucro = 0;
        for (int i = 0; i < 3; ++i)
            if (idade <= linha[i].dias) {
                if (!lidos) {
                    vendas = q.real(cVendas);
                    lucro = q.real(cLucro);
                    lidos = true;
                }
                linha[i].valor.somar(vendas, mascaraValor, casasValor);
                linha[i].lucro.somar(lucro, mascaraValor, casasValor);
            }
    }
    for (const CelulasLinha& l : linha)
        escrever(l);
    escrever(transferencias);
    // 4.3 after every row: what the last one leaves.
    if (algumaLinha) {
        for (const CelulasLinha& l : linha)
            somarTotal(l, false);
        somarTotal(transferencias, true);
    }
}

void Paineis::PercentuaisDoRodape() {
    const auto& grade = celulasRodape();
    for (int i = 0; i < 3; ++i)
        grade[i].percentual->setTexto(QStringLiteral("0,0"));
    for (int i = 0; i < 3; ++i) {
        const double lucro = TextoParaValor(grade[i].lucro->texto());
        const double vendas = TextoParaValor(grade[i].valor->texto());
        if (lucro != 0 && vendas != 0)
            grade[i].percentual->setTexto(formatarMascara(lucro / vendas * 100, mascaraPercentual));
    }
}

void Paineis::GrupoClick() {
    const auto& grade = celulasRodape();
    for (int i = 0; i < 3; ++i)
        grade[i].percentual->setTexto(QStringLiteral("0"));
    for (int i = 0; i < 3; ++i) {
        const double vendas = TextoParaValor(grade[i].valor->texto());
        if (vendas != 0) {
            const double lucro = TextoParaValor(grade[i].lucro->texto());
            grade[i].percentual->setTexto(formatarMascara(lucro / vendas * 100, mascaraPercentual));
        }
    }
}

} // namespace tarifex
