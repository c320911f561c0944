#pragma once
// The pricing engine: the sheet's events, Recalcular with the nine store profiles, the exit
// steps, price levels and standard prices, commission and minimum prices, out-of-state prices.
#include <QString>

namespace tarifex {

class Workbench;

class MotorPrecos {
public:
    explicit MotorPrecos(Workbench& w);
    void Recalcular();
    void DerivarPrecos();
    double AjustarPrecoPadrao(double piso, double valor);
    void CarregarPrecosPadrao();
    void PercentuaisBalcao();
    double ComissaoProduto(long long codigo, const QString& nome, const QString& classe);
    double DespesaTabela(const QString& tabela);
    double CustoTabela(const QString& tabela, double preco);
    bool ValidarPrecoMinimo(const QString& tabela, double preco1, double preco2, double preco3, double preco4);
    // Out-of-state prices editable only at ROSVALEG for codes 1000000..4999999 (after a load).
    void AtualizarEdicaoFora();

    // Remembered typed values of the entry rates and of the exit ICMS.
    struct Lembrados {
        double ipiNaEntrada = 0, ipiDigitado = 0;
        double substNaEntrada = 0, substDigitado = 0;
        double icmsNaEntrada = 0, icmsDigitado = 0;
        double icmsSaidaDigitado = 0;
        double pisEntrada = 0, cofinsEntrada = 0;
    } lembrados;

private:
    Workbench& w;
};

} // namespace tarifex
