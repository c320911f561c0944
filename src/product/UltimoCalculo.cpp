/*
 * Shows who last calculated the product and loads the stored calculation into the ficha's fields.
 * Both methods read through the shared Qry_Geral, so a row must be used up before the next query
 * replaces it. UltimoCalculista takes the newest log entry for the code from codigoComoParametro,
 * while RecuperarCalculo goes by the family code in lblCodigo, which must already be filled.
 */
#include "common/DataHora.h"
#include "common/Numero.h"
#include "common/Textos.h"
#include "pricing/MotorPrecos.h"
#include "product/CargaProduto.h"
#include "product/Hoje.h"
#include "workbench/Workbench.h"

// The last calculation: who made it, and the purchase inputs of the calculation record.
namespace tarifex {

void CargaProduto::UltimoCalculista() {
    // 1.
    w.MostrarStatus(QStringLiteral("Verificando último cálculo do produto"));
    // 2.
    w.Qry_Geral.LerConsulta("select first 1 usuario, data_hora from log_calculo where codigo = :Codigo "
                            "order by data_hora desc",
                            {{QStringLiteral("Codigo"), w.codigoComoParametro()}});
    // 3. The moment in the system's short date and long time, as the error log writes it. Without
    //    a row both parts are empty.
    const QString quando =
        w.Qry_Geral.nulo("data_hora") ? QString() : dataHoraRegional(w.Qry_Geral.dataHora("data_hora"));
    w.ctl("Label57").setTexto(QStringLiteral("Último Cálculo: ") + w.Qry_Geral.texto("usuario") +
                              QStringLiteral(" em ") + quando);
    // 4.
    w.CalculoAlterado = false;
}

void CargaProduto::RecuperarCalculo() {
    // q is the same object as Qry_Geral, so it sees the result of the query run further down.
    const Consulta& q = w.Qry_Geral;
    Ficha& f = w.ficha;
    // 1.
    w.MostrarStatus(QStringLiteral("Verificando último cálculo do produto"));
    // 2. Always the family's normal product, also for a promotional code.
    const long long familia = inteiroDoTexto(w.ctl("lblCodigo").texto());
    w.Qry_Geral.LerConsulta("Select * From Calculo Where Codigo = :Codigo",
                            {{QStringLiteral("Codigo"), familia}});
    // 3.
    if (f.eCAT.inteiro() <= 0) f.eCAT.setValor(static_cast<double>(parteInteira(q.real("CAT"))));
    // 4.
    Controle& tipo = w.ctl("Label30");
    // Hidden first, so that a product without a record does not keep showing an earlier product's
    // mark.
    tipo.setVisivel(false);
    // 5.
    if (w.Qry_Geral.vazia()) {
        // Without a record just the entry ICMS and the entry date get defaults; the other fields
        // keep what they held, apart from eCAT, handled above.
        f.eICMS_Entrada.setValor(w.loja().ICMSEntradaPadrao);
        w.ctl("eDataEntrada").setData(dataDeHoje());
        return;
    }
    // 6.
    const bool novo = q.texto("Novo_Calculo") == "S";
    const bool lote = q.texto("Calculo_Lote") == "S";
    // Both marks give "NOVO CÁLCULO - CÁLCULO EM LOTE"; with neither, the label's text is empty.
    QString texto;
    if (novo) texto += "NOVO CÁLCULO";
    if (novo && lote) texto += " - ";
    if (lote) texto += "CÁLCULO EM LOTE";
    tipo.setTexto(texto);
    tipo.setVisivel(true);
    // 7.
    auto& lembrados = w.precos().lembrados;
    f.eNF.setValor(q.real("Nota_Fiscal"));
    f.ePedido.setValor(q.real("Pedido"));
    f.eIPI_Entrada.setValor(q.real("IPI"));
    f.eSubstituicao.setValor(q.real("Substituicao"));
    f.ePIS_Entrada.setValor(q.real("PIS"));
    // Taken back from the field rather than from the query, so the remembered rate equals what the
    // field holds once set.
    lembrados.pisEntrada = f.ePIS_Entrada.valor();
    f.eCofins_Entrada.setValor(q.real("Cofins"));
    lembrados.cofinsEntrada = f.eCofins_Entrada.valor();
    f.eFrete.setValor(q.real("Frete"));
    f.eICMS_Entrada.setValor(q.real("ICM_Entrada"));
    f.eValorFabrica.setValor(q.real("Valor_Fabrica"));
    f.eFilial.setValor(q.real("Vlr_Filial"));
    f.eICMS_Saida.setValor(q.real("ICM_Saida"));
    f.vSubstituicao.setValor(q.real("Vlr_Financeiro"));
    f.vPIS_Entrada.setValor(q.real("Vlr_PIS"));
    f.vPIS_Saida.setValor(q.real("Pis_Saida"));
    f.vCofins_Entrada.setValor(q.real("Vlr_Cofins"));
    f.vCofins_Saida.setValor(q.real("Cofins_Saida"));
    f.vIPI_Entrada.setValor(q.real("Vlr_IPI"));
    f.vFrete.setValor(q.real("Vlr_Frete"));
    f.vICMS_Entrada.setValor(q.real("Vlr_ICME"));
    f.vICMS_Saida.setValor(q.real("Vlr_ICMS"));
    f.vIPI_Saida.setValor(q.real("Vlr_IPI_Saida"));
    // 8. A record without branch cost keeps the cost loaded with the product.
    if (f.eFilial.valor() != 0)
        w.produto.Custo_Filial = f.eFilial.valor();
    else
        f.eFilial.setValor(w.produto.Custo_Filial);
    // 9.
    f.vDespesas.setValor(0);
    // Expenses are a percentage of VlCalculado1, which has to be loaded beforehand as this method
    // does not set it: 5 on 200 gives 10. A percentage of zero or less leaves the 0 set above.
    if (f.eDespesas.valor() > 0) f.vDespesas.setValor(f.VlCalculado1.valor() * f.eDespesas.valor() / 100);
}

} // namespace tarifex
