#pragma once
// One workbench for many headless calculations: started (connected, activated) at the first
// request that gets that far, and kept with its attachments for the requests that follow.
#include "Argumentos.h"

#include "common/Interacao.h"
#include "workbench/RetratoControles.h"

#include <QByteArray>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace tarifex {
class Controle;
class Workbench;
} // namespace tarifex

namespace tarifex::cli {

// What one calculation gives: the members of the JSON object (EscritaJson.h) when it got as far
// as printing it, the exit status the single command has, and the reasons it writes on standard
// error (in order).
struct RespostaCalculo {
    std::optional<QByteArray> saida;
    int status = 0;
    QStringList avisos;
};

class SessaoCalculo {
  public:
    SessaoCalculo();
    ~SessaoCalculo();
    SessaoCalculo(const SessaoCalculo&) = delete;
    SessaoCalculo& operator=(const SessaoCalculo&) = delete;

    // One request, as `tarifex calcular` runs it alone: store, code, inputs, save; `usuario` of
    // the request is taken at the start only. The workbench stays open afterwards.
    RespostaCalculo calcular(const ArgumentosCalculo& a);
    // Closes the workbench as the window's closing does (once, when it was started).
    void encerrar();

  private:
    bool iniciar(const ArgumentosCalculo& a, RespostaCalculo& r);
    void restaurarChaves();

    InteracaoRegistrada dialogos_;
    std::unique_ptr<Workbench> w_;
    // The controls' kinds and entries as a fresh workbench has them, for checking the values
    // before anything runs.
    InteracaoRegistrada dialogosValidacao_;
    std::unique_ptr<Workbench> validacao_;
    bool iniciada_ = false;
    qsizetype dialogosDoInicio_ = 0;
    // The switches of the sheet as the start left them; a request that clicked one leaves it
    // changed, and the next request finds it as a fresh start does.
    std::map<QString, bool> chavesDoInicio_;
    // How each control looked after the start (enabled, shown, read-only, tab stop, colours,
    // place) and the calculation's flags: a store's profile locks fields that another store's
    // leaves as they are, so a fresh start would not find them locked.
    std::optional<RetratoControles> retratoDoInicio_;
};

} // namespace tarifex::cli
