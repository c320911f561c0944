/*
 * Checks how a user's permissions are read from the Propriedade table of the support database
 * through a connection that is working on a store. The fixture makes both databases and points the
 * connection at the store; the tests write settings rows to the support database, call the readers
 * and compare the answers. After reads, failed ones included, they expect the connection back on
 * the store, since later statements would otherwise run on the wrong database. The last two tests
 * cover the text functions without a database: the whole-name match and the splitting of protected
 * promotions.
 */
#include "BancoDeTeste.h"
#include "db/Permissoes.h"

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class PermissoesTeste : public BancoDeTeste {
  protected:
    void SetUp() override {
        BancoDeTeste::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop too,
        // before it goes on to make databases.
        if (IsSkipped()) return;
        loja = novaLojaAqui();
        suporte = novoSuporteAqui();
        credenciar(AIBQOR);
        AIBQOR.TrocarBanco(loja);
    }
    void propriedade(int id, const QString& nome, const QString& valor) {
        executar(suporte, {QStringLiteral("insert into Propriedade (ID, NOME, VALOR) values (%1, %2, %3)")
                               .arg(id)
                               .arg(citarSql(nome), citarSql(valor))});
    }
    // Besides giving the answer, each call checks that the connection came back: the support
    // database is visited through the same AIBQOR that must stand on the store afterwards.
    bool ler(const QString& nome, const QString& usuario) {
        const bool r = LerPermissao(AIBQOR, Qry_Geral, suporte, BancoAtual, nome, usuario);
        EXPECT_EQ(AIBQOR.banco(), loja);
        EXPECT_TRUE(AIBQOR.conectado());
        return r;
    }
    QString loja, suporte, BancoAtual;
    Conexao AIBQOR;
    Consulta Qry_Geral{AIBQOR, QStringLiteral("Qry_Geral")};
};

TEST_P(PermissoesTeste, ConcedidaAoUsuarioListadoPeloNomeInteiroNumaLinhaDaConfiguracaoComIdPositivo) {
    struct Linha {
        int id;
        QString nome, valor;
    };
    const std::vector<Linha> lista{{1, "PERMISSAO_CALCULO", "JOAO;ANA;PEDRO"}};
    // "ANA" sits inside MARIANA and "JOAO" ends at the dot of JOAO.SILVA: a LIKE finds the row for
    // both, yet neither is a whole name in the list.
    const std::vector<Linha> nomesLongos{{1, "PERMISSAO_CALCULO", "MARIANA;JOAO.SILVA"}};
    const struct {
        const char* caso;
        std::vector<Linha> linhas;
        QString permissao;
        QString usuario;
        bool concedida;
    } casos[] = {
        {"no row for the setting", {{1, "PERMISSAO_CALCULO_50000", "ANA"}}, PERMISSAO_CALCULO, "ANA", false},
        {"listed", lista, PERMISSAO_CALCULO, "ANA", true},
        {"not listed", lista, PERMISSAO_CALCULO, "MARIA", false},
        {"inside a longer name", nomesLongos, PERMISSAO_CALCULO, "ANA", false},
        {"before a dot", nomesLongos, PERMISSAO_CALCULO, "JOAO", false},
        {"no user (LIKE '%%' finds every row)", nomesLongos, PERMISSAO_CALCULO, "", false},
        {"a whole name", nomesLongos, PERMISSAO_CALCULO, "MARIANA", true},
        {"a whole name with a dot", nomesLongos, PERMISSAO_CALCULO, "JOAO.SILVA", true},
        {"ID 0", {{0, "PERMISSAO_CALCULO", "ANA"}}, PERMISSAO_CALCULO, "ANA", false},
        {"ID below 0", {{-1, "PERMISSAO_CALCULO_50000", "ANA"}}, PERMISSAO_CALCULO_50000, "ANA", false},
        {"another case", {{1, "PERMISSAO_CALCULO", "ANA"}}, PERMISSAO_CALCULO, "ana", false},
    };
    for (const auto& c : casos) {
        QStringList comandos{QStringLiteral("delete from Propriedade")};
        for (const Linha& l : c.linhas)
            comandos << QStringLiteral("insert into Propriedade (ID, NOME, VALOR) values (%1, %2, %3)")
                            .arg(l.id)
                            .arg(citarSql(l.nome), citarSql(l.valor));
        executar(suporte, comandos);
        EXPECT_EQ(ler(c.permissao, c.usuario), c.concedida) << c.caso;
        EXPECT_EQ(BancoAtual, loja) << c.caso;
    }
}

TEST_P(PermissoesTeste, QualquerLinhaQueListaOUsuarioConcedeNumaLeituraDaConfiguracao) {
    // A fresh table, so the rows are found in the order they were written: the first row the LIKE
    // finds for "ANA" lists MARIANA only, a later one lists ANA. The same for every user-list setting.
    const struct {
        const char* caso;
        int idMariana, idAna;
        bool ana;
    } casos[] = {
        {"a later row lists the user", 1, 6, true},
        {"the row that lists the user has ID 0", 1, 0, false},
        {"the row that lists the user has an ID below 0", 1, -2, false},
        {"the row that lists the user comes first", 6, 1, true},
    };
    for (const QString& permissao : {PERMISSAO_CALCULO, PERMISSAO_CALCULO_50000, PERMISSAO_CALCULO_NEGATIVO})
        for (const auto& c : casos) {
            executar(suporte, {QStringLiteral("delete from Propriedade")});
            if (c.idMariana < c.idAna) {
                propriedade(c.idMariana, permissao, "MARIANA;DEMO");
                propriedade(c.idAna, permissao, "ANA;BRUNO");
            } else {
                propriedade(c.idAna, permissao, "ANA;BRUNO");
                propriedade(c.idMariana, permissao, "MARIANA;DEMO");
            }
            QStringList leituras;
            // The hook collects the statements naming Propriedade. It refers to the local list, so
            // it is cleared before that list goes out of scope and before the further reads below,
            // which would add to it.
            AIBQOR.aoExecutar = [&](const QString&, const QString& sql, const Parametros&, bool) {
                if (sql.contains("Propriedade")) leituras << sql;
            };
            EXPECT_EQ(ler(permissao, "ANA"), c.ana) << permissao.toStdString() << ": " << c.caso;
            AIBQOR.aoExecutar = nullptr;
            // One read has to be enough for all the rows: a single SELECT, with the setting's name
            // quoted in the text and the user left to the parameter :Valor.
            EXPECT_EQ(leituras,
                      QStringList{QStringLiteral("SELECT ID, VALOR FROM Propriedade WHERE NOME = ") +
                                  citarSql(permissao) + QStringLiteral(" AND   VALOR LIKE :Valor")})
                << c.caso;
            EXPECT_TRUE(ler(permissao, "MARIANA")) << c.caso;
            // BRUNO is listed in ANA's row, so he gets the permission when that row's ID is above
            // zero: yes with 6 and 1, no with 0 and -2.
            EXPECT_TRUE(ler(permissao, "BRUNO") == (c.idAna > 0)) << c.caso;
            // MARIA is part of MARIANA, so the LIKE finds the row and the whole-name check must
            // turn it down.
            EXPECT_FALSE(ler(permissao, "MARIA")) << c.caso;
        }
}

TEST_P(PermissoesTeste, PromocoesProtegidasEOUsuarioVemDoMesmoValor) {
    propriedade(7, "PERMISSAO_CALCULO_PROMOCOES", R"("promocoes": "10;20", "usuarios": "U;ANA")");
    QStringList protegidas;
    EXPECT_TRUE(LerPermissaoPromocoes(AIBQOR, Qry_Geral, suporte, BancoAtual, "U", protegidas));
    EXPECT_EQ(protegidas, QStringList({"10", "20"}));
    EXPECT_FALSE(LerPermissaoPromocoes(AIBQOR, Qry_Geral, suporte, BancoAtual, "OUTRO", protegidas));
    EXPECT_FALSE(LerPermissaoPromocoes(AIBQOR, Qry_Geral, suporte, BancoAtual, "", protegidas));
    EXPECT_EQ(protegidas, QStringList({"10", "20"}));
    EXPECT_EQ(AIBQOR.banco(), loja);
}

TEST_P(PermissoesTeste, SemLinhaDePromocoesTodosTemPermissaoEAListaFicaVazia) {
    // Starts with an entry so that the test sees the list emptied, not merely left alone. A
    // missing promotions row grants, whereas a missing PERMISSAO_CALCULO row refuses.
    QStringList protegidas{"99"};
    EXPECT_TRUE(LerPermissaoPromocoes(AIBQOR, Qry_Geral, suporte, BancoAtual, "ANA", protegidas));
    EXPECT_TRUE(protegidas.isEmpty());
}

TEST_P(PermissoesTeste, SuporteInalcancavelFalhaDepoisDeAConexaoVoltarALoja) {
    const QString inexistente =
        (noServidor() ? QStringLiteral("localhost:") : QString()) + pastaTemporaria() + "/sem-suporte.fdb";
    EXPECT_THROW(LerPermissao(AIBQOR, Qry_Geral, inexistente, BancoAtual, PERMISSAO_CALCULO, "ANA"),
                 ErroBanco);
    EXPECT_EQ(AIBQOR.banco(), loja);
    EXPECT_TRUE(AIBQOR.conectado());
    QStringList protegidas{"10"};
    EXPECT_THROW(LerPermissaoPromocoes(AIBQOR, Qry_Geral, inexistente, BancoAtual, "ANA", protegidas),
                 ErroBanco);
    // On failure the caller's list stays as it was; an emptied one would read as nothing being
    // protected.
    EXPECT_EQ(protegidas, QStringList({"10"}));
    EXPECT_EQ(AIBQOR.banco(), loja);
    EXPECT_TRUE(AIBQOR.conectado());
}

TEST_P(PermissoesTeste, LeituraQueFalhaNoSuporteTambemVoltaALoja) {
    const QString semTabela = novaLojaAqui(QStringLiteral("sem-propriedade")); // a store has no Propriedade
    EXPECT_THROW(LerPermissao(AIBQOR, Qry_Geral, semTabela, BancoAtual, PERMISSAO_CALCULO, "ANA"), ErroBanco);
    EXPECT_EQ(AIBQOR.banco(), loja);
    EXPECT_TRUE(AIBQOR.conectado());
}

TEST_P(PermissoesTeste, QuatroLeiturasDefinemCadaFlagEUmaFalhaMantemAsAindaNaoLidas) {
    propriedade(1, "PERMISSAO_CALCULO_50000", "ANA");
    propriedade(2, "PERMISSAO_CALCULO", "ANA");
    propriedade(3, "PERMISSAO_CALCULO_PROMOCOES", R"("promocoes": "5", "usuarios": "JOAO")");
    propriedade(4, "PERMISSAO_CALCULO_NEGATIVO", "JOAO");
    // Each flag starts as the opposite of its expected answer, so a read that left its flag alone
    // would show.
    bool p50 = false, calculo = false, promocoes = true, negativo = true;
    QStringList protegidas;
    LerPermissoes(AIBQOR, Qry_Geral, suporte, BancoAtual, "ANA",
                  {p50, calculo, promocoes, negativo, protegidas});
    EXPECT_TRUE(p50);
    EXPECT_TRUE(calculo);
    EXPECT_FALSE(promocoes);
    EXPECT_FALSE(negativo);
    // ANA is refused the promotions, yet the list is filled: what is protected doesn't depend on
    // the answer for the user.
    EXPECT_EQ(protegidas, QStringList({"5"}));
    EXPECT_EQ(AIBQOR.banco(), loja);

    // JOAO's rows would give false, false and true for the three flags checked below. That they
    // keep ANA's answers shows that the failure left them unset.
    EXPECT_THROW(LerPermissoes(AIBQOR, Qry_Geral, pastaTemporaria() + "/sem-suporte.fdb", BancoAtual, "JOAO",
                               {p50, calculo, promocoes, negativo, protegidas}),
                 ErroBanco);
    EXPECT_TRUE(p50);
    EXPECT_TRUE(calculo);
    EXPECT_FALSE(promocoes);
    EXPECT_EQ(AIBQOR.banco(), loja);
}

INSTANTIATE_TEST_SUITE_P(Acessos, PermissoesTeste, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         nomeAcesso);

// A name counts when the characters next to it can't belong to a name. Letters (accented ones
// too), digits, `_`, `.`, `-` and `@` belong; separators, quotes and the ends of the text don't.
// In "MARIANA;ANA" the first hit fails and the second still counts.
TEST(ListaUsuario, NomeSoContaQuandoNenhumCaractereDeNomeEncostaNele) {
    const struct {
        const char* valor;
        const char* usuario;
        bool listado;
    } casos[] = {
        {"ANA", "ANA", true},
        {"JOAO;ANA", "ANA", true},
        {"ANA, JOAO", "ANA", true},
        {R"("usuarios": "ANA")", "ANA", true},
        {"MARIANA", "ANA", false},
        {"ANALU", "ANA", false},
        {"MARIANA;ANA", "ANA", true},
        {"ANA_B", "ANA", false},
        {"ANA.B", "ANA", false},
        {"ANA-B", "ANA", false},
        {"ANA@LOJA", "ANA", false},
        {"ANA2", "ANA", false},
        {"JOÃOZINHO", "JOÃO", false},
        {"ANA", "", false},
        {"", "", false},
        {"ana", "ANA", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(listaUsuario(QString::fromUtf8(c.valor), QString::fromUtf8(c.usuario)), c.listado)
            << c.valor << " / " << c.usuario;
}

// The list is what stands between the outer quotes of the first field, which has to be followed by
// a comma: without one the result is empty. Semicolons within inner quotes don't split, so '1;2';3
// gives 1;2 and 3. An empty value gives no entries rather than one empty entry.
TEST(PromocoesProtegidasDe, ValorEntreAspasDoPrimeiroCampoDivididoNosPontoEVirgulas) {
    const struct {
        const char* valor;
        QStringList lista;
    } casos[] = {
        {R"("promocoes": "10;20", "usuarios": "U")", {"10", "20"}},
        {R"("p": "7", "u": "X")", {"7"}},
        {R"("p": "'1;2';3", "u": "X")", {"1;2", "3"}},
        {R"("p": ""a;b";c", "u": "X")", {"a;b", "c"}},
        {R"("p": "10;20" sem virgula)", {}},
        {R"("p": "", "u": "X")", {}},
        {"", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PromocoesProtegidasDe(QString::fromUtf8(c.valor)), c.lista) << c.valor;
}

} // namespace
