// The sheet as the window opens it, its events, its keys and its tab order.
#include "pricing/FichaAvulsa.h"

#include <algorithm>
#include <set>

using namespace tarifex;
using namespace tarifex::teste;

TEST(EventosFicha, ValoresCalculadosEOValorDeFabricaComecamTravados) {
    FichaAvulsa s;
    for (const char* campo :
         {"vIPI_Entrada", "vSubstituicao", "vPIS_Entrada", "vCofins_Entrada", "vFrete", "vICMS_Entrada",
          "eValorFabrica", "vIPI_Saida", "vICMS_Saida", "vPIS_Saida", "vCofins_Saida", "vIRPJ", "vCSLL",
          "vDespesas", "vPrevidencia", "vCartaoCredito"})
        EXPECT_TRUE(s.travado(campo)) << campo;
    // The counterpart of the list above: the inputs and the first calculated price must stay open
    // for typing, so a change that locks the whole sheet is caught as well.
    for (const char* campo : {"eNF", "ePedido", "eIPI_Entrada", "eICMS_Saida", "VlCalculado1"})
        EXPECT_FALSE(s.w.ctl(campo).somenteLeitura()) << campo;
}

TEST(EventosFicha, PrecosForaDoEstadoComecamCinzaSomenteLeituraEForaDaOrdemDoTab) {
    FichaAvulsa s;
    // Being read-only does not by itself take a control out of the tab order, so the tab stop is
    // checked separately from the colour and the lock.
    for (const char* campo : {"vlrFora1", "vlrFora2", "vlrFora3", "vlrFora4"}) {
        const Controle& c = s.w.ctl(campo);
        EXPECT_EQ(c.cor(), cores::cinza);
        EXPECT_TRUE(c.somenteLeitura());
        EXPECT_FALSE(c.tabStop());
    }
}

TEST(EventosFicha, ColunasDeComparacaoEMargensDoBalcaoSaoSomenteLeitura) {
    FichaAvulsa s;
    for (const char* campo : {"vlAtual1", "vlAtual4", "VlAtual5", "VlAtual6", "vlAlvora1", "vlAlvora4",
                              "VlAlvora5", "VlAlvora6", "eDifBalcao1", "eDifBalcao2"})
        EXPECT_TRUE(s.w.ctl(campo).somenteLeitura()) << campo;
}

// These defaults shape the other tests: with ePrecoMinimo marked the minimum-price check is
// active, and with chCalculado marked leaving a current-price column recalculates.
TEST(EventosFicha, AsTresChavesComecamMarcadas) {
    FichaAvulsa s;
    for (const char* ch : {"chCalculado", "chPrecoPadrao", "ePrecoMinimo"})
        EXPECT_TRUE(s.w.ctl(ch).marcado()) << ch;
    EXPECT_FALSE(s.w.ctl("btCalcular").visivel());
}

TEST(EventosFicha, SairDeUmaEntradaMarcaAMudancaERecalcula) {
    for (const char* campo : {"eNF",
                              "eDolarEntrada",
                              "ePedido",
                              "eDolarEntradaCalculado",
                              "eIPI_Entrada",
                              "eSubstituicao",
                              "eICMS_Entrada",
                              "ePIS_Entrada",
                              "eCofins_Entrada",
                              "eFrete",
                              "eValorFabrica",
                              "eFilial",
                              "eCAT",
                              "eCusto",
                              "eLucro",
                              "ePIS_Saida",
                              "eCofins_Saida",
                              "ePREVIDENCIA",
                              "eICMS_Saida",
                              "vlAtual1",
                              "VlAtual6",
                              "vlAlvora2",
                              "VlAlvora5"}) {
        // A new sheet for each field, so the flag and the new factory value can only come from
        // leaving this one.
        FichaAvulsa s("VELTRANE");
        s.valores({{"ePedido", 10}});
        s.w.focar(campo);
        // Nothing is typed: entering and leaving the field is enough to set the flag and
        // recalculate.
        s.w.desfocar();
        EXPECT_TRUE(s.w.CalculoAlterado) << campo;
        // Used as the sign that a calculation ran. Writing ePedido alone leaves the factory value
        // at 0,000, as the next test shows; the calculation turns the 10 into 10,000.
        EXPECT_EQ(s.t("eValorFabrica"), "10,000") << campo;
    }
}

TEST(EventosFicha, ColunasDoPrecoAtualSoRecalculamEnquantoMostramOCalculo) {
    FichaAvulsa s("VELTRANE");
    s.valores({{"ePedido", 10}});
    // With the box cleared the column does not show the calculation, so leaving it must still mark
    // the sheet as changed but must not recalculate: the factory value stays at 0,000 in spite of
    // the order of 10.
    s.w.ctl("chCalculado").setMarcado(false);
    s.w.focar("vlAtual1");
    s.w.desfocar();
    EXPECT_TRUE(s.w.CalculoAlterado);
    EXPECT_EQ(s.t("eValorFabrica"), "0,000");
}

TEST(EventosFicha, BotaoCalcularRecalcula) {
    FichaAvulsa s("VELTRANE");
    s.valores({{"ePedido", 10}});
    s.w.clicar("btCalcular");
    EXPECT_EQ(s.t("eValorFabrica"), "10,000");
    // Unlike leaving an entry, the button recalculates without marking the sheet as changed.
    EXPECT_FALSE(s.w.CalculoAlterado);
}

// The profile overwrites eICMS_Saida on every calculation, so the typed rate is kept apart in
// lembrados and put back when the field is entered. Here 4 is typed, leaving the field stores it
// and the profile shows 9, and coming back shows 4 again.
TEST(EventosFicha, EntrarNoIcmsDeSaidaTrazDeVoltaAAliquotaDigitada) {
    FichaAvulsa s("VELTRANE");
    s.w.focar("eICMS_Saida");
    EXPECT_DOUBLE_EQ(s.v("eICMS_Saida"), 0); // nothing remembered yet
    s.w.digitar("4");
    s.w.focar("eNF"); // remembered 4; the profile writes its own 9
    EXPECT_DOUBLE_EQ(s.m.lembrados.icmsSaidaDigitado, 4);
    EXPECT_DOUBLE_EQ(s.v("eICMS_Saida"), 9);
    s.w.focar("eICMS_Saida");
    EXPECT_DOUBLE_EQ(s.v("eICMS_Saida"), 4);
}

TEST(EventosFicha, EntrarNaDataDeEntradaTomaASubstituicaoComoDigitada) {
    FichaAvulsa s("VELTRANE");
    // Set to true beforehand so that its clearing on entry can be seen. The same entry copies the
    // substitution on the sheet, 7, into lembrados.
    s.w.ForaUFFeito = true;
    s.valores({{"eSubstituicao", 7}});
    s.w.focar("eDataEntrada");
    EXPECT_DOUBLE_EQ(s.m.lembrados.substDigitado, 7);
    EXPECT_FALSE(s.w.ForaUFFeito);
}

// The two arrays are paired by position, each quote with its own date. Entering a quote takes its
// value as the reference, and leaving it compares: 5.1 left alone keeps the old date, 5.1 changed
// to 5,25 sets today's.
TEST(EventosFicha, CotacaoMudadaDesdeQueSeEntrouNelaFicaComADataDeHoje) {
    const char* cotacoes[] = {"eDolarNegociado", "eDolarCalculado", "eDolarPago", "eDolarRecalculado"};
    const char* datas[] = {"eDtDolarNegociado", "eDtDolarCalculado", "eDtDolarPago", "eDtDolarRecalculado"};
    const QDate antiga(2020, 1, 2);
    for (int i = 0; i < 4; ++i) {
        FichaAvulsa s;
        s.w.ctl(datas[i]).setData(antiga);
        // Written before the field gets the focus, so 5.1 is already the value found on entry and
        // does not count as a change.
        s.w.campo(cotacoes[i]).setValor(5.1);
        s.w.focar(cotacoes[i]);
        s.w.focar(datas[i]); // unchanged
        EXPECT_EQ(s.w.ctl(datas[i]).data(), antiga) << cotacoes[i];
        s.w.focar(cotacoes[i]);
        s.w.digitar("5,25");
        s.w.focar(datas[i]);
        EXPECT_EQ(s.w.ctl(datas[i]).data(), QDate::currentDate()) << cotacoes[i];
    }
}

TEST(EventosFicha, PontoDigitadoNumCampoNumericoViraVirgula) {
    FichaAvulsa s;
    s.w.focar("eNF");
    // In these fields the dot separates thousands and the comma decimals, so a typed dot has to
    // become a comma for the text to read as 12.5.
    s.w.digitar("12.5");
    EXPECT_EQ(s.t("eNF"), "12,5");
    EXPECT_DOUBLE_EQ(s.v("eNF"), 12.5);
}

TEST(EventosFicha, EnterVaiAoProximoCampoPulandoOsTravados) {
    FichaAvulsa s("VELTRANE");
    s.w.focar("eIPI_Entrada");
    EventoTecla enter;
    enter.tecla = Tecla::Enter;
    s.w.teclar(enter);
    EXPECT_EQ(s.w.focado(), "eSubstituicao"); // vIPI_Entrada is locked
    s.w.focar("eICMS_Entrada");
    s.w.teclar(enter);
    EXPECT_EQ(s.w.focado(), "eDolarEntrada");
}

TEST(EventosFicha, UmBackspaceVoltaOFocoUmaVez) {
    FichaAvulsa s("VELTRANE");
    s.w.focar("ePIS_Entrada");
    EventoTecla volta;
    volta.tecla = Tecla::Backspace;
    int pinturas = s.d.pinturas;
    s.w.teclar(volta);
    // The entry before eSubstituicao is eIPI_Entrada, so landing there would mean that one key
    // press had been handled twice.
    EXPECT_EQ(s.w.focado(), "eSubstituicao");
    EXPECT_GT(s.d.pinturas, pinturas); // the buttons are repainted
}

TEST(EventosFicha, OrdemDoTabNomeiaCadaEntradaUmaVezESoControlesQueExistem) {
    FichaAvulsa s;
    std::set<QString> vistos;
    for (const QString& nome : s.w.ordemTab) {
        EXPECT_TRUE(s.w.existe(nome)) << nome.toStdString();
        // insert reports false for a name already in the set, which catches a control listed
        // twice. The filled set then serves the checks below for names that are missing.
        EXPECT_TRUE(vistos.insert(nome).second) << "twice: " << nome.toStdString();
    }
    // Each numeric field of the sheet must be in the tab order, so a field added to campos() also
    // needs its place in ordemTab.
    for (const Campo* c : s.f.campos())
        EXPECT_TRUE(vistos.count(c->nome())) << c->nome().toStdString();
    for (const char* outro : {"eLojas", "eCodigo", "eData", "eDataEntrada", "eDtDolarNegociado", "chFora"})
        EXPECT_TRUE(vistos.count(outro)) << outro;
    // Gives the position in the tab order; a name that is not listed gets the size of the list, as
    // if it came after all others.
    auto posicao = [&](const char* nome) {
        return std::find(s.w.ordemTab.begin(), s.w.ordemTab.end(), QString(nome)) - s.w.ordemTab.begin();
    };
    // the automatic run walks the sheet in this order
    EXPECT_LT(posicao("eCodigo"), posicao("eData"));
    EXPECT_LT(posicao("eData"), posicao("eDataEntrada"));
    EXPECT_LT(posicao("eDataEntrada"), posicao("eNF"));
    EXPECT_LT(posicao("eNF"), posicao("ePedido"));
    EXPECT_LT(posicao("ePedido"), posicao("VlCalculado1"));
    EXPECT_LT(posicao("VlCalculado4"), posicao("VlBalcao5"));
    EXPECT_LT(posicao("VlBalcao5"), posicao("VlBalcao6"));
}

// Only the first price is written by the test. The others are filled by the handlers that run as
// Enter moves through the fields, so the walk checks the order of the stops and the calculation
// together.
TEST(EventosFicha, EnterPercorreOsPrecosDoAVistaAoSegundoPrecoDeBalcao) {
    FichaAvulsa s("ALVORA", 1000001);
    s.valores({{"VlCalculado1", 100}});
    s.w.focar("VlCalculado1");
    EventoTecla enter;
    enter.tecla = Tecla::Enter;
    QStringList caminho;
    for (int i = 0; i < 7; ++i) {
        s.w.teclar(enter);
        caminho << s.w.focado();
    }
    // The starting field is not in the list, as the focus is noted after each key. The two counter
    // margins come between the counter prices, so both have been visited before VlBalcao6 is
    // reached.
    EXPECT_EQ(caminho, (QStringList{"VlCalculado2", "VlCalculado3", "VlCalculado4", "VlBalcao5",
                                    "eDifBalcao1", "eDifBalcao2", "VlBalcao6"}));
    EXPECT_EQ(s.t("VlCalculado2"), "103,09");
    EXPECT_EQ(s.t("VlBalcao6"), "117,37"); // 111.78 × 1.05, on entering its margin and again itself
}
