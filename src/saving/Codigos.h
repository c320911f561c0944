#pragma once
// Product codes as the save and the promotional tables see them: the code bands with their
// table names, the presence of a linked code, and captions read as codes.
#include <QString>

namespace tarifex {

enum class Faixa { Nenhuma, Normal, F50, F60, F70, F80, F90 };

// 1000000-4999999 normal, 5000000-5999999 table 50000, ... 9000000-9999999 table 90000.
Faixa faixaDoCodigo(long long codigo);
// "NORMAL", "50000" ... "90000"; empty for no band.
QString nomeTabela(Faixa faixa);
// "NORMAL", "50.000" ... "90.000" as the minimum-price messages name them; empty for no band.
QString nomeMensagem(Faixa faixa);
// A linked promotional code counts as present when its text has exactly 7 characters.
bool codigoPresente(const QString& codigo);
// A caption read as a whole number: the trimmed text must be one, otherwise ErroConversao.
long long codigoDoTexto(const QString& texto);

} // namespace tarifex
