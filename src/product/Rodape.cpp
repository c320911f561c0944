#include "common/Numero.h"
#include "common/Textos.h"
#include "product/GradeRodape.h"
#include "product/Paineis.h"
#include "workbench/Workbench.h"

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

// Adds to a cell through its text, as the grid keeps its figures only there.
void somar(Controle& celula, double valor, const QString& mascara) {
    celula.setTexto(formatarMascara(TextoParaValor(celula.texto()) + valor, mascara));
}

// The cells of one footer row, looked up once for the whole fill.
struct CelulasLinha {
    Controle* banda[5] = {};
    Controle* vista = nullptr;
    Controle* total = nullptr;
    Controle* valor = nullptr; // null for transfers
    Controle* lucro = nullptr;
    int dias = 0;
};

CelulasLinha celulas(Workbench& w, const LinhaRodape& l) {
    CelulasLinha c;
    for (int i = 0; i < 5; ++i)
        c.banda[i] = &w.ctl(l.banda[i]);
    c.vista = &w.ctl(l.vista);
    c.total = &w.ctl(l.total);
    if (!l.valor.isEmpty()) c.valor = &w.ctl(l.valor);
    if (!l.lucro.isEmpty()) c.lucro = &w.ctl(l.lucro);
    c.dias = l.dias;
    return c;
}

void somarTotal(const CelulasLinha& l, bool comVista) {
    double total = 0;
    for (const Controle* c : l.banda)
        total += TextoParaValor(c->texto());
    if (comVista) total += TextoParaValor(l.vista->texto());
    l.total->setTexto(formatarMascara(total, mascaraQuantidade));
}

} // namespace

void Paineis::PreencherRodape() {
    // 1.
    if (w.codigoDigitado() <= 0) return;
    // 2.
    w.MostrarStatus("Rodapé.... Colhendo informações de Vendas");
    const long long familia = inteiroDoTexto(w.ctl("lblCodigo").texto());
    w.MostrarStatus("Rodapé.... Colhendo informações de Vendas nos últimos 366 dias");
    // 3. and 4.
    VendasDoRodape(familia);
    // 5.
    w.MostrarStatus("Rodapé... Última Chegada e estoque");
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

void Paineis::VendasDoRodape(long long familia) {
    Consulta& q = w.Qry_Geral;
    q.LerConsulta(consultaVendas, {{"Codigo", QVariant::fromValue<qlonglong>(familia)}});
    w.MostrarStatus("Rodapé.... Mostrando valores");
    const auto& linhas = linhasRodape();
    for (int i = 0; i < 3; ++i)
        w.ctl(linhas[i].percentual).setTexto("0,0");
    const QDate hoje = QDate::currentDate();
    const CelulasLinha linha[3] = {celulas(w, linhas[0]), celulas(w, linhas[1]), celulas(w, linhas[2])};
    const CelulasLinha transferencias = celulas(w, linhaTransferencias());
    static const QString cCodigo = QStringLiteral("codigo"), cQuant = QStringLiteral("quant"),
                         cDias = QStringLiteral("dias"), cTipo = QStringLiteral("tipo"),
                         cPag = QStringLiteral("pag"), cData = QStringLiteral("data"),
                         cVendas = QStringLiteral("vendas"), cLucro = QStringLiteral("lucro");
    for (; !q.fim(); q.proxima()) {
        const long long codigo = q.inteiro(cCodigo);
        const double quant = q.real(cQuant);
        const long long dias = q.inteiro(cDias);
        const bool transferencia = q.texto(cTipo) == QLatin1String("TRANSFERENCIA");
        const int coluna = colunaDaBanda(codigo);
        // 4.1 Quantities by band; transfers whatever their age.
        if (coluna >= 0) {
            if (transferencia) {
                somar(*transferencias.banda[coluna], quant, mascaraQuantidade);
            } else {
                for (int i = 0; i < 3; ++i)
                    if (dias <= linha[i].dias) somar(*linha[i].banda[coluna], quant, mascaraQuantidade);
            }
        }
        // 4.2 Cash sales.
        if (q.inteiro(cPag) == 1 && !transferencia)
            for (int i = 0; i < 3; ++i)
                if (dias <= linha[i].dias) somar(*linha[i].vista, quant, mascaraQuantidade);
        // 4.3
        for (int i = 0; i < 3; ++i)
            somarTotal(linha[i], false);
        somarTotal(transferencias, true);
        // 4.4 Value and profit by age: every row, transfers and the 90000 band included.
        const qint64 idade = q.data(cData).daysTo(hoje);
        for (int i = 0; i < 3; ++i)
            if (idade <= linha[i].dias) {
                somar(*linha[i].valor, q.real(cVendas), mascaraValor);
                somar(*linha[i].lucro, q.real(cLucro), mascaraValor);
            }
    }
}

void Paineis::PercentuaisDoRodape() {
    const auto& linhas = linhasRodape();
    for (int i = 0; i < 3; ++i)
        w.ctl(linhas[i].percentual).setTexto("0,0");
    for (int i = 0; i < 3; ++i) {
        const double lucro = TextoParaValor(w.ctl(linhas[i].lucro).texto());
        const double vendas = TextoParaValor(w.ctl(linhas[i].valor).texto());
        if (lucro != 0 && vendas != 0)
            w.ctl(linhas[i].percentual).setTexto(formatarMascara(lucro / vendas * 100, mascaraPercentual));
    }
}

void Paineis::GrupoClick() {
    const auto& linhas = linhasRodape();
    for (int i = 0; i < 3; ++i)
        w.ctl(linhas[i].percentual).setTexto("0");
    for (int i = 0; i < 3; ++i) {
        const double vendas = TextoParaValor(w.ctl(linhas[i].valor).texto());
        if (vendas != 0) {
            const double lucro = TextoParaValor(w.ctl(linhas[i].lucro).texto());
            w.ctl(linhas[i].percentual).setTexto(formatarMascara(lucro / vendas * 100, mascaraPercentual));
        }
    }
}

} // namespace tarifex
