/*
 * Loads the spreadsheet column map from its ini file and tells which price table a product code
 * belongs to. The one-argument CarregarMapaColunas supplies the default path and hands over to the
 * two-argument one, which fills the caller's map from the general sections and then from one
 * section per price table. secaoTabela turns a table's index into its section name, so its list of
 * names must keep the order of the enum.
 */
#include "batch/MapaColunas.h"

#include "common/Caminhos.h"
#include "common/Erro.h"
#include "common/Ini.h"

using namespace Qt::StringLiterals;

namespace tarifex {

bool MapaColunas::modoPrecoAnterior() const {
    for (const TTabela& t : tabelas)
        if (t.RegraPrecoCalculo == RegraPrecoAnterior) return true;
    return false;
}

QString secaoTabela(TabelaLote t) {
    static const QString secoes[] = {u"NORMAL"_s, u"50000"_s, u"60000"_s, u"70000"_s, u"80000"_s, u"90000"_s};
    return secoes[static_cast<int>(t)];
}

int tabelaDoCodigo(long long codigo) {
    if (codigo >= 1000000 && codigo <= 4999999) return static_cast<int>(TabelaLote::Normal);
    // The millions digit picks the table: 5000000 gives 5 - 4 = 1 (T50000) and 9999999 gives 9 - 4
    // = 5 (T90000), so the enum's values must stay consecutive.
    if (codigo >= 5000000 && codigo <= 9999999) return static_cast<int>(codigo / 1000000) - 4;
    return -1;
}

namespace {

// An integer key: a whole number of the integer's range, blanks around it allowed; anything else
// (empty, a fraction, a number beyond the range) reads as the default.
int inteiroOuPadrao(const ArquivoIni& ini, const QString& secao, const QString& chave, int padrao) {
    bool ok = false;
    const int v = ini.ler(secao, chave, QString()).trimmed().toInt(&ok);
    return ok ? v : padrao;
}

} // namespace

QString caminhoMapaColunas() {
    return pastaHost() + u"config_columns.ini"_s;
}

bool CarregarMapaColunas(MapaColunas& mapa, const QString& caminho) {
    ArquivoIni ini(caminho);
    // Returns before the first assignment, so a map already filled stays as it was when the file
    // is absent.
    if (!ini.existe()) return false;
    // A folder, a pipe or binary data in its place is a fault to be shown, not an empty map.
    if (!ini.problema().isEmpty()) throw Erro(ini.problema(), u"EIniFileException"_s);
    mapa.Cabecalho = inteiroOuPadrao(ini, u"LINHA"_s, u"Cabecalho"_s, 1);
    mapa.Aba = inteiroOuPadrao(ini, u"ABA"_s, u"Aba"_s, 1);
    mapa.Codigo = ini.ler(u"COLUNA"_s, u"Codigo"_s);
    mapa.Empresa = ini.ler(u"COLUNA"_s, u"Empresa"_s);
    mapa.Origem = ini.ler(u"COLUNA"_s, u"Origem"_s);
    for (int i = 0; i < 6; ++i)
        mapa.Flag[i] = ini.ler(u"COLUNA"_s, u"Flag%1"_s.arg(i + 1));
    mapa.ABC = ini.ler(u"COLUNA"_s, u"ABC"_s);
    mapa.Compras1 = ini.ler(u"COMPRAS"_s, u"COMPRAS1"_s);
    mapa.Compras2 = ini.ler(u"COMPRAS"_s, u"COMPRAS2"_s);
    mapa.Compras3 = ini.ler(u"COMPRAS"_s, u"COMPRAS3"_s);
    mapa.Obs = ini.ler(u"COMPRAS"_s, u"OBS"_s);
    for (int t = 0; t < QuantidadeTabelasLote; ++t) {
        const auto tab = static_cast<TabelaLote>(t);
        const QString secao = secaoTabela(tab);
        TTabela& m = mapa.tabelas[t];
        m.TemPrecos = false;
        for (int p = 0; p < 6; ++p) {
            m.Preco[p] = ini.ler(secao, u"Preco%1"_s.arg(p + 1));
            // A column setting made of blanks alone does not count as mapped.
            if (!m.Preco[p].trimmed().isEmpty()) m.TemPrecos = true;
        }
        // Assigned even for the table that has no such key, so loading into a used map leaves no
        // old text behind.
        m.EntraSaiTabela = tab == TabelaLote::Normal ? QString() : ini.ler(secao, u"EntraSaiTabela"_s);
        m.RegraPrecoCalculo = inteiroOuPadrao(ini, secao, u"RegraPrecoCalculo"_s, 0);
        m.Quantidade = tab == TabelaLote::Normal || tab == TabelaLote::T90000
                           ? QString()
                           : ini.ler(secao, u"Quantidade"_s);
    }
    return true;
}

bool CarregarMapaColunas(MapaColunas& mapa) {
    return CarregarMapaColunas(mapa, caminhoMapaColunas());
}

} // namespace tarifex
