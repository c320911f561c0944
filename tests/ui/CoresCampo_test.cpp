// A field's colours as the window shows them: whatever way the model's colours go back and forth,
// the edit's style sheet is made of the colours the model has now, and a widget bound anew to the
// control gets them too.
#include "ui/QtTeste.h"

#include "common/Bancada.h"
#include "ui/Vinculador.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace tarifex::teste {

namespace {

QString fundo(const QWidget& w) {
    const QString s = w.styleSheet();
    const auto i = s.indexOf(QStringLiteral("background-color:"));
    return i < 0 ? QString() : s.mid(i + 17, 7);
}

TEST(CoresCampo, AFolhaDaEdicaoSegueAsCoresDoModeloIdaEVolta) {
    aplicacao();
    Bancada b;
    Vinculador v(*b.w);
    QLineEdit edicao;
    Controle& c = b.w->ctl(QStringLiteral("eNF"));
    v.vincular(&edicao, c);
    struct Passo {
        int cor, corFonte;
        const char* fundo;
        const char* fonte;
    };
    const Passo passos[] = {
        {cores::branco, cores::preto, "#ffffff", "#000000"},
        {cores::vermelho, cores::preto, "#ff0000", "#000000"},
        {cores::branco, cores::preto, "#ffffff", "#000000"},
        {cores::vermelho, cores::preto, "#ff0000", "#000000"},
        {cores::vermelho, cores::branco, "#ff0000", "#ffffff"},
        {cores::branco, cores::preto, "#ffffff", "#000000"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.fundo) + " " + p.fonte);
        c.setCor(p.cor);
        c.setCorFonte(p.corFonte);
        EXPECT_EQ(fundo(edicao), QLatin1String(p.fundo));
        EXPECT_TRUE(edicao.styleSheet().contains(QStringLiteral("color:") + QLatin1String(p.fonte)))
            << edicao.styleSheet().toStdString();
    }
    // The same control bound to a new edit, its colours unchanged: the new edit shows them.
    c.setCor(cores::vermelho);
    QLineEdit outra;
    v.vincular(&outra, c);
    EXPECT_EQ(fundo(outra), QStringLiteral("#ff0000"));
}

} // namespace
} // namespace tarifex::teste
