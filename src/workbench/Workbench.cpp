/*
 * Builds a workbench's named controls and runs focus, keys, clicks and failures on them without a
 * window. The constructor registers the sheet's fields and then the other controls in porNome_ and
 * ordem_, and only then creates the parts. ctl() finds a control by name; focar() and desfocar()
 * run leave and enter handlers around focado_, while teclar(), digitar() and clicar() feed input
 * to the handlers. despachar() catches what such a call throws and passes it to tratarErro() while
 * saindo_ still names a control that was being left.
 */
#include "workbench/Workbench.h"

#include "batch/ComandoAutomatico.h"
#include "pricing/MotorPrecos.h"
#include "product/CargaProduto.h"
#include "product/Paineis.h"
#include "saving/FlagsProduto.h"
#include "saving/Gravacao.h"
#include "saving/Promocoes.h"

#include <QRegularExpression>

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarifex {

namespace {
// A sheet field shows what was typed in its own format once it loses the focus.
void formatarAoSair(Controle& c) {
    if (c.tipo() == TipoControle::Numero) static_cast<Campo&>(c).normalizar();
}
} // namespace

const QStringList& listaLojas() {
    // The order matters: index 0 is the store a fresh workbench starts on, and a comparison over
    // the stores runs in this sequence. The names are also the keys given to perfilDaLoja().
    static const QStringList lojas{"ALVORA", "VELTRANE", "TALUÇENA",   "MIRANTEL", "ROSVALEG",
                                   "TIRSO",  "DUNAVERO", "KQ-ROSVALE", "KQ-LUMIO", "KQT-1",
                                   "KQR-1",  "FERNAVIO", "BASTEVO"};
    return lojas;
}

Workbench::Workbench(Interacao& i, Globais* globais)
    : interacao(i), g(globais ? *globais : Globais::daBiblioteca()), Qry_Geral(AIBQOR, "Qry_Geral"),
      qryGeral(AIBQOR, "qryGeral"), qry_Geral2(AIBQOR, "qry_Geral2") {
    // Sheet fields belong to ficha and are only registered here; proprios_ owns the controls made
    // through registrar(). Both kinds share one name table and one creation order.
    for (Campo* c : ficha.campos()) {
        porNome_.inserir(c->nome(), c);
        ordem_.push_back(c);
    }
    // Must come before the ctl() calls below and before the parts, since ctl() throws for a name
    // not yet registered.
    criarControles();
    ctl("Panel1").setVisivel(false); // the status banner is hidden until a text is shown
    ctl("eDolar").setVisivel(false); // the dollar quotations appear for imported products only
    ctl("eLojas").aoClicar = [this] { eLojasClick(); };
    // The parts wire their event handlers in their constructors.
    precos_ = std::make_unique<MotorPrecos>(*this);
    carga_ = std::make_unique<CargaProduto>(*this);
    paineis_ = std::make_unique<Paineis>(*this);
    gravacao_ = std::make_unique<Gravacao>(*this);
    promocoes_ = std::make_unique<Promocoes>(*this);
    flags_ = std::make_unique<FlagsProduto>(*this);
    automatico_ = std::make_unique<ComandoAutomatico>(*this);
}

Workbench::~Workbench() = default;

void Workbench::criarControles() {
    using T = TipoControle;
    // Creation order follows this table group by group, so moving a name changes the order
    // controles() returns. A name that is already taken is not created again: criar() hands back
    // the existing control with its own type.
    const std::pair<T, QStringList> grupos[] = {
        {T::Rotulo,
         {"FCaption", "lblProduto", "lblItens", "lblCodigo", "Label15", "eBikeUsada", "Label30", "Label57",
          "Label8", "Label61", "LabelLucroAlvora", "Label84", "Label90", "Label106", "Label118", "Label121",
          // footer grid: 30, 90 and 366 days, transfers
          "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label53", "Label45", "Label49",
          "Label55", "Label73", "Label74", "Label75", "Label77", "Label78", "Label80", "Label83", "Label46",
          "Label50", "Label54", "Label28", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43",
          "Label47", "Label51", "Label52", "Label4", "Label5", "Label10", "Label16", "Label18", "Label20",
          "Label24",
          // arrivals and stock
          "Label12", "Label13", "Label17", "LblUltimaChegada", "Label44", "Label48", "Label56", "Label58"}},
        {T::Painel, {"Panel1", "panCompras", "panEmbalagem", "eDolar", "Grupo"}},
        {T::Texto, {"eCodigo"}},
        {T::Combo, {"eLojas", "eAutomatico"}},
        {T::Data,
         {"eData", "eDataEntrada", "eDtDolarNegociado", "eDtDolarCalculado", "eDtDolarPago",
          "eDtDolarRecalculado"}},
        {T::Caixa,
         {"chCalculado", "chPrecoPadrao", "ePrecoMinimo", "chFora", "eRodape", "cb50000", "cb60000",
          "cb70000", "cb80000", "cb90000"}},
        {T::Radio,
         {"cAlvora", "cZarvenia", "cTalucena", "cMirantel", "cRosvale", "cTirso", "cDunavero", "cKqRosvale",
          "cKqLumio", "cKQT1", "cKqr1", "cFernavio", "cBastevo", "cTotal"}},
        {T::Botao, {"btGravar", "btRepetir", "Button5", "Button7", "btCalcular", "btFlags"}},
    };
    for (const auto& [tipo, nomes] : grupos)
        for (const QString& n : nomes)
            criar(n, tipo);
    barra_ = static_cast<BarraProgresso*>(&registrar(std::make_unique<BarraProgresso>("eProgressBar")));
    barra_->setVisivel(false); // shown only while an automatic run goes on
    eCodigo_ = &ctl("eCodigo");
    banner_ = &ctl("Panel1");
    ctl("eLojas").setItens(listaLojas());
    ctl("eAutomatico").setItens({"SIM", "NAO"});
}

Controle& Workbench::criar(const QString& nome, TipoControle tipo) {
    if (Controle* c = porNome_.achar(QStringView(nome))) return *c;
    return registrar(std::make_unique<Controle>(nome, tipo));
}

Controle& Workbench::registrar(std::unique_ptr<Controle> controle) {
    // The raw pointer is taken before the move empties controle. It stays valid as proprios_
    // grows, because the vector moves the unique_ptrs and not the controls.
    Controle* c = controle.get();
    proprios_.push_back(std::move(controle));
    porNome_.inserir(c->nome(), c);
    ordem_.push_back(c);
    return *c;
}

Controle& Workbench::ctl(const QString& nome) {
    Controle* c = porNome_.achar(QStringView(nome));
    if (!c) throw std::out_of_range("no control named " + nome.toStdString());
    return *c;
}

Controle& Workbench::ctl(const char* nome) {
    if (Controle* c = porNome_.lembrado(nome)) return *c;
    const QLatin1StringView latin1(nome);
    // A byte from 0x80 up is part of a UTF-8 sequence: ç is C3 A7, which read as Latin-1 would be
    // two characters and miss the name. Such names take the QString route and are not remembered.
    for (const char c : latin1)
        if (static_cast<unsigned char>(c) >= 0x80) return ctl(QString::fromUtf8(nome)); // as UTF-8
    Controle* c = porNome_.achar(latin1);
    if (!c) throw std::out_of_range("no control named " + std::string(nome));
    porNome_.lembrar(nome, latin1);
    return *c;
}

Campo& Workbench::campo(const char* nome) {
    Controle& c = ctl(nome);
    // Checked before the cast: Numero marks a Campo, so a plain Controle must not be created with
    // that type.
    if (c.tipo() != TipoControle::Numero) throw std::out_of_range(std::string(nome) + " is no sheet field");
    return static_cast<Campo&>(c);
}

Campo& Workbench::campo(const QString& nome) {
    Controle& c = ctl(nome);
    if (c.tipo() != TipoControle::Numero) throw std::out_of_range(nome.toStdString() + " is no sheet field");
    return static_cast<Campo&>(c);
}

QVariant Workbench::codigoComoParametro() const {
    const long long codigo = codigoDigitado();
    // 3000000000 fits long long but not int and gives a null QVariant; so does the maximum
    // codigoDigitado() returns for overlong digits.
    if (codigo < std::numeric_limits<int>::min() || codigo > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(codigo);
}

bool Workbench::existe(const QString& nome) const {
    return porNome_.achar(QStringView(nome)) != nullptr;
}

long long Workbench::codigoDigitado() const {
    const QString texto = eCodigo_->texto().trimmed();
    bool ok = false;
    long long v = texto.toLongLong(&ok);
    if (ok) return v;
    // Digits beyond 64 bits are still a whole number above 0: one that names no product.
    static const QRegularExpression digitos(QStringLiteral("^\\+?[0-9]+$"));
    // 99999999999999999999 overflows toLongLong and becomes the maximum, while abc, an empty text
    // and -99999999999999999999 end as 0. A negative number that fits was already returned as it
    // is.
    if (digitos.match(texto).hasMatch() && texto.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return std::numeric_limits<long long>::max();
    return 0;
}

void Workbench::focar(const QString& nome) {
    saindo_.clear();
    if (nome == focado_) return;
    Controle& novo = ctl(nome); // unknown names fail before anything runs
    if (!focado_.isEmpty()) {
        Controle& antigo = ctl(focado_);
        formatarAoSair(antigo);
        if (antigo.aoSair) antigo.aoSair();
        // A leave handler may have moved the focus elsewhere itself.
    }
    // Set before the enter handler, so code there sees the new control as focused and a focar()
    // from it leaves this control in turn. It also overrides a focus the leave handler chose.
    focado_ = nome;
    if (novo.aoEntrar) novo.aoEntrar();
}

void Workbench::desfocar() {
    if (focado_.isEmpty()) return;
    Controle& antigo = ctl(focado_);
    // The focus is gone (a focar() of the leave handler leaves nothing twice), but a failure of the
    // leave handler names the control being left, as when the focus moves to another control.
    // A failure keeps the name until the dispatcher has handed the failure to the error handler.
    saindo_ = focado_;
    focado_.clear();
    formatarAoSair(antigo);
    if (antigo.aoSair) antigo.aoSair();
    saindo_.clear();
}

bool Workbench::mostrado(const QString& nome) {
    // Controls inside a group box that is hidden as a whole (the dollar quotations) are hidden with it.
    static const QStringList dolar{"eDolarNegociado",   "eDtDolarNegociado",  "eDolarCalculado",
                                   "eDtDolarCalculado", "eDolarPago",         "eDtDolarPago",
                                   "eDolarRecalculado", "eDtDolarRecalculado"};
    if (!ctl(nome).visivel()) return false;
    return !dolar.contains(nome) || ctl(QStringLiteral("eDolar")).visivel();
}

namespace {
bool podeFocar(Workbench& w, const QString& nome) {
    Controle& c = w.ctl(nome);
    return c.habilitado() && c.tabStop() && w.mostrado(nome);
}
} // namespace

void Workbench::focarProximo() {
    if (ordemTab.empty()) return;
    int n = static_cast<int>(ordemTab.size());
    int atual = -1;
    for (int i = 0; i < n; ++i)
        if (ordemTab[i] == focado_) atual = i;
    // With the focus outside the tab order atual is -1 and the first step lands on index 0. From
    // index 4 of 5, (4 + 1 + 5) % 5 = 0 wraps to the start. The last step comes back to the
    // current control, so the focus stays when no other can take it.
    for (int passo = 1; passo <= n; ++passo) {
        const QString& nome = ordemTab[(atual + passo + n) % n];
        if (podeFocar(*this, nome)) return focar(nome);
    }
}

void Workbench::focarAnterior() {
    if (ordemTab.empty()) return;
    int n = static_cast<int>(ordemTab.size());
    int atual = 0;
    for (int i = 0; i < n; ++i)
        if (ordemTab[i] == focado_) atual = i;
    for (int passo = 1; passo <= n; ++passo) {
        // C++ keeps the sign of a remainder, hence the added n: from index 0 of 5, -1 % 5 is -1,
        // and plus 5 gives 4, the last control. A focus outside the tab order also counts as index
        // 0.
        const QString& nome = ordemTab[((atual - passo) % n + n) % n];
        if (podeFocar(*this, nome)) return focar(nome);
    }
}

EventoTecla Workbench::teclar(EventoTecla evento) {
    QString alvo = focado_;
    FormKeyDown(evento);
    // The key still reaches the control that had the focus when it was pressed.
    if (!alvo.isEmpty() && !evento.descartada) {
        Controle& c = ctl(alvo);
        if (c.aoTecla) c.aoTecla(evento);
    }
    return evento;
}

void Workbench::digitar(const QString& texto) {
    if (focado_.isEmpty()) return;
    // The target is fixed here, so the text goes to this control even if a handler moves the focus
    // meanwhile. The result replaces the old text instead of extending it, and holds the
    // characters as the handlers left them, without the discarded ones.
    QString alvo = focado_;
    QString resultado;
    for (QChar ch : texto) {
        EventoTecla e;
        e.tecla = Tecla::Caractere;
        e.caractere = ch;
        e = teclar(e);
        if (!e.descartada) resultado += e.caractere;
    }
    ctl(alvo).setTexto(resultado);
}

void Workbench::clicar(const QString& nome) {
    Controle& c = ctl(nome);
    if (c.tipo() == TipoControle::Caixa) {
        c.setMarcado(!c.marcado()); // runs the click handler
        return;
    }
    if (c.tipo() == TipoControle::Radio) {
        // A marked radio stays marked on a second click, yet its handler still runs, so the choice
        // can be repeated.
        if (!c.marcado())
            c.setMarcado(true);
        else if (c.aoClicar)
            c.aoClicar();
        return;
    }
    if (c.aoClicar) c.aoClicar();
}

bool Workbench::despachar(const std::function<void()>& acao) {
    try {
        acao();
        return true;
    } catch (const std::exception& e) {
        tratarErro(e);
    } catch (...) {
        tratarErro(Erro("Unknown failure"));
    }
    saindo_.clear();
    return false;
}

void Workbench::LimparPaineis() {
    paineis().LimparPaineis();
}
void Workbench::Recalcular() {
    precos().Recalcular();
}

} // namespace tarifex
