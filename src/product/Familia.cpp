/*
 * Reads all codes of a family in one query, keeps them in familiaLida_ and spreads them over the
 * promotional panel according to the number range of each code. PreencherFamilia always reads,
 * while PreencherFamiliaDaCarga first tries the rows already kept and reads only when they belong
 * to another database or family. Both end in MostrarFamilia, which does the display and fills in
 * the table membership of each code. The family comes from lblCodigo, so that label must be set
 * beforehand.
 */
#include "common/Numero.h"
#include "common/Textos.h"
#include "product/Paineis.h"
#include "saving/Promocoes.h"
#include "workbench/Workbench.h"

#include <vector>

// The promotional panel and the family stock, from the codes of the family.
namespace tarifex {

void Paineis::PreencherFamilia() {
    // 1.
    const long long familia = inteiroDoTexto(w.ctl("lblCodigo").texto());
    Consulta& q = w.Qry_Geral;
    q.LerConsulta("Select Codigo, Alvora1, Alvora2, Alvora3, Alvora4, Quant1, Quant2, Quant3, Quant4, "
                  "Estoque_Atual From Produtos Where Codigo_Referencia = :Codigo",
                  {{QStringLiteral("Codigo"), familia}});
    // Database and family are stored beside the rows, as the same family number can hold other
    // prices and stock in another database.
    FamiliaLida lida;
    lida.banco = w.AIBQOR.banco();
    lida.familia = familia;
    // The columns are found once for all the codes.
    const Consulta::Coluna codigo = q.coluna("Codigo"), estoque = q.coluna("Estoque_Atual");
    const Consulta::Coluna alvora[] = {q.coluna("Alvora1"), q.coluna("Alvora2"), q.coluna("Alvora3"),
                                       q.coluna("Alvora4")};
    const Consulta::Coluna quant[] = {q.coluna("Quant1"), q.coluna("Quant2"), q.coluna("Quant3"),
                                      q.coluna("Quant4")};
    lida.codigos.reserve(static_cast<std::size_t>(q.quantidade()));
    // Every row is copied out of the query, so the display loop no longer depends on the shared
    // Qry_Geral. Prices and stock are read as reals, quantities as integers.
    for (; !q.fim(); q.proxima()) {
        CodigoFamilia c;
        c.codigo = q.inteiro(codigo);
        for (int i = 0; i < 4; ++i) {
            c.alvora[i] = q.real(alvora[i]);
            c.quant[i] = q.inteiro(quant[i]);
        }
        c.estoque = q.real(estoque);
        lida.codigos.push_back(c);
    }
    // Stored only after the loop has finished: a read that throws leaves the former rows in place
    // instead of half a family.
    familiaLida_ = std::move(lida);
    MostrarFamilia(*familiaLida_);
}

// Kept rows serve one load only. If family 1234 was read from the database now in use, it is shown
// without a new query; after a switch to another database the comparison fails and it is read
// again. The final reset applies on both paths, so the next load cannot show old stock.
void Paineis::PreencherFamiliaDaCarga() {
    const long long familia = inteiroDoTexto(w.ctl("lblCodigo").texto());
    if (familiaLida_ && familiaLida_->banco == w.AIBQOR.banco() && familiaLida_->familia == familia)
        MostrarFamilia(*familiaLida_);
    else
        PreencherFamilia();
    familiaLida_.reset();
}

void Paineis::MostrarFamilia(FamiliaLida& lida) {
    // 2. The boxes set below write nothing.
    w.EditarPromocao = false;
    // 3.
    auto marcar = [this](Controle& caixa, Controle& rotulo, CodigoFamilia& c) {
        // A negative naTabela means the table has not been asked yet. The answer is stored as 1 or
        // 0 in the code itself, which is a reference into lida, so showing the same rows again
        // skips the lookup.
        if (c.naTabela < 0) c.naTabela = w.promocoes().CodigoEmTabela(c.codigo) ? 1 : 0;
        const bool naTabela = c.naTabela == 1;
        caixa.setMarcado(naTabela);
        rotulo.setTexto(QString::number(c.codigo));
        return naTabela;
    };
    // Fields of a code outside the table still show their values but are disabled.
    auto habilitar = [](std::initializer_list<Campo*> campos, bool sim) {
        for (Campo* c : campos)
            c->setHabilitado(sim);
    };
    Ficha& f = w.ficha;
    // Each branch tests only its upper limit, because the earlier ones have taken all lower codes:
    // 6000123 fails the first two tests, passes c.codigo <= 6999999 and lands in cb60000. The last
    // branch takes everything from 8999999 upwards, exclusive. The ranges differ in what they
    // show: 60000 has two prices and one quantity, 70000 one price and four quantities, 90000 a
    // price alone. A range with no code in the family is not touched here, so its controls keep
    // what an earlier clear left.
    for (CodigoFamilia& c : lida.codigos) {
        w.MostrarStatus(QStringLiteral("Rodapé... Informações do código ") + QString::number(c.codigo));
        if (c.codigo < 5000000) {
            // Codes below 5000000 have no box or price on this panel; they supply only the stock
            // in Label15.
            w.ctl("Label15").setTexto(formatarMascara(c.estoque, QStringLiteral("#,###,##0")));
        } else if (c.codigo <= 5999999) {
            const bool sim = marcar(w.ctl("cb50000"), w.ctl("Label84"), c);
            f.eVlr50.setValor(c.alvora[0]);
            f.eQde501.setValor(static_cast<double>(c.quant[0]));
            f.eQde502.setValor(static_cast<double>(c.quant[1]));
            f.eQde503.setValor(static_cast<double>(c.quant[2]));
            if (sim) w.ctl("Label84").setHabilitado(true);
            habilitar({&f.eVlr50, &f.eQde501, &f.eQde502, &f.eQde503}, sim);
        } else if (c.codigo <= 6999999) {
            const bool sim = marcar(w.ctl("cb60000"), w.ctl("Label90"), c);
            f.eVlr60.setValor(c.alvora[0]);
            f.eVlr602.setValor(c.alvora[1]);
            f.eQde60.setValor(static_cast<double>(c.quant[0]));
            habilitar({&f.eVlr60, &f.eVlr602, &f.eQde60}, sim);
        } else if (c.codigo <= 7999999) {
            const bool sim = marcar(w.ctl("cb70000"), w.ctl("Label106"), c);
            f.eVlr70.setValor(c.alvora[0]);
            Campo* quantidades[] = {&f.eQde701, &f.eQde702, &f.eQde703, &f.eQde704};
            for (int i = 0; i < 4; ++i)
                quantidades[i]->setValor(static_cast<double>(c.quant[i]));
            if (sim) w.ctl("Label106").setHabilitado(true);
            habilitar({&f.eVlr70, &f.eQde701, &f.eQde702, &f.eQde703, &f.eQde704}, sim);
        } else if (c.codigo <= 8999999) {
            const bool sim = marcar(w.ctl("cb80000"), w.ctl("Label118"), c);
            f.eVlr80.setValor(c.alvora[0]);
            f.eQde80.setValor(static_cast<double>(c.quant[0]));
            habilitar({&f.eVlr80, &f.eQde80}, sim);
        } else {
            const bool sim = marcar(w.ctl("cb90000"), w.ctl("Label121"), c);
            f.eVlr90.setValor(c.alvora[0]);
            habilitar({&f.eVlr90}, sim);
        }
    }
    // 4.
    w.ctl("Panel1").setVisivel(false);
}

} // namespace tarifex
