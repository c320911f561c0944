/*
 * Runs calculation requests, read line by line, against a single session. executarFluxo owns the
 * input and the SessaoCalculo, atenderLinha turns a line into a RespostaCalculo, and
 * linhaDeResposta turns that into the bytes sent out. The session is created once the input is
 * open and ended with encerrar when reading stops, so all lines share it. A failed request changes
 * the final exit status but does not stop the loop.
 */
#include "FluxoCalculo.h"

#include "Calcular.h"
#include "EscritaJson.h"
#include "PedidoJson.h"
#include "SessaoCalculo.h"

#include "common/Textos.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarifex::cli {

RespostaCalculo atenderLinha(SessaoCalculo& sessao, const QByteArray& linha, const QString& usuario) {
    QString problema;
    std::optional<ArgumentosCalculo> pedido = lerPedido(linha, problema);
    if (!pedido) {
        RespostaCalculo r;
        r.status = 2;
        r.avisos << problema;
        return r;
    }
    // Set after parsing, so the user given for the whole stream replaces whatever the request left
    // in this field.
    pedido->usuario = usuario;
    return sessao.calcular(*pedido);
}

QByteArray linhaDeResposta(const RespostaCalculo& r) {
    EscritaJson j;
    // The answer grows once: the calculation's members and the few before them.
    j.reservar(static_cast<std::size_t>(r.saida ? r.saida->size() : 0) + 1024);
    j.abrirObjeto();
    j.nome("ok").valor(r.status == 0);
    if (r.status != 0) {
        j.nome("erro").valor(r.avisos.join(QLatin1Char('\n')));
        j.nome("status").valor(static_cast<long long>(r.status));
    }
    if (r.saida) j.membros(*r.saida);
    j.fecharObjeto();
    return j.linha();
}

int executarFluxo(const ArgumentosCalculo& opcoes) {
    const bool entradaPadrao = opcoes.entrada == QLatin1String("-");
    std::FILE* arquivo = entradaPadrao ? stdin : std::fopen(opcoes.entrada.toLocal8Bit().constData(), "rb");
    if (!arquivo) {
        avisarCalcular({QStringLiteral("--entrada: cannot read %1: %2")
                            .arg(encurtar(opcoes.entrada), QString::fromLocal8Bit(std::strerror(errno)))});
        return 1;
    }
    SessaoCalculo sessao;
    bool tudoBem = true;
    char* buffer = nullptr;
    size_t capacidade = 0;
    // getline returns each line as soon as it is there, so a request written to a pipe is
    // answered before the writer sends the next.
    for (ssize_t lidos; (lidos = ::getline(&buffer, &capacidade, arquivo)) >= 0;) {
        // A copy, because getline reuses its buffer on the next turn. Both line endings are
        // stripped, so "\r\n" input works too; a blank line is still passed on and answered.
        QByteArray linha(buffer, lidos);
        while (linha.endsWith('\n') || linha.endsWith('\r'))
            linha.chop(1);
        const RespostaCalculo r = atenderLinha(sessao, linha, opcoes.usuario);
        tudoBem = tudoBem && r.status == 0;
        const QByteArray json = linhaDeResposta(r);
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
        // An integrator reads each answer as it comes.
        std::fflush(stdout);
    }
    // getline returns -1 both at the end of the input and on an error, and only this tells them
    // apart. It has to be asked before fclose, after which the stream may not be used.
    const bool falhouLeitura = std::ferror(arquivo) != 0;
    std::free(buffer);
    if (!entradaPadrao) std::fclose(arquivo);
    sessao.encerrar();
    if (falhouLeitura) {
        avisarCalcular({QStringLiteral("--entrada: reading %1 failed").arg(encurtar(opcoes.entrada))});
        return 1;
    }
    return tudoBem ? 0 : 1;
}

} // namespace tarifex::cli
