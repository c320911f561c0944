// `tarifex calcular --gravar` when another user's save commits after the program loaded the
// product: refused with exit status 1, naming who and when, unless --sobrescrever.
#include "cli/ProgramaTarifex.h"

#include "common/BancoTeste.h"
#include "common/Ini.h"

#include <gtest/gtest.h>

using namespace tarifex::teste;

namespace {

// The other user's save of 1000004 commits, in a transaction of its own, at the moment the
// program's save first touches the product's row: after its load, before its writes.
void outroUsuarioGravaDuranteAGravacao(const QString& banco) {
    executar(banco, {"create table marca_outro (feito integer)", "grant all on marca_outro to public",
                     "create trigger outro_usuario for Produtos before update as begin "
                     "if (new.Codigo = 1000004 and not exists (select 1 from marca_outro)) then "
                     "in autonomous transaction do begin "
                     "insert into marca_outro values (1); "
                     "update or insert into Calculo (Codigo, Usuario, Data, Hora) "
                     "values (1000004, 'BRUNO', '2026-12-30', '14:05:09') matching (Codigo); "
                     "end end"});
}

TEST(CalcularAlheio, AGravacaoDeOutroUsuarioDesdeACargaERecusadaSemSobrescrever) {
    struct Caso {
        bool sobrescrever;
        int status;
        const char* usuario; // of the calculation record afterwards
    };
    for (const Caso c : {Caso{false, 1, "BRUNO"}, Caso{true, 0, "DEMO"}}) {
        SCOPED_TRACE(c.sobrescrever ? "--sobrescrever" : "without --sobrescrever");
        const QString pasta = copiaDemo();
        const QString alvora = tarifex::ArquivoIni(pasta + "/dbconfig.ini").ler("DB", "ALVORA");
        const double antes =
            consultar(alvora, "select alvora1 from produtos where codigo = 1000004").toDouble();
        outroUsuarioGravaDuranteAGravacao(alvora);
        QStringList args{"calcular", "--loja", "ALVORA",     "--codigo",          "1000004",
                         "--gravar", "eNF=30", "ePedido=30", "VlCalculado1=59,90"};
        if (c.sobrescrever) args << "--sobrescrever";
        const Execucao r = executarTarifex(args, ambiente(pasta));
        EXPECT_EQ(r.status, c.status) << r.erros.toStdString();
        EXPECT_EQ(consultar(alvora, "select usuario from calculo where codigo = 1000004").toString(),
                  c.usuario);
        const double depois =
            consultar(alvora, "select alvora1 from produtos where codigo = 1000004").toDouble();
        if (c.sobrescrever) {
            EXPECT_TRUE(r.json()["gravado"].toBool()) << r.saida.toStdString();
            EXPECT_DOUBLE_EQ(depois, 59.90);
        } else {
            EXPECT_FALSE(r.json()["gravado"].toBool(true));
            EXPECT_TRUE(r.erros.contains(
                "not saved: Os preços deste produto foram alterados por BRUNO em 30/12/2026 14:05:09 depois "
                "que você o carregou. (--sobrescrever saves anyway)"))
                << r.erros.toStdString();
            EXPECT_DOUBLE_EQ(depois, antes) << "nothing of the save written";
        }
    }
}

} // namespace
