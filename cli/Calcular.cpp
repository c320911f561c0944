#include "Calcular.h"

#include "Argumentos.h"
#include "SaidaJson.h"

#include "common/Caminhos.h"
#include "common/Interacao.h"
#include "db/RegistroLojas.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace tarifex::cli {

namespace {

const QString textoFinalGravacao = QStringLiteral("Final de Gravação");
const QString textoForaDoEstado = QStringLiteral("Valores para fora do Estado (UF)");
const QString textoNaoEncontrado = QStringLiteral("Código não encontrado");

void avisar(const QString& texto) {
    std::fprintf(stderr, "tarifex calcular: %s\n", qPrintable(texto));
}

int falhar(const QString& texto, int status = 1) {
    avisar(texto);
    return status;
}

// The dialogs shown so far, for a failure message.
QString ultimasMensagens(const InteracaoRegistrada& d) {
    QStringList t = d.textos();
    return t.isEmpty() ? QString() : QStringLiteral(": ") + t.join(QStringLiteral(" | "));
}

// Types one text as the buyer would: each character through the focused control's key handler.
void digitarEm(Workbench& w, const QString& texto) {
    w.despachar([&] { w.digitar(texto); });
}

} // namespace

int executarCalcular(const QStringList& argumentos) {
    QString problema;
    std::optional<ArgumentosCalculo> a = lerArgumentos(argumentos, problema);
    if (!a) return falhar(problema + QStringLiteral(" (see `tarifex` for the usage)"), 2);

    QString usuario = a->usuario;
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("TARIFEX_USUARIO");
    if (usuario.isEmpty()) return falhar(QStringLiteral("no user: give --usuario or set TARIFEX_USUARIO"));
    const QString senha = qEnvironmentVariable("TARIFEX_SENHA");

    bool ok = false;
    const long long codigo = a->codigo.toLongLong(&ok);
    if (!ok || codigo <= 0)
        return falhar(QStringLiteral("the code %1 is not a whole number above 0").arg(a->codigo));
    const int indiceLoja = static_cast<int>(listaLojas().indexOf(a->loja));
    if (indiceLoja < 0)
        return falhar(QStringLiteral("unknown store %1 (stores: %2)").arg(a->loja, listaLojas().join(", ")));

    const QString ini = pastaHost() + "dbconfig.ini";
    if (!QFileInfo::exists(ini))
        return falhar(QStringLiteral("%1 not found (set TARIFEX_HOST_DIR)").arg(ini));

    InteracaoRegistrada dialogos;
    dialogos.respostaPadrao = a->sim;
    Workbench w(dialogos);
    for (const Entrada& e : a->entradas)
        if (!w.existe(e.campo))
            return falhar(QStringLiteral("the workbench has no control named %1").arg(e.campo), 2);

    // CallProc: create the workbench, then connect it to the head store's database.
    w.despachar([&] { w.FormCreate(); });
    w.despachar([&] { LerRegistroLojas(ini, w.g.RegistroLojas); });
    const QString alvora = w.g.RegistroLojas["ALVORA"];
    if (alvora.isEmpty()) return falhar(QStringLiteral("%1 names no ALVORA database").arg(ini));
    try {
        IniciarWorkbench(w, QStringLiteral("Tarifex"), alvora, usuario, senha);
    } catch (const std::exception& e) {
        return falhar(
            QStringLiteral("cannot connect to %1: %2").arg(alvora, QString::fromStdString(e.what())));
    }
    if (!w.despachar([&] { w.ProcessarAtivacao(); }))
        return falhar(QStringLiteral("the workbench could not start") + ultimasMensagens(dialogos));

    // The store selector, as a click on the chosen entry.
    w.ctl("eLojas").setIndice(indiceLoja);
    w.despachar([&] { w.clicar("eLojas"); });
    if (w.loja().Loja != a->loja || !w.AIBQOR.conectado())
        return falhar(QStringLiteral("cannot open the database of store %1").arg(a->loja) +
                      ultimasMensagens(dialogos));

    // The standard-price switch is unchecked before the product is loaded, so that the load's own
    // recalculation already works without snapping.
    if (a->semPrecoPadrao && w.ctl("chPrecoPadrao").marcado())
        w.despachar([&] { w.clicar("chPrecoPadrao"); });

    // The code, typed and confirmed with Enter: the interactive product load.
    w.despachar([&] { w.focar("eCodigo"); });
    digitarEm(w, QString::number(codigo));
    w.despachar([&] {
        EventoTecla enter;
        enter.tecla = Tecla::Enter;
        w.teclar(enter);
    });
    if (dialogos.textos().contains(textoNaoEncontrado))
        return falhar(QStringLiteral("code %1 not found in store %2").arg(codigo).arg(a->loja));

    // Each input as a buyer clicking the field: leave the previous one, enter this one, type.
    // A disabled or hidden control cannot be clicked, and a read-only one takes no typing.
    for (const Entrada& e : a->entradas) {
        Controle& c = w.ctl(e.campo);
        if (!c.habilitado() || !w.mostrado(e.campo)) {
            avisar(QStringLiteral("%1 is disabled or hidden: input skipped").arg(e.campo));
            continue;
        }
        w.despachar([&] { w.focar(e.campo); });
        if (!e.valor) continue;
        if (c.somenteLeitura())
            avisar(QStringLiteral("%1 is read-only: %2 not typed").arg(e.campo, *e.valor));
        else
            digitarEm(w, *e.valor);
    }
    if (!a->entradas.empty()) w.despachar([&] { w.desfocar(); });

    // The sheet as the inputs left it: a completed save enters the code field, which clears it.
    QJsonObject saida = montarSaida(w, a->loja, codigo);
    if (a->gravar) {
        // The save reached its end when its closing banner was shown, or, at ROSVALEG, when it
        // ended by switching to the out-of-state prices after every write.
        bool fim = false;
        Controle& banner = w.ctl("Panel1");
        auto anterior = banner.aoMudarTexto;
        banner.aoMudarTexto = [&] {
            if (anterior) anterior();
            if (banner.texto() == textoFinalGravacao || banner.texto() == textoForaDoEstado) fim = true;
        };
        // Only a button on screen and enabled can be clicked.
        Controle& botao = w.ctl("btGravar");
        bool semFalha = false;
        if (botao.visivel() && botao.habilitado()) semFalha = w.despachar([&] { w.clicar("btGravar"); });
        banner.aoMudarTexto = anterior;
        saida.insert("gravado", fim && semFalha);
    }
    saida.insert("mensagens", QJsonArray::fromStringList(dialogos.textos()));

    const QByteArray json = QJsonDocument(saida).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    w.despachar([&] { w.FormClose(); });
    return 0;
}

} // namespace tarifex::cli
