#include "common/Textos.h"
#include "db/Conexao.h"
#include "pricing/MotorPrecos.h"
#include "saving/Codigos.h"
#include "saving/Gravacao.h"
#include "workbench/Workbench.h"

namespace tarifex {

// A save from the button is a single one, so the batch state is cleared before GravarCalculo runs.
void Gravacao::btGravarClick() {
    w.CalculoEmLote = false;
    w.ArquivoLote.clear();
    GravarCalculo();
}

void Gravacao::GravarCalculo() {
    Ficha& f = w.ficha;
    const TProdutoAtual& produto = w.produto;
    const long long codigo = w.codigoDigitado();
    GravacaoConcluida = false;
    RecusaAlheia.clear();

    // A refusal writes nothing more: what a batch item wrote before its save commits before the
    // refusal's message, so that no transaction waits for the buyer with it.
    auto antesDaMensagem = [this] { w.AIBQOR.confirmarGravacao(); };

    // 1. Table-50000 permission.
    if (!w.g.PERMISSAO_CALCULO_50000 && faixaDoCodigo(codigo) == Faixa::F50) {
        antesDaMensagem();
        w.interacao.informar(QStringLiteral("Usuário não tem permissão para calcular essa tabela"));
        w.focar(QStringLiteral("eCodigo"));
        return;
    }

    // 2. Band of the typed code.
    const Faixa faixa = faixaDoCodigo(codigo);
    if (!w.ctl(QStringLiteral("btGravar")).habilitado()) return;
    const bool normal = faixa == Faixa::Normal;

    // 3. Product-kind flag (inside the derivation base) and the labels of absent linked codes.
    const bool tem50 = codigoPresente(produto.cod50);
    const bool tem60 = codigoPresente(produto.cod60);
    const bool tem70 = codigoPresente(produto.cod70);
    const bool tem80 = codigoPresente(produto.cod80);
    const bool tem90 = codigoPresente(produto.cod90);
    const std::pair<bool, const char*> rotulos[] = {{tem50, "Label84"},
                                                    {tem60, "Label90"},
                                                    {tem70, "Label106"},
                                                    {tem80, "Label118"},
                                                    {tem90, "Label121"}};
    for (const auto& [presente, rotulo] : rotulos)
        if (!presente) w.ctl(QString::fromLatin1(rotulo)).setTexto(QStringLiteral("0"));

    // 4. Withdrawn table codes.
    if (codigo == 7000000 || codigo == 9000000) {
        antesDaMensagem();
        w.interacao.mensagem(QStringLiteral("Código de tabela inexistentes....\r"
                                            "Tabelas promocionais 70000 e 90000 não existem mais"),
                             QStringLiteral("Erro...... "));
        w.focar(QStringLiteral("eCodigo"));
        return;
    }

    const BaseDerivacao base = baseDerivacao();
    MotorPrecos& motor = w.precos();
    double f60 = 0;

    // 5. Minimum-price pre-check.
    if (!w.CalculoAutomatico && (produto.preco_minimo > 0 || produto.preco_minimo2 > 0)) {
        antesDaMensagem();
        if (!motor.ValidarPrecoMinimo(nomeMensagem(faixa), base.V1, base.V2, base.V3, base.V4)) return;
        if (normal && tem50) {
            const ConjuntoValores p = precosTermo50000(base);
            if (!motor.ValidarPrecoMinimo(QStringLiteral("50.000"), p.P1, p.P2, p.P3, p.P4)) return;
        }
        if (normal && tem70) {
            f60 = precoF60(base);
            const ConjuntoValores p = precosTermo70000(base, f60);
            if (!motor.ValidarPrecoMinimo(QStringLiteral("70.000"), p.P1, p.P2, p.P3, p.P4)) return;
        }
    }

    // 6. Profit check.
    w.interacao.cursorEspera(true);
    try {
        if (!(f.eLucro.valor() > 0) && !w.g.PERMISSAO_CALCULO_NEGATIVO) {
            antesDaMensagem();
            w.interacao.informar(
                QStringLiteral("Usuário não tem permissão para gravar cálculo com lucro negativo."));
            w.interacao.cursorEspera(false);
            w.focar(QStringLiteral("VlCalculado2"));
            return;
        }

        // Every quantity this save writes is read before the first write: one that its INTEGER
        // column cannot hold stops the save with nothing written.
        if (normal) f.eQuantMaxima.inteiroColuna();
        if ((normal && tem50) || faixa == Faixa::F50)
            for (const Campo* q : {&f.eQde501, &f.eQde502, &f.eQde503})
                q->inteiroColuna();
        if ((normal && tem60) || faixa == Faixa::F60) f.eQde60.inteiroColuna();
        if ((normal && tem70) || faixa == Faixa::F70)
            for (const Campo* q : {&f.eQde701, &f.eQde702, &f.eQde703, &f.eQde704})
                q->inteiroColuna();
        if ((normal && tem80) || faixa == Faixa::F80) f.eQde80.inteiroColuna();
        f.eCAT.inteiroColuna();

        // Every write from here to step 15 commits together or not at all; a batch item's
        // transaction takes them in with its own. No dialog comes before the commit.
        std::optional<TransacaoGravacao> aberta;
        if (!AbrirSemAlheios(codigo, aberta)) {
            w.interacao.cursorEspera(false);
            return;
        }
        TransacaoGravacao& transacao = *aberta;
        // The batch item's previous prices, kept only now that its prices are written.
        if (GuardarPrecoAnteriorDe != 0) SalvarPrecoAnterior(GuardarPrecoAnteriorDe);

        // 7. Banner.
        w.MostrarStatus(QStringLiteral("Aguarde.... Gravando Produtos na loja ") + w.g.LojaAtual.Loja);
        momentoGravacao_ = QDateTime::currentDateTime();

        // 8. CAT of the family.
        if (f.eCAT.valor() != produto.Cat)
            AtualizarCat(inteiroDoTexto(w.ctl(QStringLiteral("lblCodigo")).texto()), f.eCAT.valor());

        const ConjuntoValores daFicha = valoresDaFicha();

        // 9. The typed normal code.
        if (normal) {
            const long long q = f.eQuantMaxima.inteiroColuna();
            GravarPrecos(codigo, {q, q, q, q}, daFicha);
            RegistrarCalculo(codigo, QStringLiteral("NORMAL"), daFicha);
        }

        // 10. Table 50000.
        if ((normal && tem50) || faixa == Faixa::F50) {
            const ConjuntoValores v = faixa == Faixa::F50 ? daFicha : aoCentavo(conjunto50000(base));
            const long long c = inteiroDoTexto(produto.cod50);
            GravarPrecos(c,
                         {f.eQde501.inteiroColuna(), f.eQde502.inteiroColuna(), f.eQde503.inteiroColuna(),
                          f.eQde503.inteiroColuna()},
                         v);
            RegistrarCalculo(c, QStringLiteral("50000"), v);
        }

        // 11. Table 60000.
        if ((normal && tem60) || faixa == Faixa::F60) {
            ConjuntoValores v = daFicha;
            if (faixa != Faixa::F60) {
                v = conjunto60000(base);
                f60 = v.P1; // the 70000 floor is the price as derived
                v = aoCentavo(v);
            }
            const long long c = inteiroDoTexto(produto.cod60);
            const long long q = f.eQde60.inteiroColuna();
            GravarPrecos(c, {q, q, q, q}, v);
            RegistrarCalculo(c, QStringLiteral("60000"), v);
        }

        // 12. Table 70000, and its promotional row while the family is in automatic calculation.
        if ((normal && tem70) || faixa == Faixa::F70) {
            const ConjuntoValores v = faixa == Faixa::F70 ? daFicha : aoCentavo(conjunto70000(base, f60));
            const long long c = inteiroDoTexto(produto.cod70);
            const Quantidades q{f.eQde701.inteiroColuna(), f.eQde702.inteiroColuna(),
                                f.eQde703.inteiroColuna(), f.eQde704.inteiroColuna()};
            GravarPrecos(c, q, v);
            RegistrarCalculo(c, QStringLiteral("70000"), v);
            if (w.ctl(QStringLiteral("eAutomatico")).texto() == QStringLiteral("SIM"))
                GravarTabelaPromocional(c, q, v, QStringLiteral("70000"));
        }

        // 13. Table 80000.
        if ((normal && tem80) || faixa == Faixa::F80) {
            const ConjuntoValores v = faixa == Faixa::F80 ? daFicha : aoCentavo(conjunto80000(base));
            const long long c = inteiroDoTexto(produto.cod80);
            const long long q = f.eQde80.inteiroColuna();
            GravarPrecos(c, {q, q, q, q}, v);
            RegistrarCalculo(c, QStringLiteral("80000"), v);
        }

        // 14. Table 90000.
        if ((normal && tem90) || faixa == Faixa::F90) {
            const ConjuntoValores v = faixa == Faixa::F90 ? daFicha : aoCentavo(conjunto90000(base));
            const long long c = inteiroDoTexto(produto.cod90);
            GravarPrecos(c, {1, 1, 1, 1}, v);
            RegistrarCalculo(c, QStringLiteral("90000"), v);
        }
        momentoGravacao_.reset();

        // 15. Removal of withdrawn promotional rows of the whole store.
        w.MostrarStatus(QStringLiteral("Retirando as tabelas 90000 das Promoções"));
        const QString onde = w.ctl(QStringLiteral("eLojas")).texto() == QStringLiteral("KQT-1")
                                 ? QStringLiteral("Where promocao in ('NULO') ")
                                 : QStringLiteral("Where promocao in ('90000', 'NULO') ");
        w.qryGeral.ExecutarComando(QStringLiteral("Delete From Tabela \n") + onde);
        // What this save leaves is what the next save of the product compares with.
        GuardarEstadoCarregado(codigo);
        // The writes are done: step 16 loads another product, which may show a message.
        transacao.confirmar();

        // 16. Out-of-state variant, once per entry into the entry-date field.
        if (w.g.LojaAtual.Loja == QStringLiteral("ROSVALEG") && !w.ForaUFFeito) {
            w.ForaUFFeito = true;
            if (produto.CST_ICMS == QStringLiteral("60") &&
                (produto.CST_PIS == QStringLiteral("04") || produto.CST_PIS == QStringLiteral("01"))) {
                w.MostrarStatus(QStringLiteral("Valores para fora do Estado (UF)"));
                w.ctl(QStringLiteral("eCodigo")).setTexto(QString::number(inteiroDoTexto(produto.cod50)));
                w.focar(QStringLiteral("eCodigo"));
                w.focar(QStringLiteral("eData"));
                w.focar(QStringLiteral("VlCalculado1"));
                motor.lembrados.icmsSaidaDigitado = 0;
                f.eICMS_Saida.setValor(0);
                f.VlCalculado1.setValor(f.vlrFora1.valor());
                f.VlCalculado2.setValor(f.vlrFora2.valor());
                f.VlCalculado3.setValor(f.vlrFora3.valor());
                f.VlCalculado4.setValor(f.vlrFora4.valor());
                w.focar(QStringLiteral("VlCalculado1"));
                f.VlCalculado1.selecionarTudo();
                GravacaoConcluida = true;
                return;
            }
        }

        // 17. End: every write of the save has committed.
        GravacaoConcluida = true;
        if (!w.CalculoAutomatico) w.interacao.bipe(true);
        w.interacao.cursorEspera(false);
        w.MostrarStatus(QStringLiteral("Final de Gravação"));
        w.ctl(QStringLiteral("Panel1")).setVisivel(false);
        w.focar(QStringLiteral("eCodigo"));
    } catch (...) {
        // A failed save must not look like one still running: default cursor, no banner. The
        // focus stays where the failure happened, for the error log.
        momentoGravacao_.reset();
        w.interacao.cursorEspera(false);
        w.ctl(QStringLiteral("Panel1")).setVisivel(false);
        throw;
    }
}

} // namespace tarifex
