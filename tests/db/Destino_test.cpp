// Where a database name leads, and the guard that keeps test runs on this machine.
#include "db/Destino.h"
#include "db/RegistroLojas.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tarifex;

TEST(Destino, NomeDoBancoLevaAUmArquivoOuAUmServidor) {
    struct Caso {
        const char* banco;
        const char* servidor;
        bool local;
    };
    const Caso casos[] = {
        {"/tmp/loja/qor.fdb", "", true},
        {"qor.fdb", "", true},
        {"localhost:/srv/qor.fdb", "localhost", true},
        {"LOCALHOST:d:\\qor\\dados\\qor.fdb", "LOCALHOST", true},
        {"localhost/3051:/srv/qor.fdb", "localhost", true},
        {"127.0.0.1:/srv/qor.fdb", "127.0.0.1", true},
        {"127.255.10.2/3050:/srv/qor.fdb", "127.255.10.2", true},
        {"[::1]:/srv/qor.fdb", "::1", true},
        {"inet://localhost:3050//srv/qor.fdb", "localhost", true},
        {"inet://127.0.0.1/srv/qor.fdb", "127.0.0.1", true},
        {"192.168.0.250:d:\\qor\\dados\\qor.fdb", "192.168.0.250", false},
        {"servidor:/srv/qor.fdb", "servidor", false},
        {"localhost.example.com:/srv/qor.fdb", "localhost.example.com", false},
        {"128.0.0.1:/srv/qor.fdb", "128.0.0.1", false},
        {"127.0.0.256:/x.fdb", "127.0.0.256", false},
        {"inet://10.0.0.1:3050/x.fdb", "10.0.0.1", false},
        {"[fe80::1]:/x.fdb", "fe80::1", false},
        // The client of this system reads a drive letter as a host name.
        {"d:\\qor\\dados\\qor.fdb", "d", false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(servidorDoBanco(c.banco), c.servidor) << c.banco;
        EXPECT_EQ(bancoLocal(c.banco), c.local) << c.banco;
    }
}

TEST(Destino, CaminhosPadraoDoRegistroFicamNestaMaquina) {
    // Every path the registry can produce without dbconfig.ini: the built-in server address
    // (a build setting, "localhost" here) and the default paths of all fourteen keys.
    ASSERT_EQ(chavesRegistro().size(), 14);
    for (const QString& chave : chavesRegistro()) {
        const QString caminho = caminhoPadraoDaChave(chave);
        EXPECT_FALSE(caminho.isEmpty()) << chave.toStdString();
        EXPECT_TRUE(bancoLocal(caminho)) << caminho.toStdString();
    }
}

TEST(DestinoDeathTest, ComSomenteLocalUmEnderecoDeForaParaOPrograma) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            setenv("TARIFEX_SOMENTE_LOCAL", "1", 1);
            conferirDestino(QStringLiteral("192.168.0.250:d:\\qor\\dados\\qor.fdb"));
        },
        "connection to \"192.168.0.250:d:.*refused");
    // A file or this machine passes.
    setenv("TARIFEX_SOMENTE_LOCAL", "1", 1);
    conferirDestino(QStringLiteral("/tmp/qor.fdb"));
    conferirDestino(QStringLiteral("localhost:/tmp/qor.fdb"));
}
