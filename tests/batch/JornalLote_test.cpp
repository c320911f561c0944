// The run's journal beside the list file: what it records per item, how it is folded into the
// list, a record cut short by a kill, a journal of another list, and the item a stop caught between
// its commit and its record, told by its rows in a real store database.
#include "batch/AmbienteLote.h"
#include "batch/AssinaturaItem.h"
#include "batch/JornalLote.h"
#include "common/BancoTeste.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace tarifex::teste {

namespace {

using C = CampoLote;

ListaLote lista(std::initializer_list<int> codigos) {
    ListaLote l;
    for (int c : codigos) {
        ItemLote i;
        i.definir(C::Codigo, c);
        i.definir(C::NovoPreco1, 10.0);
        l.adicionar(i);
    }
    return l;
}

ItemLote rodado(ItemLote i, const QString& marca, double lucro) {
    i.definir(C::Calculado, marca);
    i.definir(C::Lucro, lucro);
    return i;
}

class JornalLoteTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        pasta = pastaTemporaria() + u"/jornal"_s;
        QDir(pasta).removeRecursively();
        caminhoLista = pasta + u"/CalcTemp.xml"_s;
        caminho = JornalLote::caminhoDe(caminhoLista);
    }
    QByteArray conteudo() {
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void regravar(const QByteArray& dados) {
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(dados);
    }
    QString pasta, caminhoLista, caminho;
};

// Nothing in flight is ever compared in these cases.
const ConferirAssinatura semConferir = [](const QString&, long long, const QString&) -> bool {
    ADD_FAILURE() << "no item should need its rows compared";
    return true;
};

TEST_F(JornalLoteTeste, CadaItemQueRodouTomaOsCamposQueSeuRegistroGuarda) {
    ListaLote l = lista({1000001, 1000002, 1000003});
    {
        JornalLote j(caminho);
        j.iniciar(l); // the folder is made
        j.antes(0, 1000001, u"loja.fdb"_s, u"x"_s);
        j.depois(0, rodado(l.item(0), u"SIM"_s, 12.5));
        j.antes(1, 1000002, u"loja.fdb"_s, u"x"_s);
        j.depois(1, rodado(l.item(1), u"NÃO"_s, -3));
    }
    const std::vector<RegistroJornal> r = JornalLote::ler(caminho);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].tipo, u'I');
    EXPECT_EQ(r[0].itens, 3);
    EXPECT_EQ(r[1].tipo, u'A');
    EXPECT_EQ(r[1].banco, u"loja.fdb"_s);
    EXPECT_EQ(r[4].item.texto(C::Calculado), u"NÃO"_s);

    ASSERT_TRUE(DobrarJornal(caminhoLista, l, semConferir));
    EXPECT_EQ(l.item(0).texto(C::Calculado), u"SIM"_s);
    EXPECT_EQ(l.item(0).real(C::Lucro), 12.5);
    EXPECT_EQ(l.item(1).texto(C::Calculado), u"NÃO"_s);
    EXPECT_EQ(l.item(1).real(C::Lucro), -3);
    EXPECT_TRUE(l.item(2).nulo(C::Calculado)) << "the item never reached stays as it was";
    EXPECT_EQ(l.item(0), rodado(lista({1000001}).item(0), u"SIM"_s, 12.5))
        << "every field, not only the mark";
}

// A kill in the middle of an append leaves a record cut short anywhere in it; a damaged byte
// fails its checksum. Either ends the journal there: the records before it hold.
TEST_F(JornalLoteTeste, RegistroCortadoOuDanificadoEIgnorado) {
    ListaLote l = lista({1000001, 1000002});
    {
        JornalLote j(caminho);
        j.iniciar(l);
        j.antes(0, 1000001, u"b"_s, u"x"_s);
        j.depois(0, rodado(l.item(0), u"SIM"_s, 1));
    }
    const qsizetype inteiro = conteudo().size();
    ListaLote outra = lista({1000001, 1000002});
    JornalLote seguinte(caminho + u".b"_s);
    seguinte.iniciar(outra);
    seguinte.antes(1, 1000002, u"b"_s, u"x"_s);
    seguinte.depois(1, rodado(outra.item(1), u"SIM"_s, 2));
    seguinte.sincronizar();
    QFile fb(caminho + u".b"_s);
    fb.open(QIODevice::ReadOnly);
    const QByteArray b = fb.readAll();
    // The last record of the second journal ("D" of item 1), appended to the first in pieces.
    const QByteArray ultimo = b.mid(b.lastIndexOf("TXJ1"));
    const QByteArray base = conteudo();
    ASSERT_EQ(base.size(), inteiro);
    struct Caso {
        const char* nome;
        QByteArray cauda;
    };
    QByteArray trocado = ultimo;
    trocado[trocado.size() - 3] = trocado[trocado.size() - 3] ^ 0x20;
    const Caso casos[] = {
        {"head only in part", ultimo.left(5)},
        {"head whole, payload missing", ultimo.left(12)},
        {"payload cut in the middle", ultimo.left(ultimo.size() / 2)},
        {"one byte short", ultimo.left(ultimo.size() - 1)},
        {"a byte changed", trocado},
        {"zeros where the record was", QByteArray(ultimo.size(), '\0')},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        regravar(base + c.cauda);
        ListaLote alvo = lista({1000001, 1000002});
        ASSERT_TRUE(DobrarJornal(caminhoLista, alvo, semConferir));
        EXPECT_EQ(alvo.item(0).texto(C::Calculado), u"SIM"_s);
        EXPECT_TRUE(alvo.item(1).nulo(C::Calculado));
        EXPECT_EQ(JornalLote::ler(caminho).size(), 3u);
    }
    // The same record whole is read.
    regravar(base + ultimo);
    ListaLote alvo = lista({1000001, 1000002});
    ASSERT_TRUE(DobrarJornal(caminhoLista, alvo, semConferir));
    EXPECT_EQ(alvo.item(1).texto(C::Calculado), u"SIM"_s);
}

TEST_F(JornalLoteTeste, JornalDeOutraListaNaoEIncorporado) {
    ListaLote l = lista({1000001, 1000002});
    JornalLote j(caminho);
    j.iniciar(l);
    j.antes(0, 1000001, u"b"_s, u"x"_s);
    j.depois(0, rodado(l.item(0), u"SIM"_s, 1));
    for (ListaLote outra :
         {lista({1000001}), lista({1000002, 1000001}), lista({1000001, 1000002, 1000003})}) {
        EXPECT_FALSE(DobrarJornal(caminhoLista, outra, semConferir));
        for (const ItemLote& i : outra.itens())
            EXPECT_TRUE(i.nulo(C::Calculado));
    }
    ListaLote semJornal = lista({1000001});
    EXPECT_FALSE(DobrarJornal(pasta + u"/outra.xml"_s, semJornal, semConferir));
}

// A kill may come at any moment of a journal's start: whenever a journal exists, it already names
// its list, so the next opening folds it. Another thread reads the journal as runs start on it over
// and over (each start replaces the journal the run before left).
TEST_F(JornalLoteTeste, JornalQueExisteJaNomeiaSuaLista) {
    ListaLote l = lista({1000001, 1000002});
    {
        JornalLote primeiro(caminho);
        primeiro.iniciar(l);
    }
    std::atomic<bool> fim{false};
    int lidos = 0, semLista = 0;
    std::thread leitor([&] {
        while (!fim) {
            QFile f(caminho);
            if (!f.open(QIODevice::ReadOnly)) continue;
            ++lidos;
            const std::vector<RegistroJornal> r = JornalLote::ler(caminho);
            if (r.empty() || r.front().tipo != u'I') ++semLista;
        }
    });
    for (int i = 0; i < 300; ++i) {
        JornalLote j(caminho);
        j.iniciar(l);
    }
    fim = true;
    leitor.join();
    EXPECT_GT(lidos, 0);
    EXPECT_EQ(semLista, 0) << "of " << lidos << " reads";
    ListaLote alvo = lista({1000001, 1000002});
    EXPECT_TRUE(DobrarJornal(caminhoLista, alvo, semConferir));
}

// The stop came between the item's commit and its record: its rows tell whether it wrote.
class ItemEmCurso : public AmbienteLote {
  protected:
    QString assinatura(long long codigo) { return AssinaturaItem(w->AIBQOR, codigo); }
};

TEST_F(ItemEmCurso, SuasLinhasDizemSeEleGravou) {
    const QString banco = w->AIBQOR.banco();
    struct Caso {
        const char* nome;
        QStringList comandos; // what the item wrote before the stop
        bool escreveu;
    };
    const Caso casos[] = {
        {"nothing", {}, false},
        {"a price, the same value again",
         {u"update produtos set alvora1 = alvora1 where codigo = 1000001"_s},
         true},
        {"a calculation record", {u"insert into calculo (codigo, loja) values (1000001, 'ALVORA')"_s}, true},
        {"the previous prices",
         {u"insert into preco_anterior (codigo_promocional, preco1) values (1000001, 1)"_s},
         true},
        {"another product only", {u"update produtos set alvora1 = 1 where codigo = 5000001"_s}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = assinatura(1000001);
        ListaLote l = lista({1000001});
        const QString caminhoLista = pastaTemporaria() + u"/em-curso/CalcTemp.xml"_s;
        JornalLote j(JornalLote::caminhoDe(caminhoLista));
        j.iniciar(l);
        j.antes(0, 1000001, banco, antes);
        if (!c.comandos.isEmpty()) b->naLoja(c.comandos);
        ASSERT_TRUE(DobrarJornal(caminhoLista, l, [&](const QString& bd, long long codigo, const QString& s) {
            EXPECT_EQ(bd, banco);
            return AssinaturaItemEm(w->AIBQOR, bd, codigo) == s;
        }));
        EXPECT_EQ(l.item(0).texto(C::Calculado), c.escreveu ? u"SIM"_s : QString());
        j.remover();
    }
}

} // namespace
} // namespace tarifex::teste
