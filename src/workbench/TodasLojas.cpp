/*
 * Prices one purchase at each store of listaLojas() on a hidden second workbench and collects a
 * column per store. comparar() takes the purchase off the principal sheet, preparar() sets up and
 * connects the hidden workbench, PrecificarCadaLoja() runs CalcularEmLoja() store by store, and
 * lerPrecoLoja() copies the results before the next store replaces them. The hidden workbench
 * works on its own copy of the globals, so its store changes do not reach the principal one. A
 * failed setup or an unpriced store becomes text in falha.
 */
#include "workbench/TodasLojas.h"

#include "pricing/Perfis.h"
#include "workbench/Inicio.h"
#include "workbench/RetratoControles.h"
#include "workbench/Workbench.h"

#include <algorithm>

namespace tarifex {

namespace {

// The purchase fields of the sheet, those the buyer types the delivery into.
const char* camposCompra[] = {
    "eNF",    "ePedido",       "eIPI_Entrada",  "eSubstituicao",         "ePIS_Entrada", "eCofins_Entrada",
    "eFrete", "eICMS_Entrada", "eDolarEntrada", "eDolarEntradaCalculado"};

// Position i is the same price here, in camposAtuais and in PrecoLoja's two arrays, so the tables
// must stay in step: index 4 pairs VlBalcao5 with VlAtual5.
const char* camposPrecos[6] = {"VlCalculado1", "VlCalculado2", "VlCalculado3",
                               "VlCalculado4", "VlBalcao5",    "VlBalcao6"};
const char* camposAtuais[6] = {"vlAtual1", "vlAtual2", "vlAtual3", "vlAtual4", "VlAtual5", "VlAtual6"};

struct TaxaSaida {
    const char* percentual;
    const char* valor;
    const char* nome;
};
const TaxaSaida taxasSaida[] = {{"eIPI_Saida", "vIPI_Saida", "IPI"},
                                {"eICMS_Saida", "vICMS_Saida", "ICMS"},
                                {"ePIS_Saida", "vPIS_Saida", "PIS"},
                                {"eCofins_Saida", "vCofins_Saida", "Cofins"},
                                {"eIRPJ", "vIRPJ", "IRPJ"},
                                {"eCSLL", "vCSLL", "Cont. Social (CSLL)"},
                                {"eDespesas", "vDespesas", "Despesas"},
                                {"ePREVIDENCIA", "vPrevidencia", "Previdência"},
                                {"eCartaoCredito", "vCartaoCredito", "Cartão Crédito"}};

// campo() throws for an unknown name or a control that is no sheet field, so a wrong entry in the
// tables also reads as 0.
double valorDe(Workbench& w, const char* nome) {
    try {
        return w.campo(nome).valor();
    } catch (const std::exception&) {
        return 0; // a text that is no number
    }
}

} // namespace

PrecoLoja lerPrecoLoja(Workbench& w, const QString& loja) {
    PrecoLoja p;
    p.loja = loja;
    const Perfil* perfil = perfilDaLoja(loja);
    p.perfil = perfil ? QString::fromUtf8(perfil->nome) : QString();
    p.custoEntrada = valorDe(w, "eValorFabrica");
    for (const TaxaSaida& t : taxasSaida)
        p.taxasSaida.push_back({QString::fromLatin1(t.percentual), QString::fromUtf8(t.nome),
                                valorDe(w, t.percentual), valorDe(w, t.valor)});
    p.custoSaida = valorDe(w, "eCusto");
    for (int i = 0; i < 6; ++i) {
        p.precos[i] = valorDe(w, camposPrecos[i]);
        p.atuais[i] = valorDe(w, camposAtuais[i]);
    }
    p.lucro = valorDe(w, "eLucro");
    p.corLucro = w.ficha.eLucro.corFonte();
    return p;
}

CompraDaFicha compraDaFicha(Workbench& w) {
    CompraDaFicha c;
    // A product is on the sheet when its code was loaded: the code field holds a whole number and
    // the load wrote the family's caption.
    const QString codigo = w.ctl("eCodigo").texto().trimmed();
    bool numero = false;
    const bool carregado =
        codigo.toLongLong(&numero) > 0 && numero && !w.ctl("lblCodigo").texto().trimmed().isEmpty();
    if (carregado) c.codigo = codigo;
    c.semPrecoPadrao = !w.ctl("chPrecoPadrao").marcado();
    std::vector<QString> nomes;
    // Tab order comes first, then the purchase fields missing from it in table order; entradas
    // keeps that sequence.
    for (const QString& n : w.ordemTab)
        for (const char* compra : camposCompra)
            if (n == QLatin1String(compra)) nomes.push_back(n);
    for (const char* compra : camposCompra)
        if (std::find(nomes.begin(), nomes.end(), QLatin1String(compra)) == nomes.end())
            nomes.push_back(QString::fromLatin1(compra));
    for (const QString& n : nomes) {
        const Controle& ctl = w.ctl(n);
        // A field the buyer cannot type into is left out altogether, which differs from a field
        // present with an empty text.
        if (!ctl.habilitado() || ctl.somenteLeitura() || !w.mostrado(n)) continue;
        c.entradas.push_back({n, ctl.texto()});
    }
    return c;
}

void PrecificarCadaLoja(
    Workbench& w, InteracaoRegistrada& dialogos, const CompraDaFicha& compra,
    const std::function<void(const QString& loja, const ResultadoEmLoja&)>& aoPrecificar) {
    // Taken once, before the first store, which therefore needs no restore; after the last store
    // the sheet keeps that store's state.
    const RetratoControles inicio(w);
    bool primeira = true;
    for (const QString& loja : listaLojas()) {
        if (!primeira) inicio.restaurar(w);
        primeira = false;
        aoPrecificar(
            loja, CalcularEmLoja(w, dialogos, loja, compra.codigo, compra.entradas, compra.semPrecoPadrao));
    }
}

TodasLojas::TodasLojas(Workbench& principal) : principal_(principal) {}

TodasLojas::~TodasLojas() {
    // despachar keeps an exception of FormClose from leaving the destructor. oculto_ is declared
    // after globais_ and dialogos_, so it is destroyed while both still exist.
    if (oculto_) oculto_->despachar([this] { oculto_->FormClose(); });
}

void TodasLojas::preparar() {
    // The second workbench as CallProc starts one: the session's caption, user and database,
    // then the activation (store registry, standard prices, permissions).
    if (preparado_) return;
    globais_ = principal_.g;
    oculto_ = std::make_unique<Workbench>(dialogos_, &globais_);
    Workbench& w = *oculto_;
    w.despachar([&] { w.FormCreate(); });
    w.Caption = principal_.Caption;
    w.ctl("FCaption").setTexto(principal_.Caption);
    w.UsuarioSessao = principal_.UsuarioSessao;
    // BancoAtual is the database the session started on; the principal's own connection may have
    // moved to another store through TrocarLoja.
    w.AIBQOR.definirBanco(principal_.g.BancoAtual);
    w.AIBQOR.definirCredenciaisDe(principal_.AIBQOR);
    // Not wrapped in despachar, so a failed connection reaches comparar() and preparado_ stays
    // false: the next comparison starts the setup over.
    w.AIBQOR.conectar();
    w.g.BancoAtual = principal_.g.BancoAtual;
    w.despachar([&] { EstadoInicial(w); });
    w.despachar([&] { w.ProcessarAtivacao(); });
    preparado_ = true;
}

std::vector<PrecoLoja> TodasLojas::comparar() {
    return comparar(compraDaFicha(principal_));
}

std::vector<PrecoLoja> TodasLojas::comparar(const CompraDaFicha& compra) {
    std::vector<PrecoLoja> colunas;
    if (compra.codigo.isEmpty()) return colunas;
    try {
        preparar();
    } catch (const std::exception& e) {
        for (const QString& loja : listaLojas()) {
            PrecoLoja p;
            p.loja = loja;
            p.falha = QString::fromUtf8(e.what());
            colunas.push_back(p);
        }
        return colunas;
    }
    Workbench& w = *oculto_;
    PrecificarCadaLoja(w, dialogos_, compra, [&](const QString& loja, const ResultadoEmLoja& r) {
        // An unpriced store gets an empty column with only loja, falha and naoFeitas, not the
        // figures left on the sheet.
        PrecoLoja p = r.precificado() ? lerPrecoLoja(w, loja) : PrecoLoja{};
        p.loja = loja;
        p.falha = r.falha;
        p.naoFeitas = r.naoFeitas;
        colunas.push_back(std::move(p));
    });
    // The hidden workbench is kept between comparisons, so its recorded dialogs would otherwise
    // pile up.
    dialogos_.registros.clear();
    return colunas;
}

} // namespace tarifex
