#pragma once
// The column map of the batch import: where each piece of an item sits in a spreadsheet. It is
// kept in config_columns.ini in the host folder and edited in the map dialog.
#include <QString>

#include <array>

namespace tarifex {

// The six price tables in their map order.
enum class TabelaLote : int { Normal, T50000, T60000, T70000, T80000, T90000 };
constexpr int QuantidadeTabelasLote = 6;

// Pricing rule of a table's products (RegraPrecoCalculo).
enum RegraPreco : int { RegraCalculo = 0, RegraIndividual = 1, RegraPrecoAnterior = 2 };

// The column map of one price table.
struct TTabela {
    std::array<QString, 6> Preco; // Preco1 .. Preco6
    QString EntraSaiTabela;       // always empty for the Normal table
    bool TemPrecos = false;       // a price column is mapped (computed when the map is read)
    int RegraPrecoCalculo = RegraCalculo;
    QString Quantidade; // always empty for the Normal and the 90000 table
    bool operator==(const TTabela&) const = default;
};

// The map the batch window keeps. A window starts with every column empty and header row and
// sheet 0 until the file is found.
struct MapaColunas {
    int Cabecalho = 0; // header row; the items start on the row after it
    int Aba = 0;       // sheet number, 1 for the first sheet
    QString Codigo, Empresa, Origem;
    std::array<QString, 6> Flag;
    QString ABC;
    QString Compras1, Compras2, Compras3, Obs;
    std::array<TTabela, QuantidadeTabelasLote> tabelas;

    TTabela& tabela(TabelaLote t) { return tabelas[static_cast<int>(t)]; }
    const TTabela& tabela(TabelaLote t) const { return tabelas[static_cast<int>(t)]; }
    // At least one table has the rule "Preço Anterior".
    bool modoPrecoAnterior() const;
    bool operator==(const MapaColunas&) const = default;
};

// The file's section of a table ("NORMAL", "50000" ... "90000").
QString secaoTabela(TabelaLote t);
// The table of a product code by its band, or -1 outside 1,000,000 .. 9,999,999.
int tabelaDoCodigo(long long codigo);
// Full path of config_columns.ini.
QString caminhoMapaColunas();

// Reads the file into `mapa`; when there is no file, changes nothing and returns false. A file
// that is no ini file (a folder, a pipe, binary data) throws Erro naming it, and a whole number
// beyond an integer throws ErroConversao; `mapa` may then be partly read.
bool CarregarMapaColunas(MapaColunas& mapa, const QString& caminho);
bool CarregarMapaColunas(MapaColunas& mapa);

} // namespace tarifex
