// The origin help: which ICMS credit texts each store shows for the product's line and kind.
#include "Cenario.h"

#include "product/CargaProduto.h"

namespace tarifex::teste {
namespace {

// Builds the exact help text expected for each group of credit lines, then loads one product per
// case and compares the dialogs recorded with those texts. The title, an empty line and the credit
// lines are joined with character 13, so the text starts with the title followed by two of them.
// Comparison is character by character, so the uneven spacing in the constants below matters.
QString texto(const QStringList& linhas) {
    return (QStringList{"ORIGEM DO PRODUTO", ""} + linhas).join(QChar(13));
}

const QString linha1 = texto({"Dentro UF - 1,00%", "Crédito 4/7/0 -  3,50%", "Crédito 12 -  3,00%",
                              "Imp.Direta - 3,50%", "Imp.Nacional -  3,50%"});
const QString linha3 = texto(
    {"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%", "Imp.Direta - 0,00%", "Imp.Nacional - 28,67%"});
const QString linha5 = texto({"Dentro UF - 0,00%", "N/NE - 35,41%", "S/SE - 35,41%"});
// Differs from linha3 only in its last line, 28,88% instead of 28,67%; the case that expects both
// depends on that line.
const QString linha6 = texto(
    {"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%", "Imp.Direta - 0,00%", "Imp.Nacional - 28,88%"});
const QString linha7 = texto(
    {"Dentro UF - 0,00%", "N/NE -  2,00%", "S/SE -  3,00%", "Imp.Direta - 2,50%", "Imp.Nacional -  3,00%"});
const QString linha8 = texto(
    {"Dentro UF - 0,00%", "N/NE - 9,22%", "S/SE - 9,74%", "Imp.Direta - 2,50%", "Imp.Nacional - 10,06%"});
const QString linha13 = texto(
    {"Dentro UF - 0,00%", "N/NE - 16,74", "S/SE - 23,20%", "Imp.Direta - 0,00%", "Imp.Nacional - 26,88%"});
const QString linha14 = texto(
    {"Dentro UF - 0,00%", "N/NE - 19,60%", "S/SE - 26,26%", "Imp.Direta - 0,00%", "Imp.Nacional - 30,03%"});

// The first three fields are the input; textos holds the dialogs expected, in order, and an empty
// list means that none may appear.
struct CasoOrigem {
    const char* loja;
    const char* filo;
    const char* nome;
    QStringList textos;
};

class Origem : public ComBancada, public ::testing::WithParamInterface<CasoOrigem> {};

TEST_P(Origem, LojaLinhaETipoEscolhemOsTextos) {
    const CasoOrigem& c = GetParam();
    ProdutoTeste p;
    p.filo = QString("'%1'").arg(c.filo);
    p.nome = QString("'%1'").arg(c.nome);
    b.naLoja({p.sql()});
    // Must come before the load, which picks the texts by the selected store. The database stays
    // the one holding the row just inserted.
    escolherLoja(w, QString::fromUtf8(c.loja));

    carregar(w, "1000001");

    EXPECT_EQ(b.dialogos.textos(), c.textos);
    for (const auto& r : b.dialogos.registros)
        EXPECT_EQ(r.tipo, "informar");
}

// PNEU ARO 20 with filo M gives linha14 at TIRSO and nothing at MIRANTEL, so the store alone can
// silence the help. ROSVALEG shows linha7 in both of its cases, followed by linha8 or linha5.
INSTANTIATE_TEST_SUITE_P(Lojas, Origem,
                         ::testing::Values(CasoOrigem{"ALVORA", "B", "CORRENTE", {linha1}},
                                           CasoOrigem{"ALVORA", "M", "CAMARA ARO 26", {linha3, linha6}},
                                           CasoOrigem{"ALVORA", "B", "OLEO FINO", {linha5}},
                                           CasoOrigem{"ROSVALEG", "M", "CARRO MAO", {linha7, linha8}},
                                           CasoOrigem{"ROSVALEG", "B", "GRAXA", {linha7, linha5}},
                                           CasoOrigem{"TIRSO", "M", "CAMARA ARO 20", {linha13}},
                                           CasoOrigem{"TIRSO", "M", "PNEU ARO 20", {linha14}},
                                           CasoOrigem{"TIRSO", "B", "CORRENTE", {}},
                                           CasoOrigem{"MIRANTEL", "M", "PNEU ARO 20", {}}));

} // namespace
} // namespace tarifex::teste
