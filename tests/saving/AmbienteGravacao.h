#pragma once
// A workbench on a fresh store database with one product family (normal code 1000001 and one
// promotional code per table), and a raw reader of what the workbench wrote.
#include "common/Bancada.h"
#include "common/LeituraCrua.h"
#include "db/Conexao.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace tarifex::teste {

class AmbienteGravacao : public ::testing::Test {
  protected:
    void SetUp() override {
        b = std::make_unique<Bancada>(QStringLiteral("ANA"));
        b->naLoja(familia());
        b->conectar();
        w = b->w.get();
        leitura = std::make_unique<LeituraCrua>(b->loja);
        // The banner's texts, in order.
        w->ctl(QStringLiteral("Panel1")).aoAlterar = [this](const Controle& c) {
            if (c.visivel() && (banners.isEmpty() || banners.back() != c.texto())) banners << c.texto();
        };
    }
    void TearDown() override {
        leitura.reset();
        b.reset();
    }

    // Stored prices 1..6 on every code; quantities and the 30-day price of the promotional
    // products chosen so that a check box's row shows where its values came from.
    static QStringList familia() {
        QStringList s;
        const char* linhas[][2] = {{"1000001", "NR"}, {"5000001", "50"}, {"6000001", "60"},
                                   {"7000001", "70"}, {"8000001", "80"}, {"9000001", "90"}};
        int n = 0;
        for (const auto& l : linhas) {
            ++n;
            s << QStringLiteral(
                     "insert into Produtos (Codigo, Codigo_Referencia, Nome, Classe, Tabela, Filo, "
                     "Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, Alvora6, Quant1, Quant2, Quant3, "
                     "Quant4, Cat, Estoque_Atual, Custo_Saida, Custo_Filial, Preco_Fabrica, "
                     "cst_icms, cst_pis, Calc_Auto) values (%1, 1000001, 'CAPACETE AZUL', 'ACESSORIO', "
                     "'%2', 'B', 1, 2, 3, 4, 5, 6, %3, %4, %5, %6, 100, %7, 50, 55, 45, '00', '01', "
                     "'SIM')")
                     .arg(QString::fromLatin1(l[0]), QString::fromLatin1(l[1]))
                     .arg(n)
                     .arg(n + 10)
                     .arg(n + 20)
                     .arg(n + 30)
                     .arg(n * 100);
        }
        return s;
    }

    // The workbench as after loading 1000001 at ALVORA: a NORMAL product with all five linked
    // codes, snapping off, an ordinary product (expense rates 17/13/14/15/16/17, commission
    // 5/1/3/3/5/5), factory value 60, no taxes, profit above 0.
    void prepararNormal(const QString& codigo = QStringLiteral("1000001")) {
        w->ctl(QStringLiteral("chCalculado")).setMarcado(true);
        w->ctl(QStringLiteral("chPrecoPadrao")).setMarcado(false);
        w->ctl(QStringLiteral("ePrecoMinimo")).setMarcado(true);
        w->ctl(QStringLiteral("btGravar")).setHabilitado(true);
        w->ctl(QStringLiteral("eCodigo")).setTexto(codigo);
        w->ctl(QStringLiteral("lblCodigo")).setTexto(QStringLiteral("1000001 "));
        w->ctl(QStringLiteral("eAutomatico")).setIndice(0); // SIM
        w->ctl(QStringLiteral("eDolar")).setVisivel(false);
        w->ctl(QStringLiteral("eDataEntrada")).setData(QDate(2024, 3, 15));
        TProdutoAtual& p = w->produto;
        p.Codigo_Referencia = 1000001;
        p.Nome = QStringLiteral("CAPACETE AZUL");
        p.Classe = QStringLiteral("ACESSORIO");
        p.Cat = 100;
        p.CST_ICMS = QStringLiteral("00");
        p.CST_PIS = QStringLiteral("01");
        p.cod50 = QStringLiteral("5000001");
        p.cod60 = QStringLiteral("6000001");
        p.cod70 = QStringLiteral("7000001");
        p.cod80 = QStringLiteral("8000001");
        p.cod90 = QStringLiteral("9000001");
        p.preco_minimo = 0;
        p.preco_minimo2 = 0;
        Ficha& f = w->ficha;
        f.eCAT.setValor(100);
        f.eValorFabrica.setValor(60);
        f.eNF.setValor(1234);
        f.ePedido.setValor(1300);
        f.VlCalculado1.setValor(100.00);
        f.VlCalculado2.setValor(103.09);
        f.VlCalculado3.setValor(108.52);
        f.VlCalculado4.setValor(108.52);
        f.VlBalcao5.setValor(111.78);
        f.VlBalcao6.setValor(117.20);
        f.eCusto.setValor(80);
        f.eLucro.setValor(20);
        f.eFilial.setValor(70);
        f.vlAtual1.setValor(1);
        f.vlAtual2.setValor(2);
        f.vlAtual3.setValor(3);
        f.vlAtual4.setValor(4);
        f.vlrFora1.setValor(120);
        f.vlrFora2.setValor(121);
        f.vlrFora3.setValor(122);
        f.vlrFora4.setValor(123);
        f.eQuantMaxima.setValor(3);
        f.eQde501.setValor(1);
        f.eQde502.setValor(2);
        f.eQde503.setValor(4);
        f.eQde60.setValor(5);
        f.eQde701.setValor(6);
        f.eQde702.setValor(7);
        f.eQde703.setValor(8);
        f.eQde704.setValor(9);
        f.eQde80.setValor(10);
        w->g.LojaAtual.Filo = QStringLiteral("B");
        w->g.PERMISSAO_CALCULO = true;
        w->g.PERMISSAO_CALCULO_50000 = true;
        w->g.PERMISSAO_CALCULO_NEGATIVO = false;
    }

    // The promotional labels with the family's codes, as loading it shows them.
    void rotularPromocoes() {
        const char* rotulos[][2] = {{"Label84", "5000001"},
                                    {"Label90", "6000001"},
                                    {"Label106", "7000001"},
                                    {"Label118", "8000001"},
                                    {"Label121", "9000001"}};
        for (const auto& r : rotulos)
            w->ctl(r[0]).setTexto(r[1]);
    }

    // Another store chosen in eLojas as a buyer chooses it (every store of the registry is this
    // test's database file). The choice moves the focus to the code, which clears the sheet:
    // choose the store before preparing it.
    void escolherLoja(const QString& loja) {
        w->ctl(QStringLiteral("eLojas")).setIndice(listaLojas().indexOf(loja));
        ASSERT_TRUE(w->despachar([this] { w->eLojasClick(); }))
            << b->dialogos.textos().join(" | ").toStdString();
        ASSERT_EQ(w->g.LojaAtual.Loja, loja);
    }

    // A trigger log of the writes to Produtos and Calculo, in order.
    void registrarOrdem() {
        b->naLoja(
            {QStringLiteral("create table ordem_escrita (n integer, tabela varchar(10), codigo integer)"),
             QStringLiteral("create generator gen_ordem"),
             QStringLiteral(
                 "create trigger ordem_produtos for Produtos after update as begin "
                 "insert into ordem_escrita values (gen_id(gen_ordem, 1), 'Produtos', new.Codigo); "
                 "end"),
             QStringLiteral("create trigger ordem_calculo for Calculo after insert or update as begin "
                            "insert into ordem_escrita values (gen_id(gen_ordem, 1), 'Calculo', new.Codigo); "
                            "end")});
    }
    QStringList ordem() {
        QStringList r;
        for (LinhasCruas& q =
                 leitura->ler(QStringLiteral("select tabela, codigo from ordem_escrita order by n"));
             !q.fim(); q.proxima())
            r << q.texto(QStringLiteral("tabela")) + QLatin1Char(' ') + q.texto(QStringLiteral("codigo"));
        return r;
    }

    std::unique_ptr<Bancada> b;
    Workbench* w = nullptr;
    std::unique_ptr<LeituraCrua> leitura;
    QStringList banners;
};

} // namespace tarifex::teste
