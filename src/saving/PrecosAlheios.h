#pragma once
// What another user may have saved for a product since this workbench loaded it: the product's
// six stored prices and its calculation record (who saved it and when).
#include <QDate>
#include <QString>
#include <QTime>

namespace tarifex {

class Consulta;

struct EstadoPrecos {
    long long codigo = 0;
    bool produto = false; // the product's row exists
    double precos[6]{};   // Alvora1 to Alvora6
    bool calculo = false; // a calculation record exists
    QString usuario;
    QDate data;
    QTime hora;

    bool mesmoCalculo(const EstadoPrecos& outro) const;
    bool operator==(const EstadoPrecos& outro) const;
};

// What a save does when the product changed since it was loaded.
enum class PoliticaAlheia {
    Perguntar,   // the buyer decides (default No); a batch run refuses the item instead
    Recusar,     // the save writes nothing
    Sobrescrever // the save goes on as before
};

// The product's prices and calculation record as `q`'s transaction sees them (one read).
EstadoPrecos lerEstadoPrecos(Consulta& q, long long codigo);

// "por USUÁRIO em DATA HORA" when the calculation record changed; "por outro usuário" when only
// the prices did (a price update writes no calculation record, so no one can be named).
QString autoriaAlteracao(const EstadoPrecos& agora, const EstadoPrecos& antes);

// "Os preços deste produto foram alterados ... depois que você o carregou."
QString avisoAlteracao(const EstadoPrecos& agora, const EstadoPrecos& antes);

// The buyer's question: the notice and "Gravar assim mesmo?".
QString perguntaAlteracao(const EstadoPrecos& agora, const EstadoPrecos& antes);

} // namespace tarifex
