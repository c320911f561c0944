#include "pricing/MotorPrecos.h"

#include "plugin/Workbench.h"

namespace tarifex {

MotorPrecos::MotorPrecos(Workbench& w) : w(w) {}

void MotorPrecos::Recalcular() {}
void MotorPrecos::DerivarPrecos() {}
double MotorPrecos::AjustarPrecoPadrao(double, double valor) { return valor; }
void MotorPrecos::CarregarPrecosPadrao() {}
void MotorPrecos::PercentuaisBalcao() {}
double MotorPrecos::ComissaoProduto(long long, const QString&, const QString&) { return 0; }
double MotorPrecos::DespesaTabela(const QString&) { return 17; }
double MotorPrecos::CustoTabela(const QString&, double) { return 0; }
bool MotorPrecos::ValidarPrecoMinimo(const QString&, double, double, double, double) { return true; }
void MotorPrecos::AtualizarEdicaoFora() {}

} // namespace tarifex
