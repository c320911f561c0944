/*
 * Keeps the column map dialog as a set of named controls and moves the map between them and the
 * file. A control's name is a prefix plus a column suffix, such as "eQtd" and "70", so the
 * constructor, the fill, the rule changes and the save have to agree on which names exist. A map
 * comes in through preencher, whose rule changes clear and disable price fields. It leaves through
 * btOkClick to the file or through mapaDosCampos to memory. The Enter chain depends on which
 * fields the rules have left enabled.
 */
#include "batch/FormConfig.h"

#include "common/Erro.h"
#include "common/Ini.h"

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// The arguments "70" and 3 give "ePreco70_3". Here n runs from 1 to 6, while the Preco arrays of
// the map run from 0 to 5.
QString preco(const QString& sufixo, int n) {
    return u"ePreco%1_%2"_s.arg(sufixo).arg(n);
}
// The constructor creates neither eQtdNr nor eQtd90, so ask here before naming the eQtd field of a
// column that may be one of them.
bool temQuantidade(const QString& sufixo) {
    return sufixo != u"Nr"_s && sufixo != u"90"_s;
}
// Only the Normal column lacks eTabela and cbTabela; the other five have both.
bool temTabela(const QString& sufixo) {
    return sufixo != u"Nr"_s;
}

// "1", "12": a whole number as the system's text-to-integer conversion reads it.
int paraInteiro(const QString& texto) {
    bool ok = false;
    const QString t = texto.trimmed();
    // Empty text fails too, because toInt then leaves ok false, so neither number can be left out
    // at "Ok". Spaces around the digits are accepted, and the message quotes the text untrimmed.
    int v = t.toInt(&ok);
    if (!ok || t.contains('.')) throw ErroConversao(u"'%1' is not a valid integer value"_s.arg(texto));
    return v;
}

} // namespace

// This is the dialog's order, not that of TabelaLote. legendasColunas has to stay parallel to it:
// position 1 is "70" here and "70.000" there.
const QStringList& FormConfig::sufixosColunas() {
    static const QStringList s{u"Nr"_s, u"70"_s, u"50"_s, u"60"_s, u"80"_s, u"90"_s};
    return s;
}

const QStringList& FormConfig::legendasColunas() {
    static const QStringList s{u"Normal"_s, u"70.000"_s, u"50.000"_s, u"60.000"_s, u"80.000"_s, u"90.000"_s};
    return s;
}

// An item's position is its rule number: it is exchanged with RegraPrecoCalculo through setIndice
// and indice and saved as a number. Reordering the items would change the meaning of files already
// written.
const QStringList& FormConfig::itensRegra() {
    static const QStringList s{u"Cálculo"_s, u"Individual"_s, u"Preço Anterior"_s};
    return s;
}

// The suffixes after "Nr" count in tens: "50" gives 5 - 4 = 1 and "90" gives 9 - 4 = 5. The result
// is cast unchecked, so the argument has to be one of sufixosColunas.
TabelaLote FormConfig::tabelaDoSufixo(const QString& sufixo) {
    if (sufixo == u"Nr"_s) return TabelaLote::Normal;
    return static_cast<TabelaLote>(sufixo.toInt() / 10 - 4);
}

// The inverse of tabelaDoSufixo: number 3 gives (3 + 4) * 10, hence "70". Both directions rely on
// the enumerators keeping these consecutive numbers.
QString FormConfig::sufixoDaTabela(TabelaLote t) {
    if (t == TabelaLote::Normal) return u"Nr"_s;
    return QString::number((static_cast<int>(t) + 4) * 10);
}

// A text field added here also needs its lines in preencher, btOkClick and mapaDosCampos, or its
// value is lost on the way between the dialog and the file.
FormConfig::FormConfig() {
    auto texto = [&](const QString& nome) { controles.criar(nome, TipoControle::Texto); };
    texto(u"eCabecalho"_s);
    texto(u"eAba"_s);
    for (const char* n : {"eCodigo", "eEmpresa", "eOrigem"})
        texto(QString::fromLatin1(n));
    for (int i = 1; i <= 6; ++i)
        texto(u"eFlag%1"_s.arg(i));
    texto(u"eABC"_s);
    for (const char* n : {"eCompras1", "eCompras2", "eCompras3", "eObs"})
        texto(QString::fromLatin1(n));
    for (const QString& s : sufixosColunas()) {
        Controle& regra = controles.criar(u"eRegra"_s + s, TipoControle::Combo);
        regra.setItens(itensRegra());
        // Only the list is set to this rule. The matching state of the price fields comes later,
        // when preencher calls the change methods.
        regra.setIndice(RegraCalculo);
        for (int n = 1; n <= 6; ++n)
            texto(preco(s, n));
        if (temQuantidade(s)) texto(u"eQtd"_s + s);
        if (temTabela(s)) {
            texto(u"eTabela"_s + s);
            controles.criar(u"cbTabela"_s + s, TipoControle::Caixa);
        }
        controles.criar(u"btLimpar"_s + s, TipoControle::Botao, u"Limpar"_s);
    }
    controles.criar(u"btOk"_s, TipoControle::Botao, u"Ok"_s);
    controles.criar(u"btCancelar"_s, TipoControle::Botao, u"Cancelar"_s);
    // The 60.000 and 90.000 columns are disabled throughout.
    for (const QString& s : {u"60"_s, u"90"_s}) {
        ctl(u"eRegra"_s + s).setHabilitado(false);
        for (int n = 1; n <= 6; ++n)
            ctl(preco(s, n)).setHabilitado(false);
        // The test is needed because eQtd90 does not exist, while eTabela and cbTabela exist for
        // both columns.
        if (temQuantidade(s)) ctl(u"eQtd"_s + s).setHabilitado(false);
        ctl(u"eTabela"_s + s).setHabilitado(false);
        ctl(u"cbTabela"_s + s).setHabilitado(false);
        ctl(u"btLimpar"_s + s).setHabilitado(false);
    }
}

// The Normal rule goes in before the other columns because its change spreads to them and clears
// prices. Suppose Normal has "Cálculo" and 70.000 has "Individual": eRegraNrChange first puts
// 70.000 on "Cálculo" and disables its prices 2 to 6, then step 3 writes the six references and
// sets "Individual", which enables them again. With the steps swapped, the Normal rule would
// overwrite the column's own.
void FormConfig::preencher(const MapaColunas& mapa) {
    // 1. Header row, sheet number and the left-hand columns.
    ctl(u"eCabecalho"_s).setTexto(QString::number(mapa.Cabecalho));
    ctl(u"eAba"_s).setTexto(QString::number(mapa.Aba));
    ctl(u"eCodigo"_s).setTexto(mapa.Codigo);
    ctl(u"eEmpresa"_s).setTexto(mapa.Empresa);
    ctl(u"eOrigem"_s).setTexto(mapa.Origem);
    for (int i = 0; i < 6; ++i)
        ctl(u"eFlag%1"_s.arg(i + 1)).setTexto(mapa.Flag[i]);
    ctl(u"eABC"_s).setTexto(mapa.ABC);
    ctl(u"eCompras1"_s).setTexto(mapa.Compras1);
    ctl(u"eCompras2"_s).setTexto(mapa.Compras2);
    ctl(u"eCompras3"_s).setTexto(mapa.Compras3);
    ctl(u"eObs"_s).setTexto(mapa.Obs);
    // 2. Normal column; its rule change also sets the other columns' rules.
    const TTabela& nr = mapa.tabela(TabelaLote::Normal);
    for (int n = 1; n <= 6; ++n)
        ctl(preco(u"Nr"_s, n)).setTexto(nr.Preco[n - 1]);
    // The rule is applied after the texts so that it can remove those it does not use: under
    // "Cálculo" the references for prices 2 to 6 are cleared again.
    ctl(u"eRegraNr"_s).setIndice(nr.RegraPrecoCalculo);
    eRegraNrChange();
    // 3. The promotional columns in table order.
    for (TabelaLote t : {TabelaLote::T50000, TabelaLote::T60000, TabelaLote::T70000, TabelaLote::T80000,
                         TabelaLote::T90000}) {
        const QString s = sufixoDaTabela(t);
        const TTabela& m = mapa.tabela(t);
        for (int n = 1; n <= 6; ++n)
            ctl(preco(s, n)).setTexto(m.Preco[n - 1]);
        if (temQuantidade(s)) ctl(u"eQtd"_s + s).setTexto(m.Quantidade);
        ctl(u"eTabela"_s + s).setTexto(m.EntraSaiTabela);
        // Marked when the column has prices but no enter/leave reference. The box is display only:
        // neither btOkClick nor mapaDosCampos reads it.
        ctl(u"cbTabela"_s + s).setMarcado(m.TemPrecos && m.EntraSaiTabela.trimmed().isEmpty());
        // The 60.000 and 90.000 columns stop here, since eRegraChange begins by enabling all six
        // price fields and would reopen columns the constructor disabled.
        if (ctl(u"eRegra"_s + s).habilitado()) {
            ctl(u"eRegra"_s + s).setIndice(m.RegraPrecoCalculo);
            eRegraChange(s);
        }
    }
}

// All six fields are enabled first, so that leaving a stricter rule opens them again. "Cálculo"
// then keeps only price 1, "Preço Anterior" keeps none, and "Individual" matches neither branch
// and keeps them all. Cleared texts are not stored, so returning to the earlier rule brings back
// empty fields.
void FormConfig::aplicarRegra(const QString& sufixo, int regra) {
    for (int n = 1; n <= 6; ++n)
        ctl(preco(sufixo, n)).setHabilitado(true);
    if (regra == RegraCalculo) {
        for (int n = 2; n <= 6; ++n) {
            ctl(preco(sufixo, n)).setTexto({});
            ctl(preco(sufixo, n)).setHabilitado(false);
        }
    } else if (regra == RegraPrecoAnterior) {
        for (int n = 1; n <= 6; ++n) {
            ctl(preco(sufixo, n)).setTexto({});
            ctl(preco(sufixo, n)).setHabilitado(false);
        }
    }
}

void FormConfig::eRegraChange(const QString& sufixo) {
    aplicarRegra(sufixo, ctl(u"eRegra"_s + sufixo).indice());
}

void FormConfig::eRegraNrChange() {
    const int regra = ctl(u"eRegraNr"_s).indice();
    for (int n = 1; n <= 6; ++n)
        ctl(preco(u"Nr"_s, n)).setHabilitado(true);
    // Each column gets the index and then its own change by an explicit call. The 80.000 column
    // takes the same path in the next loop, where the test holds back the two disabled ones.
    for (const QString& s : {u"70"_s, u"50"_s}) {
        ctl(u"eRegra"_s + s).setIndice(regra);
        eRegraChange(s);
    }
    for (const QString& s : {u"60"_s, u"80"_s, u"90"_s}) {
        if (!ctl(u"eRegra"_s + s).habilitado()) continue;
        ctl(u"eRegra"_s + s).setIndice(regra);
        eRegraChange(s);
    }
    aplicarRegra(u"Nr"_s, regra);
}

// Clears the references but leaves the rule list and the enabled state as they are. The Normal
// column returns early because it has no quantity or table controls to clear.
void FormConfig::btLimparClick(const QString& sufixo) {
    for (int n = 1; n <= 6; ++n)
        ctl(preco(sufixo, n)).setTexto({});
    if (sufixo == u"Nr"_s) return;
    if (temQuantidade(sufixo)) ctl(u"eQtd"_s + sufixo).setTexto({});
    ctl(u"eTabela"_s + sufixo).setTexto({});
    ctl(u"cbTabela"_s + sufixo).setMarcado(false);
}

QString FormConfig::proximoNaCadeia(const QString& nome) const {
    // Built once, on the first call. Price 1 of each column is left out because its successor
    // depends on what is enabled at that moment. One chain runs from eCabecalho through Normal,
    // 70.000 and 50.000 to eTabela50; a separate one runs from eCompras1 to eObs.
    static const std::map<QString, QString> fixos = [] {
        std::map<QString, QString> m{
            {u"eCabecalho"_s, u"eAba"_s},       {u"eAba"_s, u"eCodigo"_s},
            {u"eCodigo"_s, u"eEmpresa"_s},      {u"eEmpresa"_s, u"eOrigem"_s},
            {u"eOrigem"_s, u"eFlag1"_s},        {u"eFlag6"_s, u"eABC"_s},
            {u"eABC"_s, u"eRegraNr"_s},         {u"eRegraNr"_s, preco(u"Nr"_s, 1)},
            {preco(u"Nr"_s, 6), u"eRegra70"_s}, {u"eRegra70"_s, preco(u"70"_s, 1)},
            {preco(u"70"_s, 6), u"eQtd70"_s},   {u"eQtd70"_s, u"eTabela70"_s},
            {u"eTabela70"_s, u"eRegra50"_s},    {u"eRegra50"_s, preco(u"50"_s, 1)},
            {preco(u"50"_s, 6), u"eQtd50"_s},   {u"eQtd50"_s, u"eTabela50"_s},
            {u"eCompras1"_s, u"eCompras2"_s},   {u"eCompras2"_s, u"eCompras3"_s},
            {u"eCompras3"_s, u"eObs"_s},
        };
        for (int i = 1; i <= 5; ++i)
            m[u"eFlag%1"_s.arg(i)] = u"eFlag%1"_s.arg(i + 1);
        for (const QString& s : {u"Nr"_s, u"70"_s, u"50"_s})
            for (int n = 2; n <= 5; ++n)
                m[preco(s, n)] = preco(s, n + 1);
        return m;
    }();
    auto it = fixos.find(nome);
    if (it != fixos.end()) return it->second;
    // "Preço 1" goes to "Preço 2" of its column; when that is disabled (rule "Cálculo"), the
    // Normal column goes on to the 70.000 column and the others to their "Quantidade".
    for (const QString& s : {u"Nr"_s, u"70"_s, u"50"_s, u"80"_s}) {
        // With 70.000 under "Individual", ePreco70_1 leads to ePreco70_2; under "Cálculo" it leads
        // to eQtd70.
        if (nome != preco(s, 1)) continue;
        if (ctl(preco(s, 2)).habilitado()) return preco(s, 2);
        return s == u"Nr"_s ? preco(u"70"_s, 1) : u"eQtd"_s + s;
    }
    return {};
}

// Example with 70.000 under "Preço Anterior", starting from eRegra70: the chain names ePreco70_1,
// which is disabled. From there, ePreco70_2 being disabled as well, it names eQtd70, which is
// enabled and is returned.
QString FormConfig::proximoComEnter(const QString& nome) const {
    QString alvo = proximoNaCadeia(nome);
    // A field the chain names may be disabled by a rule: go on along the chain to an enabled one.
    for (int passos = 0; !alvo.isEmpty() && !ctl(alvo).habilitado() && passos < 64; ++passos)
        alvo = proximoNaCadeia(alvo);
    // The limit of 64 steps ends the walk even if the chain were made circular; a walk that stops
    // on a disabled field gives an empty name.
    if (!alvo.isEmpty() && !ctl(alvo).habilitado()) return {};
    return alvo;
}

bool FormConfig::aceitaCaractere(const QString& nome, QChar c) {
    if (nome != u"eCabecalho"_s && nome != u"eAba"_s) return true;
    return (c >= '0' && c <= '9') || c == '.';
}

// Upper case first, then the cut: "abcde" becomes "ABCD". Spaces count towards the four, since
// nothing is trimmed.
QString FormConfig::referencia(const QString& texto) {
    return texto.toUpper().left(4);
}

// Entries are written one at a time and the first failure throws, so those before it stay written.
// Each number is converted before its gravar call: a bad header row writes nothing, and a bad
// sheet number leaves only the new Cabecalho.
void FormConfig::btOkClick(const QString& caminho) {
    ArquivoIni ini(caminho);
    auto gravar = [&](const QString& secao, const QString& chave, const QString& valor) {
        if (!ini.gravar(secao, chave, valor)) throw Erro(u"Unable to write to %1"_s.arg(caminho));
    };
    gravar(u"LINHA"_s, u"Cabecalho"_s, QString::number(paraInteiro(ctl(u"eCabecalho"_s).texto())));
    gravar(u"ABA"_s, u"Aba"_s, QString::number(paraInteiro(ctl(u"eAba"_s).texto())));
    gravar(u"COLUNA"_s, u"Codigo"_s, ctl(u"eCodigo"_s).texto());
    gravar(u"COLUNA"_s, u"Empresa"_s, ctl(u"eEmpresa"_s).texto());
    gravar(u"COLUNA"_s, u"Origem"_s, ctl(u"eOrigem"_s).texto());
    for (int i = 1; i <= 6; ++i)
        gravar(u"COLUNA"_s, u"Flag%1"_s.arg(i), ctl(u"eFlag%1"_s.arg(i)).texto());
    gravar(u"COLUNA"_s, u"ABC"_s, ctl(u"eABC"_s).texto());
    gravar(u"COMPRAS"_s, u"COMPRAS1"_s, ctl(u"eCompras1"_s).texto());
    gravar(u"COMPRAS"_s, u"COMPRAS2"_s, ctl(u"eCompras2"_s).texto());
    gravar(u"COMPRAS"_s, u"COMPRAS3"_s, ctl(u"eCompras3"_s).texto());
    gravar(u"COMPRAS"_s, u"OBS"_s, ctl(u"eObs"_s).texto());
    // The loop follows TabelaLote, so the section and the suffix are both derived from the same
    // number. Disabled columns are written as well, with whatever their fields hold.
    for (int t = 0; t < QuantidadeTabelasLote; ++t) {
        const auto tab = static_cast<TabelaLote>(t);
        const QString secao = secaoTabela(tab);
        const QString s = sufixoDaTabela(tab);
        for (int n = 1; n <= 6; ++n)
            gravar(secao, u"Preco%1"_s.arg(n), ctl(preco(s, n)).texto());
        if (temQuantidade(s)) gravar(secao, u"Quantidade"_s, ctl(u"eQtd"_s + s).texto());
        if (temTabela(s)) gravar(secao, u"EntraSaiTabela"_s, ctl(u"eTabela"_s + s).texto());
        gravar(secao, u"RegraPrecoCalculo"_s, QString::number(ctl(u"eRegra"_s + s).indice()));
    }
}

void FormConfig::btOkClick() {
    btOkClick(caminhoMapaColunas());
}

// Has to match btOkClick field by field, so an entry added to one needs adding to the other.
MapaColunas FormConfig::mapaDosCampos() const {
    MapaColunas m;
    m.Cabecalho = paraInteiro(ctl(u"eCabecalho"_s).texto());
    m.Aba = paraInteiro(ctl(u"eAba"_s).texto());
    m.Codigo = ctl(u"eCodigo"_s).texto();
    m.Empresa = ctl(u"eEmpresa"_s).texto();
    m.Origem = ctl(u"eOrigem"_s).texto();
    for (int i = 0; i < 6; ++i)
        m.Flag[i] = ctl(u"eFlag%1"_s.arg(i + 1)).texto();
    m.ABC = ctl(u"eABC"_s).texto();
    m.Compras1 = ctl(u"eCompras1"_s).texto();
    m.Compras2 = ctl(u"eCompras2"_s).texto();
    m.Compras3 = ctl(u"eCompras3"_s).texto();
    m.Obs = ctl(u"eObs"_s).texto();
    for (int t = 0; t < QuantidadeTabelasLote; ++t) {
        const QString s = sufixoDaTabela(static_cast<TabelaLote>(t));
        TTabela& tab = m.tabelas[t];
        for (int n = 0; n < 6; ++n) {
            tab.Preco[n] = ctl(preco(s, n + 1)).texto();
            // One reference is enough: "F" in Preco1 alone sets TemPrecos, while a field holding
            // only spaces does not.
            if (!tab.Preco[n].trimmed().isEmpty()) tab.TemPrecos = true;
        }
        if (temQuantidade(s)) tab.Quantidade = ctl(u"eQtd"_s + s).texto();
        if (temTabela(s)) tab.EntraSaiTabela = ctl(u"eTabela"_s + s).texto();
        tab.RegraPrecoCalculo = ctl(u"eRegra"_s + s).indice();
    }
    return m;
}

} // namespace tarifex
