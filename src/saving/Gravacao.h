#pragma once
// The save sequence, the product write-back and the calculation record.
#include "db/Conexao.h"
#include "saving/ConjuntosValores.h"
#include "saving/PrecosAlheios.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarifex {

class Workbench;

class Gravacao {
  public:
    explicit Gravacao(Workbench& w);

    // ---- save ------------------------------------------------------------------------------
    void btGravarClick();
    void GravarCalculo();
    // Whether the last GravarCalculo reached its end with every write committed; false when a
    // check refused it or a write failed.
    bool GravacaoConcluida = false;
    // A batch item with "Guardar Preço Anterior": the code whose previous prices the save keeps
    // once its checks passed, in its transaction before its first write (0: none).
    long long GuardarPrecoAnteriorDe = 0;

    // ---- another user's save since the load ----------------------------------------------------
    // What a save does when the product's prices or calculation record changed since the load.
    // A batch run never asks: it refuses (unless Sobrescrever).
    PoliticaAlheia Alheios = PoliticaAlheia::Perguntar;
    // The load's view of the product, taken when a product is loaded and again when a save of it
    // commits.
    void GuardarEstadoCarregado(long long codigo);
    const std::optional<EstadoPrecos>& EstadoCarregado() const { return carregado_; }
    // Set by the last GravarCalculo that stopped because the product changed since the load:
    // the notice naming who changed it and when; empty otherwise.
    QString RecusaAlheia;

    // ---- product write-back ------------------------------------------------------------------
    void GravarPrecos(long long codigo, const Quantidades& q, const ConjuntoValores& v);
    // Six prices derived from the 30-day price p.
    void GravarPrecosDerivados(long long codigo, double p);
    void GravarSeisPrecos(long long codigo, double x1, double x2, double x3, double x4, double x5, double x6);
    void GravarQuantidade(long long codigo, long long q);
    void AtualizarCat(long long codigo, double x);
    void AtualizarOrigem(long long codigo, int origem);
    void AtualizarQuantidades(long long codigo, long long q1, long long q2, long long q3, long long q4);
    void eAutomaticoClick();
    void ePrecoMinimoClick();
    // Leaving the quantity fields of the promotional tables (also the overview panel's copies).
    void eQde503Exit();
    void eQde60Exit();
    void eQde701Exit();
    void eQde704Exit();
    void eQde80Exit();

    // ---- calculation record and price history ---------------------------------------------------
    void RegistrarCalculo(long long codigo, const QString& tabela, const ConjuntoValores& v);
    void SalvarPrecoAnterior(long long codigo);
    // P5 and P6 of `v` are not stored.
    void GravarTabelaPromocional(long long codigo, const Quantidades& q, const ConjuntoValores& v,
                                 const QString& tabela);

  private:
    ConjuntoValores valoresDaFicha() const;
    // Opens the save's transaction in `t` once the product holds what was loaded (or what the
    // buyer agreed to overwrite), its row locked by the transaction; false: the save stops.
    bool AbrirSemAlheios(long long codigo, std::optional<TransacaoGravacao>& t);
    BaseDerivacao baseDerivacao() const;
    Workbench& w;
    // Every calculation record of one save carries the same date and time.
    std::optional<QDateTime> momentoGravacao_;
    std::optional<EstadoPrecos> carregado_;
    Consulta conferencia_;
};

// Rounds to `casas` decimals by adding half of the last unit and cutting the rest toward zero
// (judged on the 15-digit decimal form, as every rounding of the system).
double arredondarSomandoMeio(double valor, int casas);

} // namespace tarifex
