#include "SinaisLote.h"

#include <ibase.h>

#include <csignal>

namespace tarifex::cli {

namespace {

volatile std::sig_atomic_t recebido = 0;

void anotar(int sinal) {
    recebido = sinal;
}

// A shutdown the client's own signal handler asks for is refused: the program ends the run itself.
int recusarDesligamentoPorSinal(const int motivo, const int, void*) {
    return motivo == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void instalarSinaisLote() {
    static bool feito = false;
    if (!feito) {
        ISC_STATUS_ARRAY status{};
        fb_shutdown_callback(status, recusarDesligamentoPorSinal, fb_shut_confirmation, nullptr);
        feito = true;
    }
    struct sigaction acao {};
    acao.sa_handler = anotar;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGINT, &acao, nullptr);
    sigaction(SIGTERM, &acao, nullptr);
}

int sinalLoteRecebido() {
    return recebido;
}

} // namespace tarifex::cli
