/*
 * Defines the columns of the batch grid: field, title, whether it is read-only, and alignment. The
 * table is built on the first call and the same array is returned from then on; a small helper
 * fills in from the field's definition what an entry leaves out.
 */
#include "batch/GradeLote.h"

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// An empty title means the field's own label, so a column cannot be given a blank heading this
// way. The alignment is optional to tell "not given" from a chosen one: a text field without it
// stands to the left, any other type to the right.
ColunaGrade coluna(CampoLote campo, QString titulo = {}, bool somenteLeitura = false,
                   std::optional<AlinhamentoColuna> alinhamento = {}) {
    const DefinicaoCampoLote& d = definicao(campo);
    if (titulo.isEmpty()) titulo = d.rotulo;
    // Numbers stand to the right unless the grid says otherwise.
    AlinhamentoColuna a = alinhamento.value_or(d.tipo == TipoCampoLote::Texto ? AlinhamentoColuna::Esquerda
                                                                              : AlinhamentoColuna::Direita);
    return {campo, titulo, somenteLeitura, a};
}

} // namespace

const std::array<ColunaGrade, QuantidadeColunasGrade>& colunasGrade() {
    using C = CampoLote;
    using A = AlinhamentoColuna;
    // The order here is the order of the returned array, and its size is fixed by
    // QuantidadeColunasGrade, which must change together with the list. For example, Codigo gives
    // only the read-only mark and takes label and alignment from its definition, while Flag1 sets
    // its own title and is centred whatever its type.
    static const std::array<ColunaGrade, QuantidadeColunasGrade> colunas{
        coluna(C::Codigo, {}, true),
        coluna(C::CodRef, u"Cod Ref"_s),
        coluna(C::Produto, {}, true),
        coluna(C::Empresa),
        coluna(C::Perc, {}, true),
        coluna(C::CustoSaida, u"Custo"_s, true),
        coluna(C::Lucro, {}, true),
        coluna(C::Origem),
        coluna(C::Flag1, u"Flag 1"_s, false, A::Centro),
        coluna(C::Flag2, u"Flag 2"_s, false, A::Centro),
        coluna(C::Flag3, u"Flag 3"_s, false, A::Centro),
        coluna(C::Flag4, u"Flag 4"_s, false, A::Centro),
        coluna(C::Flag5, u"Flag 5"_s, false, A::Centro),
        coluna(C::Flag6, u"Flag 6"_s),
        coluna(C::ABC, {}, false, A::Centro),
        coluna(C::Calculado, {}, true),
        coluna(C::Tabela),
        coluna(C::Preco1),
        coluna(C::Preco2),
        coluna(C::Preco3),
        coluna(C::Preco4),
        coluna(C::Preco5),
        coluna(C::Preco6),
        coluna(C::NovoPreco1),
        coluna(C::NovoPreco2),
        coluna(C::NovoPreco3),
        coluna(C::NovoPreco4),
        coluna(C::NovoPreco5),
        coluna(C::NovoPreco6),
        coluna(C::Quantidade, u"Qtd."_s, false, A::Direita),
        coluna(C::Compras1, u"Compras 1"_s),
        coluna(C::Compras2, u"Compras 2"_s),
        coluna(C::Compras3, u"Compras 3"_s),
        coluna(C::Obs),
        coluna(C::PrecoMinimo, u"Preço Mínimo"_s),
        coluna(C::PrecoMinimo2, u"Preço Mínimo2"_s),
        coluna(C::Motivo, {}, true),
        coluna(C::PrecoGravado1, {}, true),
        coluna(C::PrecoGravado2, {}, true),
        coluna(C::PrecoGravado3, {}, true),
        coluna(C::PrecoGravado4, {}, true),
        coluna(C::PrecoGravado5, {}, true),
        coluna(C::PrecoGravado6, {}, true),
    };
    return colunas;
}

} // namespace tarifex
