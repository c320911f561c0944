// The events of the calculation sheet, the memory of typed values and the key handler that all
// numeric fields share.
#include "pricing/MotorPrecos.h"
#include "workbench/Workbench.h"

namespace tarifex {

// Called from the constructor. The handlers capture this and are held by the controls of w, so the
// engine must stay at its address for as long as those controls can fire.
void MotorPrecos::LigarEventos() {
    Ficha& f = w.ficha;
    auto sair = [this](Campo& c, void (MotorPrecos::*acao)()) {
        c.aoSair = [this, acao] { (this->*acao)(); };
    };
    auto entrar = [this](Controle& c, void (MotorPrecos::*acao)()) {
        c.aoEntrar = [this, acao] { (this->*acao)(); };
    };

    // eFrete gets its exit handler here and its enter handler below. The rates whose typed value
    // is remembered are left out of this list, because their own exit handlers must store the
    // value before they call SairAlterandoCalculo.
    for (Campo* c : {&f.eNF, &f.eDolarEntrada, &f.ePedido, &f.eDolarEntradaCalculado, &f.ePIS_Entrada,
                     &f.eCofins_Entrada, &f.eFrete, &f.eValorFabrica, &f.eFilial, &f.eCAT, &f.eCusto,
                     &f.eLucro, &f.ePIS_Saida, &f.eCofins_Saida, &f.ePREVIDENCIA})
        sair(*c, &MotorPrecos::SairAlterandoCalculo);

    entrar(f.eIPI_Entrada, &MotorPrecos::eIPI_EntradaEnter);
    sair(f.eIPI_Entrada, &MotorPrecos::eIPI_EntradaExit);
    entrar(f.eSubstituicao, &MotorPrecos::eSubstituicaoEnter);
    sair(f.eSubstituicao, &MotorPrecos::eSubstituicaoExit);
    entrar(f.eICMS_Entrada, &MotorPrecos::eICMS_EntradaEnter);
    sair(f.eICMS_Entrada, &MotorPrecos::eICMS_EntradaExit);
    entrar(f.eFrete, &MotorPrecos::eFreteEnter);
    entrar(f.eICMS_Saida, &MotorPrecos::eICMS_SaidaEnter);
    sair(f.eICMS_Saida, &MotorPrecos::eICMS_SaidaExit);

    sair(f.VlCalculado1, &MotorPrecos::VlCalculado1Exit);
    sair(f.VlCalculado2, &MotorPrecos::VlCalculado2Exit);
    sair(f.VlCalculado3, &MotorPrecos::VlCalculado3Exit);
    sair(f.VlCalculado4, &MotorPrecos::VlCalculado4Exit);
    entrar(f.VlBalcao6, &MotorPrecos::SegundoPrecoBalcao);
    entrar(f.eDifBalcao2, &MotorPrecos::SegundoPrecoBalcao);
    // PercentuaisBalcao writes only eDifBalcao1 and eDifBalcao2, which are not in this list, so
    // updating the margins does not start the handler again.
    for (Campo* c : {&f.VlBalcao5, &f.VlBalcao6, &f.eCusto})
        c->aoMudarTexto = [this] { PercentuaisBalcao(); };

    for (Campo* c : {&f.vlAtual1, &f.vlAtual2, &f.vlAtual3, &f.vlAtual4, &f.VlAtual5, &f.VlAtual6,
                     &f.vlAlvora1, &f.vlAlvora2, &f.vlAlvora3, &f.vlAlvora4, &f.VlAlvora5, &f.VlAlvora6})
        sair(*c, &MotorPrecos::vlAtualExit);
    sair(f.vlrFora2, &MotorPrecos::vlrFora2Exit);

    w.ctl("btCalcular").aoClicar = [this] { btCalcularClick(); };
    w.ctl("chFora").aoClicar = [this] { chForaClick(); };
    entrar(w.ctl("eDataEntrada"), &MotorPrecos::eDataEntradaEnter);

    // Both arrays follow the order used by cotacao() and Lembrados::dolarNaEntrada. The index ties
    // a quotation to its date and its remembered value, so a new order has to be applied to all of
    // them.
    Campo* cotacoes[] = {&f.eDolarNegociado, &f.eDolarCalculado, &f.eDolarPago, &f.eDolarRecalculado};
    const char* datas[] = {"eDtDolarNegociado", "eDtDolarCalculado", "eDtDolarPago", "eDtDolarRecalculado"};
    for (int i = 0; i < 4; ++i) {
        cotacoes[i]->aoEntrar = [this, i] { eDolarEnter(i); };
        w.ctl(datas[i]).aoEntrar = [this, i] { eDtDolarEnter(i); };
    }

    // The name is captured by value so that the shared handler knows which field the key came from
    // when it checks the focus.
    for (Campo* c : f.campos()) {
        const QString nome = c->nome();
        c->aoTecla = [this, nome](EventoTecla& e) { CampoFichaKeyDown(nome, e); };
    }
}

void MotorPrecos::SairAlterandoCalculo() {
    // Set before recalculating: Recalcular may return early without a product code or stop on an
    // exception, and the change stays marked either way.
    w.CalculoAlterado = true;
    Recalcular();
}

void MotorPrecos::eIPI_EntradaEnter() {
    lembrados.ipiNaEntrada = w.ficha.eIPI_Entrada.valor();
}

void MotorPrecos::eIPI_EntradaExit() {
    // Stored before the recalculation, because PassoIPIEntrada compares it with the value on
    // entry. Entering at 10 and leaving at 12 makes 12 count as typed; entering and leaving at 12
    // makes both equal, and the rules decide again.
    lembrados.ipiDigitado = w.ficha.eIPI_Entrada.valor();
    SairAlterandoCalculo();
}

void MotorPrecos::eSubstituicaoEnter() {
    lembrados.substNaEntrada = w.ficha.eSubstituicao.valor();
}

void MotorPrecos::eSubstituicaoExit() {
    lembrados.substDigitado = w.ficha.eSubstituicao.valor();
    SairAlterandoCalculo();
}

void MotorPrecos::eICMS_EntradaEnter() {
    lembrados.icmsNaEntrada = w.ficha.eICMS_Entrada.valor();
}

void MotorPrecos::eICMS_EntradaExit() {
    lembrados.icmsDigitado = w.ficha.eICMS_Entrada.valor();
    SairAlterandoCalculo();
}

// With a substitution rate the entry ICMS is zeroed as soon as the freight is reached.
void MotorPrecos::eFreteEnter() {
    if (w.ficha.eSubstituicao.valor() > 0) w.ficha.eICMS_Entrada.setValor(0);
    // Recalculates on entry without marking the sheet as changed.
    Recalcular();
}

void MotorPrecos::eICMS_SaidaEnter() {
    // Brings back the value last left in the field: if it was left at 18 and has since become 12,
    // entering shows 18 again. A remembered 0 restores nothing.
    if (lembrados.icmsSaidaDigitado > 0) w.ficha.eICMS_Saida.setValor(lembrados.icmsSaidaDigitado);
}

void MotorPrecos::eICMS_SaidaExit() {
    lembrados.icmsSaidaDigitado = w.ficha.eICMS_Saida.valor();
    SairAlterandoCalculo();
}

void MotorPrecos::VlCalculado1Exit() {
    // Derives first, so that the recalculation runs on the new price levels.
    DerivarPrecos();
    Recalcular();
}

// Of the price levels only the 30-day price marks the sheet as changed.
void MotorPrecos::VlCalculado2Exit() {
    Ficha& f = w.ficha;
    w.CalculoAlterado = true;
    // The cash price is the floor: with the switch on and the value inside the standard list, a
    // lower value is raised to it before snapping. Levels 3 and 4 are not derived again here.
    f.VlCalculado2.setValor(AjustarPrecoPadrao(f.VlCalculado1.valor(), f.VlCalculado2.valor()));
}

void MotorPrecos::VlCalculado3Exit() {
    Ficha& f = w.ficha;
    f.VlCalculado3.setValor(AjustarPrecoPadrao(f.VlCalculado2.valor(), f.VlCalculado3.valor()));
}

void MotorPrecos::VlCalculado4Exit() {
    Ficha& f = w.ficha;
    f.VlCalculado4.setValor(AjustarPrecoPadrao(f.VlCalculado3.valor(), f.VlCalculado4.valor()));
}

void MotorPrecos::vlAtualExit() {
    w.CalculoAlterado = true;
    // The change is marked even when the switch is off and nothing is recalculated.
    if (w.ctl("chCalculado").marcado()) Recalcular();
}

void MotorPrecos::btCalcularClick() {
    Recalcular();
}

void MotorPrecos::eDataEntradaEnter() {
    // Only the typed side is renewed, so a rate that differs from the one remembered on entry
    // counts as typed: with 0 remembered and 8 in the field, PassoSubstituicao keeps 8.
    lembrados.substDigitado = w.ficha.eSubstituicao.valor();
    w.ForaUFFeito = false;
}

namespace {
// i must be 0 to 3, the range that LigarEventos binds.
Campo& cotacao(Ficha& f, int i) {
    Campo* cotacoes[] = {&f.eDolarNegociado, &f.eDolarCalculado, &f.eDolarPago, &f.eDolarRecalculado};
    return *cotacoes[i];
}
} // namespace

void MotorPrecos::eDolarEnter(int i) {
    lembrados.dolarNaEntrada[i] = cotacao(w.ficha, i).valor();
}

// A quotation changed since it was entered dates itself today.
void MotorPrecos::eDtDolarEnter(int i) {
    const char* datas[] = {"eDtDolarNegociado", "eDtDolarCalculado", "eDtDolarPago", "eDtDolarRecalculado"};
    // A quotation entered at 5.10 and changed to 5.25 sets the date; an unchanged one leaves it
    // alone. The remembered value is 0 until the quotation is first entered.
    if (cotacao(w.ficha, i).valor() != lembrados.dolarNaEntrada[i])
        w.ctl(datas[i]).setData(QDate::currentDate());
}

// The window's own key preview already moves the focus back on Backspace; the field moves it
// only while it still has the focus, so one key moves the focus once.
void MotorPrecos::CampoFichaKeyDown(const QString& campo, EventoTecla& e) {
    switch (e.tecla) {
    case Tecla::Caractere:
        // The event is passed by reference, so the caller sees the comma: 12.5 is typed in as
        // 12,5.
        if (e.caractere == QLatin1Char('.')) e.caractere = QLatin1Char(',');
        break;
    case Tecla::Enter:
        if (w.focado() == campo) w.focarProximo();
        break;
    case Tecla::Backspace:
        if (w.focado() == campo) w.focarAnterior();
        break;
    default:
        break;
    }
    // Runs after every key, including those the switch ignores.
    w.AtualizarBotoes();
}

} // namespace tarifex
