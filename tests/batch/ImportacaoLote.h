#pragma once
// A batch window on a fresh store database with the products the import fixtures name, a column
// map file in the host folder and a list folder of its own.
#include "batch/FormConfig.h"
#include "batch/JanelaLote.h"
#include "common/Bancada.h"
#include "common/BancoTeste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

namespace tarifex::teste {

// The folder of the committed fixture spreadsheets.
inline QString pastaFixtures() {
    return QStringLiteral(TARIFEX_SCHEMA_DIR "/../tests/batch/fixtures/");
}

// The map of the fixture lote.* (sheet "Lista"): A code, B store, C/D the Normal prices 1 and 2
// (rule Individual), E/F/G price 1, mark and quantity of 50000, H the mark of 70000, I origin,
// J flag 1, K flag 6, L ABC, M purchase note 1, N note text.
inline QByteArray mapaFixture(int aba = 1, int regra70 = 0) {
    return QStringLiteral("[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=%1\r\n"
                          "[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\nOrigem=I\r\nFlag1=J\r\nFlag6=K\r\nABC=L\r\n"
                          "[COMPRAS]\r\nCOMPRAS1=M\r\nOBS=N\r\n"
                          "[NORMAL]\r\nPreco1=C\r\nPreco2=D\r\nRegraPrecoCalculo=1\r\n"
                          "[50000]\r\nPreco1=E\r\nQuantidade=G\r\nEntraSaiTabela=F\r\nRegraPrecoCalculo=0\r\n"
                          "[70000]\r\nEntraSaiTabela=H\r\nRegraPrecoCalculo=%2\r\n")
        .arg(aba)
        .arg(regra70)
        .toLatin1();
}

class ImportacaoLote : public ::testing::Test {
  protected:
    void SetUp() override {
        b = std::make_unique<Bancada>();
        QStringList s;
        // code, reference, table, name, type, colour; current prices n*10+1 .. n*10+6 by row n.
        const char* produtos[][6] = {
            {"1000001", "1000001", "NR", "PNEU ARO 26", "CITY", "PRETO"},
            {"5000001", "1000001", "50", "PNEU ARO 26", "CITY", "PRETO"},
            {"6000001", "1000001", "60", "PNEU ARO 26", "CITY", "PRETO"},
            {"7000001", "1000001", "70", "PNEU ARO 26", "CITY", "PRETO"},
            {"1000003", "1000003", "NR", "CAMARA", "26", "X"},
            {"1000004", "1000004", "NR", "OLEO", "1L", "-"},
            {"5000004", "1000004", "50", "OLEO", "1L", "-"},
            {"1000005", "1000005", "NR", "GRAXA", "G", "Y"},
            {"1000006", "1000006", "NR", "TINTA", "T", "Z"},
        };
        int n = 0;
        for (const auto& p : produtos) {
            ++n;
            s << QStringLiteral(
                     "insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Alvora1, "
                     "Alvora2, Alvora3, Alvora4, Alvora5, Alvora6) values (%1, %2, '%3', '%4', '%5', '%6', "
                     "%7, %8, %9, %10, %11, %12)")
                     .arg(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]), QString::fromLatin1(p[2]),
                          QString::fromLatin1(p[3]), QString::fromLatin1(p[4]), QString::fromLatin1(p[5]))
                     .arg(n * 10 + 1)
                     .arg(n * 10 + 2)
                     .arg(n * 10 + 3)
                     .arg(n * 10 + 4)
                     .arg(n * 10 + 5)
                     .arg(n * 10 + 6);
        }
        s << QStringLiteral(
            "insert into produtos_preco_minimo (produto, valor, valor2) values (1000004, 40, 20)");
        // Previous prices: 7000001 has levels 1 and 3 at 0 (not taken), 1000001 all six.
        s << QStringLiteral(
            "insert into preco_anterior (codigo_promocional, preco1, preco2, preco3, preco4, preco5, "
            "preco6) values (7000001, 0, 72, 0, 74, 75, 76)");
        s << QStringLiteral(
            "insert into preco_anterior (codigo_promocional, preco1, preco2, preco3, preco4, preco5, "
            "preco6) values (1000001, 11, 12, 13, 14, 15, 16)");
        b->naLoja(s);
        b->conectar();
        pastaLista = pastaTemporaria() + QStringLiteral("/lista");
        qputenv("TARIFEX_LISTA_DIR", pastaLista.toLocal8Bit());
        escreverMapa(mapaFixture());
        janela = std::make_unique<JanelaLote>(*b->w);
        janela->Loja = QStringLiteral("ALVORA");
        // The map dialog answers "Ok" without changing the file.
        janela->exibirFormConfig = [this](FormConfig& f) {
            ++dialogosMapa;
            if (mudarMapa) mudarMapa(f);
            return aceitarMapa;
        };
    }
    void TearDown() override {
        janela.reset();
        b.reset();
    }
    void escreverMapa(const QByteArray& conteudo) {
        QFile f(b->pastaHost + QStringLiteral("/config_columns.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    // Imports `arquivo` (a fixture name or a full path); false when the import failed.
    bool importar(const QString& arquivo) {
        b->dialogos.arquivos = QStringList{arquivo.startsWith('/') ? arquivo : pastaFixtures() + arquivo};
        return janela->despachar([&] { janela->ImportarPlanilha(); });
    }
    QStringList codigos() const {
        QStringList r;
        for (const ItemLote& i : janela->csDados.itens())
            r << i.texto(CampoLote::Codigo);
        return r;
    }

    std::unique_ptr<Bancada> b;
    std::unique_ptr<JanelaLote> janela;
    QString pastaLista;
    int dialogosMapa = 0;
    bool aceitarMapa = true;
    std::function<void(FormConfig&)> mudarMapa;
};

} // namespace tarifex::teste
