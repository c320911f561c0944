// Choosing a store in eLojas points the main connection at that store's database.
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "common/Caminhos.h"
#include "db/RegistroLojas.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

// The buyer's choice: the entry is selected, then the selector's click runs.
bool escolher(Workbench& w, const QString& loja) {
    Controle& lojas = w.ctl("eLojas");
    // Setting the index only selects the entry; the store changes when the click runs. A name
    // missing from the list gives index -1.
    lojas.setIndice(lojas.itens().indexOf(loja));
    return w.despachar([&] { w.clicar("eLojas"); });
}

class EscolhaLoja : public testing::Test {
  protected:
    void SetUp() override {
        b.conectar();
        // Focus starts away from eCodigo, so finding it there later shows that the choice moved
        // it.
        b.w->focar("eNF");
    }
    Bancada b;
};

TEST_F(EscolhaLoja, EscolherOutraLojaPassaAConexaoAoBancoDela) {
    const QString tirso = novaLoja("tirso");
    // The choice takes the path from this map in memory, so no dbconfig.ini has to be rewritten.
    b.globais.RegistroLojas["TIRSO"] = tirso;
    ASSERT_TRUE(escolher(*b.w, "TIRSO"));
    EXPECT_EQ(b.w->AIBQOR.banco(), tirso);
    EXPECT_TRUE(b.w->AIBQOR.conectado());
    EXPECT_EQ(b.globais.LojaAtual.Loja, "TIRSO");
    EXPECT_EQ(b.w->focado(), "eCodigo");
}

TEST_F(EscolhaLoja, LojasDoGrupoBikeSaoMarcadas) {
    // The KQ prefix does not decide: KQ-LUMIO belongs to the group, KQ-ROSVALE does not. KQR-1
    // follows three group stores, so the flag must also be cleared, not just set.
    const std::pair<const char*, bool> casos[] = {{"DUNAVERO", true},    {"KQT-1", true},
                                                  {"KQ-LUMIO", true},    {"KQR-1", false},
                                                  {"KQ-ROSVALE", false}, {"ALVORA", false}};
    for (const auto& [loja, grupo] : casos) {
        ASSERT_TRUE(escolher(*b.w, QString::fromUtf8(loja))) << loja;
        EXPECT_EQ(b.globais.LojaAtual.GrupoBike, grupo) << loja;
    }
}

TEST_F(EscolhaLoja, EscolherDeNovoALojaAtualNaoMexeNaConexao) {
    // An open query serves as the marker, since reconnecting closes it.
    b.w->Qry_Geral.LerConsulta("select count(*) as n from Produtos");
    ASSERT_TRUE(b.w->Qry_Geral.aberta());
    ASSERT_TRUE(escolher(*b.w, "ALVORA"));
    EXPECT_TRUE(b.w->Qry_Geral.aberta()) << "a reconnection would have closed the query";
    EXPECT_EQ(b.w->focado(), "eCodigo");
}

TEST_F(EscolhaLoja, SemDbconfigIniATrocaFalhaEALojaNaoETomadaEntaoAMesmaEscolhaTentaDeNovo) {
    ASSERT_TRUE(QFile::remove(b.pastaHost + "/dbconfig.ini"));
    b.globais.RegistroLojas.clear(); // as at the first activation
    LerRegistroLojas(pastaHost() + "dbconfig.ini", b.globais.RegistroLojas);
    ASSERT_TRUE(b.globais.RegistroLojas.empty()) << "a missing file leaves the registry as it was";
    b.dialogos.limpar();
    EXPECT_FALSE(escolher(*b.w, "TIRSO"));
    ASSERT_EQ(b.dialogos.textos().size(), 1) << "the failure goes to the error handler";
    EXPECT_FALSE(b.w->AIBQOR.conectado());
    // LojaAtual must stay at ALVORA although the connection is down. Had it become TIRSO, the
    // second choice below would count as choosing the current store again and would not reconnect.
    EXPECT_EQ(b.globais.LojaAtual.Loja, "ALVORA");

    b.globais.RegistroLojas["TIRSO"] = b.loja;
    ASSERT_TRUE(escolher(*b.w, "TIRSO"));
    EXPECT_TRUE(b.w->AIBQOR.conectado());
    EXPECT_EQ(b.globais.LojaAtual.Loja, "TIRSO");
}

} // namespace
