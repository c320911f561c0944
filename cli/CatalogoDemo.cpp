/*
 * Invents the demo catalogue and derives store prices from it. gerarCatalogo builds twelve fixed
 * families and then 240 random ones from a single seeded generator, passing each normal product
 * through classificar and acrescentarFamilia, which adds its promotional copies. precosDaLoja has
 * no shared state: it seeds a generator from product and store, so gravarCatalogo and other
 * callers get the same figures for the same pair. Within gerarCatalogo the order of draws is part
 * of the result, since an extra draw changes the products that follow.
 */
#include "CatalogoDemo.h"

#include "CargaEmLote.h"
#include "Sorteio.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace tarifex::demo {

namespace {

// Equals the sum of the counts in distribuicao (40 + 28 + 28 + 8 + 8 + 12 + 14 + 10 + 14 + 6 +
// 72); gerarCatalogo stops at the smaller of the two, so change them together.
constexpr int familiasAleatorias = 240;
// Changing the seed changes the random products and the drawn fields of the fixed ones, though not
// the names and codes of the fixed ones.
constexpr std::uint64_t sementeCatalogo = 20240611;

const char* fabricantes[] = {"RODAMAX", "TRAVESSA", "PEDALLI",  "LUMENTA", "FORTECH",  "AURIGA",
                             "VELOZZI", "BRISAMAR", "NORDELLI", "CORVINA", "SERRAZUL", "TAIPAVA"};
const char* cores[] = {"PRETO", "BRANCO", "VERMELHO", "AZUL", "VERDE", "PRATA", "AMARELO", "GRAFITE"};
const char* aros[] = {"12", "16", "20", "24", "26", "27.5", "29", "700"};
const char* medidasPneu[] = {"26X1.95", "26X2.10", "29X2.20", "29X2.35",   "20X1.75",     "16X2.125",
                             "24X1.95", "700X25C", "700X32C", "27.5X2.10", "12 1/2X2 1/4"};
const char* modelosPneu[] = {"TRILHA", "URBANO", "SPEED", "CRAVO", "SLICK", "CROSS", "MISTO"};
const char* comuns[] = {"CORRENTE 1/2X3/32 116L",
                        "SELIM CONFORT GEL",
                        "PEDAL PLATAFORMA ALUMINIO",
                        "GUIDAO RISER 680MM",
                        "FAROL LED USB",
                        "CAPACETE MTB",
                        "CADEADO ESPIRAL 12MM",
                        "BOMBA DE AR PORTATIL",
                        "RAIO INOX 2MM 264MM",
                        "CATRACA 7V 14-28",
                        "PASTILHA DE FREIO A DISCO",
                        "MANOPLA ERGONOMICA",
                        "CAMPAINHA ALUMINIO",
                        "CAMBIO TRASEIRO 8V",
                        "CUBO DIANTEIRO 36F",
                        "MOVIMENTO CENTRAL SELADO",
                        "CABO DE FREIO INOX",
                        "PARA-LAMA PAR",
                        "BAGAGEIRO TRASEIRO",
                        "CESTINHA ARAME",
                        "RETROVISOR GUIDAO",
                        "SAPATA DE FREIO V-BRAKE",
                        "GARRAFA 600ML",
                        "SUPORTE DE GARRAFA",
                        "LUVA CICLISMO",
                        "ARO 26 PAREDE DUPLA"};

struct Especificacao {
    Especie especie;
    int quantos; // families of this kind among the random ones
};
const Especificacao distribuicao[] = {{Especie::Pneu, 40},          {Especie::Camara, 28},
                                      {Especie::Bicicleta, 28},     {Especie::BicicletaEletrica, 8},
                                      {Especie::BicicletaUsada, 8}, {Especie::Kit, 12},
                                      {Especie::Oleo, 14},          {Especie::Graxa, 10},
                                      {Especie::Tinta, 14},         {Especie::CarroMao, 6},
                                      {Especie::Comum, 72}};

// Kinds with a case of their own return from inside the switch; Comum breaks out and takes a name
// from comuns below.
QString nomeDe(Especie e, Sorteio& s) {
    switch (e) {
    case Especie::Pneu:
        return QStringLiteral("PNEU %1 %2").arg(s.um(medidasPneu), s.um(modelosPneu));
    case Especie::Camara:
        return QStringLiteral("CAMARA %1 %2")
            .arg(s.um(medidasPneu), s.chance(0.5) ? "BICO GROSSO" : "BICO FINO");
    case Especie::Bicicleta: {
        const char* tipos[] = {"21V MTB", "24V ALUMINIO", "INFANTIL", "SPEED 16V", "URBANA 7V", "CARGUEIRA"};
        return QStringLiteral("BICICLETA ARO %1 %2").arg(s.um(aros), s.um(tipos));
    }
    case Especie::BicicletaEletrica: {
        const char* motores[] = {"350W", "500W", "750W", "250W PEDAL ASSISTIDO"};
        return QStringLiteral("BICICLETA ELETRICA ARO %1 %2").arg(s.um(aros), s.um(motores));
    }
    case Especie::BicicletaUsada:
        return QStringLiteral("BICICLETA USADA ARO %1 REVISADA").arg(s.um(aros));
    case Especie::Kit:
        return QStringLiteral("KIT MONTAGEM ARO %1 %2")
            .arg(s.um(aros), s.chance(0.5) ? "V-BRAKE" : "FREIO A DISCO");
    case Especie::Oleo: {
        const char* oleos[] = {"OLEO LUBRIFICANTE 100ML", "OLEO DE CORRENTE 60ML", "OLEO 2T 500ML",
                               "OLEO SINTETICO SUSPENSAO 250ML"};
        return QString::fromLatin1(s.um(oleos));
    }
    case Especie::Graxa: {
        const char* graxas[] = {"GRAXA DE ROLAMENTO 100G", "GRAXA LITIO 500G", "GRAXA BRANCA 80G"};
        return QString::fromLatin1(s.um(graxas));
    }
    case Especie::Tinta: {
        const char* tintas[] = {"TINTA SPRAY %1 FOSCO 400ML", "TINTA ESMALTE %1 900ML",
                                "TINTA SPRAY %1 BRILHO 350ML"};
        // The chosen template still holds %1, which the colour fills: "TINTA SPRAY %1 FOSCO 400ML"
        // with AZUL becomes "TINTA SPRAY AZUL FOSCO 400ML".
        return QString::fromLatin1(s.um(tintas)).arg(s.um(cores));
    }
    case Especie::CarroMao:
        return QStringLiteral("CARRO MAO CACAMBA %1L").arg(s.chance(0.5) ? 60 : 90);
    case Especie::Comum:
        break;
    }
    return QString::fromLatin1(s.um(comuns));
}

// Price range, class, line and taxes typical of each kind.
void classificar(ProdutoDemo& p, Sorteio& s) {
    struct Faixa {
        double de, ate;
        const char* classe;
        int classeId;
    };
    // The starting value is the range and class that Comum keeps; the other kinds replace it in
    // the switch.
    Faixa f{5, 300, "PECAS E ACESSORIOS", 1001};
    switch (p.especie) {
    case Especie::Pneu:
        f = {35, 420, "PNEUS", 1002};
        break;
    case Especie::Camara:
        f = {14, 65, "CAMARAS", 1003};
        break;
    case Especie::Bicicleta:
        f = {590, 4800, "BICICLETAS", 1010};
        break;
    case Especie::BicicletaEletrica:
        f = {3200, 9800, "BICICLETAS ELETRICAS", 1011};
        break;
    case Especie::BicicletaUsada:
        f = {280, 1500, "BICICLETAS USADAS", 1016};
        break;
    case Especie::Kit:
        f = {95, 640, "KITS DE MONTAGEM", 1012};
        break;
    case Especie::Oleo:
        f = {12, 85, "LUBRIFICANTES", 1020};
        break;
    case Especie::Graxa:
        f = {9, 55, "LUBRIFICANTES", 1020};
        break;
    case Especie::Tinta:
        f = {18, 95, "TINTAS", 1030};
        break;
    case Especie::CarroMao:
        f = {160, 390, "FERRAMENTAS", 1040};
        break;
    case Especie::Comum:
        break;
    }
    // This is a cash price before store factor, band discount and commercial rounding, all of
    // which precosDaLoja applies.
    p.precoBase = s.real(f.de, f.ate);
    p.classe = QString::fromLatin1(f.classe);
    p.classeId = f.classeId;

    switch (p.especie) {
    case Especie::Pneu:
    case Especie::Camara:
        p.filo = s.chance(0.65) ? "M" : "O";
        break;
    case Especie::Bicicleta:
    case Especie::BicicletaEletrica:
    case Especie::BicicletaUsada:
    case Especie::Kit:
        p.filo = "B";
        break;
    case Especie::Oleo:
    case Especie::Graxa:
        p.filo = s.chance(0.7) ? "O" : "M";
        break;
    case Especie::Tinta:
        p.filo = "O";
        break;
    case Especie::CarroMao:
        p.filo = "M";
        break;
    case Especie::Comum: {
        const char* filos[] = {"O", "O", "M", "B", "O"};
        // O is listed three times among the five entries to give it more weight than M or B.
        p.filo = QString::fromLatin1(s.um(filos));
        break;
    }
    }
    bool importavel = p.especie == Especie::BicicletaEletrica || p.especie == Especie::Comum ||
                      p.especie == Especie::Pneu || p.especie == Especie::Bicicleta;
    // Origin 1 is possible for the importable kinds alone, at 60 % for electric bicycles and 12 %
    // for the others. A product that misses it, or cannot have it, gets origin 2 in 8 % of cases
    // and 0 otherwise. So about 7 % of tyres (0.88 * 0.08) end up with 2.
    p.origem = importavel && s.chance(p.especie == Especie::BicicletaEletrica ? 0.6 : 0.12) ? 1
               : s.chance(0.08)                                                             ? 2
                                                                                            : 0;
    // Tyres, tubes, oils and greases qualify without a draw; other kinds qualify 15 % of the time.
    bool substituicao = p.especie == Especie::Pneu || p.especie == Especie::Camara ||
                        p.especie == Especie::Oleo || p.especie == Especie::Graxa || s.chance(0.15);
    // Qualifying gives "60" in 80 % of cases; the rest split 20 to 80 between "10" and "00". A
    // random tyre is therefore "60" 80 %, "10" 4 % and "00" 16 % of the time.
    p.cstIcms = substituicao && s.chance(0.8) ? "60" : (s.chance(0.2) ? "10" : "00");
    p.cstPis = (p.especie == Especie::Pneu || p.especie == Especie::Camara) ? "04" : "01";
    // The rates follow cstPis, so "04" goes with zero PIS and zero COFINS; keep the three in step.
    p.pis = p.cstPis == "04" ? 0.0 : 1.65;
    p.cofins = p.cstPis == "04" ? 0.0 : 7.6;
    // Zero is listed twice to make untaxed products more frequent.
    const double ipis[] = {0, 0, 5, 10, 15};
    p.ipi = p.especie == Especie::BicicletaUsada ? 0.0 : s.um(ipis);
    p.despesa = s.chance(0.8) ? 17 : s.inteiro(10, 20);
    p.ncm = p.especie == Especie::Pneu ? "40115000" : p.especie == Especie::Camara ? "40132000" : "87149990";
    p.unidade = p.especie == Especie::Tinta || p.especie == Especie::Oleo ? "LT" : "UN";
    p.embalagem = p.especie == Especie::Camara || p.especie == Especie::Graxa ? "CX 10" : "UN";
    p.tipo = p.especie == Especie::BicicletaUsada ? "USADO" : "REVENDA";
    p.cor = QString::fromLatin1(s.um(cores));
    // One-based position in cores: PRETO is 1 and GRAFITE is 8. The search finds a match because
    // p.cor was just taken from that same array.
    p.corId = 1 + static_cast<int>(std::find_if(std::begin(cores), std::end(cores),
                                                [&](const char* c) { return p.cor == c; }) -
                                   std::begin(cores));
    int fab = s.inteiro(0, static_cast<int>(std::size(fabricantes)) - 1);
    p.fabricante = QString::fromLatin1(fabricantes[fab]);
    // The id is derived from the array position, so RODAMAX is 200 and AURIGA 205; reordering
    // fabricantes renumbers them.
    p.fabricanteId = 200 + fab;
    double corte = s.real(0.0, 1.0);
    // The thresholds are cumulative: 55 % null, 15 % zero, 20 % one hundred and 10 % eighty.
    p.cat = corte < 0.55  ? QVariant()
            : corte < 0.7 ? QVariant(0.0)
            : corte < 0.9 ? QVariant(100.0)
                          : QVariant(80.0);
    double auto_ = s.real(0.0, 1.0);
    // Half SIM, a quarter NAO and a quarter null, so all three states appear in the data.
    p.calcAuto = auto_ < 0.5    ? QVariant(QStringLiteral("SIM"))
                 : auto_ < 0.75 ? QVariant(QStringLiteral("NAO"))
                                : QVariant();
    // Most products leave a margin; a few are sold below cost.
    p.custoRelativo = s.chance(0.03) ? s.real(1.0, 1.15) : s.real(0.55, 0.88);
    p.quantMaxima = p.especie == Especie::Bicicleta || p.especie == Especie::BicicletaEletrica
                        ? s.inteiro(1, 3)
                        : s.inteiro(5, 50);
    // A non-zero rate goes with origin 1; a caller that changes origem afterwards has to look at
    // dolar again.
    p.dolar = p.origem == 1 ? std::round(s.real(4.9, 5.8) * 100) / 100 : 0.0;
}

// Which promotional tables (5..9) a family has.
std::vector<int> bandasDe(Sorteio& s) {
    // 12 % of families get all five tables, 33 % draw each table separately at 45 %, which can
    // still leave none, and 55 % get no table.
    double corte = s.real(0.0, 1.0);
    if (corte < 0.12) return {5, 6, 7, 8, 9};
    if (corte < 0.45) {
        std::vector<int> r;
        for (int b = 5; b <= 9; ++b)
            if (s.chance(0.45)) r.push_back(b);
        return r;
    }
    return {};
}

// Takes the normal product by value and completes its reference code and band before storing it.
// The caller must have set codigo and the other fields, because the copies inherit them.
void acrescentarFamilia(Catalogo& c, ProdutoDemo normal, const std::vector<int>& bandas) {
    FamiliaDemo f;
    // Families hold indexes, not pointers, because produtos may reallocate as it grows.
    f.normal = static_cast<int>(c.produtos.size());
    normal.codigoReferencia = normal.codigo;
    normal.banda = 0;
    c.produtos.push_back(normal);
    for (int b : bandas) {
        ProdutoDemo p = normal;
        // Never the withdrawn codes 7000000 and 9000000: normal codes start at 1000001.
        p.codigo = b * 1000000 + (normal.codigo - 1000000);
        p.banda = b;
        f.promocionais.push_back(static_cast<int>(c.produtos.size()));
        c.produtos.push_back(p);
    }
    c.familias.push_back(f);
}

// Fixed families at the start of the catalogue, one of each kind that the rules tell apart, so
// that examples and tests can name them: 1000001 is a line-M tyre with all five promotional copies.
struct Vitrine {
    Especie especie;
    const char* nome;
    const char* filo;
    int origem;
    const char* cstIcms;
    std::vector<int> bandas;
    const char* calcAuto; // nullptr: null
};
// The position sets the code, from 1000001 to 1000012. CalculosDemo.cpp picks some of these codes
// by number, so insert new entries at the end.
const Vitrine vitrine[] = {
    {Especie::Pneu, "PNEU 26X1.95 TRILHA", "M", 0, "60", {5, 6, 7, 8, 9}, "SIM"},
    {Especie::Bicicleta, "BICICLETA ARO 29 24V ALUMINIO", "B", 0, "00", {5, 6, 7, 8, 9}, "NAO"},
    {Especie::Oleo, "OLEO LUBRIFICANTE 100ML", "O", 0, "60", {5, 6, 7}, "SIM"},
    {Especie::Camara, "CAMARA 26X1.95 BICO GROSSO", "M", 0, "60", {5, 6, 7, 8, 9}, nullptr},
    {Especie::Comum, "SELIM CONFORT GEL", "O", 0, "00", {}, "SIM"},
    {Especie::BicicletaEletrica, "BICICLETA ELETRICA ARO 26 350W", "B", 1, "00", {5, 9}, "SIM"},
    {Especie::BicicletaUsada, "BICICLETA USADA ARO 26 REVISADA", "B", 0, "00", {}, "NAO"},
    {Especie::Kit, "KIT MONTAGEM ARO 26 V-BRAKE", "B", 0, "00", {5, 7}, "SIM"},
    {Especie::Graxa, "GRAXA DE ROLAMENTO 100G", "M", 0, "60", {6, 8}, nullptr},
    {Especie::Tinta, "TINTA SPRAY PRETO FOSCO 400ML", "O", 2, "10", {5, 6, 7, 8, 9}, "SIM"},
    {Especie::CarroMao, "CARRO MAO CACAMBA 60L", "M", 0, "60", {}, "SIM"},
    {Especie::Comum, "CORRENTE 1/2X3/32 116L", "M", 1, "00", {7}, "SIM"},
};

} // namespace

// Examples: 0.50 gives 0.99, 7.30 gives 7.99, 42.30 gives 42.90, 237 gives 234.90 and 1234 gives
// 1249.90. From 100 up it goes to the nearest step of 5, and from 1000 up to the nearest step of
// 50, less ten cents, so the result can be below the input: 1010 gives 999.90.
double finalComercial(double valor) {
    if (valor < 1) return 0.99;
    if (valor < 10) return std::floor(valor) + 0.99;
    if (valor < 100) return std::floor(valor) + 0.90;
    if (valor < 1000) return std::round(valor / 5.0) * 5.0 - 0.10;
    return std::round(valor / 50.0) * 50.0 - 0.10;
}

Catalogo gerarCatalogo() {
    Catalogo c;
    Sorteio s(sementeCatalogo);
    int proximo = 1000001;
    for (const Vitrine& v : vitrine) {
        ProdutoDemo p;
        p.especie = v.especie;
        p.codigo = proximo++;
        // Runs before the fixed values are set, as it would overwrite filo, origem, cstIcms and
        // calcAuto.
        classificar(p, s);
        p.nome = QString::fromLatin1(v.nome);
        p.filo = QString::fromLatin1(v.filo);
        p.origem = v.origem;
        p.cstIcms = QString::fromLatin1(v.cstIcms);
        p.calcAuto = v.calcAuto ? QVariant(QString::fromLatin1(v.calcAuto)) : QVariant();
        // Caps the cost so that no fixed product is one of those sold below cost.
        p.custoRelativo = std::min(p.custoRelativo, 0.85);
        // classificar may have drawn another origin and left dolar at 0. In the opposite case a
        // leftover rate has no effect, since the code that writes dollar columns tests origem
        // first.
        if (p.origem == 1 && p.dolar == 0) p.dolar = 5.25;
        acrescentarFamilia(c, p, v.bandas);
    }
    std::vector<Especie> especies;
    for (const Especificacao& e : distribuicao)
        for (int i = 0; i < e.quantos; ++i)
            especies.push_back(e.especie);
    // A fixed shuffle, so that kinds are spread over the code range.
    for (std::size_t i = especies.size(); i > 1; --i)
        std::swap(especies[i - 1], especies[s.proximo() % i]);
    // Codes continue after the fixed families, from 1000013 to 1000252.
    for (int i = 0; i < familiasAleatorias && i < static_cast<int>(especies.size()); ++i) {
        ProdutoDemo p;
        p.especie = especies[i];
        p.codigo = proximo++;
        p.nome = nomeDe(p.especie, s);
        classificar(p, s);
        acrescentarFamilia(c, p, bandasDe(s));
    }
    return c;
}

PrecosLoja precosDaLoja(const ProdutoDemo& p, int loja) {
    // Indexed by store number, with store 0 as the reference at 1.00; the modulo keeps higher
    // numbers inside the table.
    static const double fatorLoja[13] = {1.00, 1.03, 0.98, 1.02, 1.05, 0.97, 1.08,
                                         1.04, 1.06, 1.07, 0.99, 1.01, 1.02};
    // Each (product, store) pair has numbers of its own, whatever order they are asked in.
    Sorteio s(static_cast<std::uint64_t>(p.codigo) * 1000003ull + static_cast<std::uint64_t>(loja) * 7919ull +
              17);
    // Band 9 and normal products keep 1.0. The others are discounted: bands 5 and 8 to 0.9021,
    // band 6 to 0.9207 and band 7 to 0.93.
    double fatorBanda = 1.0;
    switch (p.banda) {
    case 5:
        fatorBanda = 0.93 * 0.97;
        break;
    case 6:
        fatorBanda = 0.99 * 0.93;
        break;
    case 7:
        fatorBanda = 0.93;
        break;
    case 8:
        fatorBanda = 0.93 * 0.97;
        break;
    default:
        break;
    }
    PrecosLoja r{};
    // The store factor plus or minus 3 % of noise. The band factor is left out here because the
    // cost below also starts from this base.
    double base = p.precoBase * fatorLoja[loja % 13] * s.real(0.97, 1.03);
    double a1 = finalComercial(base * fatorBanda);
    // Band 6 has one price for all six levels.
    if (p.banda == 6) {
        for (double& a : r.alvora)
            a = a1;
    } else {
        // Later levels build on prices already rounded, and std::max holds them in non-decreasing
        // order whatever the rounding does. From 199.90 the levels are 199.90, 204.90, 214.90,
        // 219.90, 224.90 and 234.90.
        r.alvora[0] = a1;
        r.alvora[1] = std::max(finalComercial(a1 / 0.97), a1);
        r.alvora[2] = std::max(finalComercial(r.alvora[1] / 0.95), r.alvora[1]);
        r.alvora[3] = std::max(finalComercial(r.alvora[1] / 0.95 * 1.01), r.alvora[2]);
        r.alvora[4] = std::max(finalComercial(r.alvora[3] * 1.03), r.alvora[3]);
        r.alvora[5] = std::max(finalComercial(r.alvora[3] * 1.08), r.alvora[4]);
    }
    for (int i = 0; i < 4; ++i)
        r.quintelha[i] = finalComercial(r.alvora[i] * 1.04);
    // Uses the undiscounted base, so a promotional copy has a thinner margin than its normal
    // product. A cost of 100 gives exit cost 100.00, branch cost 90.00 and factory price 72.000.
    double custo = base * p.custoRelativo * s.real(0.97, 1.03);
    r.custoSaida = std::round(custo * 100) / 100;
    r.custoFilial = std::round(custo * 0.9 * 100) / 100;
    r.precoFabrica = std::round(custo * 0.72 * 1000) / 1000;
    // Normal products repeat their maximum in the four quantities; promotional copies draw 1 to 3
    // for each.
    if (p.banda == 0) {
        for (int& q : r.quant)
            q = p.quantMaxima;
    } else {
        for (int& q : r.quant)
            q = s.inteiro(1, 3);
    }
    bool grande = p.especie == Especie::Bicicleta || p.especie == Especie::BicicletaEletrica ||
                  p.especie == Especie::BicicletaUsada || p.especie == Especie::CarroMao;
    // Promotional copies hold no stock of their own. Normal products are out of stock 8 % of the
    // time, and otherwise large items get 1 to 14 and the rest 4 to 240.
    r.estoque = p.banda != 0 ? 0 : s.chance(0.08) ? 0 : grande ? s.inteiro(1, 14) : s.inteiro(4, 240);
    r.estoqueMaximo = grande ? 20 : 300;
    return r;
}

void gravarCatalogo(CargaEmLote& banco, const Catalogo& c, int loja) {
    // Indexed by banda, which is 0 or 5 to 9; the empty strings fill the places of 1 to 4.
    static const char* tabelas[] = {"NR", "", "", "", "", "50", "60", "70", "80", "90"};
    const QString sql = QStringLiteral(
        "insert into Produtos (Codigo, Codigo_Referencia, Nome, Tipo, Cor, Cor_id, Classe, classe_id, "
        "Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Fabricante_id, Unidade, EAN, NCM, "
        "Tabela, cfop_dentro_uf, cfop_fora_uf, Alvora1, Alvora2, Alvora3, Alvora4, Alvora5, Alvora6, "
        "Quintelha1, Quintelha2, Quintelha3, Quintelha4, Quant1, Quant2, Quant3, Quant4, Embalagem, "
        "ultima_chegada, Dolar_Entrada, Dolar_Entrada_Calculado, Novidades, Custo_Filial, Custo_Saida, "
        "Preco_Fabrica, Despesa, Desconto, Comissao, Cat, ipi, pis, cofins, cst_icms, cst_ipi, cst_pis, "
        "cst_cofins, Calc_Auto, Site) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?)");
    const QDate hoje = QDate::currentDate();
    Linhas linhas;
    linhas.reserve(c.produtos.size());
    for (const ProdutoDemo& p : c.produtos) {
        PrecosLoja pr = precosDaLoja(p, loja);
        QVariantList l;
        // Values are bound by position, so this sequence must follow the column list above,
        // including the price loops.
        l << p.codigo << p.codigoReferencia << p.nome << p.tipo << p.cor << p.corId << p.classe << p.classeId
          << pr.estoque << pr.estoqueMaximo << p.filo << p.origem << p.fabricante << p.fabricanteId
          << p.unidade << QStringLiteral("789%1").arg(p.codigo, 10, 10, QChar('0')) << p.ncm
          << QString::fromLatin1(tabelas[p.banda]) << QStringLiteral("5102") << QStringLiteral("6102");
        for (double a : pr.alvora)
            l << a;
        for (double q : pr.quintelha)
            l << q;
        for (int q : pr.quant)
            l << q;
        // The arrival date depends on the code: 1000001 leaves 28 when divided by 97, so it
        // arrived 28 days ago. Codes divisible by 3, such as 1000002, get Site S.
        l << p.embalagem << hoje.addDays(-(p.codigo % 97)) << (p.origem == 1 ? QVariant(p.dolar) : nulo())
          << (p.origem == 1 ? QVariant(p.dolar + 0.05) : nulo()) << QStringLiteral("N") << pr.custoFilial
          << pr.custoSaida << pr.precoFabrica << p.despesa << 0.0 << 0.0
          << (p.cat.isNull() ? QVariant(QMetaType(QMetaType::Double)) : p.cat) << p.ipi << p.pis << p.cofins
          << p.cstIcms << QStringLiteral("50") << p.cstPis << p.cstPis
          << (p.calcAuto.isNull() ? nulo() : p.calcAuto)
          << (p.codigo % 3 == 0 ? QStringLiteral("S") : QStringLiteral("N"));
        linhas.push_back(l);
    }
    banco.inserir(sql, linhas);
}

} // namespace tarifex::demo
