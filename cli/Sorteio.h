#pragma once
// Deterministic pseudo-random numbers for the demo chain: the same seed gives the same chain on
// every machine (the standard distributions differ between libraries, so none is used).
#include <cstdint>

namespace tarifex::demo {

class Sorteio {
  public:
    explicit Sorteio(std::uint64_t semente) : estado_(semente) {}

    // splitmix64
    std::uint64_t proximo() {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from `de` to `ate`, both included.
    int inteiro(int de, int ate) {
        return de + static_cast<int>(proximo() % static_cast<std::uint64_t>(ate - de + 1));
    }
    // A number in [de, ate).
    double real(double de, double ate) {
        return de + (ate - de) * static_cast<double>(proximo() >> 11) / 9007199254740992.0;
    }
    // True with probability `p`.
    bool chance(double p) { return real(0.0, 1.0) < p; }
    template <typename T, std::size_t N> const T& um(const T (&lista)[N]) { return lista[proximo() % N]; }

  private:
    std::uint64_t estado_;
};

} // namespace tarifex::demo
