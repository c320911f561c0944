#pragma once
// A progress bar of a window: its range and position, which its view shows.
#include "common/Controle.h"

namespace tarifex {

class BarraProgresso : public Controle {
  public:
    explicit BarraProgresso(QString nome) : Controle(std::move(nome), TipoControle::Painel) {}

    int minimo() const { return minimo_; }
    int maximo() const { return maximo_; }
    int posicao() const { return posicao_; }
    void setFaixa(int minimo, int maximo) {
        if (minimo_ == minimo && maximo_ == maximo) return;
        minimo_ = minimo;
        maximo_ = maximo;
        notificar();
    }
    void setPosicao(int posicao) {
        if (posicao_ == posicao) return;
        posicao_ = posicao;
        notificar();
    }

  private:
    int minimo_ = 0;
    int maximo_ = 100;
    int posicao_ = 0;
};

} // namespace tarifex
