/*
 * Turns spreadsheet cells into the text, whole numbers and prices the import works with. Text and
 * numbers share one notation, the decimal comma: textoDoNumero writes it and lerDecimal reads it
 * back, so a price passes through text whatever the cell's type. When comoInteiro or comoDinheiro
 * gets no number it throws ErroConversao with the offending text, while lerCelula throws Erro for
 * a bad reference before it asks the Planilha for the cell.
 */
#include "batch/ValoresCelula.h"

#include "common/Erro.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// The largest column of a worksheet (XFD).
constexpr int UltimaColunaPlanilha = 16384;

QString semBrancos(const QString& t) {
    // As the system's Trim: every control character and space at both ends.
    qsizetype inicio = 0, fim = t.size();
    while (inicio < fim && t[inicio].unicode() <= ' ')
        ++inicio;
    while (fim > inicio && t[fim - 1].unicode() <= ' ')
        --fim;
    return t.mid(inicio, fim - inicio);
}

// A number written with the decimal comma, as the system's text-to-number conversion reads it:
// blanks around it, a sign, digits, one comma, an exponent; no thousands separators.
bool lerDecimal(const QString& texto, double& valor) {
    QString t = semBrancos(texto);
    if (t.isEmpty() || t.contains('.')) return false;
    for (QChar ch : t)
        if (!(ch.isDigit() && ch.unicode() < 128) && ch != ',' && ch != '+' && ch != '-' && ch != 'e' &&
            ch != 'E')
            return false;
    t.replace(',', '.');
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok && std::isfinite(valor);
}

int inteiroArredondado(double v, const QString& original) {
    const double r = std::nearbyint(v); // halves to the even neighbour
    // Tested before the cast, since casting a double that does not fit an int is undefined. 2,5
    // gives 2 and 3,5 gives 4.
    if (!std::isfinite(r) || r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        throw ErroConversao(u"'%1' is not a valid integer value"_s.arg(original));
    return static_cast<int>(r);
}

QString textoDoNumero(double v) {
    // A large number takes exponent form, 1e+15 for instance, which lerDecimal accepts.
    QString s = QString::number(v, 'g', 15);
    s.replace('.', ',');
    return s;
}

} // namespace

QString comoTexto(const Celula& c) {
    switch (c.tipo) {
    case Celula::Tipo::Vazia:
        return {};
    case Celula::Tipo::Numero:
        return textoDoNumero(c.numero);
    case Celula::Tipo::Texto:
    case Celula::Tipo::Outro:
        break;
    }
    return c.texto;
}

QString comoTextoMaiusculo(const Celula& c) {
    QString t = semBrancos(comoTexto(c));
    for (QChar& ch : t)
        if (ch >= 'a' && ch <= 'z') ch = QChar(ch.unicode() - 'a' + 'A');
    return t;
}

int comoInteiro(const Celula& c) {
    switch (c.tipo) {
    case Celula::Tipo::Vazia:
        return 0;
    case Celula::Tipo::Numero:
        return inteiroArredondado(c.numero, textoDoNumero(c.numero));
    case Celula::Tipo::Texto: {
        bool ok = false;
        const QString t = semBrancos(c.texto);
        int v = t.toInt(&ok);
        if (ok && !t.startsWith('+')) return v;
        double d = 0;
        // 12 has returned by now; 12,5 fails toInt, is read here and rounds to 12.
        if (lerDecimal(c.texto, d)) return inteiroArredondado(d, c.texto);
        break;
    }
    case Celula::Tipo::Outro:
        break;
    }
    throw ErroConversao(u"'%1' is not a valid integer value"_s.arg(c.texto));
}

double comoDinheiro(const Celula& c) {
    const QString t = comoTexto(c);
    double v = 0;
    // An empty cell has empty text and throws here, whereas comoInteiro gives 0 for it.
    if (!lerDecimal(t, v)) throw ErroConversao(u"'%1' is not a valid floating point value"_s.arg(t));
    return v;
}

bool CelulaVazia(const Celula& c) {
    switch (c.tipo) {
    case Celula::Tipo::Vazia:
        return true;
    case Celula::Tipo::Texto:
        // Blanks alone count as content, because the text is not trimmed.
        return c.texto.isEmpty();
    case Celula::Tipo::Numero:
        return c.numero == 0;
    case Celula::Tipo::Outro:
        break;
    }
    return false;
}

Celula lerCelula(const Planilha& planilha, int folha, const QString& coluna, int linha) {
    const int n = colunaDaReferencia(coluna.trimmed());
    if (n < 1 || n > UltimaColunaPlanilha || linha < 1)
        throw Erro(u"Referência de célula inválida: %1%2"_s.arg(coluna.trimmed()).arg(linha));
    return planilha.celula(folha, linha, n);
}

} // namespace tarifex
