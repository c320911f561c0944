#include "plugin/RegistroErros.h"
#include "workbench/Workbench.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

// The workbench's handler of every failure that no event handler caught.
namespace tarifex {

namespace {

QString mensagemDe(const std::exception& erro) {
    if (const auto* e = dynamic_cast<const Erro*>(&erro)) return e->mensagem();
    return QString::fromUtf8(erro.what());
}

// The log names the kind of failure: the system's own class for its errors, the C++ type otherwise.
QString classeDe(const std::exception& erro) {
    if (const auto* e = dynamic_cast<const Erro*>(&erro)) return e->classe();
    if (dynamic_cast<const std::bad_alloc*>(&erro)) return QStringLiteral("EOutOfMemory");
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> nome(
        abi::__cxa_demangle(typeid(erro).name(), nullptr, nullptr, &estado), std::free);
    return QString::fromUtf8(estado == 0 && nome ? nome.get() : typeid(erro).name());
}

QString textoDoDialogo(const QString& mensagem) {
    return mensagem + QStringLiteral("\r\rPara mais informações fale com o Administrador do Sistema");
}

} // namespace

void Workbench::tratarErro(const std::exception& erro) {
    try {
        QString foco = focoSobreposto ? focoSobreposto() : QString();
        if (foco.isEmpty()) foco = focado();
        const QString mensagem = mensagemDe(erro);
        const QString classe = classeDe(erro);
        // Deadlock repair: the same database, a fresh connection (every transaction and query ends).
        std::unique_ptr<Erro> falhaReconexao;
        if (mensagem.contains(QStringLiteral("deadlock"))) {
            try {
                AIBQOR.reconectar();
            } catch (const Erro& e) {
                falhaReconexao = std::make_unique<Erro>(e.mensagem(), e.classe());
            } catch (const std::exception& e) {
                falhaReconexao = std::make_unique<Erro>(QString::fromUtf8(e.what()), classeDe(e));
            }
        }
        const QString modulo = Caption;
        RegistrarErro(mensagem, classe, foco, modulo);
        interacao.informar(textoDoDialogo(mensagem));
        // A reconnection that failed is a failure of its own: logged and shown the same way.
        if (falhaReconexao) {
            RegistrarErro(falhaReconexao->mensagem(), falhaReconexao->classe(), foco, modulo);
            interacao.informar(textoDoDialogo(falhaReconexao->mensagem()));
        }
    } catch (...) {
        // The handler itself never fails.
    }
}

} // namespace tarifex
