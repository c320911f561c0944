#pragma once
// "Todas as lojas": the purchase on the workbench's sheet priced at every store of the registry,
// side by side. It runs on a second workbench of its own, hidden, with the session's user and the
// store registry, so the workbench it compares for is left exactly as it was and nothing is
// written. The second workbench is kept, with its attachments, for the next comparison.
#include "common/Interacao.h"
#include "workbench/CalculoEmLoja.h"
#include "workbench/Globais.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tarifex {

class Workbench;

// One store's column.
struct PrecoLoja {
    struct Taxa {
        QString campo; // the rate's field (eICMS_Saida ...)
        QString nome;  // its caption ("ICMS" ...)
        double percentual = 0;
        double valor = 0;
    };
    QString loja;
    QString falha; // why the store has no prices (its database, the product); empty when priced
    QStringList naoFeitas;
    QString perfil;          // the store's pricing profile
    double custoEntrada = 0; // eValorFabrica: landed cost of one unit
    std::vector<Taxa> taxasSaida;
    double custoSaida = 0; // eCusto
    double precos[6] = {}; // VlCalculado1..4, VlBalcao5, VlBalcao6
    double lucro = 0;      // eLucro
    int corLucro = 0;      // its font colour (cores::)
    double atuais[6] = {}; // the store's saved prices: vlAtual1..4, VlAtual5, VlAtual6
    bool precificado() const { return falha.isEmpty(); }
};

// The columns read from a workbench that has just priced a store.
PrecoLoja lerPrecoLoja(Workbench& w, const QString& loja);

// What the sheet's purchase is: the product's code and every purchase field the buyer can type
// into, with its text, in the sheet's tab order.
struct CompraDaFicha {
    QString codigo; // empty when no product is loaded

    std::vector<EntradaFicha> entradas;
    bool semPrecoPadrao = false;
};
CompraDaFicha compraDaFicha(Workbench& w);

// Prices `compra` at each store of the list in turn on `w` (activated, nothing loaded), each store
// from the states `w` had when this began, as a workbench that has just started: what one store's
// profile leaves on the sheet (locks, rates it does not set) never reaches the next. After each
// store `aoPrecificar` reads the sheet.
void PrecificarCadaLoja(Workbench& w, InteracaoRegistrada& dialogos, const CompraDaFicha& compra,
                        const std::function<void(const QString& loja, const ResultadoEmLoja&)>& aoPrecificar);

class TodasLojas {
  public:
    // `principal` must be connected (a CallProc ran); it is only read.
    explicit TodasLojas(Workbench& principal);
    ~TodasLojas();
    TodasLojas(const TodasLojas&) = delete;
    TodasLojas& operator=(const TodasLojas&) = delete;

    // The purchase of `principal`'s sheet as it stands, at each store of the list in order.
    // A store that cannot be priced has its reason in its column; the others go on. No column
    // without a product on the sheet.
    std::vector<PrecoLoja> comparar();
    // The same for a purchase given as such.
    std::vector<PrecoLoja> comparar(const CompraDaFicha& compra);

    Workbench& oculto() { return *oculto_; }

  private:
    void preparar();
    Workbench& principal_;
    Globais globais_;
    InteracaoRegistrada dialogos_;
    std::unique_ptr<Workbench> oculto_;
    bool preparado_ = false;
};

} // namespace tarifex
