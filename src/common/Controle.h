#pragma once
// A named control of a window, as the rules see it: text or caption, states, colours and its
// event handlers. The views mirror it; the model drives it. Colours are the window system's
// BGR integers as the rules give them (14540253 light grey, 16777215 white, 255 red ...).
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarifex {

enum class TipoControle { Rotulo, Texto, Numero, Combo, Data, Caixa, Radio, Botao, Painel };

namespace cores {
constexpr int branco = 16777215;
constexpr int cinzaClaro = 14540253;
constexpr int cinza = 11184810;
constexpr int preto = 0;
constexpr int vermelho = 255;
constexpr int azul = 16711680;
} // namespace cores

// Keys the model handles (the rest arrive as text).
enum class Tecla { Nenhuma, Enter, Backspace, Escape, Tab, F5, F6, Caractere };

struct EventoTecla {
    Tecla tecla = Tecla::Nenhuma;
    QChar caractere;         // for Tecla::Caractere; a handler may change it (".")
    bool descartada = false; // set by a handler to drop the key
};

class Controle {
  public:
    Controle(QString nome, TipoControle tipo) : nome_(std::move(nome)), tipo_(tipo) {}
    virtual ~Controle() = default;
    Controle(const Controle&) = delete;
    Controle& operator=(const Controle&) = delete;

    const QString& nome() const { return nome_; }
    TipoControle tipo() const { return tipo_; }

    // Text of an edit or caption of a label, button or panel. Setting it runs the text-changed
    // handler when the text really changes (as the window system does).
    const QString& texto() const {
        if (textoPendente_) formarTexto();
        return texto_;
    }
    void setTexto(const QString& t);

    bool habilitado() const { return habilitado_; }
    void setHabilitado(bool v) {
        if (habilitado_ != v) {
            habilitado_ = v;
            notificar();
        }
    }
    bool visivel() const { return visivel_; }
    void setVisivel(bool v) {
        if (visivel_ != v) {
            visivel_ = v;
            notificar();
        }
    }
    bool somenteLeitura() const { return somenteLeitura_; }
    void setSomenteLeitura(bool v) {
        if (somenteLeitura_ != v) {
            somenteLeitura_ = v;
            notificar();
        }
    }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool v) {
        if (tabStop_ != v) {
            tabStop_ = v;
            notificar();
        }
    }
    int cor() const { return cor_; }
    void setCor(int c) {
        if (cor_ != c) {
            cor_ = c;
            notificar();
        }
    }
    int corFonte() const { return corFonte_; }
    void setCorFonte(int c) {
        if (corFonte_ != c) {
            corFonte_ = c;
            notificar();
        }
    }

    // Check boxes and radio buttons. Setting it runs the click handler when the state changes,
    // as a programmatic Checked := does.
    bool marcado() const { return marcado_; }
    void setMarcado(bool v);

    // Combos: the entries and the selected index (-1: no entry); texto() is the selected entry.
    const QStringList& itens() const { return itens_; }
    void setItens(const QStringList& itens);
    int indice() const { return indice_; }
    void setIndice(int i);

    // Select the whole text of an edit (for overtyping); the view selects when the count grows.
    void selecionarTudo() {
        ++selecoes_;
        notificar();
    }
    int selecoes() const { return selecoes_; }

    // Where the rules place the control on its window (left, top); the view keeps its own place
    // until a position is given.
    bool posicionado() const { return esquerda_ >= 0; }
    int esquerda() const { return esquerda_; }
    int topo() const { return topo_; }
    void setPosicao(int esquerda, int topo) {
        if (esquerda_ != esquerda || topo_ != topo) {
            esquerda_ = esquerda;
            topo_ = topo;
            notificar();
        }
    }

    // Date pickers.
    const QDate& data() const { return data_; }
    void setData(const QDate& d) {
        if (data_ != d) {
            data_ = d;
            notificar();
        }
    }

    // Event handlers, wired by the subsystems that own the events.
    std::function<void()> aoEntrar;
    std::function<void()> aoSair;
    std::function<void()> aoClicar;     // click, or a change of `marcado` / the combo selection
    std::function<void()> aoMudarTexto; // text changed
    std::function<void()> aoPressionarMouse;
    std::function<void()> aoSoltarMouse;
    std::function<void(EventoTecla&)> aoTecla;

    // One observer, the view's binder.
    std::function<void(const Controle&)> aoAlterar;

  protected:
    void notificar() {
        if (aoAlterar) aoAlterar(*this);
    }
    // A control that keeps its content in another form (a number) makes its text only when
    // something reads it: it marks the text pending and fills it in textoFormado().
    void marcarTextoPendente() { textoPendente_ = true; }
    bool textoPendente() const { return textoPendente_; }
    virtual QString textoFormado() const { return texto_; }
    // Runs after setTexto changed the text (before the observers hear of it).
    virtual void textoDefinido() {}
    // The text-changed handler and the observer, as setTexto runs them.
    void avisarMudancaTexto() {
        notificar();
        if (aoMudarTexto) aoMudarTexto();
    }

  private:
    void formarTexto() const {
        texto_ = textoFormado();
        textoPendente_ = false;
    }

    QString nome_;
    TipoControle tipo_;
    mutable QString texto_;
    mutable bool textoPendente_ = false;
    bool habilitado_ = true;
    bool visivel_ = true;
    bool somenteLeitura_ = false;
    bool tabStop_ = true;
    int cor_ = cores::branco;
    int corFonte_ = cores::preto;
    bool marcado_ = false;
    QStringList itens_;
    int indice_ = -1;
    QDate data_;
    int selecoes_ = 0;
    int esquerda_ = -1;
    int topo_ = -1;
};

} // namespace tarifex
