// A product name holding the bytes Windows-1252 leaves undefined reaches the promotional row
// byte for byte, through the buyer's load and the save's copy.
#include "AmbienteGravacao.h"

#include "saving/Gravacao.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class NomeWindows1252 : public AmbienteGravacao {};

TEST_F(NomeWindows1252, OsCincoBytesIndefinidosDoNomeChegamIntactosALinhaPromocional) {
    // "PNEU " and the five bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D, then "Ç;'".
    const QByteArray hexa = "504E45552081"
                            "8D8F909D"
                            "C73B27";
    b->naLoja({QStringLiteral("update Produtos set Nome = cast(x'%1' as varchar(100) character set win1252) "
                              "where Codigo = 1000001")
                   .arg(QString::fromLatin1(hexa))});

    // The buyer's load: the code field, the code, Enter.
    w->desfocar();
    w->focar(QStringLiteral("eCodigo"));
    w->digitar(QStringLiteral("1000001"));
    EventoTecla enter;
    enter.tecla = Tecla::Enter;
    w->teclar(enter);
    EXPECT_EQ(w->produto.Nome, QStringLiteral("PNEU ") + QChar(0x81) + QChar(0x8D) + QChar(0x8F) +
                                   QChar(0x90) + QChar(0x9D) + QStringLiteral("Ç;'"));

    w->gravacao().GravarTabelaPromocional(7000001, {1, 1, 1, 1}, {90, 91, 92, 93, 94, 95, 72},
                                          QStringLiteral("70000"));
    Conexao conexao;
    conexao.definirCredenciais(QStringLiteral("SYSDBA"), QString());
    conexao.TrocarBanco(b->loja);
    Consulta q(conexao, QStringLiteral("q"));
    q.LerConsulta(
        "select cast(nome as varchar(100) character set octets) as b from Tabela where codigo = 7000001");
    ASSERT_EQ(q.quantidade(), 1);
    EXPECT_EQ(q.valor("b").toByteArray().toHex().toUpper(), hexa);
}

} // namespace
