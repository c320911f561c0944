#include "batch/ProcessarItem.h"

#include "batch/MotivosLote.h"
#include "db/Conexao.h"
#include "saving/Codigos.h"
#include "saving/FlagsProduto.h"
#include "saving/Gravacao.h"
#include "saving/Promocoes.h"
#include "workbench/Workbench.h"

namespace tarifex {

namespace {

using C = CampoLote;

const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NÃO");

// A text of the item for the writes; an ABC class or a note text never assigned (an item added
// by code) counts as "-", the list's "nothing to write", so that it cannot blank the family's.
QString textoOuTraco(const ItemLote& item, CampoLote campo) {
    return item.nulo(campo) ? QStringLiteral("-") : item.texto(campo);
}

// "As a whole number": 0 when the text is none.
long long inteiroDoTexto(const QString& texto) {
    bool ok = false;
    const long long v = texto.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

void mostrarNoLabel8(Workbench& w, const QString& texto) {
    w.ctl(QStringLiteral("Label8")).setTexto(texto);
    w.interacao.pintar();
}

// The quantity fields of the code's promotional table.
QStringList camposQuantidade(long long codigo) {
    switch (faixaDoCodigo(codigo)) {
    case Faixa::F50:
        return {QStringLiteral("eQde501"), QStringLiteral("eQde502"), QStringLiteral("eQde503")};
    case Faixa::F60:
        return {QStringLiteral("eQde60")};
    case Faixa::F70:
        return {QStringLiteral("eQde701"), QStringLiteral("eQde702"), QStringLiteral("eQde703"),
                QStringLiteral("eQde704")};
    case Faixa::F80:
        return {QStringLiteral("eQde80")};
    default:
        return {};
    }
}

// Whether a buyer could type into a field of the workbench: enabled, not read-only and on screen.
// A locked promotion disables the six price fields for a user without the permission.
bool digitavel(Workbench& w, const Controle& c) {
    return c.habilitado() && !c.somenteLeitura() && w.mostrado(c.nome());
}

// Whether the stored prices of a code are locked for this user without loading it: its family's
// numeric promotion is a protected one and the user lacks the permission (as the product load
// locks the price fields).
bool precosTravadosNoBanco(Workbench& w, long long codigo) {
    if (w.g.PromocoesProtegidas.isEmpty() || w.g.PERMISSAO_CALCULO_PROMOCOES) return false;
    w.Qry_Geral.LerConsulta(QStringLiteral("Select Coalesce(n.flag2, 0) flag2 From Produtos p "
                                           "Left Join N_Promocao n on (n.produto = p.codigo_referencia) "
                                           "Where p.codigo = :Codigo"),
                            {{QStringLiteral("Codigo"), codigo}});
    if (w.Qry_Geral.vazia()) return false;
    return w.g.PromocoesProtegidas.contains(QString::number(w.Qry_Geral.inteiro("flag2")));
}

// The six prices the product holds after the item's writes: what the review shows as written.
void lerPrecosGravados(Workbench& w, ItemLote& item, long long codigo) {
    w.Qry_Geral.LerConsulta(
        QStringLiteral("Select Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, Alvora6 From Produtos "
                       "Where Codigo = :Codigo"),
        {{QStringLiteral("Codigo"), codigo}});
    if (w.Qry_Geral.vazia()) return;
    static const char* const colunas[] = {"Alvora1", "Alvora2", "Alvora3", "Alvora4", "Alvora5", "Alvora6"};
    for (int n = 1; n <= 6; ++n)
        item.definir(campoPrecoGravado(n), w.Qry_Geral.real(colunas[n - 1]));
}

// The price levels put into the sheet as a buyer types them, focus first (which runs the leave
// handler of the level before). With the rule "Cálculo" only the cash price is typed. A level a
// buyer could not type into is passed over as Tab passes it, and keeps what the sheet holds.
void digitarNiveis(Workbench& w, const ItemLote& item, const OpcoesExecucao& o, bool regraCalculo,
                   QString& campoAtual) {
    Ficha& f = w.ficha;
    const double novo[7] = {0,
                            item.real(C::NovoPreco1),
                            item.real(C::NovoPreco2),
                            item.real(C::NovoPreco3),
                            item.real(C::NovoPreco4),
                            item.real(C::NovoPreco5),
                            item.real(C::NovoPreco6)};
    const double atual[7] = {0,
                             item.real(C::Preco1),
                             item.real(C::Preco2),
                             item.real(C::Preco3),
                             item.real(C::Preco4),
                             item.real(C::Preco5),
                             item.real(C::Preco6)};
    auto focar = [&](Campo& campo) {
        campoAtual = campo.nome();
        if (!digitavel(w, campo)) return false;
        w.focar(campo.nome());
        return true;
    };
    // a.
    if (focar(f.VlCalculado1)) f.VlCalculado1.setValor(novo[1]);
    // b.
    if (focar(f.VlCalculado2) && !regraCalculo) {
        if (novo[2] > 0) f.VlCalculado2.setValor(novo[2]);
        if (novo[2] == 0) f.VlCalculado2.setValor(atual[2]);
    }
    // c and d: the 30/60 and 30/60/90-day prices, never below the current ones when asked.
    Campo* termo[] = {&f.VlCalculado3, &f.VlCalculado4};
    for (int n = 3; n <= 4; ++n) {
        Campo& campo = *termo[n - 3];
        if (!focar(campo) || regraCalculo) continue;
        if (novo[n] > 0) campo.setValor(novo[n]);
        if (novo[n] == 0) campo.setValor(atual[n]);
        if (o.MaiorValor && novo[n] > 0 && novo[n] < atual[n]) campo.setValor(atual[n]);
    }
    // e.
    if (focar(f.VlBalcao5) && !regraCalculo) {
        if (novo[5] > 0) f.VlBalcao5.setValor(novo[5]);
        if (novo[5] == 0) f.VlBalcao5.setValor(f.VlCalculado4.valor());
    }
    // f.
    if (focar(f.VlBalcao6) && !regraCalculo) {
        if (novo[6] > 0) f.VlBalcao6.setValor(novo[6]);
        if (novo[6] == 0) f.VlBalcao6.setValor(f.VlBalcao5.valor() * (w.loja().GrupoBike ? 1.1 : 1.05));
    }
}

// Whether the product load finds the code (the product query's own rows: the code and its
// family's normal product).
bool produtoCarregavel(Workbench& w, long long codigo) {
    w.qry_Geral2.LerConsulta(QStringLiteral("Select p.Codigo From Produtos p Inner Join Produtos pnr on "
                                            "(pnr.Codigo = p.Codigo_Referencia) Where p.Codigo = :Codigo"),
                             {{"Codigo", codigo}});
    return !w.qry_Geral2.vazia();
}

// The save keeps the item's previous prices only once it writes; never beyond this item.
class PrecoAnteriorNaGravacao {
  public:
    PrecoAnteriorNaGravacao(Gravacao& g, long long codigo) : g(g) { g.GuardarPrecoAnteriorDe = codigo; }
    ~PrecoAnteriorNaGravacao() { g.GuardarPrecoAnteriorDe = 0; }
    PrecoAnteriorNaGravacao(const PrecoAnteriorNaGravacao&) = delete;
    PrecoAnteriorNaGravacao& operator=(const PrecoAnteriorNaGravacao&) = delete;

  private:
    Gravacao& g;
};

// Where a failure of the run happened, after its message: the item's place, code and field.
QString ondeNoItem(const QString& mensagem, int posicao, int quantidade, long long codigo,
                   const QString& campo) {
    return QStringLiteral("Erro: ") + mensagem +
           QStringLiteral(" (item %1/%2, código %3, campo %4)")
               .arg(posicao)
               .arg(quantidade)
               .arg(codigo)
               .arg(campo);
}

DesfechoItem processarItem(Workbench& w, ItemLote& item, const OpcoesExecucao& o, int posicao, int quantidade,
                           std::optional<bool> carregavel, QString& campoAtual);

} // namespace

DesfechoItem ProcessarItem(Workbench& w, ItemLote& item, const OpcoesExecucao& o, int posicao, int quantidade,
                           std::optional<bool> carregavel) {
    QString campo;
    const long long codigo = item.inteiro(C::Codigo);
    try {
        return processarItem(w, item, o, posicao, quantidade, carregavel, campo);
    } catch (const ErroBanco& e) {
        throw ErroBanco(ondeNoItem(e.mensagem(), posicao, quantidade, codigo, campo));
    } catch (const ErroConversao& e) {
        throw ErroConversao(ondeNoItem(e.mensagem(), posicao, quantidade, codigo, campo));
    } catch (const Erro& e) {
        throw Erro(ondeNoItem(e.mensagem(), posicao, quantidade, codigo, campo), e.classe());
    }
}

namespace {

// `campoAtual` names the field each step works on, for the message of a failure.
DesfechoItem processarItem(Workbench& w, ItemLote& item, const OpcoesExecucao& o, int posicao, int quantidade,
                           std::optional<bool> carregavel, QString& campoAtual) {
    Gravacao& gravacao = w.gravacao();
    const long long codigo = item.inteiro(C::Codigo);
    const long long codRef = item.inteiro(C::CodRef);
    const QString textoCodigo = QString::number(codigo);
    const bool principal = codigo == codRef;
    const bool regraCalculo = item.inteiro(C::RegraPrecoCalculo) == 0;
    const QString tabela = item.texto(C::Tabela);
    bool processado = false;
    const QString registro = QStringLiteral(" registro ") + QString::number(posicao) + QLatin1Char('/') +
                             QString::number(quantidade);

    // A product to calculate that the workbench cannot load ends "NÃO" with nothing written for
    // it; the load still shows the buyer why, with no transaction open.
    const bool calcular = o.ListaTemPrecos && !o.NaoCalcular && item.texto(C::Calculado) != kNao &&
                          item.real(C::NovoPreco1) > 0;
    if (calcular && !(carregavel ? *carregavel : produtoCarregavel(w, codigo))) {
        mostrarNoLabel8(w, QStringLiteral("Calculando o código ") + textoCodigo + registro);
        w.ctl(QStringLiteral("eCodigo")).setTexto(textoCodigo);
        for (const char* campo : {"eCodigo", "eData", "eDataEntrada", "eNF", "ePedido"}) {
            campoAtual = QString::fromLatin1(campo);
            w.focar(campoAtual);
        }
        item.definir(C::Calculado, kNao);
        item.definir(C::Motivo, motivo::produtoNaoEncontrado);
        return {};
    }

    // Every write of the item from here on commits together, or none of them does.
    TransacaoGravacao transacao(w.AIBQOR);

    bool precosGravados = false;
    QString razao; // why the item ends "NÃO"
    const QString motivoAnterior = item.texto(C::Motivo);
    for (int n = 1; n <= 6; ++n)
        item.limpar(campoPrecoGravado(n));
    item.limpar(C::Motivo);

    // 1. Flags.
    QString flags[6];
    QStringList camposFlags;
    for (int n = 1; n <= 6; ++n) {
        flags[n - 1] = item.texto(campoFlag(n));
        if (!flags[n - 1].isEmpty()) camposFlags << definicao(campoFlag(n)).nome;
    }
    const QString abc = textoOuTraco(item, C::ABC);
    if (abc != QStringLiteral("-")) camposFlags << QStringLiteral("ABC");
    if (!camposFlags.isEmpty()) {
        campoAtual = camposFlags.join(QStringLiteral(", "));
        w.flags().GravarFlags(textoCodigo, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], abc);
        processado = true;
    }
    // 2. Purchase notes.
    const QString compras[3] = {item.texto(C::Compras1), item.texto(C::Compras2), item.texto(C::Compras3)};
    const QString obs = textoOuTraco(item, C::Obs);
    if (!compras[0].isEmpty() || !compras[1].isEmpty() || !compras[2].isEmpty() ||
        obs != QStringLiteral("-")) {
        campoAtual = QStringLiteral("Compras1, Compras2, Compras3, Obs");
        w.flags().GravarCompras(textoCodigo, compras[0], compras[1], compras[2], obs);
        processado = true;
    }
    // 3. Origin.
    campoAtual = QStringLiteral("Origem");
    if (!item.texto(C::Origem).isEmpty()) gravacao.AtualizarOrigem(codigo, item.inteiro(C::Origem));
    // 4. Leaving the promotional table.
    campoAtual = QStringLiteral("Tabela");
    if (tabela == QStringLiteral("N")) w.promocoes().ExcluirDaTabela(codigo);
    // 5. Entering it without prices.
    bool semPrecos = true;
    for (int n = 1; n <= 6; ++n)
        semPrecos = semPrecos && item.real(campoNovoPreco(n)) == 0;
    if (semPrecos && tabela == QStringLiteral("S")) w.promocoes().IncluirNaTabela(codigo, codRef);
    // 6. Quantity thresholds.
    campoAtual = QStringLiteral("Quantidade");
    const QString quantidadeTexto = item.texto(C::Quantidade);
    const long long qtd = inteiroDoTexto(quantidadeTexto);
    if (qtd > 0) gravacao.GravarQuantidade(codigo, qtd);
    if (!processado) razao = motivo::semFlagsNemNotas;

    Ficha& f = w.ficha;
    if (o.ListaTemPrecos && !o.NaoCalcular) {
        // 7. Full calculation.
        // 7.1 Marked at import: left as it is.
        if (item.texto(C::Calculado) == kNao) {
            item.definir(C::Motivo, motivoAnterior.isEmpty() ? motivo::abaixoDoMinimo : motivoAnterior);
            transacao.confirmar();
            return {transacao.gravou()};
        }
        // 7.2
        mostrarNoLabel8(w, QStringLiteral("Calculando o código ") + textoCodigo + registro);
        // 7.3
        campoAtual = QStringLiteral("NovoPreco1");
        if (!(item.real(C::NovoPreco1) > 0)) {
            item.definir(C::Calculado, kNao);
            item.definir(C::Motivo, motivo::semPreco1);
            transacao.confirmar();
            return {transacao.gravou()};
        }
        processado = false;
        if (!w.g.PERMISSAO_CALCULO) {
            // "Gravar (F5)" is hidden for this user: nothing is typed, nothing saved.
            razao = motivo::semPermissao;
        } else {
            // 7.4 The product load, as when the code is typed.
            for (const char* campo : {"eCodigo", "eData", "eDataEntrada", "eNF", "ePedido"}) {
                campoAtual = QString::fromLatin1(campo);
                if (campoAtual == QStringLiteral("eCodigo")) w.ctl(campoAtual).setTexto(textoCodigo);
                w.focar(campoAtual);
            }
            // A product whose price fields the load left locked keeps its stored prices.
            if (!digitavel(w, f.VlCalculado1)) {
                razao = motivo::precosTravados;
            } else {
                // 7.5
                if (!quantidadeTexto.isEmpty())
                    for (const QString& campo : camposQuantidade(codigo)) {
                        campoAtual = campo;
                        if (digitavel(w, w.ctl(campo))) w.ctl(campo).setTexto(quantidadeTexto);
                    }
                // 7.6
                digitarNiveis(w, item, o, regraCalculo, campoAtual);
                // 7.7
                campoAtual = QStringLiteral("eLucro");
                item.definir(C::Lucro, f.eLucro.valor());
                item.definir(C::CustoSaida, f.eCusto.valor());
                processado = true;
                // 7.8
                campoAtual = QStringLiteral("Tabela");
                if (tabela == QStringLiteral("S")) w.promocoes().IncluirNaTabela(codigo, codRef);
                // 7.9 The save of "Gravar (F5)", called directly so that the batch marker stays set.
                // A save that one of its checks refused has written nothing: the item is not
                // processed. The previous prices are kept by the save itself once its checks passed.
                campoAtual = QStringLiteral("btGravar");
                if (o.PermitirLucroNegativo || f.eLucro.valor() > 0) {
                    PrecoAnteriorNaGravacao anterior(gravacao,
                                                     o.GuardarPrecoAnterior && principal ? codigo : 0);
                    w.ctl(QStringLiteral("btGravar")).setHabilitado(true);
                    gravacao.GravarCalculo();
                    processado = precosGravados = gravacao.GravacaoConcluida;
                    if (!processado)
                        razao = gravacao.RecusaAlheia.isEmpty() ? motivo::gravacaoRecusada
                                                                : motivo::alteradoPorOutro;
                } else {
                    processado = false;
                    razao = motivo::lucroNaoPositivo;
                }
            }
        }
    } else if (o.ListaTemPrecos && o.NaoCalcular) {
        // 8. Price update only. A user who may not calculate, or whose prices of this product are
        // locked, writes none of them: the direct write stands for what the workbench would not
        // let that user type.
        w.PrecosDefinidos = false;
        campoAtual = QStringLiteral("NovoPreco1");
        const QString bloqueio = !w.g.PERMISSAO_CALCULO             ? motivo::semPermissao
                                 : precosTravadosNoBanco(w, codigo) ? motivo::precosTravados
                                                                    : QString();
        // Which prices step 8.4 or 8.5 writes, decided first: the previous prices are kept only
        // when the item's prices are written.
        const bool derivados = bloqueio.isEmpty() && regraCalculo && item.real(C::NovoPreco1) > 0;
        // A level without a new price keeps its current one; all six must be above 0.
        double precos[6];
        bool seis = bloqueio.isEmpty() && !regraCalculo;
        for (int n = 1; n <= 6 && seis; ++n) {
            const double novo = item.real(campoNovoPreco(n));
            precos[n - 1] = novo > 0 ? novo : item.real(campoPreco(n));
            seis = precos[n - 1] > 0;
        }
        // 8.1
        if (o.GuardarPrecoAnterior && principal && (derivados || seis)) gravacao.SalvarPrecoAnterior(codigo);
        // 8.2
        mostrarNoLabel8(w, QStringLiteral("Definindo preços para o código ") + textoCodigo + registro);
        // 8.3
        processado = false;
        razao = bloqueio.isEmpty() ? motivo::semPrecosParaGravar : bloqueio;
        // 8.4
        if (derivados) {
            gravacao.GravarPrecosDerivados(codigo, item.real(C::NovoPreco1));
            w.PrecosDefinidos = processado = true;
        }
        // 8.5
        if (seis) {
            campoAtual = QStringLiteral("NovoPreco1 a NovoPreco6");
            gravacao.GravarSeisPrecos(codigo, precos[0], precos[1], precos[2], precos[3], precos[4],
                                      precos[5]);
            w.PrecosDefinidos = processado = true;
        }
        precosGravados = w.PrecosDefinidos;
        // 8.6
        campoAtual = QStringLiteral("Tabela");
        if (w.PrecosDefinidos && tabela == QStringLiteral("S")) w.promocoes().IncluirNaTabela(codigo, codRef);
    }
    // What the product holds now, for the review.
    if (precosGravados) {
        campoAtual = QStringLiteral("PrecoGravado1");
        lerPrecosGravados(w, item, codigo);
    }
    // 9.
    item.definir(C::Calculado, processado ? kSim : kNao);
    if (!processado) item.definir(C::Motivo, razao);
    transacao.confirmar();
    return {transacao.gravou()};
}

} // namespace

} // namespace tarifex
