#pragma once
// The plug-in's window on a private copy of the demo chain, for tests that save: the store
// database read back through a connection of its own, the status banner's texts as they were
// shown, and the prices a field shows.
#include "ui/Paridade.h"

#include "cli/ProgramaTarifex.h"
#include "common/Ini.h"
#include "common/LeituraCrua.h"
#include "common/Numero.h"
#include "workbench/Workbench.h"

#include <QVariantList>

#include <limits>
#include <memory>
#include <vector>

namespace tarifex::teste {

// The number a field shows ("1.234,56" reads 1234.56); NaN when it shows none.
inline double numeroMostrado(const JanelaDoPlugin& j, const QString& campo) {
    const QWidget* w = j.widget(campo);
    double valor = 0;
    if (!w || !lerNumero(textoMostrado(w), valor)) return std::numeric_limits<double>::quiet_NaN();
    return valor;
}

// The texts the status banner Panel1 took, in order, from the moment this is made.
class TextosDoBanner {
  public:
    explicit TextosDoBanner(Controle& painel) : textos_(std::make_shared<QStringList>()) {
        auto anterior = painel.aoAlterar;
        auto textos = textos_;
        auto ultimo = std::make_shared<QString>(painel.texto());
        painel.aoAlterar = [anterior, textos, ultimo](const Controle& c) {
            if (c.texto() != *ultimo) {
                *ultimo = c.texto();
                *textos << c.texto();
            }
            if (anterior) anterior(c);
        };
    }
    const QStringList& textos() const { return *textos_; }

  private:
    // Shared with the observer, which the binder may keep after this object is gone.
    std::shared_ptr<QStringList> textos_;
};

// CallProc's window for user DEMO on ALVORA of a fresh copy of the demo chain, the host folder
// pointing at that copy while it is open.
class JanelaNaCopia {
  public:
    JanelaNaCopia()
        : pasta_(novaCopia()), banco_(ArquivoIni(pasta_ + "/dbconfig.ini").ler("DB", "ALVORA")),
          anterior_(qgetenv("TARIFEX_HOST_DIR")) {
        qputenv("TARIFEX_HOST_DIR", pasta_.toLocal8Bit());
        janela_ = std::make_unique<JanelaDoPlugin>(banco_, QStringLiteral("DEMO"));
    }
    ~JanelaNaCopia() {
        janela_.reset();
        qputenv("TARIFEX_HOST_DIR", anterior_);
    }
    JanelaNaCopia(const JanelaNaCopia&) = delete;
    JanelaNaCopia& operator=(const JanelaNaCopia&) = delete;

    JanelaDoPlugin& j() { return *janela_; }
    Workbench& w() { return janela_->janela()->workbench(); }
    // The ALVORA database of the copy.
    const QString& banco() const { return banco_; }
    std::vector<QVariantList> ler(const QString& sql) const { return lerLinhas(banco_, sql); }

  private:
    static QString novaCopia() {
        aplicacao(); // before the command-line helpers, which would make a non-GUI application
        return copiaDemo();
    }
    QString pasta_;
    QString banco_;
    QByteArray anterior_;
    std::unique_ptr<JanelaDoPlugin> janela_;
};

} // namespace tarifex::teste
