/*
 * Builds the workbench in the constructor and drives it through focus and key events until a
 * product is loaded and three purchase values are typed. The order matters: host folder set, form
 * created, store registry read, session started on ALVORA, activation, then typing.
 */
#pragma once
// The demo chain's workbench as the command line starts it (13 store databases, embedded), product
// 1000001 loaded and a purchase typed.
#include "cli/ProgramaTarifex.h"
#include "common/Interacao.h"
#include "db/RegistroLojas.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <utility>

namespace tarifex::bench {

struct BancadaDemo {
    InteracaoRegistrada dialogos;
    Globais globais;
    // Built from dialogos and the address of globais, so both are declared above it and destroyed
    // after it.
    Workbench w{dialogos, &globais};
    BancadaDemo() {
        const QString& demo = teste::pastaDemo();
        qputenv("TARIFEX_HOST_DIR", demo.toLocal8Bit());
        w.FormCreate();
        LerRegistroLojas(demo + QStringLiteral("/dbconfig.ini"), w.g.RegistroLojas);
        IniciarWorkbench(w, QStringLiteral("Tarifex"), w.g.RegistroLojas[QStringLiteral("ALVORA")],
                         QStringLiteral("DEMO"), QString());
        w.ProcessarAtivacao();
        w.focar(QStringLiteral("eCodigo"));
        w.digitar(QStringLiteral("1000001"));
        EventoTecla enter;
        enter.tecla = Tecla::Enter;
        w.teclar(enter);
        // No Enter follows these values, so construction ends with eIPI_Entrada as the last field
        // focused.
        for (const auto& [campo, valor] :
             {std::pair{"eNF", "30"}, {"ePedido", "30"}, {"eIPI_Entrada", "10"}}) {
            w.focar(QString::fromLatin1(campo));
            w.digitar(QString::fromLatin1(valor));
        }
    }
    ~BancadaDemo() { w.FormClose(); }
    BancadaDemo(const BancadaDemo&) = delete;
    BancadaDemo& operator=(const BancadaDemo&) = delete;
};

} // namespace tarifex::bench
