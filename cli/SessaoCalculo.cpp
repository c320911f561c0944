#include "SessaoCalculo.h"

#include "Aviso.h"
#include "PrimeiraConexao.h"
#include "SaidaJson.h"

#include "common/Caminhos.h"
#include "common/Textos.h"
#include "db/RegistroLojas.h"
#include "saving/Gravacao.h"
#include "workbench/CalculoEmLoja.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <QFileInfo>

#include <limits>

namespace tarifex::cli {

namespace {

const QString textoFinalGravacao = QStringLiteral("Final de Gravação");
const QString textoForaDoEstado = QStringLiteral("Valores para fora do Estado (UF)");
const QString textoNaoEncontrado = QStringLiteral("Código não encontrado");

// The switches a buyer may leave changed; the product load sets none of them.
const char* chaves[] = {"chCalculado", "chPrecoPadrao", "ePrecoMinimo", "chFora", "eRodape"};

RespostaCalculo& falhar(RespostaCalculo& r, const QString& texto, int status = 1) {
    r.avisos << aviso(texto);
    r.status = status;
    return r;
}

// The dialogs shown from `desde` on, as the reason of a failure.
QString dialogosDesde(const InteracaoRegistrada& d, qsizetype desde) {
    QStringList t;
    for (qsizetype i = desde; i < static_cast<qsizetype>(d.registros.size()); ++i)
        if (!d.registros[i].texto.isEmpty() && d.registros[i].tipo != QLatin1String("bipe"))
            t << encurtar(d.registros[i].texto, 2000);
    return t.join(QLatin1Char('\n'));
}

QString ultimasMensagens(const InteracaoRegistrada& d) {
    const QString t = dialogosDesde(d, 0);
    return t.isEmpty() ? QString() : QStringLiteral(": ") + t;
}

// A whole number above 0 in ASCII digits, as "^[0-9]*[1-9][0-9]*$" matches it (whose end may
// also stand before one last line end), without a regular expression at every request.
bool inteiroAcimaDeZero(const QString& t) {
    qsizetype n = t.size();
    if (n > 0 && t[n - 1] == QLatin1Char('\n')) --n;
    bool algum = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return false;
        if (c != u'0') algum = true;
    }
    return algum;
}

// Types one text as the buyer would: each character through the focused control's key handler.
bool digitarEm(Workbench& w, const QString& texto) {
    return w.despachar([&] { w.digitar(texto); });
}

} // namespace

SessaoCalculo::SessaoCalculo()
    : w_(std::make_unique<Workbench>(dialogos_)),
      validacao_(std::make_unique<Workbench>(dialogosValidacao_)) {}

SessaoCalculo::~SessaoCalculo() = default;

void SessaoCalculo::encerrar() {
    if (!iniciada_) return;
    w_->despachar([&] { w_->FormClose(); });
    iniciada_ = false;
}

bool SessaoCalculo::iniciar(const ArgumentosCalculo& a, RespostaCalculo& r) {
    QString usuario = a.usuario;
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("TARIFEX_USUARIO");
    if (usuario.isEmpty())
        return falhar(r, QStringLiteral("no user: give --usuario or set TARIFEX_USUARIO")), false;
    const QString senha = qEnvironmentVariable("TARIFEX_SENHA");

    const QString ini = pastaHost() + "dbconfig.ini";
    if (!QFileInfo::exists(ini))
        return falhar(r, QStringLiteral("%1 not found (set TARIFEX_HOST_DIR)").arg(encurtar(ini))), false;

    // A start that failed half-way leaves nothing behind for the next request's start.
    Workbench& w = *w_;
    auto desfazer = [&] {
        w_ = std::make_unique<Workbench>(dialogos_);
        dialogos_.registros.clear();
        return false;
    };
    // CallProc: create the workbench, then connect it to the head store's database.
    w.despachar([&] { w.FormCreate(); });
    if (!w.despachar([&] { LerRegistroLojas(ini, w.g.RegistroLojas); }))
        return falhar(r, dialogosDesde(dialogos_, 0)), desfazer();
    const QString alvora = w.g.RegistroLojas["ALVORA"];
    if (alvora.isEmpty())
        return falhar(r, QStringLiteral("%1 names no ALVORA database").arg(encurtar(ini))), desfazer();
    try {
        IniciarWorkbench(w, QStringLiteral("Tarifex"), alvora, usuario, senha);
    } catch (const std::exception& e) {
        falhar(r, falhaPrimeiraConexao(w.g.RegistroLojas, alvora, e));
        return desfazer();
    }
    if (!w.despachar([&] { w.ProcessarAtivacao(); })) {
        falhar(r, QStringLiteral("the workbench could not start") + ultimasMensagens(dialogos_));
        return desfazer();
    }
    for (const char* n : chaves)
        chavesDoInicio_[QString::fromLatin1(n)] = w.ctl(QString::fromLatin1(n)).marcado();
    retratoDoInicio_.emplace(w);
    dialogosDoInicio_ = static_cast<qsizetype>(dialogos_.registros.size());
    iniciada_ = true;
    return true;
}

// A switch the previous request clicked is clicked back, as a buyer would before the next
// product; what that shows belongs to no request.
void SessaoCalculo::restaurarChaves() {
    Workbench& w = *w_;
    for (const auto& [nome, marcado] : chavesDoInicio_) {
        if (w.ctl(nome).marcado() == marcado) continue;
        w.despachar([&] { w.focar(nome); });
        w.despachar([&] { w.clicar(nome); });
    }
}

RespostaCalculo SessaoCalculo::calcular(const ArgumentosCalculo& a) {
    RespostaCalculo r;
    // Every value is checked before anything runs: a refused one leaves the databases untouched.
    // A whole number above 0, also one beyond 64 bits (it names no product and is looked up as
    // such, as the window does).
    const bool ok = inteiroAcimaDeZero(a.codigo);
    bool cabe = false;
    const long long lido = a.codigo.toLongLong(&cabe);
    const long long codigo = cabe ? lido : std::numeric_limits<long long>::max();
    if (!ok)
        return falhar(r, QStringLiteral("--codigo: %1 is not a whole number above 0").arg(encurtar(a.codigo)),
                      2);
    const int indiceLoja = static_cast<int>(listaLojas().indexOf(a.loja));
    if (indiceLoja < 0)
        return falhar(r,
                      QStringLiteral("--loja: unknown store %1 (stores: %2)")
                          .arg(encurtar(a.loja), listaLojas().join(", ")),
                      2);
    for (const Entrada& e : a.entradas) {
        if (!validacao_->existe(e.campo))
            return falhar(r, QStringLiteral("the workbench has no control named %1").arg(encurtar(e.campo)),
                          2);
        if (const QString erro = valorInvalido(*validacao_, EntradaFicha{e.campo, e.valor}); !erro.isEmpty())
            return falhar(r, erro, 2);
    }

    if (!iniciada_ && !iniciar(a, r)) return r;
    Workbench& w = *w_;
    InteracaoRegistrada& dialogos = dialogos_;
    w.gravacao().Alheios = a.sobrescrever ? PoliticaAlheia::Sobrescrever : PoliticaAlheia::Recusar;
    restaurarChaves();
    retratoDoInicio_->restaurar(w);
    dialogos.registros.resize(static_cast<size_t>(dialogosDoInicio_));
    dialogos.respostaPadrao = a.sim;

    // The store selector, as the buyer chooses an entry of the focused list.
    w.despachar([&] { w.focar("eLojas"); });
    w.ctl("eLojas").setIndice(indiceLoja);
    w.despachar([&] { w.clicar("eLojas"); });
    if (w.loja().Loja != a.loja || !w.AIBQOR.conectado())
        return falhar(r, QStringLiteral("cannot open the database of store %1").arg(a.loja) +
                             ultimasMensagens(dialogos));

    // The standard-price switch is unchecked before the product is loaded, so that the load's own
    // recalculation already works without snapping.
    if (a.semPrecoPadrao && w.ctl("chPrecoPadrao").marcado()) {
        w.despachar([&] { w.focar("chPrecoPadrao"); });
        if (!w.despachar([&] { w.clicar("chPrecoPadrao"); })) return falhar(r, dialogosDesde(dialogos, 0));
    }

    // The code, typed and confirmed with Enter: the interactive product load.
    const qsizetype antesDaCarga = dialogos.registros.size();
    bool carregou = w.despachar([&] { w.focar("eCodigo"); });
    carregou = carregou && digitarEm(w, a.codigo);
    carregou = carregou && w.despachar([&] {
        EventoTecla enter;
        enter.tecla = Tecla::Enter;
        w.teclar(enter);
    });
    if (dialogos.textos().contains(textoNaoEncontrado))
        return falhar(r, QStringLiteral("code %1 not found in store %2: %3")
                             .arg(encurtar(a.codigo))
                             .arg(a.loja, dialogosDesde(dialogos, antesDaCarga)));
    if (!carregou)
        return falhar(r, QStringLiteral("the product %1 could not be loaded:\n%2")
                             .arg(encurtar(a.codigo))
                             .arg(dialogosDesde(dialogos, antesDaCarga)));

    // Each input as a buyer clicking the field: leave the previous one, enter this one, type.
    // A disabled or hidden control cannot be clicked, and a read-only one takes no typing: such an
    // input is not done, and the run says so in its status.
    bool tudoFeito = true;
    for (const Entrada& e : a.entradas) {
        const qsizetype antes = dialogos.registros.size();
        QString naoFeita;
        const bool feito = DigitarEntrada(w, EntradaFicha{e.campo, e.valor}, naoFeita);
        if (!naoFeita.isEmpty()) {
            r.avisos << aviso(naoFeita);
            tudoFeito = false;
        }
        if (!feito)
            return falhar(r, QStringLiteral("%1 failed:\n%2").arg(e.campo, dialogosDesde(dialogos, antes)));
    }
    // The last field is left as the buyer leaves it: by pressing the save button, or else by
    // looking at the result.
    if (!a.entradas.empty()) {
        const qsizetype antes = dialogos.registros.size();
        const QString ultimo = w.focado();
        const bool saiu =
            a.gravar ? w.despachar([&] { w.focar("btGravar"); }) : w.despachar([&] { w.desfocar(); });
        if (!saiu)
            return falhar(r, QStringLiteral("%1 failed:\n%2").arg(ultimo, dialogosDesde(dialogos, antes)));
    }

    // The sheet as the inputs left it: a completed save enters the code field, which clears it.
    EscritaJson saida;
    montarSaida(saida, w, a.loja, codigo);
    QString naoGravado;
    if (a.gravar) {
        // The save reached its end when its closing banner was shown, or, at ROSVALEG, when it
        // ended by switching to the out-of-state prices after every write.
        bool fim = false;
        Controle& banner = w.ctl("Panel1");
        auto anterior = banner.aoMudarTexto;
        banner.aoMudarTexto = [&] {
            if (anterior) anterior();
            if (banner.texto() == textoFinalGravacao || banner.texto() == textoForaDoEstado) fim = true;
        };
        // Only a button on screen and enabled can be pressed.
        Controle& botao = w.ctl("btGravar");
        const qsizetype antes = dialogos.registros.size();
        bool semFalha = false;
        if (botao.visivel() && botao.habilitado()) {
            semFalha = w.despachar([&] { w.focar("btGravar"); });
            semFalha = semFalha && w.despachar([&] { w.clicar("btGravar"); });
        }
        banner.aoMudarTexto = anterior;
        const bool gravado = fim && semFalha;
        saida.nome("gravado").valor(gravado);
        if (!gravado) {
            const QString motivo = dialogosDesde(dialogos, antes);
            const QString alheia = w.gravacao().RecusaAlheia;
            naoGravado = !alheia.isEmpty() ? QStringLiteral("not saved: ") + alheia +
                                                 QStringLiteral(" (--sobrescrever saves anyway)")
                         : !botao.visivel() || !botao.habilitado()
                             ? QStringLiteral("not saved: btGravar is disabled or hidden (no permission to "
                                              "calculate, or \"Exibir calculado\" unchecked)")
                         : motivo.isEmpty() ? QStringLiteral("not saved: the save stopped before its end")
                                            : QStringLiteral("not saved:\n") + motivo;
        }
    }
    saida.nome("mensagens").abrirLista();
    for (const QString& t : dialogos.textos())
        saida.valor(t);
    saida.fecharLista();
    r.saida = saida.texto();
    if (!naoGravado.isEmpty()) return falhar(r, naoGravado);
    if (!tudoFeito) return falhar(r, QStringLiteral("not every input was done (see above)"));
    return r;
}

} // namespace tarifex::cli
