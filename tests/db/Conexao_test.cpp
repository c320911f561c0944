/*
 * Checks how a connection and the queries on it read, write, bind and fail against a real Firebird
 * database. The fixture gives each test a fresh store database with the connection already
 * switched to it, and two queries that share that connection. A typical test inserts rows with
 * executar or ExecutarComando, reads them with LerConsulta, and compares typed values column by
 * column. Switching the database, or writing on the same query, closes its open rows, so the order
 * of calls matters in several tests. Errors are expected as ErroBanco, and some tests go on to
 * prove that the connection still works afterwards.
 */
#include "BancoDeTeste.h"

#include <cstring>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

class ConexaoTeste : public BancoDeTeste {
  protected:
    void SetUp() override {
        BancoDeTeste::SetUp();
        // GTEST_SKIP in the base only returns from the base's own SetUp, so without this check the
        // set-up would go on and try to create a store on a server that is not there.
        if (IsSkipped()) return;
        banco = novaLojaAqui();
        // The credentials have to be in place before TrocarBanco, which is the call that attaches.
        credenciar(AIBQOR);
        AIBQOR.TrocarBanco(banco);
    }
    QString banco;
    // Declared before the two queries because they are built on it: members are constructed in
    // this order and destroyed in reverse, so the queries go before their connection.
    Conexao AIBQOR;
    Consulta Qry_Geral{AIBQOR, QStringLiteral("Qry_Geral")};
    Consulta qryGeral{AIBQOR, QStringLiteral("qryGeral")};
};

// The new store has no products, so the read is open and empty at once: aberta() tells a read that
// returned nothing from a query that is closed. With no current row every column counts as null
// and each typed reader gives its zero value instead of throwing.
TEST_P(ConexaoTeste, LeituraSemLinhasDaValoresZeroEmCadaColuna) {
    Qry_Geral.LerConsulta("select Codigo, Nome, Alvora1, ultima_chegada from Produtos where Codigo = :Codigo",
                          {{"Codigo", 1000001}});
    EXPECT_TRUE(Qry_Geral.aberta());
    EXPECT_TRUE(Qry_Geral.vazia());
    EXPECT_TRUE(Qry_Geral.fim());
    EXPECT_EQ(Qry_Geral.quantidade(), 0);
    EXPECT_TRUE(Qry_Geral.nulo("Codigo"));
    EXPECT_EQ(Qry_Geral.inteiro("Codigo"), 0);
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 0.0);
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString());
    EXPECT_EQ(Qry_Geral.data("ultima_chegada"), dataZero());
    EXPECT_EQ(Qry_Geral.dataHora("ultima_chegada"), dataZero().startOfDay());
}

// The same columns are asked for as QString, QLatin1String and plain literals, out of select order
// and in mixed case. The server folds unquoted aliases such as codigo2 to upper case, while the
// quoted "Preço" keeps its spelling, so the match has to ignore case on both sides, accented
// letters included.
TEST_P(ConexaoTeste, ColunasSaoAchadasPeloNomeSemContarMaiusculasEmQualquerOrdem) {
    executar(banco, {"insert into Produtos (Codigo, Nome, Alvora1) values (1000001, 'PNEU', 12.5)"});
    Qry_Geral.LerConsulta("select Codigo, Nome, Alvora1, Nome as \"Preço\", Codigo as codigo2 from Produtos");
    const QString alvora = QStringLiteral("alvora1");
    EXPECT_EQ(Qry_Geral.real(alvora), 12.5);
    EXPECT_EQ(Qry_Geral.inteiro(QLatin1String("CODIGO")), 1000001);
    EXPECT_EQ(Qry_Geral.texto("nOmE"), QString("PNEU"));
    EXPECT_EQ(Qry_Geral.inteiro("Codigo2"), 1000001);
    EXPECT_EQ(Qry_Geral.texto("preço"), QString("PNEU"));
    // Upper case beyond ASCII: the dotless i is an I.
    EXPECT_EQ(Qry_Geral.inteiro(QStringLiteral("codıgo")), 1000001);
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 12.5);
    // A name that is only the beginning of a column's name does not match it.
    EXPECT_THROW(Qry_Geral.texto("Codig"), ErroBanco);
}

// Here a row does exist and its columns are null, unlike the read without rows, yet the readers
// give the same zero values. Only nulo() tells a null Nome from an empty one.
TEST_P(ConexaoTeste, ColunasNulasLemComoValoresZero) {
    executar(banco, {"insert into Produtos (Codigo) values (1000001)"});
    Qry_Geral.LerConsulta("select Codigo_Referencia, Nome, Alvora1, Quant1, ultima_chegada from Produtos");
    ASSERT_EQ(Qry_Geral.quantidade(), 1);
    EXPECT_TRUE(Qry_Geral.nulo("Nome"));
    EXPECT_EQ(Qry_Geral.inteiro("Codigo_Referencia"), 0);
    EXPECT_EQ(Qry_Geral.inteiro("Quant1"), 0);
    EXPECT_EQ(Qry_Geral.real("Alvora1"), 0.0);
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString());
    EXPECT_EQ(Qry_Geral.data("ultima_chegada"), dataZero());
}

TEST_P(ConexaoTeste, ParametrosDeTodoTipoSaoLigadosPeloNome) {
    const QDate entrada(2024, 3, 15);
    const QTime hora(14, 30, 5);
    const QDateTime quando(QDate(2024, 3, 16), QTime(9, 15, 0));
    // No row has this code yet, so the statement inserts. Each value travels as its own QVariant
    // type, and the empty QVariant for Arquivo is stored as NULL, as nulo() confirms below.
    qryGeral.ExecutarComando(
        "Update or Insert Into Calculo (Codigo, Loja, Dt_Entrada, Hora, CAT, Vlr_AVista, "
        "Arquivo, dola_dt_pago, Usuario) Values (:Codigo, :Loja, :Dt_Entrada, :Hora, :CAT, "
        ":Vlr_AVista, :Arquivo, :dola_dt_pago, :Usuario) MATCHING (codigo)",
        {{"Codigo", qlonglong(1000001)},
         {"Loja", QString("GRALHEM")},
         {"Dt_Entrada", entrada},
         {"Hora", hora},
         {"CAT", 100},
         {"Vlr_AVista", 1234.56},
         {"Arquivo", QVariant()},
         {"dola_dt_pago", quando},
         {"Usuario", QString("ANA")}});
    qryGeral.ExecutarComando("insert into log_calculo (codigo, usuario, data_hora) values (:c, :u, :d)",
                             {{"c", 1000001}, {"u", QString("ANA")}, {"d", quando}});

    Qry_Geral.LerConsulta("Select * From Calculo Where Codigo = 1000001");
    ASSERT_EQ(Qry_Geral.quantidade(), 1);
    EXPECT_EQ(Qry_Geral.inteiro("codigo"), 1000001);
    EXPECT_EQ(Qry_Geral.texto("Loja"), QString("GRALHEM"));
    EXPECT_EQ(Qry_Geral.data("Dt_Entrada"), entrada);
    EXPECT_EQ(Qry_Geral.dataHora("Hora").time(), hora);
    // As text, values take the Brazilian form: a time as 14:30:05, the number 1234.56 as "1234,56"
    // with a decimal comma, and a timestamp with the day first.
    EXPECT_EQ(Qry_Geral.texto("Hora"), QString("14:30:05"));
    EXPECT_EQ(Qry_Geral.inteiro("CAT"), 100);
    EXPECT_DOUBLE_EQ(Qry_Geral.real("Vlr_AVista"), 1234.56);
    EXPECT_EQ(Qry_Geral.texto("Vlr_AVista"), QString("1234,56"));
    EXPECT_TRUE(Qry_Geral.nulo("Arquivo"));
    // The value bound had a time of 09:15 as well; data() gives just the day.
    EXPECT_EQ(Qry_Geral.data("dola_dt_pago"), QDate(2024, 3, 16));

    Qry_Geral.LerConsulta(
        "select first 1 usuario, data_hora from log_calculo where codigo = 1000001 order by "
        "data_hora desc");
    EXPECT_EQ(Qry_Geral.dataHora("data_hora"), quando);
    EXPECT_EQ(Qry_Geral.texto("data_hora"), QString("16/03/2024 09:15:00"));
}

TEST_P(ConexaoTeste, NomesDeParametroBatemSemContarMaiusculasEDoisPontosEntreAspasFicamTexto) {
    // The keys CODIGO and Vlr_BALCAO1 fill :Codigo and :Vlr_Balcao1. The quoted ':nao_e_parametro'
    // has to reach the server untouched; it is read back below as the stored text.
    qryGeral.ExecutarComando("Update or Insert Into Calculo (Codigo, Vlr_BALCAO1, Arquivo) Values (:Codigo, "
                             ":Vlr_Balcao1, ':nao_e_parametro') MATCHING (codigo)",
                             {{"CODIGO", 1000001}, {"Vlr_BALCAO1", 10.5}});
    // One value serves both :c and :C, since they are the same name once case is ignored. The row
    // is found only if both places received 1000001.
    Qry_Geral.LerConsulta("select vlr_balcao1, ARQUIVO from calculo where codigo = :c and codigo = :C",
                          {{"c", 1000001}});
    ASSERT_EQ(Qry_Geral.quantidade(), 1);
    EXPECT_DOUBLE_EQ(Qry_Geral.real("Vlr_Balcao1"), 10.5);
    EXPECT_EQ(Qry_Geral.texto("arquivo"), QString(":nao_e_parametro"));
}

// The parameter is sent as text and the server decides: "1000001" converts to the integer key,
// while "nenhum" raises a conversion error and writes nothing. The single row left, with flag1
// still 7, proves the second part.
TEST_P(ConexaoTeste, TextoLigadoAColunaNumericaEConvertidoPeloServidorOuRecusado) {
    const QString sql =
        "Update or Insert into n_promocao (produto, flag1) Values (:produto, :promocao) Matching (Produto)";
    qryGeral.ExecutarComando(sql, {{"produto", QString("1000001")}, {"promocao", 7}});
    try {
        qryGeral.ExecutarComando(sql, {{"produto", QString("nenhum")}, {"promocao", 8}});
        // FAIL returns from the test rather than throwing, so the catch below sees only the
        // database's error.
        FAIL() << "a text that is no number was written into an integer column";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains("conversion error")) << e.mensagem().toStdString();
    }
    Qry_Geral.LerConsulta("select produto, flag1 from n_promocao");
    ASSERT_EQ(Qry_Geral.quantidade(), 1);
    EXPECT_EQ(Qry_Geral.inteiro("produto"), 1000001);
    EXPECT_EQ(Qry_Geral.inteiro("flag1"), 7);
    // The conversion works in a where clause too: text compared with the integer column finds the
    // row.
    Qry_Geral.LerConsulta("select flag1 from n_promocao where produto = :p", {{"p", QString("1000001")}});
    EXPECT_EQ(Qry_Geral.inteiro("flag1"), 7);
}

// Codigo is a column of this statement but not a placeholder in it, so the value has nowhere to go
// and the call throws rather than dropping it silently.
TEST_P(ConexaoTeste, ValorParaUmParametroQueOComandoNaoTemERecusado) {
    EXPECT_THROW(Qry_Geral.LerConsulta("select Codigo from Produtos", {{"Codigo", 1}}), ErroBanco);
}

// The column exists in the table but not in the select list. It is refused even though the read
// has no rows, so names are checked against the returned columns, not against a row.
TEST_P(ConexaoTeste, ColunaQueALeituraNaoDevolveuERecusada) {
    Qry_Geral.LerConsulta("select Codigo from Produtos");
    EXPECT_THROW(Qry_Geral.texto("Nome"), ErroBanco);
}

// Every write is committed by itself. The duplicate key fails alone: the row before it stays, and
// the next insert needs no repair or reconnection, which leaves exactly two rows.
TEST_P(ConexaoTeste, EscritaQueFalhaDeixaAsAnterioresConfirmadasEAProximaFunciona) {
    const QString inserir = "insert into Produtos (Codigo, Nome) values (:Codigo, :Nome)";
    qryGeral.ExecutarComando(inserir, {{"Codigo", 1000001}, {"Nome", QString("PRIMEIRO")}});
    try {
        qryGeral.ExecutarComando(inserir, {{"Codigo", 1000001}, {"Nome", QString("REPETIDO")}});
        FAIL() << "a second row with the same key was accepted";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains("PRIMARY or UNIQUE KEY")) << e.mensagem().toStdString();
        // The error also carries a class name, separate from the server's message.
        EXPECT_EQ(e.classe(), QString("EIBInterBaseError"));
    }
    qryGeral.ExecutarComando(inserir, {{"Codigo", 1000002}, {"Nome", QString("SEGUNDO")}});

    Qry_Geral.LerConsulta("select Codigo, Nome from Produtos order by Codigo");
    ASSERT_EQ(Qry_Geral.quantidade(), 2);
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("PRIMEIRO"));
    Qry_Geral.proxima();
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("SEGUNDO"));
}

TEST_P(ConexaoTeste, TrocarDeBancoFechaAConsultaAberta) {
    executar(banco, {"insert into Produtos (Codigo, Nome) values (1000001, 'A')"});
    // Created with another name so that the two stores are different databases; this one stays
    // without products.
    const QString outra = novaLojaAqui(QStringLiteral("outra"));
    Qry_Geral.LerConsulta("select Codigo, Nome from Produtos");
    ASSERT_EQ(Qry_Geral.quantidade(), 1);

    AIBQOR.TrocarBanco(outra);
    EXPECT_EQ(AIBQOR.banco(), outra);
    EXPECT_TRUE(AIBQOR.conectado());
    EXPECT_FALSE(Qry_Geral.aberta());
    EXPECT_TRUE(Qry_Geral.vazia());
    EXPECT_TRUE(Qry_Geral.fim());
    // A closed query gives the zero value for a name, where an open read lacking that column would
    // throw.
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString());

    // The first store has one product, so a count of 0 shows that the read really went to the
    // other database.
    Qry_Geral.LerConsulta("select count(*) as n from Produtos");
    EXPECT_EQ(Qry_Geral.inteiro("n"), 0);
}

TEST_P(ConexaoTeste, TextosAcentuadosVaoEVoltamPorColunasWin1252) {
    // One row is written through bound values and the next through text inside the statement, so
    // both ways into the WIN1252 columns are covered. The last read sends accented text as a
    // search value, which matches only if it is converted the same way as the stored text.
    qryGeral.ExecutarComando(
        "insert into Produtos (Codigo, Nome, Obs) values (:Codigo, :Nome, :Obs)",
        {{"Codigo", 1000001}, {"Nome", QString("TALUÇENA")}, {"Obs", QString("Cálculos")}});
    executar(banco, {"insert into Produtos (Codigo, Nome) values (1000002, 'ÀÉÎÕÜ çãõ ªº')"});
    Qry_Geral.LerConsulta(
        "select Nome, Obs, octet_length(Nome) as bytes from Produtos where Codigo = 1000001");
    EXPECT_EQ(Qry_Geral.texto("Nome"), QString("TALUÇENA"));
    EXPECT_EQ(Qry_Geral.texto("Obs"), QString("Cálculos"));
    EXPECT_EQ(Qry_Geral.inteiro("bytes"), 8); // one byte per character: stored as WIN1252
    Qry_Geral.LerConsulta("select Codigo from Produtos where Nome = :Nome",
                          {{"Nome", QString("ÀÉÎÕÜ çãõ ªº")}});
    EXPECT_EQ(Qry_Geral.inteiro("Codigo"), 1000002);
}

TEST_P(ConexaoTeste, LeituraMantemSuasLinhasEnquantoEscritasNoutroParConfirmam) {
    executar(banco,
             {"insert into Produtos (Codigo, Codigo_Referencia, Alvora1) values (1000001, 1000001, 10)",
              "insert into Produtos (Codigo, Codigo_Referencia, Alvora1) values (5000001, 1000001, 9)",
              "insert into Produtos (Codigo, Codigo_Referencia, Alvora1) values (7000001, 1000001, 8)"});
    // A query of its own holds the rows being walked, because a write on the same query would
    // close its read. The writes go through Qry_Geral on the same connection and each one commits,
    // yet the loop must still visit its three rows.
    Consulta qry_Geral2(AIBQOR, "qry_Geral2");
    qry_Geral2.LerConsulta(
        "select codigo, alvora1 from produtos where codigo_referencia = 1000001 order by codigo");
    int escritos = 0;
    for (; !qry_Geral2.fim(); qry_Geral2.proxima()) {
        Qry_Geral.ExecutarComando(
            "Update or insert into preco_anterior (codigo_promocional, preco1) values "
            "(:cod_prom, :preco1) Matching (codigo_promocional)",
            {{"cod_prom", qry_Geral2.inteiro("codigo")}, {"preco1", qry_Geral2.real("alvora1")}});
        ++escritos;
    }
    EXPECT_EQ(escritos, 3);
    Qry_Geral.LerConsulta("select sum(preco1) as total, count(*) as n from preco_anterior");
    EXPECT_EQ(Qry_Geral.inteiro("n"), 3);
    // The prices copied are 10, 9 and 8, so a total of 27 over 3 rows shows that no row was
    // skipped or repeated.
    EXPECT_DOUBLE_EQ(Qry_Geral.real("total"), 27.0);
}

TEST_P(ConexaoTeste, ProcedimentoArmazenadoDefineAsQuatroQuantidades) {
    executar(banco, {"insert into Produtos (Codigo) values (1000001)"});
    qryGeral.ExecutarComando("execute procedure produtos_atualiza_quant(1000001, 1, 2, 3, 4)");
    Qry_Geral.LerConsulta("select quant1, quant2, quant3, quant4 from produtos where codigo = 1000001");
    // Checking the first and the last quantity shows that the arguments arrived in order.
    EXPECT_EQ(Qry_Geral.inteiro("quant1"), 1);
    EXPECT_EQ(Qry_Geral.inteiro("quant4"), 4);
}

TEST_P(ConexaoTeste, CursorPercorreAsLinhasEAlemDoFimFicaNaUltima) {
    executar(banco, {"insert into Produtos (Codigo) values (1000001)",
                     "insert into Produtos (Codigo) values (1000002)"});
    Qry_Geral.LerConsulta("select Codigo from Produtos order by Codigo");
    EXPECT_EQ(Qry_Geral.inteiro("Codigo"), 1000001);
    Qry_Geral.proxima();
    // The first call moved to row 1000002; this one goes past the end. fim() becomes true but the
    // last row stays readable, so a loop has to test fim() and not rely on the values turning to
    // zero.
    Qry_Geral.proxima();
    EXPECT_TRUE(Qry_Geral.fim());
    EXPECT_EQ(Qry_Geral.inteiro("Codigo"), 1000002);
    // Going back needs no new read: the rows are still held after the end was reached.
    Qry_Geral.primeira();
    EXPECT_EQ(Qry_Geral.inteiro("Codigo"), 1000001);
}

// A column looked up once can be reused for each row of the read, sparing the search by name.
// Index -1 marks a column asked of a query with no read; reading through it gives zero instead of
// an error, while an unknown name on an open read throws.
TEST_P(ConexaoTeste, ColunaAchadaUmaVezLeCadaLinhaComoSeuNomeLeria) {
    EXPECT_EQ(Qry_Geral.coluna("Codigo").indice, -1); // no read yet: reads as nothing
    EXPECT_EQ(Qry_Geral.inteiro(Qry_Geral.coluna("Codigo")), 0);
    // Each row leaves a different column null, ultima_chegada in the first and Nome in the second,
    // so the loop compares null values as well as filled ones.
    executar(banco,
             {"insert into Produtos (Codigo, Nome, Alvora1) values (1000001, 'PNEU', 12.5)",
              "insert into Produtos (Codigo, Alvora1, ultima_chegada) values (1000002, 7, '2026-03-04')"});
    Qry_Geral.LerConsulta("select Codigo, Nome, Alvora1, ultima_chegada from Produtos order by Codigo");
    const Consulta::Coluna codigo = Qry_Geral.coluna("codigo"),
                           nome = Qry_Geral.coluna(QStringLiteral("NOME")),
                           alvora = Qry_Geral.coluna("Alvora1"), chegada = Qry_Geral.coluna("ultima_chegada");
    EXPECT_THROW(Qry_Geral.coluna("Codig"), ErroBanco);
    for (; !Qry_Geral.fim(); Qry_Geral.proxima()) {
        EXPECT_EQ(Qry_Geral.inteiro(codigo), Qry_Geral.inteiro("Codigo"));
        EXPECT_EQ(Qry_Geral.texto(nome), Qry_Geral.texto("Nome"));
        EXPECT_EQ(Qry_Geral.nulo(nome), Qry_Geral.nulo("Nome"));
        EXPECT_EQ(Qry_Geral.real(alvora), Qry_Geral.real("Alvora1"));
        EXPECT_EQ(Qry_Geral.texto(alvora), Qry_Geral.texto("Alvora1"));
        EXPECT_EQ(Qry_Geral.data(chegada), Qry_Geral.data("ultima_chegada"));
    }
    // Past the last row the last row stays readable, by column as by name.
    EXPECT_EQ(Qry_Geral.inteiro(codigo), 1000002);
    EXPECT_TRUE(Qry_Geral.nulo(nome));
    EXPECT_EQ(Qry_Geral.data(chegada), QDate(2026, 3, 4));
    // A write on the pair closes the read: its columns read as nothing.
    Qry_Geral.ExecutarComando("update Produtos set Alvora1 = 8 where Codigo = 1000002");
    EXPECT_EQ(Qry_Geral.inteiro(codigo), 0);
}

// A name is found again by the address of its text, as long as the text there reads as it: a
// buffer that names another column, of the same length or not, finds that column, in the same
// read, in another read of the same statement and in another statement's read.
TEST_P(ConexaoTeste, TextoDoNomeReusadoAchaAColunaQueNomeiaAgora) {
    executar(banco,
             {"insert into Produtos (Codigo, Nome, Alvora1, Alvora2) values (1000001, 'PNEU', 12.5, 7)"});
    const QString leitura = "select Codigo, Nome, Alvora1, Alvora2 from Produtos";
    // Every name below is written into this one buffer, so the address stays the same while the
    // text changes. The names must fit in 32 bytes with the terminator, since strcpy checks no
    // length.
    char nome[32];
    auto nomear = [&](const char* t) {
        std::strcpy(nome, t);
        return nome;
    };
    // The second round repeats the same statement, when names may already be remembered from the
    // first read.
    for (int vez = 0; vez < 2; ++vez) {
        Qry_Geral.LerConsulta(leitura);
        EXPECT_EQ(Qry_Geral.real(nomear("Alvora1")), 12.5);
        // Alvora2 has the address and the length of the name just used; comparing only those would
        // give 12.5 instead of 7.
        EXPECT_EQ(Qry_Geral.real(nomear("Alvora2")), 7.0);
        EXPECT_EQ(Qry_Geral.real(nomear("alvora1")), 12.5);
        EXPECT_EQ(Qry_Geral.inteiro(nomear("Codigo")), 1000001);
        EXPECT_EQ(Qry_Geral.texto(nomear("Nome")), QString("PNEU"));
        // Nomes extends the name found just before by one letter, so matching on the old name's
        // length alone would wrongly accept it.
        EXPECT_THROW(Qry_Geral.texto(nomear("Nomes")), ErroBanco);
    }
    // The aliases cross over: Nome is now the number and Alvora1 the text. A column remembered
    // from the earlier statement would give the wrong value here, and Codigo, no longer selected,
    // has to throw.
    Qry_Geral.LerConsulta("select Alvora2 as Nome, Nome as Alvora1 from Produtos");
    EXPECT_EQ(Qry_Geral.real(nomear("Nome")), 7.0);
    EXPECT_EQ(Qry_Geral.texto(nomear("Alvora1")), QString("PNEU"));
    EXPECT_THROW(Qry_Geral.texto(nomear("Codigo")), ErroBanco);
}

TEST_P(ConexaoTeste, CadaComandoEContado) {
    // The test compares against this starting value, so commands counted earlier do not matter. A
    // read, a write and a write that the server refuses add up to 3: failures count too.
    const long long antes = AIBQOR.comandos();
    Qry_Geral.LerConsulta("select count(*) from Produtos");
    qryGeral.ExecutarComando("delete from Tabela where promocao in ('NULO')");
    EXPECT_THROW(qryGeral.ExecutarComando("delete from TabelaQueNaoExiste"), ErroBanco);
    EXPECT_EQ(AIBQOR.comandos() - antes, 3);
}

TEST_P(ConexaoTeste, BancoQueNaoAbreFalhaEDeixaAConexaoFechada) {
    // Over the server the path needs the host in front, otherwise it would name a local file
    // rather than a database of that server.
    const QString inexistente =
        (noServidor() ? QStringLiteral("localhost:") : QString()) + pastaTemporaria() + "/nao-existe.fdb";
    // A failed switch does not fall back to the store that was open before: the connection ends up
    // closed, and reads throw until a later switch succeeds. An empty path is refused in the same
    // way, and switching to the good store restores the connection.
    EXPECT_THROW(AIBQOR.TrocarBanco(inexistente), ErroBanco);
    EXPECT_FALSE(AIBQOR.conectado());
    EXPECT_THROW(Qry_Geral.LerConsulta("select Codigo from Produtos"), ErroBanco);
    EXPECT_THROW(AIBQOR.TrocarBanco(QString()), ErroBanco);
    AIBQOR.TrocarBanco(banco);
    EXPECT_TRUE(AIBQOR.conectado());
}

// Runs each TEST_P above once per kind of access, with the suffix from nomeAcesso in its name. The
// plain TEST below needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Acessos, ConexaoTeste, testing::Values(Acesso::Embutido, Acesso::Servidor),
                         nomeAcesso);

// The result includes the outer quotes: D'AVILA becomes 'D''AVILA', and an empty text becomes a
// pair of quotes, still a valid SQL literal.
TEST(CitarSql, CitaOTextoEDobraAsAspasInternas) {
    EXPECT_EQ(citarSql("PERMISSAO_CALCULO"), QString("'PERMISSAO_CALCULO'"));
    EXPECT_EQ(citarSql("D'AVILA"), QString("'D''AVILA'"));
    EXPECT_EQ(citarSql(""), QString("''"));
}

} // namespace
