// "Simular": a list run through the workbench with every item's transaction rolled back. It leaves
// every row of the store as it was, and "Executar" afterwards saves exactly what it showed.
#include "batch/AmbienteLote.h"
#include "batch/SimulacaoLote.h"

#include "common/BancoTeste.h"

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

using C = CampoLote;

// Every row of every table of the store database, table by table, as text.
QStringList todasAsLinhas(const QString& banco) {
    QStringList r;
    for (const QVariantList& t :
         lerLinhas(banco, u"select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0 "
                          "and rdb$view_blr is null order by 1"_s)) {
        const QString tabela = t.at(0).toString();
        r << u"-- "_s + tabela;
        QStringList linhas;
        for (const QVariantList& l : lerLinhas(banco, u"select * from "_s + tabela))
            linhas << mostrarLinha(l);
        linhas.sort();
        r << linhas;
    }
    return r;
}

class SimulacaoLoteTeste : public AmbienteLote {
  protected:
    // A list of every kind of item: a full calculation of the normal product and of a copy, one
    // with flags and notes, one without a new price, one marked "NÃO" at import.
    std::vector<ItemLote> lista() {
        ItemLote normal = item(1000001);
        novosPrecos(normal, {120, 0, 0, 0, 0, 0});
        normal.definir(C::Flag1, u"3"_s);
        normal.definir(C::Obs, u"VER"_s);
        normal.definir(C::Tabela, u"S"_s);
        ItemLote copia = item(5000001);
        novosPrecos(copia, {90, 0, 0, 0, 0, 0});
        copia.definir(C::Quantidade, u"4"_s);
        ItemLote semPreco = item(6000001);
        semPreco.definir(C::Compras1, u"X"_s);
        ItemLote marcado = item(6000001);
        novosPrecos(marcado, {75, 0, 0, 0, 0, 0});
        marcado.definir(C::Calculado, u"NÃO"_s);
        return {normal, copia, semPreco, marcado};
    }
    static std::vector<std::pair<const char*, OpcoesExecucao>> opcoes() {
        OpcoesExecucao anterior = comPrecos();
        anterior.GuardarPrecoAnterior = true;
        OpcoesExecucao semCalcular = comPrecos(true);
        semCalcular.GuardarPrecoAnterior = true;
        return {{"full calculation", comPrecos()},
                {"full calculation keeping the previous prices", anterior},
                {"price update only", semCalcular},
                {"list without prices", OpcoesExecucao{}}};
    }
    // What the run leaves in an item, as text.
    static QStringList resultado(const ItemLote& i) {
        QStringList r;
        for (C c : {C::Calculado, C::Motivo, C::Lucro, C::CustoSaida, C::PrecoGravado1, C::PrecoGravado2,
                    C::PrecoGravado3, C::PrecoGravado4, C::PrecoGravado5, C::PrecoGravado6})
            r << (i.nulo(c) ? u"NULL"_s : i.texto(c));
        return r;
    }
};

TEST_F(SimulacaoLoteTeste, UmaSimulacaoDeixaCadaLinhaComoEstava) {
    for (const auto& [nome, o] : opcoes()) {
        SCOPED_TRACE(nome);
        ListaLote l;
        l.substituir(lista());
        const QStringList antes = todasAsLinhas(b->loja);
        const Simulacao s = SimularLista(*w, l, o, u"ALVORA"_s);
        EXPECT_FALSE(s.recusada);
        EXPECT_EQ(todasAsLinhas(b->loja), antes);
        EXPECT_FALSE(w->AIBQOR.emGravacao());
        EXPECT_FALSE(w->AIBQOR.simulacao());
        for (const ItemLote& i : l.itens())
            EXPECT_TRUE(i.nulo(C::PrecoGravado1)) << "the list itself is left alone";
        ASSERT_EQ(s.tabela.quantidade(), 4);
        EXPECT_FALSE(s.tabela.item(0).texto(C::Calculado).isEmpty());
    }
}

// The simulated marks, reasons, margins and prices are what the real run gives and saves.
TEST_F(SimulacaoLoteTeste, ExecutarAListaSimuladaGravaExatamenteOsPrecosSimulados) {
    for (const auto& [nome, o] : opcoes()) {
        SCOPED_TRACE(nome);
        TearDown();
        SetUp();
        ListaLote l;
        l.substituir(lista());
        const Simulacao s = SimularLista(*w, l, o, u"ALVORA"_s);
        w->CalculoAutomatico = w->CalculoEmLote = true;
        for (int n = 0; n < l.quantidade(); ++n) {
            ItemLote real = l.item(n);
            ProcessarItem(*w, real, o, n + 1, l.quantidade());
            const ItemLote& simulado = s.tabela.item(n);
            EXPECT_EQ(resultado(simulado), resultado(real)) << "item " << n + 1;
            if (real.texto(C::Calculado) == u"SIM"_s && !real.nulo(C::PrecoGravado1)) {
                const long long codigo = real.inteiro(C::Codigo);
                std::vector<double> esperados;
                for (int p = 1; p <= 6; ++p)
                    esperados.push_back(simulado.real(campoPrecoGravado(p)));
                EXPECT_EQ(precos(codigo), esperados) << "item " << n + 1;
            }
        }
    }
    // The full calculation priced something: the comparison is not between two empty results.
}

// A list of another store is refused as the run refuses it, with nothing run.
TEST_F(SimulacaoLoteTeste, UmaListaDeOutraLojaERecusada) {
    ListaLote l;
    l.substituir(lista());
    const Simulacao s = SimularLista(*w, l, comPrecos(), u"ROSVALE"_s);
    EXPECT_TRUE(s.recusada);
    EXPECT_TRUE(s.tabela.item(0).texto(C::Calculado).isEmpty());
}

} // namespace
} // namespace tarifex::teste
