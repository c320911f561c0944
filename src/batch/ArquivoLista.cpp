#include "batch/ArquivoLista.h"
#include "common/Caminhos.h"
#include "common/Erro.h"

namespace tarifex {

void EscreverArquivoLista(const QString& caminho, const ConteudoLista&) {
    throw Erro(QStringLiteral("Arquivo de lista ainda indisponível: ") + caminho);
}

ConteudoLista LerArquivoLista(const QString& caminho) {
    throw Erro(QStringLiteral("Arquivo de lista ainda indisponível: ") + caminho);
}

QString pastaListas() {
    return pastaLista();
}

} // namespace tarifex
