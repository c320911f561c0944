#pragma once
// A workbench whose product is set by hand: the store chosen in eLojas (on an empty store
// database), the code typed, the caption and kind flags as the product load derives them, and
// sheet values.
#include "common/BancoTeste.h"
#include "common/Interacao.h"
#include "db/RegistroLojas.h"
#include "pricing/MotorPrecos.h"
#include "product/TiposProduto.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace tarifex::teste {

struct FichaAvulsa {
    InteracaoRegistrada d;
    Globais g;
    std::unique_ptr<Workbench> wb = std::make_unique<Workbench>(d, &g);
    Workbench& w = *wb;
    Ficha& f = w.ficha;
    MotorPrecos& m = w.precos();

    explicit FichaAvulsa(const QString& loja = QStringLiteral("ALVORA"), long long codigo = 1000001) {
        escolherLoja(loja);
        digitarCodigo(codigo);
        produto(QStringLiteral("CAPACETE ADULTO"), QStringLiteral("ACME"), QStringLiteral("B"));
    }

    // The store chosen in eLojas as a buyer chooses it (eLojasClick: the connection moves to the
    // store's database, the context takes the store and its group). Every store of the registry
    // shares one empty store database of this test run. A name that is no store is put into the
    // list as a fourteenth entry and into the context by hand: no database belongs to it.
    void escolherLoja(const QString& loja) {
        Controle& lojas = w.ctl("eLojas");
        if (!lojas.itens().contains(loja)) lojas.setItens(QStringList(lojas.itens()) << loja);
        lojas.setIndice(lojas.itens().indexOf(loja));
        if (chaveDaLoja(loja).isEmpty()) {
            g.LojaAtual.Loja = loja;
            return;
        }
        static const QString banco = novaLoja(QStringLiteral("ficha-avulsa"));
        for (const DefinicaoLoja& d : definicoesLojas())
            g.RegistroLojas[d.chave] = banco;
        ASSERT_TRUE(w.despachar([this] { w.eLojasClick(); })) << d.textos().join(" | ").toStdString();
        ASSERT_EQ(g.LojaAtual.Loja, loja);
    }

    void digitarCodigo(long long codigo) { w.ctl("eCodigo").setTexto(QString::number(codigo)); }

    // Caption "nome fabricante" and the kind flags the product load sets from it.
    void produto(const QString& nome, const QString& fabricante, const QString& filo, int origem = 0) {
        QString legenda = nome + ' ' + fabricante;
        w.ctl("lblProduto").setTexto(legenda);
        w.produto.Nome = nome;
        TLojaAtual& l = g.LojaAtual;
        l.Filo = filo;
        l.Origem = origem;
        DefinirTiposProduto(l, legenda, nome);
    }

    void valores(std::initializer_list<std::pair<const char*, double>> lista) {
        for (const auto& [nome, valor] : lista)
            w.campo(nome).setValor(valor);
    }
    double v(const char* nome) { return w.campo(nome).valor(); }
    QString t(const char* nome) { return w.campo(nome).texto(); }
    bool travado(const char* nome) { return CampoTravado(w.ctl(nome)); }
};

} // namespace tarifex::teste
