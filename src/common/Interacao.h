#pragma once
// Every modal message, confirmation, file choice and system sound of the workbench goes
// through this interface: the views show real dialogs, tests and the command line record them.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tarifex {

// The seven values of the flags dialog, as texts (six numbers and the ABC letter).
struct DadosFlags {
    QString flag[6];
    QString abc;
};

class Interacao {
  public:
    virtual ~Interacao() = default;
    // Information dialog with one OK button.
    virtual void informar(const QString& texto) = 0;
    // Error dialog with one OK button.
    virtual void erro(const QString& texto) = 0;
    // Plain message box (ShowMessage / MessageBox with OK); `titulo` empty means the default caption.
    virtual void mensagem(const QString& texto, const QString& titulo = {}) = 0;
    // Question with Yes and No; true for Yes.
    virtual bool confirmar(const QString& texto, const QString& titulo) = 0;
    // File choice; empty when cancelled.
    virtual QString escolherArquivo(const QString& titulo, const QString& filtro) = 0;
    // File choice opening in `pasta` with `arquivo` pre-set (either may be empty) and a default
    // extension; empty when cancelled.
    virtual QString escolherArquivoEm(const QString& titulo, const QString& filtro, const QString& pasta,
                                      const QString& arquivo, const QString& extensao) {
        (void)pasta, (void)arquivo, (void)extensao;
        return escolherArquivo(titulo, filtro);
    }
    // Save-as choice with a default extension; empty when cancelled.
    virtual QString escolherArquivoSalvar(const QString& titulo, const QString& filtro,
                                          const QString& extensao) {
        (void)extensao;
        return escolherArquivo(titulo, filtro);
    }
    // The system beep (`informacao`: the information sound instead of the plain beep).
    virtual void bipe(bool informacao = false) = 0;
    // Paint what changed (status banner) without delivering user input.
    virtual void pintar() = 0;
    // Hourglass cursor on or off.
    virtual void cursorEspera(bool espera) = 0;
    // The flags dialog (TFormFlags), filled from `dados`; true for OK with `dados` as edited.
    virtual bool editarFlags(DadosFlags& dados) {
        (void)dados;
        return false;
    }
};

// Records every message in order and answers confirmations from a script; used by the tests,
// the command line and the batch run.
class InteracaoRegistrada : public Interacao {
  public:
    struct Registro {
        QString tipo; // "informar", "erro", "mensagem", "confirmar", "arquivo", "bipe"
        QString texto;
        QString titulo;
    };

    void informar(const QString& texto) override { registros.push_back({"informar", texto, {}}); }
    void erro(const QString& texto) override { registros.push_back({"erro", texto, {}}); }
    void mensagem(const QString& texto, const QString& titulo = {}) override {
        registros.push_back({"mensagem", texto, titulo});
    }
    bool confirmar(const QString& texto, const QString& titulo) override {
        registros.push_back({"confirmar", texto, titulo});
        if (!respostas.isEmpty()) return respostas.takeFirst() == "sim";
        return respostaPadrao;
    }
    QString escolherArquivo(const QString& titulo, const QString&) override {
        registros.push_back({"arquivo", {}, titulo});
        return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
    }
    void bipe(bool informacao = false) override {
        registros.push_back({"bipe", informacao ? "informacao" : "", {}});
    }
    void pintar() override {
        ++pinturas;
        if (aoPintar) aoPintar();
    }
    void cursorEspera(bool espera) override { cursorOcupado = espera; }
    bool editarFlags(DadosFlags& dados) override {
        registros.push_back({"flags", {}, {}});
        if (!respostaFlags) return false;
        dados = *respostaFlags;
        return true;
    }

    // The texts shown in dialogs (beeps, file choices and paints left out), in order.
    QStringList textos() const {
        QStringList r;
        for (const auto& x : registros)
            if (x.tipo != "bipe" && x.tipo != "arquivo" && x.tipo != "flags") r << x.texto;
        return r;
    }
    int bipes() const {
        int n = 0;
        for (const auto& x : registros)
            n += x.tipo == "bipe";
        return n;
    }
    void limpar() { registros.clear(); }

    std::vector<Registro> registros;
    QStringList respostas;                   // "sim" / "nao", used in order by confirmar
    bool respostaPadrao = false;             // answer once the script is used up
    QStringList arquivos;                    // answers of escolherArquivo
    std::optional<DadosFlags> respostaFlags; // OK with these values; none: Cancel
    int pinturas = 0;
    // Runs at every paint: a window test looks at and clicks the window in the middle of an operation.
    std::function<void()> aoPintar;
    bool cursorOcupado = false;
};

} // namespace tarifex
