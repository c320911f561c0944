/*
 * Reads an .xlsx package by following its relationships from the package to the workbook part, and
 * from there to shared strings, styles and worksheets. Strings and styles are loaded before the
 * sheets, because cells refer to both by index. A sheet is then one pass over its XML, in which a
 * position carried from cell to cell fills in for missing references. Relationships, strings and
 * styles may be absent, in which case usual paths or empty tables serve; a missing workbook or
 * worksheet part is an error. The XML loops stop at malformed input, and the error is thrown after
 * them.
 */
#include "planilha/PlanilhaXlsx.h"
#include "planilha/ArquivoZip.h"
#include "planilha/DatasPlanilha.h"
#include "planilha/PlanilhaEmMemoria.h"

#include <QHash>
#include <QXmlStreamReader>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

// The parts of an .xlsx are read here: a packaged spreadsheet library's import drops inline strings and error
// cells, and misses date1904="true".
namespace tarifex {

namespace {

const QString kRelacoes = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;

[[noreturn]] void falhar(const QXmlStreamReader& xml, const QString& parte) {
    throw std::runtime_error(
        u"%1, linha %2: %3"_s.arg(parte).arg(xml.lineNumber()).arg(xml.errorString()).toStdString());
}

// A part's path inside the zip from a relationship's target, relative to the part's folder.
QString caminhoParte(const QString& pasta, const QString& alvo) {
    // A target with a leading slash counts from the root of the zip: "/xl/styles.xml" gives
    // "xl/styles.xml". Others are resolved against the folder, so "xl/" with "../media/a" gives
    // "media/a".
    if (alvo.startsWith(u'/')) return alvo.mid(1);
    QStringList partes = (pasta + alvo).split(u'/');
    QStringList r;
    for (const QString& p : partes) {
        if (p == u"..") {
            // A ".." at the root has nothing to remove and is dropped.
            if (!r.isEmpty()) r.removeLast();
        } else if (p != u"." && !p.isEmpty()) {
            r << p;
        }
    }
    return r.join(u'/');
}

// Returns no value for a part that cannot be had; the callers decide whether they can do without
// it.
std::optional<QByteArray> lerParte(const ArquivoZip& zip, const QString& caminho) {
    return zip.ler(caminho.toStdString());
}

struct Relacao {
    // The target is already resolved to a path inside the zip, so it can go straight to lerParte.
    QString tipo, alvo;
};

// Id → relationship of a .rels part.
QHash<QString, Relacao> lerRelacoes(const ArquivoZip& zip, const QString& caminho, const QString& pasta) {
    QHash<QString, Relacao> r;
    auto dados = lerParte(zip, caminho);
    // No relationships is a valid answer: LerPlanilhaXlsx then keeps its default paths.
    if (!dados) return r;
    QXmlStreamReader xml(*dados);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            auto a = xml.attributes();
            r.insert(a.value(u"Id"_s).toString(),
                     {a.value(u"Type"_s).toString(), caminhoParte(pasta, a.value(u"Target"_s).toString())});
        }
    }
    if (xml.hasError()) falhar(xml, caminho);
    return r;
}

// Excel writes characters XML cannot hold as _xHHHH_; a spreadsheet program shows the character.
QString decodificarEscapes(QString t) {
    qsizetype i = t.indexOf(u"_x");
    // An escape is 7 characters long, so a shorter rest cannot hold one.
    while (i >= 0 && i + 7 <= t.size()) {
        bool ok = false;
        uint codigo = t.mid(i + 2, 4).toUInt(&ok, 16);
        if (ok && t[i + 6] == u'_') {
            t.replace(i, 7, QChar(char16_t(codigo)));
            // The search goes on after the new character, so that the result is not decoded again.
            // In "_x005F_x0041_" the first escape becomes "_", and the text ends as the literal
            // "_x0041_" instead of "A".
            i = t.indexOf(u"_x", i + 1);
        } else {
            i = t.indexOf(u"_x", i + 2);
        }
    }
    return t;
}

// The text of a <si> or <is>: its <t>, or the <t> of each run; phonetic runs are no text.
QString lerTextoRico(QXmlStreamReader& xml) {
    QString texto;
    // Starts at 1 for the <si> or <is> the reader is already in. Only elements that are entered,
    // such as runs, raise it; readElementText and skipCurrentElement consume their own end tags.
    // On return the reader is at the end of the string's element.
    int profundidade = 1;
    while (profundidade > 0 && !xml.atEnd()) {
        auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (xml.name() == u"t") {
                texto += xml.readElementText();
            } else if (xml.name() == u"rPh" || xml.name() == u"rPr" || xml.name() == u"phoneticPr") {
                xml.skipCurrentElement();
            } else {
                ++profundidade;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --profundidade;
        }
    }
    return decodificarEscapes(texto);
}

std::vector<QString> lerTextosCompartilhados(const ArquivoZip& zip, const QString& caminho) {
    std::vector<QString> textos;
    auto dados = lerParte(zip, caminho);
    if (!dados) return textos;
    QXmlStreamReader xml(*dados);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            textos.push_back(lerTextoRico(xml));
    }
    if (xml.hasError()) falhar(xml, caminho);
    return textos;
}

// For each cell format (xf) of styles.xml: whether its number format shows a date.
std::vector<bool> lerFormatosDeData(const ArquivoZip& zip, const QString& caminho) {
    std::vector<bool> xfs;
    auto dados = lerParte(zip, caminho);
    // Without styles the table is empty and numeric cells are taken as plain numbers.
    if (!dados) return xfs;
    QHash<uint, bool> codigos; // numFmtId of the file's own formats → shows a date
    QXmlStreamReader xml(*dados);
    // <xf> elements also occur in the list of named styles. A cell's style number counts only
    // those inside cellXfs, so including the others would shift the index.
    bool emCellXfs = false;
    while (!xml.atEnd()) {
        auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (xml.name() == u"numFmt") {
                auto a = xml.attributes();
                codigos.insert(a.value(u"numFmtId"_s).toUInt(),
                               codigoFormatoDeData(a.value(u"formatCode"_s).toString().toStdString()));
            } else if (xml.name() == u"cellXfs") {
                emCellXfs = true;
            } else if (emCellXfs && xml.name() == u"xf") {
                uint id = xml.attributes().value(u"numFmtId"_s).toUInt();
                auto proprio = codigos.constFind(id);
                // The file's own format wins over the built-in one with the same number. It must
                // have been read by now, which holds because the formats stand before cellXfs in
                // this part.
                xfs.push_back(proprio != codigos.constEnd() ? *proprio : formatoEmbutidoDeData(id));
            }
        } else if (t == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") {
            emCellXfs = false;
        }
    }
    if (xml.hasError()) falhar(xml, caminho);
    return xfs;
}

// "AB12" → column 28, row 12; false for anything else.
bool lerReferencia(QStringView ref, long long& linha, long long& coluna) {
    qsizetype i = 0;
    long long c = 0, l = 0;
    // Letters are digits of a base-26 number that run from 1 to 26: "AB" gives 1, then 1 * 26 + 2
    // = 28. Stopping once the limit is passed keeps a long run of letters from overflowing, and
    // any letters left over then fail the final test.
    while (i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z' && c <= PlanilhaEmMemoria::kMaxColunas)
        c = c * 26 + (ref[i++].unicode() - u'A' + 1);
    qsizetype inicioLinha = i;
    while (i < ref.size() && ref[i] >= u'0' && ref[i] <= u'9' && l <= PlanilhaEmMemoria::kMaxLinhas)
        l = l * 10 + (ref[i++].unicode() - u'0');
    // Refuses a missing column or row ("12", "A"), row 0 ("A0"), lower case and trailing
    // characters. The output arguments are written only on success.
    if (i != ref.size() || c == 0 || i == inicioLinha || l == 0) return false;
    linha = l;
    coluna = c;
    return true;
}

// Holds references to the workbook, the sheet and both tables, so it must not outlive them;
// LerPlanilhaXlsx makes a temporary one for each sheet.
class LeitorFolha {
  public:
    LeitorFolha(PlanilhaEmMemoria& planilha, PlanilhaEmMemoria::Folha& folha,
                const std::vector<QString>& textos, const std::vector<bool>& xfsDeData,
                double deslocamentoDatas)
        : planilha_(planilha), folha_(folha), textos_(textos), xfsDeData_(xfsDeData),
          deslocamentoDatas_(deslocamentoDatas) {}

    void ler(const QByteArray& dados, const QString& parte) {
        QXmlStreamReader xml(dados);
        long long linha = 0, coluna = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"row") {
                bool ok = false;
                long long r = xml.attributes().value(u"r"_s).toLongLong(&ok);
                // A row without a usable number follows the one before it.
                linha = ok && r > 0 ? r : linha + 1;
                coluna = 0;
            } else if (xml.name() == u"c") {
                long long l = 0, c = 0;
                // A valid reference sets the position, and later cells without one go on from
                // there: after "C5", the next such cell goes to column 4 of row 5.
                if (lerReferencia(xml.attributes().value(u"r"_s), l, c)) {
                    linha = l;
                    coluna = c;
                } else {
                    ++coluna;
                }
                Celula celula = lerCelula(xml);
                // A cell met before any row number is known goes to row 1.
                planilha_.guardar(folha_, linha == 0 ? 1 : linha, coluna, celula);
            }
        }
        if (xml.hasError()) falhar(xml, parte);
    }

  private:
    // One <c>: its type t, style s, and its <v> or <is>.
    Celula lerCelula(QXmlStreamReader& xml) {
        // Taken before the children are read, as the reader leaves the start tag then.
        auto a = xml.attributes();
        QString tipo = a.value(u"t"_s).toString();
        uint estilo = a.value(u"s"_s).toUInt();
        QString valor;
        // Keeps an empty <v> apart from a missing one: a string cell with an empty value is still
        // a text, while a cell with formatting alone stays as constructed.
        bool temValor = false;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                valor = xml.readElementText();
                temValor = true;
            } else if (xml.name() == u"is") {
                valor = lerTextoRico(xml);
                temValor = true;
            } else {
                xml.skipCurrentElement(); // the formula; its stored result is the <v>
            }
        }
        Celula c;
        if (!temValor) return c;
        if (tipo == u"s") {
            bool ok = false;
            qulonglong i = valor.toULongLong(&ok);
            // An index that is malformed or past the table leaves the cell as constructed.
            if (ok && i < textos_.size()) {
                c.tipo = Celula::Tipo::Texto;
                c.texto = textos_[i];
            }
        } else if (tipo == u"inlineStr" || tipo == u"str") {
            c.tipo = Celula::Tipo::Texto;
            // Text from an <is> was already decoded by lerTextoRico, and a second pass would turn
            // an escaped "_x0041_" into "A". The text of a "str" cell comes straight from <v> and
            // is decoded here.
            c.texto = tipo == u"str" ? decodificarEscapes(valor) : valor;
        } else if (tipo == u"b") {
            c.tipo = Celula::Tipo::Outro;
            c.numero = valor.trimmed() == u"1" ? 1 : 0;
            c.texto = textoBooleano(c.numero != 0);
        } else if (tipo == u"e") {
            c.tipo = Celula::Tipo::Outro;
            c.texto = valor;
        } else if (tipo == u"d") {
            // ISO 8601 date and time, written by some programs instead of a serial.
            c.tipo = Celula::Tipo::Outro;
            c.numero = serialDaDataIso(valor);
            c.texto = textoDataSerial(c.numero);
        } else {
            bool ok = false;
            double numero = valor.trimmed().toDouble(&ok);
            if (!ok) return c;
            // Dates are stored as ordinary numbers, so only the style tells them apart. A style
            // beyond the table counts as no date.
            if (estilo < xfsDeData_.size() && xfsDeData_[estilo]) {
                c.tipo = Celula::Tipo::Outro;
                // Brings the serial to the common origin: 1 in a 1904 workbook becomes 1463.
                c.numero = numero + deslocamentoDatas_;
                c.texto = textoDataSerial(c.numero);
            } else {
                c.tipo = Celula::Tipo::Numero;
                c.numero = numero;
            }
        }
        return c;
    }

    PlanilhaEmMemoria& planilha_;
    PlanilhaEmMemoria::Folha& folha_;
    const std::vector<QString>& textos_;
    const std::vector<bool>& xfsDeData_;
    double deslocamentoDatas_;
};

bool tipoTermina(const QString& tipo, QStringView fim) {
    // The slash makes the whole last segment of the type match, not just its ending.
    return tipo.endsWith(u'/' + fim.toString());
}

} // namespace

std::unique_ptr<Planilha> LerPlanilhaXlsx(const QByteArray& dados) {
    ArquivoZip zip(dados);

    // The workbook part named by the package's relationships (xl/workbook.xml as a rule).
    QString livro = u"xl/workbook.xml"_s;
    for (const Relacao& r : lerRelacoes(zip, u"_rels/.rels"_s, QString()))
        if (tipoTermina(r.tipo, u"officeDocument")) livro = r.alvo;
    // For "xl/workbook.xml" the folder is "xl/" and the relationships are in
    // "xl/_rels/workbook.xml.rels". A workbook at the root gives an empty folder, as lastIndexOf
    // returns -1.
    QString pasta = livro.left(livro.lastIndexOf(u'/') + 1);
    auto relacoes = lerRelacoes(zip, pasta + u"_rels/"_s + livro.mid(pasta.size()) + u".rels"_s, pasta);

    // These paths stand unless a relationship of the workbook names others.
    QString caminhoTextos = pasta + u"sharedStrings.xml"_s, caminhoEstilos = pasta + u"styles.xml"_s;
    for (const Relacao& r : relacoes) {
        if (tipoTermina(r.tipo, u"sharedStrings")) caminhoTextos = r.alvo;
        if (tipoTermina(r.tipo, u"styles")) caminhoEstilos = r.alvo;
    }

    auto xmlLivro = lerParte(zip, livro);
    if (!xmlLivro) throw std::runtime_error("falta a parte do livro " + livro.toStdString());
    // The worksheets in the workbook's order (chart sheets are not worksheets), and the date
    // system: date1904 counts serials from 01/01/1904, 1462 days after 30/12/1899.
    std::vector<QString> folhas;
    double deslocamento = 0;
    QXmlStreamReader xml(*xmlLivro);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"workbookPr") {
            auto v = xml.attributes().value(u"date1904"_s);
            if (v == u"1" || v == u"true")
                deslocamento = double(origemSerialPadrao().daysTo(QDate(1904, 1, 1)));
        } else if (xml.name() == u"sheet") {
            auto r = relacoes.constFind(xml.attributes().value(kRelacoes, u"id"_s).toString());
            // The sheet's relationship gives both its kind and its path. An entry without a known
            // relationship, or with another kind, is left out.
            if (r != relacoes.constEnd() && tipoTermina(r->tipo, u"worksheet")) folhas.push_back(r->alvo);
        }
    }
    if (xml.hasError()) falhar(xml, livro);

    auto textos = lerTextosCompartilhados(zip, caminhoTextos);
    auto xfsDeData = lerFormatosDeData(zip, caminhoEstilos);
    auto planilha = std::make_unique<PlanilhaEmMemoria>();
    // Sized once before the loop, so the sheet references given to LeitorFolha stay valid.
    planilha->folhas.resize(folhas.size());
    for (size_t i = 0; i < folhas.size(); ++i) {
        auto xmlFolha = lerParte(zip, folhas[i]);
        // A worksheet that the workbook names but the zip lacks stops the read, rather than
        // passing for an empty sheet.
        if (!xmlFolha) throw std::runtime_error("falta a parte da folha " + folhas[i].toStdString());
        LeitorFolha(*planilha, planilha->folhas[i], textos, xfsDeData, deslocamento)
            .ler(*xmlFolha, folhas[i]);
    }
    return planilha;
}

} // namespace tarifex
