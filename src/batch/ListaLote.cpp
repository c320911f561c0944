/*
 * Holds the batch list in memory as typed records, and converts values to each field's type as
 * they come in. A fixed table built by montarCampos gives each field its name, type, size, label
 * and format; the number of a CampoLote is its index both in that table and in the values of an
 * ItemLote. definir does the conversion and the checks, and the reading methods turn null into
 * zero or empty text. ListaLote keeps the records with an open flag and a filter; the filter hides
 * records from visiveis() without removing them, and a closed list refuses access by index and
 * changes until abrir or substituir opens it.
 */
#include "batch/ListaLote.h"

#include "common/Erro.h"
#include "common/Numero.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// Without a label of its own, a field shows its name.
DefinicaoCampoLote inteiro(const QString& nome, const QString& rotulo = {}) {
    return {nome, TipoCampoLote::Inteiro, 0, rotulo.isEmpty() ? nome : rotulo, {}};
}
DefinicaoCampoLote real(const QString& nome, const QString& rotulo = {}, const QString& formato = u"0.00"_s) {
    return {nome, TipoCampoLote::Real, 0, rotulo.isEmpty() ? nome : rotulo, formato};
}
DefinicaoCampoLote texto(const QString& nome, int tamanho) {
    return {nome, TipoCampoLote::Texto, tamanho, nome, {}};
}

// The order must be that of CampoLote, since definicao() indexes by the enum's number: an entry
// out of place gives its neighbours the wrong type and size. Too few entries would still compile
// and leave blank definitions at the end. The names are also the keys by which JornalLote::ler
// finds the fields, so renaming one makes older journals lose it.
std::array<DefinicaoCampoLote, QuantidadeCamposLote> montarCampos() {
    return {
        inteiro(u"Codigo"_s, u"Código"_s),
        inteiro(u"CodRef"_s),
        texto(u"Produto"_s, 60),
        real(u"Valor"_s, u"Valor Base"_s),
        inteiro(u"Perc"_s),
        real(u"NovoPreco1"_s, u"Novo Preço 1"_s),
        real(u"NovoPreco2"_s),
        real(u"NovoPreco3"_s),
        real(u"NovoPreco4"_s),
        real(u"NovoPreco5"_s),
        real(u"NovoPreco6"_s),
        real(u"Lucro"_s),
        texto(u"Empresa"_s, 60),
        real(u"CustoSaida"_s),
        real(u"CustoFilial"_s),
        real(u"ValorFabrica"_s),
        real(u"Preco1"_s),
        real(u"Preco2"_s),
        real(u"Preco3"_s),
        real(u"Preco4"_s),
        real(u"Preco5"_s),
        real(u"Preco6"_s),
        real(u"Custo50"_s),
        real(u"Custo60"_s),
        real(u"Custo70"_s),
        real(u"Custo80"_s),
        real(u"Custo90"_s),
        texto(u"Calculado"_s, 3),
        texto(u"Flag1"_s, 3),
        texto(u"Flag2"_s, 3),
        texto(u"Flag3"_s, 3),
        texto(u"Flag4"_s, 3),
        texto(u"Flag5"_s, 3),
        inteiro(u"Flag6"_s),
        texto(u"ABC"_s, 1),
        texto(u"Tabela"_s, 1),
        texto(u"Quantidade"_s, 6),
        inteiro(u"RegraPrecoCalculo"_s),
        inteiro(u"Origem"_s),
        texto(u"Compras1"_s, 3),
        texto(u"Compras2"_s, 3),
        texto(u"Compras3"_s, 3),
        texto(u"Obs"_s, 150),
        real(u"PrecoMinimo"_s, {}, {}),
        real(u"PrecoMinimo2"_s, {}, {}),
        real(u"PrecoGravado1"_s, u"Gravado 1"_s),
        real(u"PrecoGravado2"_s, u"Gravado 2"_s),
        real(u"PrecoGravado3"_s, u"Gravado 3"_s),
        real(u"PrecoGravado4"_s, u"Gravado 4"_s),
        real(u"PrecoGravado5"_s, u"Gravado 5"_s),
        real(u"PrecoGravado6"_s, u"Gravado 6"_s),
        texto(u"Motivo"_s, 60),
    };
}

// Relies on the numbered fields standing side by side in CampoLote. Preco1 is 16, so level 3 gives
// 16 + 3 - 1 = 18, which is Preco3; levels 0 and 7 throw.
CampoLote deslocado(CampoLote primeiro, int n, int maximo) {
    if (n < 1 || n > maximo) throw Erro(u"Nível %1 fora de 1 a %2"_s.arg(n).arg(maximo));
    return static_cast<CampoLote>(static_cast<int>(primeiro) + n - 1);
}

// A whole number as the system's text-to-integer conversion reads it: optional sign and digits,
// blanks around it allowed.
bool lerInteiroTexto(const QString& t, int& valor) {
    QString s = t.trimmed();
    if (s.isEmpty()) return false;
    int i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    // A sign with no digits after it is no number.
    if (i == s.size()) return false;
    // Refuses forms such as "12.5" or "1e3" before the conversion.
    for (int k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    bool ok = false;
    // By now the text is a sign and digits, so what can still fail is the range: "2147483648" is
    // refused.
    valor = s.toInt(&ok);
    return ok;
}

// A floating-point value without a display format: up to 15 significant digits, decimal comma.
QString textoGeral(double v) {
    // 15 digits hide the noise of binary fractions: 0.1 + 0.2 gives "0,3", and 1234.5 gives
    // "1234,5".
    QString s = QString::number(v, 'g', 15);
    s.replace('.', ',');
    return s;
}

} // namespace

const std::array<DefinicaoCampoLote, QuantidadeCamposLote>& camposLote() {
    // Built on the first call and kept until the program ends, so references to a definition stay
    // valid.
    static const auto campos = montarCampos();
    return campos;
}

const DefinicaoCampoLote& definicao(CampoLote campo) {
    return camposLote()[static_cast<int>(campo)];
}

int indiceCampoLote(const QString& nome) {
    const auto& campos = camposLote();
    // The result is also the CampoLote number; check for -1 before casting it.
    for (int i = 0; i < QuantidadeCamposLote; ++i)
        if (campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

CampoLote campoPreco(int n) {
    return deslocado(CampoLote::Preco1, n, 6);
}
CampoLote campoNovoPreco(int n) {
    return deslocado(CampoLote::NovoPreco1, n, 6);
}
CampoLote campoPrecoGravado(int n) {
    return deslocado(CampoLote::PrecoGravado1, n, 6);
}
// Flags 1 to 5 are texts but flag 6 is an integer, so definirTexto() throws for campoFlag(6).
CampoLote campoFlag(int n) {
    return deslocado(CampoLote::Flag1, n, 6);
}
CampoLote campoCompras(int n) {
    return deslocado(CampoLote::Compras1, n, 3);
}

// destino is assigned after the conversion has succeeded, so when this throws the field keeps its
// former value.
void ItemLote::definir(CampoLote campo, const QVariant& valor) {
    const DefinicaoCampoLote& d = definicao(campo);
    QVariant& destino = valores_[static_cast<int>(campo)];
    if (valor.isNull() || !valor.isValid()) {
        destino = QVariant();
        return;
    }
    const bool ehTexto = valor.typeId() == QMetaType::QString;
    // Applies to number fields too, where an empty text clears the field. A text of blanks gets
    // past this test: a text field keeps it, an integer field refuses it.
    if (ehTexto && valor.toString().isEmpty()) {
        destino = QVariant();
        return;
    }
    switch (d.tipo) {
    case TipoCampoLote::Texto: {
        // A double goes through textoGeral so that it gets the decimal comma; QVariant's own
        // conversion would write a point.
        QString t = valor.typeId() == QMetaType::Double ? textoGeral(valor.toDouble()) : valor.toString();
        destino = t.left(d.tamanho);
        return;
    }
    case TipoCampoLote::Inteiro: {
        int v = 0;
        if (ehTexto) {
            if (!lerInteiroTexto(valor.toString(), v))
                throw ErroConversao(
                    u"'%1' is not a valid integer value for field '%2'"_s.arg(valor.toString(), d.rotulo));
        } else {
            bool ok = false;
            // Any value that is not text passes through double, so that integers and fractions
            // share the same rounding and range test.
            double x = valor.toDouble(&ok);
            if (!ok || !std::isfinite(x))
                throw ErroConversao(
                    u"'%1' is not a valid integer value for field '%2'"_s.arg(valor.toString(), d.rotulo));
            // 2.5 becomes 2 and 3.5 becomes 4.
            x = std::nearbyint(x); // half to even
            // Tested after the rounding, which can itself leave the range: 2147483647.5 rounds to
            // 2147483648 and is refused. Casting such a value to int would be undefined.
            if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max())
                throw ErroConversao(u"%1 is not a valid value for field '%2'"_s.arg(textoGeral(x), d.rotulo));
            v = static_cast<int>(x);
        }
        destino = v;
        return;
    }
    case TipoCampoLote::Real: {
        double v = 0.0;
        if (ehTexto) {
            QString t = valor.toString().trimmed();
            // A lone minus sign is refused here, before lerNumero is asked.
            if (t == u"-"_s || !lerNumero(t, v))
                throw ErroConversao(u"'%1' is not a valid floating point value for field '%2'"_s.arg(
                    valor.toString(), d.rotulo));
        } else {
            bool ok = false;
            v = valor.toDouble(&ok);
            if (!ok)
                throw ErroConversao(u"'%1' is not a valid floating point value for field '%2'"_s.arg(
                    valor.toString(), d.rotulo));
        }
        destino = v;
        return;
    }
    }
}

void ItemLote::definirTexto(CampoLote campo, const QString& texto) {
    const DefinicaoCampoLote& d = definicao(campo);
    if (d.tipo != TipoCampoLote::Texto) throw Erro(u"O campo %1 não é de texto"_s.arg(d.nome));
    // Unlike definir, which turns an empty text into null, this stores it as a value. A null
    // QString is stored as an empty one.
    valores_[static_cast<int>(campo)] = texto.isNull() ? QString(u""_s) : texto.left(d.tamanho);
}

QString ItemLote::texto(CampoLote campo) const {
    const QVariant& v = valor(campo);
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return textoGeral(v.toDouble());
    return v.toString();
}

// A text field reads as 0 even when it holds digits; inteiro(), by contrast, does parse them.
double ItemLote::real(CampoLote campo) const {
    const QVariant& v = valor(campo);
    return v.isNull() || v.typeId() == QMetaType::QString ? 0.0 : v.toDouble();
}

int ItemLote::inteiro(CampoLote campo) const {
    const QVariant& v = valor(campo);
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::Int) return v.toInt();
    if (v.typeId() == QMetaType::Double) return static_cast<int>(std::nearbyint(v.toDouble()));
    int r = 0;
    // A text that is no whole number, or is out of range, reads as 0 without an error: "12" gives
    // 12, "12x" gives 0.
    return lerInteiroTexto(v.toString(), r) ? r : 0;
}

QString ItemLote::textoExibicao(CampoLote campo) const {
    const QVariant& v = valor(campo);
    if (v.isNull()) return {};
    const DefinicaoCampoLote& d = definicao(campo);
    // What counts is whether the field has a format; the format string itself is not passed on.
    // PrecoMinimo has none, so 12.5 shows as "12,5" through texto().
    if (d.tipo == TipoCampoLote::Real && !d.formato.isEmpty()) return formatarNumero(v.toDouble(), 2, false);
    return texto(campo);
}

// at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and fails
// the same way.
const ItemLote& ListaLote::item(int indice) const {
    exigirAberta();
    return itens_.at(static_cast<size_t>(indice));
}

// The reference is good until the list grows, shrinks or is replaced, as the records live in a
// vector.
ItemLote& ListaLote::item(int indice) {
    exigirAberta();
    return itens_.at(static_cast<size_t>(indice));
}

int ListaLote::adicionar(const ItemLote& item) {
    exigirAberta();
    itens_.push_back(item);
    return quantidade() - 1;
}

void ListaLote::remover(int indice) {
    exigirAberta();
    // Tested first because erase() past the end is undefined. Records after the removed one move
    // down by one, so to remove several go from the highest index to the lowest.
    if (indice < 0 || indice >= quantidade()) throw Erro(u"Registro %1 fora da lista"_s.arg(indice));
    itens_.erase(itens_.begin() + indice);
}

void ListaLote::esvaziar() {
    exigirAberta();
    itens_.clear();
}

// Does not ask for an open list: this is how a successful load reopens a closed one.
void ListaLote::substituir(std::vector<ItemLote> itens) {
    itens_ = std::move(itens);
    aberta_ = true;
}

// The filter stays set and applies again to the next records loaded.
void ListaLote::fechar() {
    itens_.clear();
    aberta_ = false;
}

void ListaLote::exigirAberta() const {
    if (!aberta_) throw Erro(u"Cannot perform this operation on a closed dataset"_s, u"EDatabaseError"_s);
}

// Gives the text of the condition that passaFiltro() tests in code; a change to one must be made
// in the other.
QString ListaLote::expressaoFiltro() const {
    switch (filtro_) {
    case FiltroLote::NaoCalculado:
        return u"calculado = 'NÃO'"_s;
    case FiltroLote::LucroNegativo:
        return u"Lucro < 0"_s;
    case FiltroLote::Nenhum:
        break;
    }
    return {};
}

bool ListaLote::passaFiltro(const ItemLote& item) const {
    switch (filtro_) {
    case FiltroLote::NaoCalculado:
        // The comparison is exact, case and accent included: "não" or "NAO" does not pass, nor
        // does a null field.
        return !item.nulo(CampoLote::Calculado) && item.texto(CampoLote::Calculado) == u"NÃO"_s;
    case FiltroLote::LucroNegativo:
        // A null Lucro counts as unknown, not as a loss.
        return !item.nulo(CampoLote::Lucro) && item.real(CampoLote::Lucro) < 0;
    case FiltroLote::Nenhum:
        break;
    }
    return true;
}

// The indices are those of the full list, ready for item(). With Lucro 5, -1, null and -3 under
// LucroNegativo the result is 1 and 3. It is a snapshot: removing a record or editing a filtered
// field can make it out of date.
std::vector<int> ListaLote::visiveis() const {
    std::vector<int> r;
    // A closed list gives an empty result here instead of throwing.
    if (!aberta_) return r;
    for (int i = 0; i < quantidade(); ++i)
        if (passaFiltro(itens_[static_cast<size_t>(i)])) r.push_back(i);
    return r;
}

} // namespace tarifex
