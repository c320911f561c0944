#pragma once
// A store database of chain size for the benchmarks (300 families, a third of them with
// promotional codes, a year of sales, arrivals and calculation records), registered for every
// store, and a workbench on it as CallProc leaves it.
#include "AcessoBanco.h"
#include "common/Interacao.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tarifex::bench {

inline constexpr int familias = 300;

// Generated inside the database, so that building a year of sales takes seconds.
inline const QStringList dadosDaCadeia{
    // Families: the normal product, and every third family a 50000 and a 70000 code.
    "execute block as declare i integer = 0; begin while (i < 300) do begin "
    "insert into Produtos (Codigo, Codigo_Referencia, Nome, Fabricante, Classe, classe_id, Tipo, Cor, Filo, "
    "Origem_Produto, Estoque_Atual, Embalagem, Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, Alvora6, Quant1, "
    "Quant2, Quant3, Quant4, Cat, Custo_Saida, Custo_Filial, Despesa, ipi, pis, cofins, cst_icms, cst_pis, "
    "Calc_Auto) values (1000001 + :i, 1000001 + :i, iif(mod(:i, 4) = 0, 'PNEU ARO ' || :i, 'PECA ' || :i), "
    "'FABRICANTE', 'CLASSE', 10 + mod(:i, 7), 'PECA', 'PRETA', iif(mod(:i, 2) = 0, 'M', 'B'), mod(:i, 3), "
    "mod(:i * 7, 90), 'UN', 100 + :i, 105 + :i, 110 + :i, 115 + :i, 95 + :i, 90 + :i, 10, 10, 10, 10, "
    "iif(mod(:i, 5) = 0, 80, 100), 60 + :i, 55 + :i, 17, 5, 1.65, 7.6, '000', '01', "
    "iif(mod(:i, 2) = 0, 'SIM', 'NAO')); "
    "if (mod(:i, 3) = 0) then begin "
    "insert into Produtos (Codigo, Codigo_Referencia, Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, Alvora6, "
    "Quant1, Quant2, Quant3, Quant4, Custo_Saida) values (5000001 + :i, 1000001 + :i, 90, 92, 94, 96, 88, "
    "86, "
    "1, 2, 3, 3, 50); "
    "insert into Produtos (Codigo, Codigo_Referencia, Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, Alvora6, "
    "Quant1, Quant2, Quant3, Quant4, Custo_Saida) values (7000001 + :i, 1000001 + :i, 80, 82, 84, 86, 78, "
    "76, "
    "4, 5, 6, 7, 45); "
    "insert into Tabela (codigo, promocao, codref, loja) values (5000001 + :i, '50000', 1000001 + :i, "
    "'GRALHEM'); end "
    "insert into N_Promocao (produto, flag1, flag2, flag_abc) values (1000001 + :i, mod(:i, 4), mod(:i, 9), "
    "'A'); "
    "if (mod(:i, 2) = 0) then "
    "insert into Calculo (Codigo, CAT, Novo_Calculo, Calculo_Lote, Nota_Fiscal, Pedido, IPI, Pis, Cofins, "
    "Frete, "
    "ICM_Entrada, Valor_Fabrica, Vlr_Filial, ICM_Saida, Lucro) values (1000001 + :i, 100, 'S', 'N', 50, 48, "
    "10, "
    "1.65, 7.6, 3, 12, 61, 70, 18, 22.5); "
    "insert into log_calculo (codigo, usuario, data_hora) values (1000001 + :i, 'COMPRADOR', "
    "current_timestamp); "
    "i = i + 1; end end",
    // A year of sales: 30 orders per family, every tenth a transfer, some on the promotional codes.
    "execute block as declare i integer = 0; declare k integer; declare pedido integer = 0; begin "
    "while (i < 300) do begin k = 0; while (k < 30) do begin pedido = pedido + 1; "
    "insert into pedidos_mestre (pedido, data, tipo_pedido) values (:pedido, current_date - mod(:i * 7 + :k "
    "* 13, "
    "366), iif(mod(:k, 10) = 0, 'TRANSFERENCIA', 'VENDA')); "
    "insert into pedidos_produtos (cod_pedido, codigo, codigo_referencia, tipo_pagamento, quantidade, "
    "valor_unitario, custo) values (:pedido, iif(mod(:i, 3) = 0 and mod(:k, 4) = 1, 5000001 + :i, 1000001 + "
    ":i), "
    "1000001 + :i, 1 + mod(:k, 3), 1 + mod(:i + :k, 5), 100 + :i, 60 + :i); "
    "k = k + 1; end i = i + 1; end end",
    // Arrivals: four entries per family, the last one summarised.
    "execute block as declare i integer = 0; declare k integer; begin while (i < 300) do begin k = 0; "
    "while (k < 4) do begin "
    "insert into entradas (codpro, data, quant, obs, fornecedor, cod_fornecedor) values (1000001 + :i, "
    "current_date - 300 + :k * 60, 10 + :k, 'LANCAMENTO NF ' || :k, 'FORNECEDOR ' || mod(:i, 20), 1); k = k "
    "+ 1; "
    "end "
    "insert into entradaresumo (id, data, quantidade, estoque_anterior) values (1000001 + :i, current_date - "
    "120, "
    "13, 4); i = i + 1; end end",
};

// A workbench on the chain's store database, registered for every store, as CallProc leaves it.
struct Cadeia {
    InteracaoRegistrada dialogos;
    Globais globais;
    std::unique_ptr<Workbench> w;

    QString banco;

    bool preparar(benchmark::State& estado, bool servidor) {
        if (!teste::acessoDisponivel(estado, servidor)) return false;
        preparar(servidor);
        return true;
    }
    void preparar(bool servidor) {
        banco = teste::novaLojaDoAcesso(servidor, QStringLiteral("cadeia"));
        teste::executar(banco, dadosDaCadeia);
        for (const char* chave :
             {"SUPORTE", "ALVORA", "VELTRANE", "TALUCENA", "MIRANTEL", "ROSVALE", "TIRSO", "DUNAVERO",
              "KQ-ROSVALE", "KQ-LUMIO", "KQT-1", "KQR-1", "FERNAVIO", "BASTEVO"})
            globais.RegistroLojas[QString::fromLatin1(chave)] = banco;
        w = std::make_unique<Workbench>(dialogos, &globais);
        w->AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), teste::senhaDoAcesso(servidor));
        w->AIBQOR.TrocarBanco(banco);
        globais.BancoAtual = banco;
        w->ctl("eLojas").setIndice(0);
        globais.LojaAtual.Loja = w->ctl("eLojas").texto();
        w->focar("eCodigo");
    }
    // Enter the code field and type a code (not timed).
    void digitar(long long codigo) {
        w->desfocar();
        w->focar("eCodigo");
        w->ctl("eCodigo").setTexto(QString::number(codigo));
    }
    void enter() {
        EventoTecla e;
        e.tecla = Tecla::Enter;
        w->teclar(e);
    }
    ~Cadeia() {
        if (w) w->AIBQOR.desconectar();
    }
};

} // namespace tarifex::bench
