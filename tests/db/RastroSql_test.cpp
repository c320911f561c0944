// The statement trace shows statement texts, never values.
#include "BancoDeTeste.h"
#include "db/RastroSql.h"

#include <QLoggingCategory>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// Where guardar puts the lines. A Qt message handler is a plain function and can't capture, hence
// the global; null means that nothing is collected.
QStringList* rastro = nullptr;

void guardar(QtMsgType, const QMessageLogContext& contexto, const QString& texto) {
    if (rastro && QByteArray(contexto.category) == "tarifex.sql") rastro->append(texto);
}

// These arguments stand in the statement text itself, so the trace has to mask them there: -5,
// 'D''AVILA' with its doubled quote and 1.5e3 each become one question mark.
TEST(RastroSql, OProcedimentoDeQuantidadesMostraSeusArgumentosMascarados) {
    struct Caso {
        const char* sql;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"execute procedure produtos_atualiza_quant(1000001, 1, 2, 3, 4)",
         "execute procedure produtos_atualiza_quant(?, ?, ?, ?, ?)"},
        {"EXECUTE PROCEDURE p2(-5, 'D''AVILA', 1.5e3)", "EXECUTE PROCEDURE p2(?, ?, ?)"},
        // Other statements bind their values and show as they are.
        {"select Codigo from Produtos where Codigo = :Codigo and Tabela = 'NR'",
         "select Codigo from Produtos where Codigo = :Codigo and Tabela = 'NR'"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(textoDoRastro(QString::fromUtf8(c.sql)), QString::fromUtf8(c.mostrado)) << c.sql;
}

TEST(RastroSql, ORastroDeUmaChamadaDeProcedimentoNoBancoNaoTrazValor) {
    const QString banco = novaLoja();
    executar(banco, {"insert into Produtos (Codigo) values (1000001)"});
    Conexao AIBQOR;
    AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), QString());
    AIBQOR.TrocarBanco(banco);
    Consulta Qry_Geral(AIBQOR, QStringLiteral("Qry_Geral"));

    QStringList linhas;
    rastro = &linhas;
    QLoggingCategory::setFilterRules(QStringLiteral("tarifex.sql.debug=true"));
    const QtMessageHandler anterior = qInstallMessageHandler(guardar);
    Qry_Geral.ExecutarComando("execute procedure produtos_atualiza_quant(1000001, 17, 23, 29, 31)");
    // The handler, the filter rules and the pointer are put back before the first ASSERT_, which
    // could leave the function while guardar still pointed to a list that is gone.
    qInstallMessageHandler(anterior);
    QLoggingCategory::setFilterRules(QString());
    rastro = nullptr;

    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0], QString("execute procedure produtos_atualiza_quant(?, ?, ?, ?, ?)"));
    Qry_Geral.LerConsulta("select quant2 from produtos where codigo = 1000001");
    // 23 is the third argument: the real values reached the procedure, and the mask touched the
    // trace alone.
    EXPECT_EQ(Qry_Geral.inteiro("quant2"), 23);
}

} // namespace
