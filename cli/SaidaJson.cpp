#include "SaidaJson.h"

#include "workbench/Workbench.h"

namespace tarifex::cli {

namespace {

// The footer grid: rows 30, 90 and 366 days (bands, cash, total, sales value, gross profit,
// profit %), then the transfers row.
const char* rodape[] = {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label53",
                        "Label45", "Label49", "Label55", "Label73", "Label74", "Label75", "Label77",
                        "Label78", "Label80", "Label83", "Label46", "Label50", "Label54", "Label28",
                        "Label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label47",
                        "Label51", "Label52", "Label4",  "Label5",  "Label10", "Label16", "Label18",
                        "Label20", "Label24"};
// The arrivals and stock area.
const char* chegadas[] = {"Label12", "Label13", "Label17", "Label15", "LblUltimaChegada",
                          "Label44", "Label48", "Label56", "Label58"};
// These go straight into the outer object, so none may be named like one of its own keys, such as
// "campos" or "rodape".
const char* legendas[] = {"lblProduto", "lblItens",         "lblCodigo", "Label30",
                          "Label57",    "LabelLucroAlvora", "eBikeUsada"};
// This table and the two after it fill the same "promocoes" object; a name repeated among them
// would overwrite the earlier value.
const char* rotulosPromocao[] = {"Label84", "Label90", "Label106", "Label118", "Label121"};
const char* caixasPromocao[] = {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"};
const char* camposPromocao[] = {"eVlr50",  "eVlr60",  "eVlr602", "eVlr70",  "eVlr80",
                                "eVlr90",  "eQde501", "eQde502", "eQde503", "eQde60",
                                "eQde701", "eQde702", "eQde703", "eQde704", "eQde80"};

void numero(EscritaJson& j, const Campo& c) {
    try {
        j.valor(c.valor());
    } catch (const std::exception&) {
        j.nulo(); // a text that is no number
    }
}

void corDoLucro(EscritaJson& j, int cor) {
    switch (cor) {
    case cores::vermelho:
        return j.valor(QStringLiteral("vermelho"));
    case cores::azul:
        return j.valor(QStringLiteral("azul"));
    case cores::preto:
        return j.valor(QStringLiteral("preto"));
    default:
        return j.valor(static_cast<long long>(cor));
    }
}

// The names of the sheet's fields written as JSON (`"eNF":`), made once for all the answers of a
// stream, which write each of them up to four times. A field's name is known by its text's
// storage: the copy kept here holds it alive, so the same storage is the same name.
class NomesDosCampos {
  public:
    const std::vector<QByteArray>& de(const std::vector<Campo*>& campos) {
        if (nomes_.size() != campos.size()) {
            nomes_.assign(campos.size(), QString());
            json_.assign(campos.size(), QByteArray());
        }
        for (std::size_t i = 0; i < campos.size(); ++i) {
            const QString& nome = campos[i]->nome();
            if (nome.constData() == nomes_[i].constData() && nome.size() == nomes_[i].size()) continue;
            EscritaJson j;
            j.nome(nome);
            nomes_[i] = nome;
            json_[i] = j.texto();
        }
        return json_;
    }

  private:
    std::vector<QString> nomes_;
    std::vector<QByteArray> json_;
};

// A name written by NomesDosCampos, as a value: without its colon.
QByteArrayView semDoisPontos(const QByteArray& nome) {
    return QByteArrayView(nome).chopped(1);
}

// Every name of these lists is a control of the workbench.
const QString& texto(Workbench& w, const char* nome) {
    return w.ctl(nome).texto();
}

void textos(EscritaJson& j, Workbench& w, const char* objeto, const char* const* nomes, size_t n) {
    j.nome(objeto).abrirObjeto();
    for (size_t i = 0; i < n; ++i)
        j.nome(nomes[i]).valor(texto(w, nomes[i]));
    j.fecharObjeto();
}

} // namespace

void montarSaida(EscritaJson& j, Workbench& w, const QString& loja, long long codigo) {
    const std::vector<Campo*>& campos = w.ficha.campos();
    static thread_local NomesDosCampos cache;
    const std::vector<QByteArray>& nomes = cache.de(campos);
    const std::size_t n = campos.size();
    j.reservar(8192);
    j.nome("loja").valor(loja);
    j.nome("codigo").valor(codigo);
    j.nome("campos").abrirObjeto();
    for (std::size_t i = 0; i < n; ++i)
        numero(j.nomeEscrito(nomes[i]), *campos[i]);
    j.fecharObjeto();
    j.nome("textos").abrirObjeto();
    for (std::size_t i = 0; i < n; ++i) {
        // A text not made yet is written from the value, without making it.
        char b[64];
        if (const int t = campos[i]->textoPorFazer(b); t >= 0)
            j.nomeEscrito(nomes[i]).valorAscii(b, static_cast<std::size_t>(t));
        else
            j.nomeEscrito(nomes[i]).valor(campos[i]->texto());
    }
    j.fecharObjeto();
    j.nome("travados").abrirLista();
    for (std::size_t i = 0; i < n; ++i)
        if (CampoTravado(*campos[i])) j.valorEscrito(semDoisPontos(nomes[i]));
    j.fecharLista();
    j.nome("desabilitados").abrirLista();
    for (std::size_t i = 0; i < n; ++i)
        if (!campos[i]->habilitado()) j.valorEscrito(semDoisPontos(nomes[i]));
    j.fecharLista();
    corDoLucro(j.nome("cor_lucro"), w.ficha.eLucro.corFonte());
    for (const char* n : legendas)
        j.nome(n).valor(texto(w, n));
    j.nome("eAutomatico").valor(w.ctl("eAutomatico").texto());
    textos(j, w, "rodape", rodape, std::size(rodape));
    textos(j, w, "chegadas", chegadas, std::size(chegadas));
    j.nome("promocoes").abrirObjeto();
    for (const char* n : rotulosPromocao)
        j.nome(n).valor(texto(w, n));
    for (const char* n : caixasPromocao)
        j.nome(n).valor(w.ctl(n).marcado());
    for (const char* n : camposPromocao)
        numero(j.nome(n), w.campo(n));
    j.fecharObjeto();
}

} // namespace tarifex::cli
