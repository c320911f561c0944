// A failure of the import says where: "Erro: ", the underlying message, then the row, the column
// letters and the cell's text; a message about a row is shown with that row in the status line.
#include "ImportacaoLote.h"

#include "planilha/EscritaPlanilha.h"

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

// A spreadsheet of the fixture map's layout (A code, B store, C/D Normal prices 1 and 2, I origin,
// K flag 6): row 1 the titles, then one row per entry, column by column from A.
QString planilhaDe(const QString& pasta, const std::vector<std::vector<QVariant>>& linhas) {
    const QString caminho = pasta + u"/erros.xlsx"_s;
    QStringList titulos;
    for (char c = 'A'; c <= 'N'; ++c)
        titulos << QString(QLatin1Char(c));
    EscreverPlanilhaXlsx(caminho, titulos, linhas);
    return caminho;
}

TEST_F(ImportacaoLote, UmErroDizALinhaAColunaEOTextoDaCelula) {
    const QVariant v;
    const std::vector<QVariant> bom{1000003, u"ALVORA"_s, 10.0};
    struct Caso {
        const char* nome;
        std::vector<QVariant> linha3;
        QString mensagem;
    } casos[] = {
        {"price cell no number",
         {1000004, u"ALVORA"_s, u"consultar"_s},
         u"Erro: 'consultar' is not a valid floating point value (linha 3, coluna C, célula \"consultar\")"_s},
        {"code cell no number",
         {u"ABC"_s, u"ALVORA"_s, 10.0},
         u"Erro: 'ABC' is not a valid integer value (linha 3, coluna A, célula \"ABC\")"_s},
        {"origin a letter",
         {1000004, u"ALVORA"_s, 10.0, v, v, v, v, v, u"X"_s},
         u"Erro: 'X' is not a valid integer value for field 'Origem' (linha 3, coluna I, célula \"X\")"_s},
        {"origin with decimals",
         {1000004, u"ALVORA"_s, 10.0, v, v, v, v, v, 1.5},
         u"Erro: '1,5' is not a valid integer value for field 'Origem' (linha 3, coluna I, célula \"1,5\")"_s},
        {"flag 6 with decimals",
         {1000004, u"ALVORA"_s, 10.0, v, v, v, v, v, v, v, 2.5},
         u"Erro: '2,5' is not a valid integer value for field 'Flag6' (linha 3, coluna K, célula \"2,5\")"_s},
        {"flag 6 a word",
         {1000004, u"ALVORA"_s, 10.0, v, v, v, v, v, v, v, u"dois"_s},
         u"Erro: 'dois' is not a valid integer value for field 'Flag6' (linha 3, coluna K, célula \"dois\")"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b->dialogos.limpar();
        const QString arquivo = planilhaDe(b->pastaHost, {bom, c.linha3});
        EXPECT_FALSE(importar(arquivo));
        EXPECT_EQ(codigos(), QStringList{u"1000003"_s}) << "the items posted before stay";
        ASSERT_FALSE(b->dialogos.textos().isEmpty());
        EXPECT_TRUE(b->dialogos.textos().back().startsWith(c.mensagem))
            << b->dialogos.textos().back().toStdString();
    }
}

// A reference that names no column: the row and the reference as typed, no cell to show.
TEST_F(ImportacaoLote, UmaColunaInvalidaDizALinhaEAReferencia) {
    escreverMapa("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
                 "[NORMAL]\r\nPreco1=1C\r\nRegraPrecoCalculo=0\r\n");
    const QString arquivo = planilhaDe(b->pastaHost, {{1000003, u"ALVORA"_s, 10.0}});
    EXPECT_FALSE(importar(arquivo));
    ASSERT_FALSE(b->dialogos.textos().isEmpty());
    const QString m = b->dialogos.textos().back();
    EXPECT_TRUE(m.startsWith(u"Erro: "_s)) << m.toStdString();
    EXPECT_TRUE(m.contains(u"(linha 2, coluna 1C)"_s)) << m.toStdString();
}

// "Código ... não encontrado" of row 4 is shown while the status line says row 4, also when the
// rows before it were read within the same instant.
TEST_F(ImportacaoLote, AMensagemDeUmaLinhaVemComALinhaNoStatus) {
    const QString arquivo = planilhaDe(b->pastaHost, {{1000003, u"ALVORA"_s, 10.0},
                                                      {1000004, u"ALVORA"_s, 11.0},
                                                      {1999999, u"ALVORA"_s, 12.0},
                                                      {1000005, u"ALVORA"_s, 13.0}});
    // Each paint: how many dialogs were shown before it, and the status line it showed.
    std::vector<std::pair<size_t, QString>> pinturas;
    b->dialogos.aoPintar = [&] {
        pinturas.emplace_back(b->dialogos.registros.size(), janela->ctl(lote::lblStatus).texto());
    };
    EXPECT_TRUE(importar(arquivo));
    b->dialogos.aoPintar = nullptr;
    EXPECT_EQ(b->dialogos.textos(), QStringList{u"Código 1999999 não encontrado"_s});
    EXPECT_EQ(codigos(), (QStringList{u"1000003"_s, u"1000004"_s, u"1000005"_s}));
    // The last paint before the message showed its row.
    size_t indice = 0;
    while (indice < b->dialogos.registros.size() && b->dialogos.registros[indice].tipo != u"erro"_s)
        ++indice;
    ASSERT_LT(indice, b->dialogos.registros.size());
    QString statusNaMensagem;
    for (const auto& [antes, status] : pinturas)
        if (antes == indice) statusNaMensagem = status;
    EXPECT_EQ(statusNaMensagem, u"Importando a linha 4 da planilha"_s);
}

} // namespace
} // namespace tarifex::teste
