#pragma once
// The chain's standard prices (tbPrecosPadrao): distinct values in ascending order, searched
// by value. The snapping of price levels reads it (AjustarPrecoPadrao).
#include <optional>
#include <vector>

namespace tarifex {

class PrecosPadrao {
  public:
    void limpar() { valores_.clear(); }
    // Keeps the list sorted; a value already present is not added twice.
    void acrescentar(double valor);
    bool vazia() const { return valores_.empty(); }
    int quantidade() const { return static_cast<int>(valores_.size()); }
    double menor() const { return valores_.front(); }
    double maior() const { return valores_.back(); }
    // The largest value <= v, and the smallest value >= v.
    std::optional<double> ateh(double v) const;
    std::optional<double> desde(double v) const;
    // The smallest value > v.
    std::optional<double> acimaDe(double v) const;
    const std::vector<double>& valores() const { return valores_; }

  private:
    std::vector<double> valores_;
};

} // namespace tarifex
