#pragma once
// The database tests run once on embedded files and once over the local server.
#include "common/BancoTeste.h"
#include "db/Conexao.h"

#include <gtest/gtest.h>

namespace tarifex::teste {

enum class Acesso { Embutido, Servidor };

inline std::string nomeAcesso(const testing::TestParamInfo<Acesso>& info) {
    return info.param == Acesso::Embutido ? "embutido" : "servidor";
}

class BancoDeTeste : public testing::TestWithParam<Acesso> {
  protected:
    void SetUp() override {
        if (GetParam() == Acesso::Servidor && !servidorDisponivel())
            GTEST_SKIP()
                << "no local Firebird server (scripts/servidor-firebird.sh start, TARIFEX_SERVIDOR_TESTE)";
    }
    bool noServidor() const { return GetParam() == Acesso::Servidor; }
    QString novaLojaAqui(const QString& nome = QStringLiteral("loja")) const {
        return noServidor() ? novaLojaNoServidor(nome) : novaLoja(nome);
    }
    QString novoSuporteAqui() const { return noServidor() ? novoSuporteNoServidor() : novoSuporte(); }
    // SYSDBA, with the server's password over the server.
    void credenciar(Conexao& c) const {
        c.definirCredenciais(QStringLiteral("SYSDBA"), noServidor() ? senhaServidor() : QString());
    }
};

} // namespace tarifex::teste
