/*
 * Holds the fixed tables that tie the footer grid and the promotional panel to their control
 * names, plus the rule that turns a code into a grid column. Paineis::controlesLimpeza walks these
 * lists to find what to clear, so a name added here is cleared too.
 */
#include "product/GradeRodape.h"

namespace tarifex {

// The row of 0 days has empty names for value, profit and percentage; code that looks controls up
// by name must skip those, as controlesLimpeza does.
const std::array<LinhaRodape, 4>& linhasRodape() {
    static const std::array<LinhaRodape, 4> linhas{{
        {{"Label32", "Label33", "Label34", "Label35", "Label36"},
         "Label37",
         "Label53",
         "Label45",
         "Label49",
         "Label55",
         30},
        {{"Label73", "Label74", "Label75", "Label77", "Label78"},
         "Label80",
         "Label83",
         "Label46",
         "Label50",
         "Label54",
         90},
        {{"Label28", "Label38", "Label39", "Label40", "Label41"},
         "Label42",
         "Label43",
         "Label47",
         "Label51",
         "Label52",
         366},
        {{"Label4", "Label5", "Label10", "Label16", "Label18"}, "Label20", "Label24", "", "", "", 0},
    }};
    return linhas;
}

// The result indexes LinhaRodape::banda: 7000123 gives 3, the fourth cell. Test for -1 before
// indexing, since codes from 9000000 on have no cell.
int colunaDaBanda(long long codigo) {
    if (codigo <= 4999999) return 0;
    if (codigo <= 5999999) return 1;
    if (codigo <= 6999999) return 2;
    if (codigo <= 7999999) return 3;
    if (codigo <= 8999999) return 4;
    return -1;
}

const QStringList& rotulosChegada() {
    static const QStringList r{"Label12", "Label13", "Label17", "Label15", "LblUltimaChegada"};
    return r;
}

// Ordered by range from 50000 to 90000, the pairing MostrarFamilia uses with cb50000 to cb90000.
const QStringList& rotulosPromocao() {
    static const QStringList r{"Label84", "Label90", "Label106", "Label118", "Label121"};
    return r;
}

const QStringList& camposPromocao() {
    static const QStringList r{"eVlr50",  "eVlr60",  "eVlr602", "eVlr70",  "eVlr80",
                               "eVlr90",  "eQde501", "eQde502", "eQde503", "eQde60",
                               "eQde701", "eQde702", "eQde703", "eQde704", "eQde80"};
    return r;
}

} // namespace tarifex
