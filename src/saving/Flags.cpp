#include "common/Erro.h"
#include "common/Numero.h"
#include "common/Textos.h"
#include "saving/ColunasDadas.h"
#include "saving/FlagsProduto.h"
#include "workbench/Workbench.h"

#include <QRegularExpression>

namespace tarifex {

namespace {

// The family code as the caption shows it; the database refuses a text that is no code.
QString codigoFamilia(Workbench& w) {
    return w.ctl(QStringLiteral("lblCodigo")).texto().trimmed();
}

// A flag of the dialog: its text as a whole number, 0 when empty or no number; a whole number
// that the INTEGER column cannot hold is a conversion failure.
int flagDoTexto(const QString& texto) {
    bool ok = false;
    const long long v = texto.trimmed().toLongLong(&ok);
    if (!ok) {
        // Digits beyond even 64 bits are a whole number too, and out of range.
        static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
        if (inteiro.match(texto.trimmed()).hasMatch())
            throw ErroConversao("'" + encurtar(texto.trimmed()) + "' is not a valid integer value");
        return 0;
    }
    return inteiroDaColuna(v);
}

} // namespace

void FlagsProduto::ePromoNumericaExit() {
    // 1.
    const int valor = w.ficha.ePromoNumerica.inteiroColuna();
    if (valor == PromoNumericaAtual) return;
    // 2. A change that is not confirmed stays on screen, unwritten.
    if (!w.interacao.confirmar(QStringLiteral("Confirma a altaração da promoção numérica?"),
                               QStringLiteral("Confirmação")))
        return;
    // 3.
    PromoNumericaAtual = valor;
    w.Qry_Geral.ExecutarComando(QStringLiteral("Update or Insert into n_promocao (produto, flag2)    Values "
                                               "(:produto, :promocao ) Matching (Produto) "),
                                {{"produto", codigoFamilia(w)}, {"promocao", valor}});
}

void FlagsProduto::ePromoComissaoExit() {
    const int valor = w.ficha.ePromoComissao.inteiroColuna();
    if (valor == PromoComissaoAtual) return;
    if (!w.interacao.confirmar(QStringLiteral("Confirma a altaração da promoção de comissão?"),
                               QStringLiteral("Confirmação")))
        return;
    w.Qry_Geral.ExecutarComando(QStringLiteral("Update or Insert into n_promocao (produto, flag1)    Values "
                                               "(:produto, :promocao ) Matching (Produto) "),
                                {{"produto", codigoFamilia(w)}, {"promocao", valor}});
    // Remembered only once written.
    PromoComissaoAtual = valor;
}

void FlagsProduto::ePromoComissaoKeyPress(EventoTecla& evento) {
    // The window's own Backspace may have moved the focus already.
    if (w.focado() != QStringLiteral("ePromoComissao")) return;
    if (evento.tecla == Tecla::Enter)
        w.focarProximo();
    else if (evento.tecla == Tecla::Backspace)
        w.focarAnterior();
}

void FlagsProduto::btFlagsClick() {
    // 1.-3. The dialog edits the seven values; Cancel changes nothing.
    TProdutoAtual& p = w.produto;
    DadosFlags dados;
    const int atuais[6] = {p.Flag1, p.Flag2, p.Flag3, p.Flag4, p.Flag5, p.Flag6};
    for (int i = 0; i < 6; ++i)
        dados.flag[i] = QString::number(atuais[i]);
    dados.abc = p.FlagAbc;
    if (!w.interacao.editarFlags(dados)) return;
    // 4.
    int flags[6];
    for (int i = 0; i < 6; ++i)
        flags[i] = flagDoTexto(dados.flag[i]);
    const QString abc =
        dados.abc.size() == 1 && dados.abc[0] >= QLatin1Char('A') && dados.abc[0] <= QLatin1Char('Z')
            ? dados.abc
            : textoNaoNulo(QString());
    // 5.
    w.Qry_Geral.ExecutarComando(
        QStringLiteral(
            "Update or Insert into n_promocao (produto, flag1, flag2, flag3, flag4, flag5, flag6, "
            "flag_Abc)    Values (:produto, :flag1, :flag2, :flag3, :flag4, :flag5, :flag6, :flagAbc) "
            "Matching (Produto) "),
        {{"produto", codigoFamilia(w)},
         {"flag1", flags[0]},
         {"flag2", flags[1]},
         {"flag3", flags[2]},
         {"flag4", flags[3]},
         {"flag5", flags[4]},
         {"flag6", flags[5]},
         {"flagAbc", abc}});
    // 6. The two promotion fields show what was written, so that leaving them is no change.
    p.Flag1 = flags[0];
    p.Flag2 = flags[1];
    p.Flag3 = flags[2];
    p.Flag4 = flags[3];
    p.Flag5 = flags[4];
    p.Flag6 = flags[5];
    p.FlagAbc = abc;
    PromoNumericaAtual = p.Flag2;
    PromoComissaoAtual = p.Flag1;
    w.ficha.ePromoNumerica.setValor(p.Flag2);
    w.ficha.ePromoComissao.setValor(p.Flag1);
}

void FlagsProduto::AplicarTravaPromocao() {
    const bool travado =
        w.g.PromocoesProtegidas.contains(w.ficha.ePromoNumerica.texto()) && !w.g.PERMISSAO_CALCULO_PROMOCOES;
    Ficha& f = w.ficha;
    for (Campo* c : {&f.VlCalculado1, &f.VlCalculado2, &f.VlCalculado3, &f.VlCalculado4, &f.VlBalcao5,
                     &f.VlBalcao6, &f.ePromoNumerica, &f.ePromoComissao})
        c->setHabilitado(!travado);
}

void FlagsProduto::GravarFlags(const QString& codigo, const QString& f1, const QString& f2, const QString& f3,
                               const QString& f4, const QString& f5, const QString& f6, const QString& abc) {
    GravarColunasDadas(w.Qry_Geral, QStringLiteral("n_promocao"), codigo, {f1, f2, f3, f4, f5, f6},
                       QStringLiteral("flag_abc"), abc);
}

void FlagsProduto::chCalculadoClick() {
    const bool calculado = w.ctl(QStringLiteral("chCalculado")).marcado();
    w.ctl(QStringLiteral("btCalcular")).setVisivel(!calculado);
    for (const char* nome : {"Button5", "btRepetir", "btGravar"})
        w.ctl(QString::fromLatin1(nome)).setHabilitado(calculado);
    w.focar(QStringLiteral("eCodigo"));
}

} // namespace tarifex
