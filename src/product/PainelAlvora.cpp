#include "common/Numero.h"
#include "db/RegistroLojas.h"
#include "product/Guardas.h"
#include "product/LojasRodape.h"
#include "product/Paineis.h"
#include "workbench/Workbench.h"

// The head store's prices and profit of the product, read in the ALVORA database.
namespace tarifex {

void Paineis::PainelAlvora() {
    // 1.
    w.g.BancoAtual = w.AIBQOR.banco();
    w.MostrarStatus(QStringLiteral("Colhendo informações da Alvora"));
    const QString alvora = caminhoDaLoja(w.g.RegistroLojas, "ALVORA");
    // 2. A failed switch or read brings the connection back before the failure propagates.
    RetornoBanco retorno(w.AIBQOR, w.g.BancoAtual);
    const bool trocou = w.AIBQOR.banco().toLower() != alvora;
    if (trocou)
        w.AIBQOR.TrocarBanco(alvora);
    else
        retorno.dispensar();
    // 3.
    Consulta& q = w.Qry_Geral;
    q.LerConsulta("Select Produtos.Alvora1, Produtos.Alvora2, Produtos.Alvora3, Produtos.Alvora4, "
                  "Produtos.Alvora5, Produtos.Alvora6, Calculo.Lucro From Produtos, Calculo "
                  "Where (Produtos.Codigo = Calculo.Codigo) and (Produtos.Codigo = :Codigo)",
                  {{QStringLiteral("Codigo"), w.codigoComoParametro()}});
    // 4.
    Ficha& f = w.ficha;
    Campo* precos[] = {&f.vlAlvora1, &f.vlAlvora2, &f.vlAlvora3, &f.vlAlvora4, &f.VlAlvora5, &f.VlAlvora6};
    if (q.vazia()) {
        for (Campo* c : precos)
            c->setValor(0);
        w.ctl("LabelLucroAlvora").setTexto(QStringLiteral("Produtos não calculado na Alvora"));
    } else {
        for (int i = 0; i < 6; ++i)
            precos[i]->setValor(q.real(QStringLiteral("Alvora%1").arg(i + 1)));
        w.ctl("LabelLucroAlvora")
            .setTexto(QStringLiteral("Lucro Alvora: ") +
                      formatarMascara(q.real("Lucro"), QStringLiteral("#,##0.00")));
    }
    // 5. Back unless ALVORA is the selected store; also when the path compared above was written
    // with other letters, which the lower-case comparison cannot recognise.
    if (w.ctl("eLojas").texto() != "ALVORA" && (w.AIBQOR.banco().toLower() == alvora || trocou))
        retorno.voltar();
    else
        retorno.dispensar();
}

} // namespace tarifex
