#pragma once
// The batch list (csDados): an in-memory table of typed fields that the batch window imports,
// the run processes and the list file keeps: the 45 of the list, then what a run learned of the
// item (the six prices it wrote and why it ended as it did). Every field of a record is either null (never
// assigned) or holds a value of the field's type; texts are cut to the field's size.
#include <QString>
#include <QVariant>

#include <array>
#include <vector>

namespace tarifex {

enum class TipoCampoLote { Inteiro, Real, Texto };

// The fields in their order: the order of the list file and of the export.
enum class CampoLote : int {
    Codigo,
    CodRef,
    Produto,
    Valor,
    Perc,
    NovoPreco1,
    NovoPreco2,
    NovoPreco3,
    NovoPreco4,
    NovoPreco5,
    NovoPreco6,
    Lucro,
    Empresa,
    CustoSaida,
    CustoFilial,
    ValorFabrica,
    Preco1,
    Preco2,
    Preco3,
    Preco4,
    Preco5,
    Preco6,
    Custo50,
    Custo60,
    Custo70,
    Custo80,
    Custo90,
    Calculado,
    Flag1,
    Flag2,
    Flag3,
    Flag4,
    Flag5,
    Flag6,
    ABC,
    Tabela,
    Quantidade,
    RegraPrecoCalculo,
    Origem,
    Compras1,
    Compras2,
    Compras3,
    Obs,
    PrecoMinimo,
    PrecoMinimo2,
    // Set by the run: the six prices written to the product (null when it wrote none) and the
    // reason an item ended "NÃO" (empty for "SIM").
    PrecoGravado1,
    PrecoGravado2,
    PrecoGravado3,
    PrecoGravado4,
    PrecoGravado5,
    PrecoGravado6,
    Motivo,
};

constexpr int QuantidadeCamposLote = 52;

struct DefinicaoCampoLote {
    QString nome;
    TipoCampoLote tipo;
    int tamanho = 0; // characters of a text field; 0 for numbers
    QString rotulo;  // display label: the name unless the list gives another
    QString formato; // display format of a number ("0.00"), empty for none
};

// The definitions, in field order.
const std::array<DefinicaoCampoLote, QuantidadeCamposLote>& camposLote();
const DefinicaoCampoLote& definicao(CampoLote campo);
// The field of a name (case-insensitive), or -1.
int indiceCampoLote(const QString& nome);

// Price level n (1 to 6) of the current and the new prices, flag n (1 to 6), note n (1 to 3).
CampoLote campoPreco(int n);
CampoLote campoNovoPreco(int n);
CampoLote campoPrecoGravado(int n);
CampoLote campoFlag(int n);
CampoLote campoCompras(int n);

// One record of the list.
class ItemLote {
  public:
    // Assigns a value converted to the field's type: an empty text or a null value makes the
    // field null; a text into a number field must be a number of that kind (an integer field
    // takes only whole numbers) or ErroConversao is thrown; a number into an integer field is
    // rounded half to even; a text is cut to the field's size.
    void definir(CampoLote campo, const QVariant& valor);
    // A text field set to a text kept as it is, the empty text included (it is not null); cut to
    // the field's size. Throws Erro for a field that is no text.
    void definirTexto(CampoLote campo, const QString& texto);
    void limpar(CampoLote campo) { valores_[static_cast<int>(campo)] = QVariant(); }

    // The stored value: QVariant() when null, else int, double or QString.
    const QVariant& valor(CampoLote campo) const { return valores_[static_cast<int>(campo)]; }
    bool nulo(CampoLote campo) const { return valor(campo).isNull(); }
    // A null number reads as 0 and a null text as empty.
    QString texto(CampoLote campo) const;
    double real(CampoLote campo) const;
    int inteiro(CampoLote campo) const;
    // The text the grid and the export show: numbers in their display format, empty for null.
    QString textoExibicao(CampoLote campo) const;

    bool operator==(const ItemLote&) const = default;

  private:
    std::array<QVariant, QuantidadeCamposLote> valores_;
};

// The filters of the list.
enum class FiltroLote { Nenhum, NaoCalculado, LucroNegativo };

class ListaLote {
  public:
    // Every record, also those a filter hides.
    int quantidade() const { return static_cast<int>(itens_.size()); }
    const ItemLote& item(int indice) const;
    ItemLote& item(int indice);
    const std::vector<ItemLote>& itens() const { return itens_; }

    // Appends a record; returns its index.
    int adicionar(const ItemLote& item);
    void remover(int indice);
    void esvaziar();
    // Replaces every record (a list file loaded).
    void substituir(std::vector<ItemLote> itens);

    // A closed list (a list file that could not be read) has no records, and every operation
    // on it fails until it is opened again by a successful load.
    bool aberta() const { return aberta_; }
    void fechar();
    void abrir() { aberta_ = true; }
    // Throws when the list is closed.
    void exigirAberta() const;

    // The filter restricts what the grid shows and what the walks over the list visit.
    FiltroLote filtro() const { return filtro_; }
    void definirFiltro(FiltroLote filtro) { filtro_ = filtro; }
    // The filter expression as the list knows it ("calculado = 'NÃO'", "Lucro < 0", empty).
    QString expressaoFiltro() const;
    bool passaFiltro(const ItemLote& item) const;
    // Indices of the records the filter lets through, in list order.
    std::vector<int> visiveis() const;

  private:
    std::vector<ItemLote> itens_;
    FiltroLote filtro_ = FiltroLote::Nenhum;
    bool aberta_ = true;
};

} // namespace tarifex
