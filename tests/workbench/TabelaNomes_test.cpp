#include "common/Controle.h"
#include "workbench/TabelaNomes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace tarifex;

// The table grows past its first size, finds every name as a QString and as a Latin-1 literal,
// replaces a name given twice, and keeps names beyond Latin-1 apart.
TEST(TabelaNomes, AchaCadaNomeComoTextoOuLiteralAoCrescerESubstituir) {
    TabelaNomes t;
    std::vector<std::unique_ptr<Controle>> controles;
    for (int i = 0; i < 500; ++i) {
        controles.push_back(
            std::make_unique<Controle>(QStringLiteral("Label%1").arg(i), TipoControle::Rotulo));
        t.inserir(controles.back()->nome(), controles.back().get());
    }
    for (int i = 0; i < 500; ++i) {
        const QString nome = QStringLiteral("Label%1").arg(i);
        EXPECT_EQ(t.achar(QStringView(nome)), controles[i].get()) << i;
        const QByteArray latin1 = nome.toLatin1();
        EXPECT_EQ(t.achar(QLatin1StringView(latin1)), controles[i].get()) << i;
    }
    EXPECT_EQ(t.achar(QStringView(u"Label500")), nullptr);
    EXPECT_EQ(t.achar(QLatin1StringView("label1")), nullptr); // names keep their case
    EXPECT_EQ(t.achar(QLatin1StringView("")), nullptr);

    Controle outro(QStringLiteral("Label7"), TipoControle::Rotulo);
    t.inserir(outro.nome(), &outro);
    EXPECT_EQ(t.achar(QLatin1StringView("Label7")), &outro);

    Controle acentuado(QStringLiteral("Preço"), TipoControle::Rotulo),
        alem(QStringLiteral("Preço€"), TipoControle::Rotulo);
    t.inserir(acentuado.nome(), &acentuado);
    t.inserir(alem.nome(), &alem);
    EXPECT_EQ(t.achar(QStringView(u"Preço")), &acentuado);
    EXPECT_EQ(t.achar(QLatin1StringView("Pre\xe7o")), &acentuado);
    EXPECT_EQ(t.achar(QStringView(u"Preço€")), &alem);
}

// A name remembered by the address of its text is found again only while the text there reads as
// that name, and nothing is remembered across a change of the table.
TEST(TabelaNomes, LembraUmNomePeloEnderecoSoEnquantoOTextoAliEhONome) {
    TabelaNomes t;
    Controle a(QStringLiteral("eCodigo"), TipoControle::Texto),
        b(QStringLiteral("eData"), TipoControle::Data);
    t.inserir(a.nome(), &a);
    t.inserir(b.nome(), &b);
    char texto[16] = "eCodigo";
    EXPECT_EQ(t.lembrado(texto), nullptr);
    t.lembrar(texto, QLatin1StringView(texto));
    EXPECT_EQ(t.lembrado(texto), &a);
    std::strcpy(texto, "eData"); // the same address, another name
    EXPECT_EQ(t.lembrado(texto), nullptr);
    t.lembrar(texto, QLatin1StringView(texto));
    EXPECT_EQ(t.lembrado(texto), &b);
    Controle c(QStringLiteral("eLojas"), TipoControle::Combo);
    t.inserir(c.nome(), &c);
    EXPECT_EQ(t.lembrado(texto), nullptr);
    std::strcpy(texto, "nenhum");
    t.lembrar(texto, QLatin1StringView(texto)); // not in the table: nothing remembered
    EXPECT_EQ(t.lembrado(texto), nullptr);
}
