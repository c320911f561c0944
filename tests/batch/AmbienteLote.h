#pragma once
// A workbench on a fresh store database with one product family for the batch run: the normal
// product 1000001 and its copies 5000001 (table 50000) and 6000001 (table 60000); standard
// prices off, the user allowed to calculate, the store ALVORA.
#include "batch/ListaLote.h"
#include "batch/ProcessarItem.h"
#include "common/LeituraCrua.h"
#include "product/Cenario.h"
#include "saving/AmbienteGravacao.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarifex::teste {

// The same rows as readable text, one line per row (NULL shown as such).
inline std::vector<std::string> textoLinhas(const QString& banco, const QString& sql) {
    std::vector<std::string> r;
    for (const QVariantList& linha : lerLinhas(banco, sql)) {
        r.push_back(mostrarLinha(linha).toStdString());
    }
    return r;
}

class AmbienteLote : public ::testing::Test {
  protected:
    void SetUp() override {
        b = std::make_unique<Bancada>(QStringLiteral("ANA"));
        ProdutoTeste normal; // prices 100, 105, 110, 115, 95, 90
        b->naLoja(
            {normal.sql(), promocional(5000001, 1000001, 80).sql(), promocional(6000001, 1000001, 70).sql()});
        b->conectar();
        w = b->w.get();
        w->ctl(QStringLiteral("chCalculado")).setMarcado(true);
        w->ctl(QStringLiteral("chPrecoPadrao")).setMarcado(false);
        b->globais.PERMISSAO_CALCULO = true;
        b->globais.PERMISSAO_CALCULO_50000 = true;
        b->globais.PERMISSAO_CALCULO_NEGATIVO = true;
        w->CalculoAutomatico = true; // as the automatic command runs its items
        leitura = std::make_unique<LeituraCrua>(b->loja);
    }
    void TearDown() override {
        leitura.reset();
        b.reset();
    }

    // An item as the import makes it: code, reference, the store, the current prices of the code
    // and ABC and Obs "-"; everything else never assigned.
    static ItemLote item(long long codigo, long long codRef = 1000001) {
        ItemLote i;
        i.definir(CampoLote::Codigo, codigo);
        i.definir(CampoLote::CodRef, codRef);
        i.definir(CampoLote::Empresa, QStringLiteral("ALVORA"));
        const double atuais[6] = {100, 105, 110, 115, 95, 90};
        for (int n = 1; n <= 6; ++n)
            i.definir(campoPreco(n), codigo == 1000001 ? atuais[n - 1] : (codigo == 5000001 ? 80.0 : 70.0));
        i.definir(CampoLote::ABC, QStringLiteral("-"));
        i.definir(CampoLote::Obs, QStringLiteral("-"));
        i.definir(CampoLote::RegraPrecoCalculo, 0);
        return i;
    }
    static void novosPrecos(ItemLote& i, std::initializer_list<double> precos) {
        int n = 0;
        for (double p : precos)
            i.definir(campoNovoPreco(++n), p);
    }

    // The six stored prices of a code.
    std::vector<double> precos(long long codigo) {
        LinhasCruas& q = leitura->ler(
            QStringLiteral(
                "select alvora1, alvora2, alvora3, alvora4, alvora5, alvora6 from produtos where codigo = %1")
                .arg(codigo));
        std::vector<double> r;
        for (int n = 1; n <= 6; ++n)
            r.push_back(q.real(QStringLiteral("alvora%1").arg(n)));
        return r;
    }

    void processar(ItemLote& i, const OpcoesExecucao& o, int posicao = 1, int quantidade = 1) {
        ProcessarItem(*w, i, o, posicao, quantidade);
    }

    static OpcoesExecucao comPrecos(bool naoCalcular = false) {
        OpcoesExecucao o;
        o.ListaTemPrecos = true;
        o.NaoCalcular = naoCalcular;
        return o;
    }

    std::unique_ptr<Bancada> b;
    Workbench* w = nullptr;
    std::unique_ptr<LeituraCrua> leitura;
};

} // namespace tarifex::teste
