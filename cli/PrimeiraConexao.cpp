/*
 * Formats the message for a failed connection to ALVORA; the single four-argument arg() call fills
 * every place at once, so a %2 inside the path stays literal.
 */
#include "PrimeiraConexao.h"

#include "common/Textos.h"

namespace tarifex::cli {

QString falhaPrimeiraConexao(const Registro& registro, const QString& caminho, const std::exception& e) {
    const QString loja = QStringLiteral("ALVORA");
    return QStringLiteral("cannot connect to %1: %2\r\rLoja: %3\rBanco: %1\r%4")
        .arg(encurtar(caminho), encurtar(QString::fromStdString(e.what()), 2000), loja,
             origemDoCaminho(registro, loja));
}

} // namespace tarifex::cli
