#pragma once
// The chain as a host has it, for the ratio table: fourteen database files, one for each of the
// thirteen stores at the generator's sizes (GeradorCadeia.h: 50,000 products, 2,000,000 sale
// lines) and the support database with the chain's standard prices and permission rows (those of
// the demo chain); and a workbench on the head store with every store registered, as CallProc
// leaves it. The stores are copies of one store generated once per process (embedded, then
// copied where the server opens it with `--servidor`).
#include "AcessoBanco.h"
#include "GeradorCadeia.h"
#include "Reproducao.h"
#include "Saida.h"
#include "cli/CargaEmLote.h"
#include "cli/SuporteDemo.h"
#include "common/Interacao.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <QFile>

#include <map>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace tarifex::bench {

inline constexpr const char* kLojasDaCadeia[] = {"ALVORA",   "ROSVALE",  "TALUCENA", "MIRANTEL",   "TIRSO",
                                                 "DUNAVERO", "KQT-1",    "VELTRANE", "KQ-ROSVALE", "KQ-LUMIO",
                                                 "KQR-1",    "FERNAVIO", "BASTEVO"};
inline constexpr long long kLinhasVendaCadeia = 2000000;

// A copy of the embedded file `modelo` named `nome`: an embedded file, or a file the local server
// opens ("localhost:path", the server's user owning it).
inline QString copiaNoAcesso(bool servidor, const QString& modelo, const QString& nome) {
    const QString banco = teste::novaLojaDoAcesso(servidor, nome);
    const QString caminho = servidor ? banco.mid(banco.indexOf(QLatin1Char(':')) + 1) : banco;
    QFile::remove(caminho);
    if (!QFile::copy(modelo, caminho))
        throw Erro(QStringLiteral("Cannot copy %1 to %2").arg(modelo, caminho));
    if (const passwd* fb = servidor ? getpwnam("firebird") : nullptr) {
        [[maybe_unused]] const int r =
            ::chown(QFile::encodeName(caminho).constData(), fb->pw_uid, fb->pw_gid);
    }
    return banco;
}

// The store generated once per process, embedded.
inline const QString& lojaGerada() {
    static const QString banco = [] {
        const QString b = teste::novaLoja(QStringLiteral("cadeia-modelo"));
        const auto inicio = Relogio::now();
        gerarCadeia(b, kLinhasVendaCadeia);
        linha(QStringLiteral("# chain: a store of 50,000 products and %1 sale lines generated in %2 s")
                  .arg(kLinhasVendaCadeia)
                  .arg(milissegundos(inicio) / 1000, 0, 'f', 1));
        return b;
    }();
    return banco;
}

// The support database filled as the demo chain's: 655 standard prices, the permission rows.
inline const QString& suporteGerado() {
    static const QString banco = [] {
        const QString b = teste::novoSuporte();
        demo::CargaEmLote carga(b);
        demo::gravarPermissoes(carga);
        demo::gravarPrecosPadrao(carga);
        return b;
    }();
    return banco;
}

struct CadeiaReal {
    InteracaoRegistrada dialogos;
    Globais globais;
    std::unique_ptr<Workbench> w;
    QString suporte;
    std::map<QString, QString> lojas; // store key -> its database
    QString banco;                    // the head store's

    explicit CadeiaReal(bool servidor) {
        const auto inicio = Relogio::now();
        suporte = copiaNoAcesso(servidor, suporteGerado(), QStringLiteral("suporte"));
        for (const char* chave : kLojasDaCadeia)
            lojas[QString::fromLatin1(chave)] =
                copiaNoAcesso(servidor, lojaGerada(), QString::fromLatin1(chave));
        linha(QStringLiteral("# chain: 13 store files and the support database laid in %1 s")
                  .arg(milissegundos(inicio) / 1000, 0, 'f', 1));
        banco = lojas.at(QStringLiteral("ALVORA"));
        globais.RegistroLojas[QStringLiteral("SUPORTE")] = suporte;
        for (const auto& [chave, arquivo] : lojas)
            globais.RegistroLojas[chave] = arquivo;
        w = std::make_unique<Workbench>(dialogos, &globais);
        w->UsuarioSessao = QStringLiteral("DEMO");
        w->AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), teste::senhaDoAcesso(servidor));
        w->AIBQOR.TrocarBanco(banco);
        globais.BancoAtual = banco;
        w->ctl("eLojas").setIndice(0);
        globais.LojaAtual.Loja = w->ctl("eLojas").texto();
        w->focar("eCodigo");
    }
    ~CadeiaReal() {
        if (w) w->AIBQOR.fecharAnexos();
    }
    // Enter the code field and type a code (not timed).
    void digitar(long long codigo) {
        w->desfocar();
        w->focar("eCodigo");
        w->ctl("eCodigo").setTexto(QString::number(codigo));
    }
    void enter() {
        EventoTecla e;
        e.tecla = Tecla::Enter;
        w->teclar(e);
    }
};

} // namespace tarifex::bench
