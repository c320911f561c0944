/*
 * Fills a test database with product families by building Firebird execute block statements and
 * handing them to executar. The loop over the families runs inside the server, so the client sends
 * one statement per slice instead of one per row. Which rows a family gets depends only on its
 * number i, so the same count generates the same data.
 */
#include "LojaGrande.h"

#include "BancoTeste.h"

#include <QStringList>

#include <algorithm>

namespace tarifex::teste {

void gerarFamilias(const QString& banco, int familias) {
    QStringList blocos;
    // Slices are half-open and limit the work of one block: 25000 families give 0 to 9999, 10000
    // to 19999 and 20000 to 24999. Zero families give no block.
    for (int de = 0; de < familias; de += 10000) {
        const int ate = std::min(familias, de + 10000);
        // Family 42 gets its normal product 1000043 and copies 5000043, 6000043, 7000043 and
        // 9000043, a minimum price and a 50000 row in Tabela, but no previous price, as 42 is not
        // a multiple of 4. The code ranges start 1000000 apart, so they stay disjoint up to a
        // million families. The two arg calls fill %1 and %2 in turn; another percent sign
        // followed by a digit in this text would be taken as a marker.
        blocos
            << QStringLiteral(
                   "execute block as declare i integer = %1; begin while (i < %2) do begin "
                   "insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Fabricante, "
                   "Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, Alvora6) values (1000001 + :i, 1000001 + "
                   ":i, "
                   "'NR', 'PECA ' || :i, 'T', 'C', 'F', 10, 11, 12, 13, 14, 15); "
                   "insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Alvora1) values "
                   "(5000001 + :i, 1000001 + :i, '50', 'PECA 50 ' || :i, 9); "
                   "if (mod(:i, 3) = 0) then insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, "
                   "Alvora1) values (6000001 + :i, 1000001 + :i, '60', 'PECA 60 ' || :i, 8); "
                   "if (mod(:i, 2) = 0) then insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, "
                   "Alvora1) values (7000001 + :i, 1000001 + :i, '70', 'PECA 70 ' || :i, 7); "
                   "if (mod(:i, 5) = 0) then insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, "
                   "Alvora1) values (8000001 + :i, 1000001 + :i, '80', 'PECA 80 ' || :i, 6); "
                   "if (mod(:i, 7) = 0) then insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, "
                   "Alvora1) values (9000001 + :i, 1000001 + :i, '90', 'PECA 90 ' || :i, 5); "
                   "if (mod(:i, 11) = 0) then insert into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, "
                   "Alvora1) values (4000001 + :i, 1000001 + :i, 'NR', 'OUTRA ' || :i, 4); "
                   "if (mod(:i, 4) = 0) then insert into preco_anterior (codigo_promocional, produto, "
                   "tabela, "
                   "preco1, preco2, preco3, preco4, preco5, preco6) values (5000001 + :i, 1000001 + :i, "
                   "'50', "
                   "1, 2, 3, 4, 5, 6); "
                   "if (mod(:i, 6) = 0) then insert into produtos_preco_minimo (produto, valor, valor2) "
                   "values (1000001 + :i, 3, 2); "
                   "if (mod(:i, 2) = 0) then insert into Tabela (codigo, promocao, codref, loja) values "
                   "(5000001 + :i, '50000', 1000001 + :i, 'ALVORA'); "
                   "if (mod(:i, 1000) = 7) then insert into Tabela (codigo, promocao, codref, loja) values "
                   "(9000001 + :i, iif(mod(:i, 2000) = 7, '90000', 'NULO'), 1000001 + :i, 'ALVORA'); "
                   "i = i + 1; end end")
                   .arg(de)
                   .arg(ate);
    }
    executar(banco, blocos);
}

} // namespace tarifex::teste
