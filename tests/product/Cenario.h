#pragma once
// Rows of a small product family for the product load tests, and the buyer's way of loading a
// code: choose the store, enter the code field, type the code, press Enter.
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace tarifex::teste {

// A product row; texts are SQL literals so that a test can write NULL.
struct ProdutoTeste {
    long long codigo = 1000001;
    long long referencia = 0; // 0: the code itself (a normal product)
    QString nome = "'CORRENTE 116 ELOS'";
    QString fabricante = "'KMC'";
    QString classe = "'CORRENTES'";
    int classeId = 10;
    QString tipo = "'PECA'";
    QString cor = "'PRETA'";
    QString filo = "'B'";
    int origem = 0;
    int estoque = 12;
    QString embalagem = "'CX10'";
    double alvora[6] = {100, 105, 110, 115, 95, 90};
    double quintelha[4] = {0, 0, 0, 0};
    long long quant[4] = {10, 10, 10, 10};
    QString cat = "NULL";
    double custoSaida = 60;
    double custoFilial = 55;
    double despesa = 17;
    double ipi = 5;
    double pis = 1.65;
    double cofins = 7.6;
    QString cstIcms = "'000'";
    QString cstPis = "'01'";
    QString calcAuto = "'SIM'";
    double dolarEntrada = 0;
    double dolarEntradaCalculado = 0;

    QString sql() const {
        auto n = [](double v) { return QString::number(v, 'g', 15); };
        return QStringLiteral(
                   "insert into Produtos (Codigo, Codigo_Referencia, Nome, Fabricante, Classe, classe_id, "
                   "Tipo, Cor, Filo, Origem_Produto, Estoque_Atual, Embalagem, Alvora1, Alvora2, "
                   "Alvora3, Alvora4, Alvora5, Alvora6, Quintelha1, Quintelha2, Quintelha3, "
                   "Quintelha4, Quant1, Quant2, Quant3, Quant4, Cat, Custo_Saida, Custo_Filial, "
                   "Despesa, ipi, pis, cofins, cst_icms, cst_pis, Calc_Auto, Dolar_Entrada, "
                   "Dolar_Entrada_Calculado) values (") +
               QStringList{QString::number(codigo),
                           QString::number(referencia ? referencia : codigo),
                           nome,
                           fabricante,
                           classe,
                           QString::number(classeId),
                           tipo,
                           cor,
                           filo,
                           QString::number(origem),
                           QString::number(estoque),
                           embalagem,
                           n(alvora[0]),
                           n(alvora[1]),
                           n(alvora[2]),
                           n(alvora[3]),
                           n(alvora[4]),
                           n(alvora[5]),
                           n(quintelha[0]),
                           n(quintelha[1]),
                           n(quintelha[2]),
                           n(quintelha[3]),
                           QString::number(quant[0]),
                           QString::number(quant[1]),
                           QString::number(quant[2]),
                           QString::number(quant[3]),
                           cat,
                           n(custoSaida),
                           n(custoFilial),
                           n(despesa),
                           n(ipi),
                           n(pis),
                           n(cofins),
                           cstIcms,
                           cstPis,
                           calcAuto,
                           n(dolarEntrada),
                           n(dolarEntradaCalculado)}
                   .join(", ") +
               ")";
    }
};

// A promotional code of a family (its own prices and costs, the family's texts left empty).
inline ProdutoTeste promocional(long long codigo, long long familia, double preco) {
    ProdutoTeste p;
    p.codigo = codigo;
    p.referencia = familia;
    p.nome = p.fabricante = p.classe = p.tipo = p.cor = p.filo = p.embalagem = "NULL";
    p.cstIcms = p.cstPis = p.calcAuto = "NULL";
    p.ipi = p.pis = p.cofins = 0;
    for (double& a : p.alvora)
        a = preco;
    p.custoSaida = preco * 0.5;
    p.custoFilial = preco * 0.4;
    return p;
}

// Selects a store in eLojas without switching the connection (the tests point it themselves).
inline void escolherLoja(Workbench& w, const QString& loja) {
    Controle& lojas = w.ctl("eLojas");
    lojas.setIndice(lojas.itens().indexOf(loja));
}

// The buyer's load: enter the code field, type the code, press Enter.
inline void carregar(Workbench& w, const QString& codigo) {
    w.desfocar();
    w.focar("eCodigo");
    w.digitar(codigo);
    EventoTecla enter;
    enter.tecla = Tecla::Enter;
    w.teclar(enter);
}

inline EventoTecla tecla(Tecla t, QChar c = {}) {
    EventoTecla e;
    e.tecla = t;
    e.caractere = c;
    return e;
}

// A workbench on a fresh store database, connected, with the engine's automatic recalculation
// off so that the tests see what the load itself wrote.
class ComBancada : public ::testing::Test {
  protected:
    void SetUp() override {
        b.w->ctl("chCalculado").setMarcado(false);
        b.conectar();
    }
    // Registers a database for one store key (and leaves the others on the common one).
    void registrar(const QString& chave, const QString& banco) { b.globais.RegistroLojas[chave] = banco; }

    Bancada b;
    Workbench& w = *b.w;
};

} // namespace tarifex::teste
