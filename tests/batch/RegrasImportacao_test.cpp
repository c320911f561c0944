// Rules of the import, one table each: a code outside the price tables takes the rule of the
// product before it, and an import unticks "Guardar Preço Anterior".
#include "ImportacaoLote.h"

#include "planilha/EscritaPlanilha.h"

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

QString planilhaDe(const QString& pasta, const std::vector<std::vector<QVariant>>& linhas) {
    const QString caminho = pasta + u"/regras.xlsx"_s;
    QStringList titulos;
    for (char c = 'A'; c <= 'N'; ++c)
        titulos << QString(QLatin1Char(c));
    EscreverPlanilhaXlsx(caminho, titulos, linhas);
    return caminho;
}

// 999999 is below 1,000,000: no table maps its columns (its cash price in C is not read), and its
// rule is the one of the product before it in the import, 0 for the first. The fixture's map
// gives the Normal table "Individual" (1) and the 50000 table "Cálculo" (0).
TEST_F(ImportacaoLote, CodigoForaDasTabelasTomaARegraDoProdutoAnterior) {
    b->naLoja({u"insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Alvora1) "
               "values (999999, 999999, 'NR', 'SELIM', 'GEL', 'PRETO', 10)"_s});
    const QVariant v;
    const std::vector<QVariant> foraDasTabelas{999999, u"ALVORA"_s, 5.0, v, v, v, v, v, v, u"F"_s};
    struct Caso {
        const char* nome;
        std::vector<std::vector<QVariant>> linhas;
        QStringList codigos;
        std::vector<int> regras;
    } casos[] = {
        {"after a Normal product",
         {{1000003, u"ALVORA"_s, 10.0}, foraDasTabelas},
         {u"1000003"_s, u"999999"_s},
         {1, 1}},
        {"first of the import", {foraDasTabelas}, {u"999999"_s}, {0}},
        {"after a 50000 copy",
         {{1000004, u"ALVORA"_s, 30.0, v, 45.0}, foraDasTabelas},
         {u"1000004"_s, u"5000004"_s, u"999999"_s},
         {1, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b->dialogos.limpar();
        ASSERT_TRUE(importar(planilhaDe(b->pastaHost, c.linhas)))
            << b->dialogos.textos().join(u" | "_s).toStdString();
        ASSERT_EQ(codigos(), c.codigos);
        for (size_t i = 0; i < c.regras.size(); ++i)
            EXPECT_EQ(janela->csDados.item(static_cast<int>(i)).inteiro(CampoLote::RegraPrecoCalculo),
                      c.regras[i])
                << i;
        const ItemLote& fora = janela->csDados.item(janela->csDados.quantidade() - 1);
        EXPECT_EQ(fora.real(CampoLote::NovoPreco1), 0.0) << "no mapped price column";
        EXPECT_EQ(fora.texto(CampoLote::Flag1), u"F"_s);
    }
}

// Every import that gets past the column map unticks "Guardar Preço Anterior"; a cancelled map
// leaves it as the buyer set it.
TEST_F(ImportacaoLote, ImportarDesmarcaGuardarPrecoAnterior) {
    const QString arquivo = planilhaDe(b->pastaHost, {{1000003, u"ALVORA"_s, 10.0}});
    struct Caso {
        const char* nome;
        bool aceitarMapa;
        bool escolherArquivo;
        bool marcadoDepois;
    } casos[] = {
        {"imported", true, true, false},
        {"file dialog cancelled", true, false, false},
        {"map cancelled", false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela->ctl(lote::chGuardarPrecoAnterior).setMarcado(true);
        aceitarMapa = c.aceitarMapa;
        b->dialogos.arquivos = c.escolherArquivo ? QStringList{arquivo} : QStringList{};
        ASSERT_TRUE(janela->despachar([&] { janela->ImportarPlanilha(); }));
        EXPECT_EQ(janela->ctl(lote::chGuardarPrecoAnterior).marcado(), c.marcadoDepois);
    }
}

} // namespace
} // namespace tarifex::teste
