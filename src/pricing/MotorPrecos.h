#pragma once
// The pricing engine: the sheet's events, Recalcular with the nine store profiles, the exit
// steps, price levels and standard prices, commission and minimum prices, out-of-state prices.
#include "common/Controle.h"
#include "pricing/PrecosPadrao.h"

#include <QString>

namespace tarifex {

class Workbench;
class Campo;
struct Perfil;
struct Contexto;
enum class VarianteFabrica;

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
    bool ValidarPrecoMinimo(const QString& tabela, double preco1, double preco2, double preco3,
                            double preco4);
    // Out-of-state prices editable only at ROSVALEG for codes 1000000..4999999 (after a load).
    void AtualizarEdicaoFora();

    // Remembered typed values of the entry rates and of the exit ICMS.
    struct Lembrados {
        double ipiNaEntrada = 0, ipiDigitado = 0;
        double substNaEntrada = 0, substDigitado = 0;
        double icmsNaEntrada = 0, icmsDigitado = 0;
        double icmsSaidaDigitado = 0;
        double pisEntrada = 0, cofinsEntrada = 0;
        // Dollar quotations on entry: negociado, calculado, pago, recalculado.
        double dolarNaEntrada[4] = {0, 0, 0, 0};
    } lembrados;

    // The chain's standard prices (tbPrecosPadrao), loaded at every activation.
    PrecosPadrao tbPrecosPadrao;

    // ---- events of the sheet (wired in the constructor) ----------------------------------
    void SairAlterandoCalculo(); // leave of the inputs that only mark the change and recalculate
    void eIPI_EntradaEnter();
    void eIPI_EntradaExit();
    void eSubstituicaoEnter();
    void eSubstituicaoExit();
    void eICMS_EntradaEnter();
    void eICMS_EntradaExit();
    void eFreteEnter();
    void eICMS_SaidaEnter();
    void eICMS_SaidaExit();
    void VlCalculado1Exit();
    void VlCalculado2Exit();
    void VlCalculado3Exit();
    void VlCalculado4Exit();
    void vlAtualExit(); // the "Atual" and "Alvora" columns
    void SegundoPrecoBalcao();
    void vlrFora2Exit();
    void btCalcularClick();
    void chForaClick();
    void eDataEntradaEnter();
    void eDolarEnter(int cotacao);
    void eDtDolarEnter(int cotacao);
    // The key handler shared by every numeric field of the sheet.
    void CampoFichaKeyDown(const QString& campo, EventoTecla& evento);

  private:
    void EstadosIniciais();
    void LigarEventos();
    void DefinirOrdemTab();

    // The nineteen steps of a profile, in skeleton order.
    void CalcularPerfil(const Perfil& perfil);
    void PassoIPIEntrada();
    void PassoSubstituicao();
    void PassoPISCofinsEntrada();
    void PassoFrete();
    void PassoICMSEntrada();
    void PassoValorFabrica(VarianteFabrica variante);
    void PassoCAT();
    void PassoIPISaida();
    void PassoICMSSaida(const Perfil& perfil, const Contexto& c);
    void PassoPISCofinsSaida(const Perfil& perfil, const Contexto& c);
    void PassoIRPJ(const Perfil& perfil, const Contexto& c);
    void PassoCSLL(const Perfil& perfil, const Contexto& c);
    void PassoDespesas();
    void PassoPrevidencia(const Perfil& perfil, const Contexto& c);
    void PassoCartaoCredito();
    void PassoReducaoCAT();
    void PassoCustoSaida();
    void PassoValorFilial();
    void PassoMargem();

    // Context read by the steps.
    const QString& legenda();
    bool lojaE(const char* nome);

    Workbench& w;
};

} // namespace tarifex
