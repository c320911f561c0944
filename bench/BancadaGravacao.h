/*
 * Fills a workbench by hand with the state of a loaded product, so that a save can be timed
 * without a load before it. The constructor inserts the product rows, connects to that database,
 * picks the first store and then writes controls, product and sheet directly. The codes are fixed,
 * so give each instance a new database.
 */
#pragma once
// A NORMAL product with its five linked promotional codes, loaded on the sheet as the save expects
// it, on a store database of its own.
#include "common/BancoTeste.h"
#include "common/Interacao.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <QDir>

#include <memory>

namespace tarifex::bench {

inline QStringList familia() {
    QStringList s;
    // The first code is the normal product; all six rows carry 1000001 as Codigo_Referencia, which
    // ties the copies to it.
    for (const char* codigo : {"1000001", "5000001", "6000001", "7000001", "8000001", "9000001"})
        s << QStringLiteral("insert into Produtos (Codigo, Codigo_Referencia, Nome, Classe, Alvora1, Cat) "
                            "values (%1, 1000001, 'CAPACETE AZUL', 'ACESSORIO', 1, 100)")
                 .arg(QString::fromLatin1(codigo));
    return s;
}

// The sheet of a loaded NORMAL product, snapping off.
inline void prepararNormal(Workbench& w) {
    w.ctl("chCalculado").setMarcado(true);
    w.ctl("chPrecoPadrao").setMarcado(false);
    w.ctl("btGravar").setHabilitado(true);
    w.ctl("eCodigo").setTexto("1000001");
    w.ctl("lblCodigo").setTexto("1000001 ");
    w.ctl("eAutomatico").setIndice(0);
    w.ctl("eDolar").setVisivel(false);
    w.ctl("eDataEntrada").setData(QDate(2024, 3, 15));
    TProdutoAtual& p = w.produto;
    p.Codigo_Referencia = 1000001;
    p.Nome = "CAPACETE AZUL";
    p.Classe = "ACESSORIO";
    p.Cat = 100;
    // These must match the codes inserted by familia().
    p.cod50 = "5000001";
    p.cod60 = "6000001";
    p.cod70 = "7000001";
    p.cod80 = "8000001";
    p.cod90 = "9000001";
    Ficha& f = w.ficha;
    f.eCAT.setValor(100);
    f.eValorFabrica.setValor(60);
    f.VlCalculado1.setValor(100);
    f.VlCalculado2.setValor(103.09);
    f.VlCalculado3.setValor(108.52);
    f.VlCalculado4.setValor(108.52);
    f.VlBalcao5.setValor(111.78);
    f.VlBalcao6.setValor(117.20);
    f.eCusto.setValor(80);
    f.eLucro.setValor(20);
    f.eQuantMaxima.setValor(3);
    w.g.PERMISSAO_CALCULO_50000 = true;
}

struct BancadaGravacao {
    // Declared before w, which is built on both: members are destroyed in reverse order, so the
    // workbench goes first.
    InteracaoRegistrada dialogos;
    Globais globais;
    std::unique_ptr<Workbench> w;

    BancadaGravacao(const QString& banco, const QString& senha) {
        qputenv("TARIFEX_HOST_DIR", QDir::tempPath().toLocal8Bit());
        teste::executar(banco, familia());
        w = std::make_unique<Workbench>(dialogos, &globais);
        w->UsuarioSessao = "BENCH";
        w->AIBQOR.definirBanco(banco);
        w->AIBQOR.definirCredenciais("SYSDBA", senha);
        w->AIBQOR.conectar();
        globais.BancoAtual = banco;
        w->ctl("eLojas").setIndice(0);
        // Read back from the control, so the global store name agrees with the selected index.
        globais.LojaAtual.Loja = w->ctl("eLojas").texto();
        w->focar("eCodigo");
        prepararNormal(*w);
    }
    // Runs only after the constructor has finished, so w has been set by then.
    ~BancadaGravacao() { w->AIBQOR.desconectar(); }
};

} // namespace tarifex::bench
