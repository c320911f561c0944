/*
 * Sets up a test bench in a fixed order: database copies, then dbconfig.ini with the matching
 * registry in `globais`, then the environment variable, and the Workbench last, when all of these
 * are in place. A test calls conectar() before work that needs the store connection. naLoja and
 * noSuporte go through executar and do not depend on it.
 */
#include "common/Bancada.h"

#include "common/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace tarifex::teste {

namespace {
const char* chaves[] = {"SUPORTE",  "ALVORA",     "ROSVALE",  "TALUCENA", "MIRANTEL", "TIRSO",   "DUNAVERO",
                        "KQT-1",    "VELTRANE",   "KQ-ROSVALE", "KQ-LUMIO", "KQR-1", "FERNAVIO", "BASTEVO"};
}

Bancada::Bancada(const QString& u) : usuario(u) {
    loja = novaLoja();
    suporte = novoSuporte();
    pastaHost = pastaTemporaria() + "/host";
    QDir().mkpath(pastaHost);
    QFile f(pastaHost + "/dbconfig.ini");
    if (f.open(QIODevice::WriteOnly)) {
        QTextStream out(&f);
        out << "[DB]\r\n";
        // File and RegistroLojas get the same path for each key; every key but SUPORTE shares the
        // one store copy.
        for (const char* c : chaves) {
            QString k = QString::fromLatin1(c);
            out << k << "=" << (k == "SUPORTE" ? suporte : loja) << "\r\n";
            globais.RegistroLojas[k] = k == "SUPORTE" ? suporte : loja;
        }
    }
    qputenv("TARIFEX_HOST_DIR", pastaHost.toLocal8Bit());
    w = std::make_unique<Workbench>(dialogos, &globais);
}

Bancada::~Bancada() {
    if (w) w->AIBQOR.desconectar();
}

void Bancada::conectar() {
    w->UsuarioSessao = usuario;
    w->AIBQOR.desconectar();
    w->AIBQOR.definirBanco(loja);
    w->AIBQOR.definirCredenciais("SYSDBA", "");
    w->AIBQOR.conectar();
    globais.BancoAtual = loja;
    w->ctl("eLojas").setIndice(0);
    // Read back from the control, so LojaAtual matches index 0.
    globais.LojaAtual.Loja = w->ctl("eLojas").texto();
    w->focar("eCodigo");
}

void Bancada::naLoja(const QStringList& comandos) { executar(loja, comandos); }
void Bancada::noSuporte(const QStringList& comandos) { executar(suporte, comandos); }

} // namespace tarifex::teste
