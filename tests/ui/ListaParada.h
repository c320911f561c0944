#pragma once
// A batch run in the real window that is stopped and resumed: a store with `quantidade` products,
// a working list file that gives each of them six new prices ("Não calcular", rule "Individual"),
// and the buyer's way through "Automático", "Abrir", "Não calcular" and "Executar".
#include "batch/ArquivoLista.h"
#include "batch/JanelaLote.h"
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "common/LeituraCrua.h"
#include "product/Cenario.h"
#include "ui/QtTeste.h"
#include "ui/TFormPrincipal.h"
#include "ui/TFrmLote.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

namespace tarifex::teste {

// Runs `passo` inside the modal loop of the next batch window that becomes the active modal one;
// the wait ends with `dono` when no such window comes.
inline void naProximaJanelaLote(QObject* dono, std::function<void(TFrmLote*)> passo) {
    auto* relogio = new QTimer(dono);
    relogio->setInterval(10);
    QObject::connect(relogio, &QTimer::timeout, [relogio, passo] {
        if (auto* janela = qobject_cast<TFrmLote*>(QApplication::activeModalWidget())) {
            relogio->stop();
            relogio->deleteLater();
            passo(janela);
        }
    });
    relogio->start();
}

inline void clicarBotao(QWidget* botao) {
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isVisible()) << botao->objectName().toStdString();
    ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
    QTest::mouseClick(botao, Qt::LeftButton);
}

struct ListaParada {
    explicit ListaParada(int quantidade) : quantidade(quantidade) {
        QStringList linhas;
        for (int k = 1; k <= quantidade; ++k) {
            ProdutoTeste p;
            p.codigo = 1000000 + k;
            linhas << p.sql();
        }
        b.naLoja(linhas);
        b.noSuporte({"insert into Propriedade (ID, NOME, VALOR) values (1, 'PERMISSAO_CALCULO', 'DEMO')"});
        b.conectar();
        listas = pastaTemporaria() + QStringLiteral("/listas-parada");
        QDir(listas).removeRecursively();
        qputenv("TARIFEX_LISTA_DIR", listas.toLocal8Bit());
        ListaLote lista;
        for (int k = 1; k <= quantidade; ++k) {
            ItemLote i;
            i.definir(CampoLote::Codigo, 1000000 + k);
            i.definir(CampoLote::CodRef, 1000000 + k);
            i.definir(CampoLote::Produto, QStringLiteral("CORRENTE 116 ELOS PECA PRETA"));
            i.definir(CampoLote::Empresa, QStringLiteral("ALVORA"));
            i.definir(CampoLote::RegraPrecoCalculo, 1);
            for (int n = 1; n <= 6; ++n) {
                i.definir(campoPreco(n), ProdutoTeste().alvora[n - 1]);
                i.definir(campoNovoPreco(n), novo(k, n));
            }
            lista.adicionar(i);
        }
        JanelaLote::GravarArquivoLista(JanelaLote::caminhoArquivoTrabalho(), lista);
        leitura = std::make_unique<LeituraCrua>(b.loja);
    }
    ~ListaParada() {
        leitura.reset();
        qunsetenv("TARIFEX_LISTA_DIR");
    }

    static double novo(int k, int n) { return 300 + k + n / 10.0; }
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
    int anteriores() { return leitura->ler(QStringLiteral("select * from preco_anterior")).quantidade(); }
    // The marks of the working list file, in list order.
    QStringList marcasDoArquivo() {
        QStringList r;
        const ConteudoLista l = LerArquivoLista(JanelaLote::caminhoArquivoTrabalho());
        int calculado = -1;
        for (int i = 0; i < static_cast<int>(l.campos.size()); ++i)
            if (l.campos[static_cast<size_t>(i)].nome == QStringLiteral("Calculado")) calculado = i;
        for (const auto& reg : l.registros)
            r << reg[static_cast<size_t>(calculado)].toString();
        return r;
    }
    // Every item whole, and "SIM" exactly when its new prices are in the database; the number done.
    int conferir(const QStringList& marcas) {
        EXPECT_EQ(marcas.size(), quantidade);
        const ProdutoTeste produto;
        const std::vector<double> originais(std::begin(produto.alvora), std::end(produto.alvora));
        int feitos = 0;
        for (int k = 1; k <= quantidade && k <= marcas.size(); ++k) {
            SCOPED_TRACE(1000000 + k);
            std::vector<double> novos;
            for (int n = 1; n <= 6; ++n)
                novos.push_back(novo(k, n));
            const std::vector<double> agora = precos(1000000 + k);
            const bool escrito = agora == novos;
            EXPECT_TRUE(escrito || agora == originais) << "a half-written item";
            EXPECT_EQ(marcas[k - 1] == QStringLiteral("SIM"), escrito);
            feitos += escrito;
        }
        return feitos;
    }

    // In the batch window: "Abrir" (the working list file), "Não calcular", the options given,
    // then "Executar", answered Yes.
    void abrirEExecutar(TFrmLote* frm, bool guardarAnterior) {
        b.dialogos.arquivos = {JanelaLote::caminhoArquivoTrabalho()};
        b.dialogos.respostas = {QStringLiteral("sim")};
        EXPECT_FALSE(frm->widgetDe(lote::btExecutar)->isEnabled());
        clicarBotao(frm->widgetDe(lote::btAbrir));
        EXPECT_EQ(frm->grade()->model()->rowCount(), quantidade);
        clicarBotao(frm->widgetDe(lote::chNaoCalcular));
        if (guardarAnterior) clicarBotao(frm->widgetDe(lote::chGuardarPrecoAnterior));
        clicarBotao(frm->widgetDe(lote::btExecutar));
    }
    // The marks the review window shows (grid column 15), then Escape closes it.
    static QStringList revisar(TFrmLote* revisao) {
        QStringList r;
        QAbstractItemModel* m = revisao->grade()->model();
        for (int linha = 0; linha < m->rowCount(); ++linha)
            r << m->index(linha, 15).data().toString();
        QTest::keyClick(revisao, Qt::Key_Escape);
        return r;
    }

    Bancada b;
    int quantidade;
    QString listas;
    std::unique_ptr<LeituraCrua> leitura;
};

} // namespace tarifex::teste
