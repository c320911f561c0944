// `tarifex demo`: the demonstration chain and its content.
#include "ProgramaTarifex.h"

#include "common/Ini.h"
#include "db/Permissoes.h"
#include "db/RegistroLojas.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// The entries of section DB in dbconfig.ini, one per database: SUPORTE and the thirteen stores.
// Tests that visit each database loop over this list, so a store that joins the demonstration
// belongs here too, and the literal 14 and 13 in the tests below move with it.
const QStringList chaves{"SUPORTE", "ALVORA",   "ROSVALE",    "TALUCENA", "MIRANTEL", "TIRSO",    "DUNAVERO",
                         "KQT-1",   "VELTRANE", "KQ-ROSVALE", "KQ-LUMIO", "KQR-1",    "FERNAVIO", "BASTEVO"};

// Finds a database through the folder's own dbconfig.ini instead of building a file name, so the
// tests open the file that the configuration really points to.
QString caminhoDe(const QString& pasta, const QString& chave) {
    return ArquivoIni(pasta + "/dbconfig.ini").ler("DB", chave);
}

QString alvora() {
    return caminhoDe(pastaDemo(), "ALVORA");
}

// Takes a query that yields a single integer, nearly always a count; many checks below count the
// rows that break a rule and expect 0.
long long contar(const QString& banco, const QString& sql) {
    return consultar(banco, sql).toLongLong();
}

// Digest of the files directly in the folder, taken in name order so that equal folders give equal
// digests. Subfolders, hidden files and timestamps do not enter into it.
QByteArray impressao(const QString& pasta) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& f : QDir(pasta).entryList(QDir::Files, QDir::Name)) {
        QFile arquivo(pasta + "/" + f);
        arquivo.open(QIODevice::ReadOnly);
        // The name goes in ahead of the contents, so a renamed file changes the digest even when
        // its bytes stay the same.
        h.addData(f.toUtf8());
        h.addData(arquivo.readAll());
    }
    return h.result();
}

} // namespace

TEST(Demo, CriaTrezeLojasESuporteComDbconfigApontandoParaOsArquivos) {
    const QString pasta = pastaDemo();
    // A set drops repeated paths: 14 entries at the end mean that no two keys share a database
    // file. The count of *.fdb files then shows that no further database lies in the folder.
    QSet<QString> arquivos;
    for (const QString& chave : chaves) {
        QString caminho = caminhoDe(pasta, chave);
        EXPECT_TRUE(QFileInfo(caminho).isAbsolute()) << chave.toStdString();
        EXPECT_TRUE(QFileInfo::exists(caminho)) << chave.toStdString() << " " << caminho.toStdString();
        arquivos.insert(caminho);
    }
    EXPECT_EQ(arquivos.size(), 14);
    EXPECT_EQ(QDir(pasta).entryList({"*.fdb"}, QDir::Files).size(), 14);
    // The registry reads the file as the workbench will.
    Registro r;
    LerRegistroLojas(pasta + "/dbconfig.ini", r);
    // A store has two names here: texto, by which the registry is asked, and chave, its key in the
    // ini file. Both ways must lead to the same path.
    for (const DefinicaoLoja& d : definicoesLojas())
        EXPECT_EQ(caminhoDaLoja(r, d.texto), caminhoDe(pasta, d.chave)) << d.texto.toStdString();
}

// The first run gets a path below a new folder, so it has to create everything; the second finds
// all 14 databases and must keep them.
TEST(Demo, SegundaExecucaoDeixaOsBancosEODbconfigComoEstao) {
    const QString pasta = novaPasta() + "/repetida";
    ASSERT_EQ(executarTarifex({"demo", "--pasta", pasta}, QProcessEnvironment::systemEnvironment()).status,
              0);
    // A change made to the folder must survive a second run.
    QFile ini(pasta + "/dbconfig.ini");
    ASSERT_TRUE(ini.open(QIODevice::Append));
    // A line starting with a semicolon is an ini comment: it changes the bytes of the file but no
    // entry, so a dbconfig.ini written anew would show in the digest.
    ini.write("; edited by hand\n");
    ini.close();
    // Taken after the edit, and after the close that flushes it, so the digest covers the edited
    // file.
    QByteArray antes = impressao(pasta);
    Execucao r = executarTarifex({"demo", "--pasta", pasta}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_EQ(impressao(pasta), antes);
    EXPECT_TRUE(r.saida.contains("0 database(s) created, 14 kept")) << r.saida.toStdString();
}

TEST(Demo, RecriaSoOBancoQueFalta) {
    const QString pasta = novaPasta() + "/incompleta";
    ASSERT_EQ(executarTarifex({"demo", "--pasta", pasta}, QProcessEnvironment::systemEnvironment()).status,
              0);
    const QString kqt = caminhoDe(pasta, "KQT-1");
    const QString alvoraDaPasta = caminhoDe(pasta, "ALVORA");
    // Only the database file goes; its entry in dbconfig.ini stays, and the next run has to put a
    // database back at that same path.
    QFile::remove(kqt);
    QFileInfo antes(alvoraDaPasta);
    Execucao r = executarTarifex({"demo", "--pasta", pasta}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains("1 database(s) created, 13 kept")) << r.saida.toStdString();
    // The recreated store must hold its products as well, not just empty tables.
    EXPECT_GT(contar(kqt, "select count(*) from produtos"), 300);
    EXPECT_EQ(QFileInfo(alvoraDaPasta).lastModified(), antes.lastModified());
    // No working files may remain. Names with a leading dot are hidden on Unix, so the listing
    // finds .modelo* only with QDir::Hidden.
    EXPECT_TRUE(QDir(pasta).entryList({"*.parcial", ".modelo*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// Status 2 stands for a command line that cannot be run as written, and the message has to name
// the missing option.
TEST(Demo, SemPastaMostraOUso) {
    Execucao r = executarTarifex({"demo"}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.erros.contains("--pasta")) << r.erros.toStdString();
}

TEST(Demo, CatalogoTemCadaEspecieQueAsRegrasDistinguem) {
    const QString b = alvora();
    struct Caso {
        const char* condicao;
        long long minimo;
    };
    // Each condition is appended after "codigo < 5000000 and", which keeps promotional codes out
    // of the counts. One with an OR at its top level would need its own parentheses, as AND binds
    // tighter. The figures are minimums, so the catalogue may grow. calc_auto has three rows
    // because null is a state of its own beside SIM and NAO.
    const Caso casos[] = {
        {"nome starting with 'PNEU '", 20},
        {"nome starting with 'CAMARA '", 10},
        {"nome starting with 'BICICLETA ' and nome not containing 'ELETRICA'", 10},
        {"nome containing 'BICICLETA' and nome containing 'ELETRICA'", 3},
        {"classe_id = 1016", 3},
        {"nome containing 'KIT MONT'", 3},
        {"nome starting with 'OLEO'", 3},
        {"nome starting with 'GRAXA'", 3},
        {"nome containing 'TINTA'", 3},
        {"nome containing 'CARRO MAO'", 1},
        {"filo = 'M'", 20},
        {"filo = 'O'", 20},
        {"filo = 'B'", 20},
        {"origem_produto = 1", 5},
        {"cst_icms = '60'", 20},
        {"calc_auto = 'SIM'", 20},
        {"calc_auto = 'NAO'", 20},
        {"calc_auto is null", 20},
    };
    for (const Caso& c : casos)
        EXPECT_GE(contar(b, QStringLiteral("select count(*) from produtos where codigo < 5000000 and %1")
                                .arg(c.condicao)),
                  c.minimo)
            << c.condicao;
    EXPECT_GE(contar(b, "select count(*) from produtos where codigo < 5000000"), 200);
}

TEST(Demo, FamiliasPromocionaisApontamParaOCodigoNormal) {
    const QString b = alvora();
    // The bare multiples 7000000 and 9000000 are not products.
    EXPECT_EQ(contar(b, "select count(*) from produtos where codigo in (7000000, 9000000)"), 0);
    EXPECT_EQ(
        contar(
            b,
            "select count(*) from produtos p where p.codigo >= 5000000 and not exists (select 1 "
            "from produtos n where n.codigo = p.codigo_referencia and n.codigo between 1000000 and 4999999)"),
        0);
    // A normal code is its own reference, so grouping by codigo_referencia gathers a whole family,
    // normal code included.
    EXPECT_EQ(
        contar(b, "select count(*) from produtos where codigo < 5000000 and codigo <> codigo_referencia"), 0);
    // At most one code per table and family; several families have all five.
    EXPECT_EQ(contar(b,
                     "select count(*) from (select codigo_referencia, floor(codigo / 1000000) from produtos "
                     "group by 1, 2 having count(*) > 1)"),
              0);
    // Since a family has at most one code per million, five rows from 5000000 up are five
    // different tables.
    EXPECT_GE(contar(b,
                     "select count(*) from (select codigo_referencia from produtos where codigo >= 5000000 "
                     "group by 1 having count(*) = 5)"),
              5);
    // The normal code 1000001 itself plus its five promotional codes.
    EXPECT_EQ(contar(b, "select count(*) from produtos where codigo_referencia = 1000001"), 6);
}

TEST(Demo, CadaLojaTemOMesmoCatalogoComPrecosProprios) {
    const QString tirso = caminhoDe(pastaDemo(), "TIRSO");
    EXPECT_EQ(contar(alvora(), "select count(*) from produtos"),
              contar(tirso, "select count(*) from produtos"));
    // Equal sums would suggest that one store's prices had simply been copied to the other.
    EXPECT_NE(consultar(alvora(), "select sum(alvora1) from produtos").toDouble(),
              consultar(tirso, "select sum(alvora1) from produtos").toDouble());
}

TEST(Demo, HistoricoCobreOsUltimos400DiasComTransferenciasEVendasAVista) {
    const QString b = alvora();
    // The bound of 390 leaves ten days of slack below the 400 in the name, as the oldest order
    // need not fall on the very first day.
    EXPECT_GE(contar(b, "select current_date - min(data) from pedidos_mestre"), 390);
    EXPECT_GT(contar(b, "select count(*) from pedidos_mestre where tipo_pedido = 'TRANSFERENCIA'"), 0);
    EXPECT_GT(contar(b, "select count(*) from pedidos_produtos where tipo_pagamento = 1"), 0);
    // Sales must exist for normal codes and for each promotional table; band 7, for example,
    // covers 7000000 to 7999999.
    for (int banda : {1, 5, 6, 7, 8, 9})
        EXPECT_GT(
            contar(b, QStringLiteral("select count(*) from pedidos_produtos where codigo between %1 and %2")
                          .arg(banda * 1000000)
                          .arg(banda * 1000000 + 999999)),
            0)
            << banda;
    EXPECT_EQ(
        contar(b, "select count(*) from pedidos_produtos p where not exists (select 1 from pedidos_mestre m "
                  "where m.pedido = p.cod_pedido)"),
        0);
    // Each arrival summary matches one entry, as the panel's join expects.
    EXPECT_EQ(contar(b,
                     "select count(*) from entradaresumo er where not exists (select 1 from entradas e where "
                     "e.codpro = er.id and e.data = er.data and e.quant = er.quantidade)"),
              0);
    EXPECT_GT(contar(b, "select count(*) from entradas where obs = 'MONTAGEM - ENTRADA'"), 0);
    // Product 1000005 stays without arrivals, so the catalogue keeps a product in that state.
    EXPECT_EQ(contar(b, "select count(*) from entradas where codpro = 1000005"), 0);
}

TEST(Demo, TabelaTemTodasAsPromocoesECalculosRegistrados) {
    const QString b = alvora();
    // NULO is a text stored in the column, not an SQL null, so it is compared like the numbers.
    for (const char* promocao : {"50000", "60000", "70000", "80000", "90000", "NULO"})
        EXPECT_GT(
            contar(b, QStringLiteral("select count(*) from tabela where promocao = '%1'").arg(promocao)), 0)
            << promocao;
    EXPECT_EQ(contar(b, "select count(*) from tabela where loja <> 'GRALHEM'"), 0);
    EXPECT_GT(contar(b, "select count(*) from calculo"), 20);
    // A calculation record without a log line of the same code would be one that no save could
    // have left.
    EXPECT_EQ(contar(b, "select count(*) from calculo c where not exists (select 1 from log_calculo l where "
                        "l.codigo = c.codigo)"),
              0);
    EXPECT_GT(contar(b, "select count(*) from produtos_preco_minimo"), 0);
    EXPECT_GT(contar(b, "select count(*) from n_promocao where flag2 in (10, 20)"), 0);
}

TEST(Demo, SuporteDaAoUsuarioDemoAsQuatroPermissoes) {
    const QString s = caminhoDe(pastaDemo(), "SUPORTE");
    for (const QString& nome : {PERMISSAO_CALCULO, PERMISSAO_CALCULO_50000, PERMISSAO_CALCULO_NEGATIVO,
                                PERMISSAO_CALCULO_PROMOCOES}) {
        QString valor =
            consultar(s, QStringLiteral("select valor from propriedade where nome = '%1'").arg(nome))
                .toString();
        EXPECT_TRUE(listaUsuario(valor, "DEMO")) << nome.toStdString() << " " << valor.toStdString();
        // The counter-check: a value that let just anybody in would pass the line above but fail
        // here.
        EXPECT_FALSE(listaUsuario(valor, "VISITANTE")) << nome.toStdString();
    }
    QString promocoes =
        consultar(s, "select valor from propriedade where nome = 'PERMISSAO_CALCULO_PROMOCOES'").toString();
    // The same property that lists users also carries the protected promotions; the list
    // comparison is sensitive to order.
    EXPECT_EQ(PromocoesProtegidasDe(promocoes), (QStringList{"10", "20"}));
}

TEST(Demo, PrecosPadraoTerminamEm90Ou99DeCentavosAteMilhares) {
    const QString s = caminhoDe(pastaDemo(), "SUPORTE");
    EXPECT_DOUBLE_EQ(consultar(s, "select min(valor) from valores_padrao").toDouble(), 0.99);
    EXPECT_GT(consultar(s, "select max(valor) from valores_padrao").toDouble(), 5000.0);
    // The value is turned into whole cents and rounded before the remainder is taken: 59.90 gives
    // 5990 and then 90, 0.99 gives 99.
    EXPECT_EQ(
        contar(s, "select count(*) from valores_padrao where mod(round(valor * 100), 100) not in (90, 99)"),
        0);
    EXPECT_GT(contar(s, "select count(distinct valor) from valores_padrao"), 300);
}

// The demo is loaded with forced writes off for speed; every database it leaves behind has them on
// again, as the chain's databases do.
TEST(Demo, CadaBancoFicaComEscritasForcadas) {
    const QString pasta = pastaDemo();
    for (const QString& chave : chaves)
        EXPECT_EQ(contar(caminhoDe(pasta, chave), "select mon$forced_writes from mon$database"), 1)
            << chave.toStdString();
}

// A column the loader leaves without a value is NULL in the database, neither 0 nor ''.
TEST(Demo, ColunaSemValorDaCargaFicaNula) {
    const QString banco = alvora();
    // Counted first and required to be above zero, otherwise the equality below would also hold
    // for a catalogue with no such products.
    const long long nacionais = contar(banco, "select count(*) from Produtos where Origem_Produto <> 1");
    ASSERT_GT(nacionais, 0);
    EXPECT_EQ(contar(banco,
                     "select count(*) from Produtos where Origem_Produto <> 1 and Dolar_Entrada is null "
                     "and Dolar_Entrada_Calculado is null"),
              nacionais);
    // The other side of the rule: where the loader has a value, it does arrive in the column.
    EXPECT_GT(contar(banco, "select count(*) from Produtos where Origem_Produto = 1 and Dolar_Entrada > 0"),
              0);
}
