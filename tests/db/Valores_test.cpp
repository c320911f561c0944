// Values between the program and the columns: Windows-1252 texts byte for byte, the empty text
// apart from NULL, integers with their 64 bits.
#include "BancoDeTeste.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class ValoresTeste : public BancoDeTeste {
  protected:
    void SetUp() override {
        BancoDeTeste::SetUp();
        if (IsSkipped()) return;
        banco = novaLojaAqui();
        credenciar(AIBQOR);
        AIBQOR.TrocarBanco(banco);
    }
    // The stored bytes of a text column, as hexadecimal digits.
    QByteArray bytes(const QString& sql) {
        Qry_Geral.LerConsulta(sql);
        return Qry_Geral.valor("b").toByteArray().toHex().toUpper();
    }
    QString banco;
    Conexao AIBQOR;
    Consulta Qry_Geral{AIBQOR, QStringLiteral("Qry_Geral")};
};

TEST_P(ValoresTeste, CadaByteDeUmaColunaWindows1252LeComoOWindowsOMapeiaEVoltaIntacto) {
    struct Caso {
        const char* hexa;
        char16_t caractere;
    };
    // The five bytes the code page leaves undefined stand for the control characters of the same
    // value, as Windows maps them; the others are the code page's letters and signs.
    const Caso casos[] = {{"81", 0x0081}, {"8D", 0x008D}, {"8F", 0x008F}, {"90", 0x0090}, {"9D", 0x009D},
                          {"80", 0x20AC}, {"8A", 0x0160}, {"9F", 0x0178}, {"A0", 0x00A0}, {"C7", 0x00C7},
                          {"E7", 0x00E7}, {"FF", 0x00FF}, {"27", u'\''},  {"3B", u';'}};
    int codigo = 1000001;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hexa);
        // A name of three characters: 'A', the byte, 'Z'.
        executar(banco, {QStringLiteral("insert into Produtos (Codigo, Nome) values (%1, cast(x'41%2%3' as "
                                        "varchar(100) character set win1252))")
                             .arg(codigo)
                             .arg(QString::fromLatin1(c.hexa), QStringLiteral("5A"))});
        Qry_Geral.LerConsulta("select Nome from Produtos where Codigo = :Codigo", {{"Codigo", codigo}});
        const QString nome = Qry_Geral.texto("Nome");
        EXPECT_EQ(nome, QString(u'A') + QChar(c.caractere) + QChar(u'Z'));

        // Copied into the promotional row as the save copies a name.
        Qry_Geral.ExecutarComando("Update or Insert Into Tabela (codigo, nome) Values (:codigo, :nome) "
                                  "Matching (codigo)",
                                  {{"codigo", codigo}, {"nome", nome}});
        EXPECT_EQ(bytes(QStringLiteral("select cast(nome as varchar(100) character set octets) as b from "
                                       "Tabela where codigo = %1")
                            .arg(codigo)),
                  QByteArray("41") + c.hexa + "5A");
        ++codigo;
    }
}

TEST_P(ValoresTeste, OTextoVazioEGuardadoComoTextoVazioESoOValorNuloComoNulo) {
    struct Caso {
        const char* nome;
        QVariant valor;
        bool nulo;
    };
    const Caso casos[] = {
        {"null QString", QString(), false},
        {"empty QString", QString(""), false},
        {"invalid QVariant", QVariant(), true},
        {"null of type QString", QVariant(QMetaType::fromType<QString>()), true},
    };
    int codigo = 1000001;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Qry_Geral.ExecutarComando("insert into Calculo (Codigo, Calculo_Lote, Arquivo) values (:Codigo, "
                                  ":Calculo_Lote, :Arquivo)",
                                  {{"Codigo", codigo}, {"Calculo_Lote", c.valor}, {"Arquivo", c.valor}});
        Qry_Geral.LerConsulta("select Calculo_Lote is null as lote_nulo, Arquivo is null as arquivo_nulo, "
                              "octet_length(Arquivo) as tamanho from Calculo where Codigo = :Codigo",
                              {{"Codigo", codigo}});
        EXPECT_EQ(Qry_Geral.valor("lote_nulo").toBool(), c.nulo);
        EXPECT_EQ(Qry_Geral.valor("arquivo_nulo").toBool(), c.nulo);
        EXPECT_EQ(Qry_Geral.nulo("tamanho"), c.nulo);
        if (!c.nulo) {
            EXPECT_EQ(Qry_Geral.inteiro("tamanho"), 0);
        }
        ++codigo;
    }
}

TEST_P(ValoresTeste, InteirosSaoLigadosComSeus64Bits) {
    executar(banco, {"insert into Produtos (Codigo, Quant1) values (1000001, 5)"});
    // 2^32 + 1000001 is no product code: cut to 32 bits it would find 1000001.
    try {
        Qry_Geral.LerConsulta("select Codigo from Produtos where Codigo = :Codigo",
                              {{"Codigo", qlonglong(4295967297)}});
        EXPECT_TRUE(Qry_Geral.vazia()) << "found " << Qry_Geral.inteiro("Codigo");
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains("numeric value is out of range")) << e.mensagem().toStdString();
    }
    Qry_Geral.LerConsulta("select cast(:v as bigint) as v from rdb$database",
                          {{"v", qlonglong(99999999999)}});
    EXPECT_EQ(Qry_Geral.inteiro("v"), 99999999999LL);

    // Out of an INTEGER column's range the server refuses it and nothing is written (3000000000
    // cut to 32 bits would be -1294967296).
    for (qlonglong q : {qlonglong(3000000000), qlonglong(99999999999), qlonglong(-2147483649)}) {
        SCOPED_TRACE(q);
        try {
            Qry_Geral.ExecutarComando("update Produtos set Quant1 = :q where Codigo = :c",
                                      {{"q", q}, {"c", 1000001}});
            ADD_FAILURE() << "a value out of the column's range was written";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(e.mensagem().contains("numeric value is out of range")) << e.mensagem().toStdString();
        }
    }
    Qry_Geral.LerConsulta("select Quant1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.inteiro("Quant1"), 5);
    // The edges of the range are values like any other.
    Qry_Geral.ExecutarComando("update Produtos set Quant1 = :q where Codigo = 1000001",
                              {{"q", qlonglong(2147483647)}});
    Qry_Geral.LerConsulta("select Quant1 from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.inteiro("Quant1"), 2147483647);
}

TEST_P(ValoresTeste, TextoForaDaPaginaDeCodigoERecusadoPeloServidorENadaEGravado) {
    try {
        Qry_Geral.ExecutarComando("insert into Produtos (Codigo, Nome) values (:Codigo, :Nome)",
                                  {{"Codigo", 1000001}, {"Nome", QString("PNEU 日本")}});
        FAIL() << "a text the column cannot hold was written";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains("transliterate")) << e.mensagem().toStdString();
    }
    Qry_Geral.LerConsulta("select count(*) as n from Produtos");
    EXPECT_EQ(Qry_Geral.inteiro("n"), 0);
    // It reaches the server as the text it is: four characters, ten bytes in UTF-8.
    Qry_Geral.LerConsulta("select char_length(:t) as c, octet_length(:t) as o from rdb$database",
                          {{"t", QString("Łódź")}});
    EXPECT_EQ(Qry_Geral.inteiro("c"), 4);
    EXPECT_EQ(Qry_Geral.inteiro("o"), 7);
}

INSTANTIATE_TEST_SUITE_P(Acessos, ValoresTeste, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         nomeAcesso);

} // namespace
