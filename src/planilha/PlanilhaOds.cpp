/*
 * Turns the bytes of an .ods file into an in-memory workbook in one forward pass over content.xml.
 * One stream reader is shared by nested methods for sheet, row, cell and paragraph, and each
 * consumes its element up to the end tag, so that its caller resumes at the next sibling. Cells
 * carry no address in this format, so positions come from adding up elements and their repeat
 * counts, including those of blank ones. Positions are zero-based while counting and one-based
 * when stored. Malformed XML makes the nested loops end, and the outermost method then throws.
 */
#include "planilha/PlanilhaOds.h"
#include "planilha/ArquivoZip.h"
#include "planilha/DatasPlanilha.h"
#include "planilha/PlanilhaEmMemoria.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

// The cells of an .ods are read from content.xml directly: a packaged spreadsheet library's .ods import drops
// the spaces written as <text:s/>, and turns booleans and formula texts into numbers or nothing.
namespace tarifex {

namespace {

// Elements are matched by namespace URI and local name, since a document is free to choose its
// prefixes.
const QString kTable = u"urn:oasis:names:tc:opendocument:xmlns:table:1.0"_s;
const QString kOffice = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"_s;
const QString kText = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"_s;
const QString kCalcExt = u"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"_s;

// An absent, malformed or non-positive count means one: "3" gives 3, while "0" or no attribute
// gives 1. The result is therefore at least 1 and positions always advance.
long long repeticoes(const QXmlStreamAttributes& a, const QString& nome) {
    bool ok = false;
    long long n = a.value(kTable, nome).toLongLong(&ok);
    return ok && n > 0 ? n : 1;
}

// "PT10H30M15S" (an .ods time value) to seconds.
double segundosDaDuracao(QStringView t) {
    // Each part is optional and a group that did not take part converts to 0, so "PT10H30M15S"
    // gives 36000 + 1800 + 15 = 37815. Text that does not match gives 0 as well.
    static const QRegularExpression re(u"^-?P(?:(\\d+)D)?T?(?:(\\d+)H)?(?:(\\d+)M)?(?:([\\d.]+)S)?$"_s);
    auto m = re.match(t.toString());
    if (!m.hasMatch()) return 0;
    return m.captured(1).toDouble() * 86400 + m.captured(2).toDouble() * 3600 +
           m.captured(3).toDouble() * 60 + m.captured(4).toDouble();
}

class LeitorConteudo {
  public:
    explicit LeitorConteudo(const QByteArray& xml) : xml_(xml) {}

    // Inner loops stop at an XML error without reporting it, because atEnd() is then true. The
    // check after this loop turns such an error, or a document that is cut short, into an
    // exception with its position.
    std::unique_ptr<PlanilhaEmMemoria> ler() {
        auto planilha = std::make_unique<PlanilhaEmMemoria>();
        planilha_ = planilha.get();
        while (!xml_.atEnd()) {
            if (xml_.readNext() == QXmlStreamReader::StartElement && xml_.namespaceUri() == kTable &&
                xml_.name() == u"table") {
                planilha->folhas.emplace_back();
                // The reference to the last sheet stays valid because this sheet is read to its
                // end before another is appended.
                lerFolha(planilha->folhas.back());
            }
        }
        if (xml_.hasError())
            throw std::runtime_error(u"content.xml, linha %1, coluna %2: %3"_s.arg(xml_.lineNumber())
                                         .arg(xml_.columnNumber())
                                         .arg(xml_.errorString())
                                         .toStdString());
        return planilha;
    }

  private:
    void lerFolha(PlanilhaEmMemoria::Folha& folha) {
        long long linha = 0; // rows read so far
        // Counts the open elements whose end tags this loop will meet itself: the table and any
        // row groups. Rows and skipped elements consume their own end tags and so leave it alone.
        int profundidade = 1;
        while (profundidade > 0 && !xml_.atEnd()) {
            auto t = xml_.readNext();
            if (t == QXmlStreamReader::EndElement) {
                --profundidade;
            } else if (t == QXmlStreamReader::StartElement) {
                if (xml_.namespaceUri() == kTable && xml_.name() == u"table-row") {
                    // The repeat count has to be taken before lerLinha moves the reader off the
                    // row's start tag.
                    long long n = repeticoes(xml_.attributes(), u"number-rows-repeated"_s);
                    lerLinha(folha, linha, n);
                    // Blank rows count too: after an empty row repeated 5 times at the top, the
                    // next row has index 5 and is stored as row 6.
                    linha += n;
                } else if (xml_.namespaceUri() == kTable &&
                           (xml_.name() == u"table-header-rows" || xml_.name() == u"table-row-group" ||
                            xml_.name() == u"table-rows")) {
                    ++profundidade; // groups of rows hold rows
                } else {
                    xml_.skipCurrentElement(); // columns, shapes, named ranges
                }
            }
        }
    }

    void lerLinha(PlanilhaEmMemoria::Folha& folha, long long linha, long long vezes) {
        long long coluna = 0; // columns read so far
        bool cheia = false;
        while (xml_.readNextStartElement()) {
            if (xml_.namespaceUri() == kTable &&
                (xml_.name() == u"table-cell" || xml_.name() == u"covered-table-cell")) {
                long long n = repeticoes(xml_.attributes(), u"number-columns-repeated"_s);
                Celula c = lerCelula();
                // Empty cells and rows past the limit are not stored, but their columns are still
                // counted below. With coluna 2 and n 3, a filled cell goes to columns 3, 4 and 5,
                // and counting goes on from 5. Clipping the end keeps a huge repeat count from
                // running past the last column.
                if (c.tipo != Celula::Tipo::Vazia && linha < PlanilhaEmMemoria::kMaxLinhas) {
                    long long fim = std::min(coluna + n, PlanilhaEmMemoria::kMaxColunas);
                    for (long long i = coluna; i < fim; ++i)
                        planilha_->guardar(folha, linha + 1, i + 1, c);
                    cheia = true;
                }
                coluna += n;
            } else {
                xml_.skipCurrentElement();
            }
        }
        // The row's cells were stored once, at its first position; the repetition is applied
        // afterwards, and only if there was something to repeat.
        if (cheia) planilha_->repetirLinha(folha, linha + 1, vezes);
    }

    // The value of one cell by its office:value-type; its paragraphs give the text.
    Celula lerCelula() {
        // The attributes are copied first because lerParagrafos moves the reader to the cell's end
        // tag.
        QXmlStreamAttributes a = xml_.attributes();
        QString tipo = a.value(kOffice, u"value-type"_s).toString();
        QString tipoCalc = a.value(kCalcExt, u"value-type"_s).toString();
        // Called whatever the type, even where the text goes unused, since this is what consumes
        // the cell's content for lerLinha.
        QString texto = lerParagrafos();
        Celula c;
        // Tested before the office types, or an error cell typed as a string would be taken for an
        // ordinary text.
        if (tipoCalc == u"error") {
            // An error result: LibreOffice marks it so and stores an empty string beside it.
            c.tipo = Celula::Tipo::Outro;
            c.texto = texto;
        } else if (tipo == u"float" || tipo == u"percentage" || tipo == u"currency") {
            c.tipo = Celula::Tipo::Numero;
            c.numero = a.value(kOffice, u"value"_s).toDouble();
        } else if (tipo == u"date") {
            c.tipo = Celula::Tipo::Outro;
            c.numero = serialDaDataIso(a.value(kOffice, u"date-value"_s));
            c.texto = textoDataSerial(c.numero);
        } else if (tipo == u"time") {
            c.tipo = Celula::Tipo::Outro;
            // A time becomes a fraction of a day, on the same scale as date serials: 12 hours are
            // 43200 / 86400 = 0.5.
            c.numero = segundosDaDuracao(a.value(kOffice, u"time-value"_s)) / 86400.0;
            c.texto = textoDataSerial(c.numero);
        } else if (tipo == u"boolean") {
            c.tipo = Celula::Tipo::Outro;
            bool v = a.value(kOffice, u"boolean-value"_s) == u"true";
            c.numero = v ? 1 : 0;
            c.texto = textoBooleano(v);
        } else if (tipo == u"string") {
            c.tipo = Celula::Tipo::Texto;
            // The attribute, when present, wins over the paragraphs, even if it is empty.
            c.texto = a.hasAttribute(kOffice, u"string-value"_s)
                          ? a.value(kOffice, u"string-value"_s).toString()
                          : texto;
        } else if (!texto.isEmpty()) {
            c.tipo = Celula::Tipo::Texto;
            c.texto = texto;
        }
        return c;
    }

    // Paragraphs joined by line breaks; <text:s text:c="n"/> is n spaces; notes are no value.
    QString lerParagrafos() {
        QString texto;
        bool primeiro = true;
        while (xml_.readNextStartElement()) {
            if (xml_.namespaceUri() == kText && xml_.name() == u"p") {
                // A flag is used rather than a test for empty text, so that an empty first
                // paragraph still yields its line break.
                if (!primeiro) texto += u'\n';
                primeiro = false;
                lerTrecho(texto);
            } else {
                xml_.skipCurrentElement();
            }
        }
        return texto;
    }

    // Appends the text of the element the reader stands on and returns at its end tag. Each child
    // start tag must be consumed whole inside the loop, otherwise the child's end tag would be
    // taken for this element's and the rest of the text lost.
    void lerTrecho(QString& texto, int profundidade = 0) {
        while (!xml_.atEnd()) {
            auto t = xml_.readNext();
            if (t == QXmlStreamReader::Characters) {
                texto += xml_.text();
            } else if (t == QXmlStreamReader::EndElement) {
                return;
            } else if (t == QXmlStreamReader::StartElement) {
                if (xml_.namespaceUri() != kText) {
                    xml_.skipCurrentElement(); // annotations, drawings
                } else if (xml_.name() == u"s") {
                    bool ok = false;
                    int n = xml_.attributes().value(kText, u"c"_s).toInt(&ok);
                    // A missing or invalid count means one space, and the cap bounds the memory a
                    // single element can claim.
                    texto += QString(ok && n > 0 ? std::min(n, 16384) : 1, u' ');
                    xml_.skipCurrentElement();
                } else if (xml_.name() == u"tab") {
                    texto += u'\t';
                    xml_.skipCurrentElement();
                } else if (xml_.name() == u"line-break") {
                    texto += u'\n';
                    xml_.skipCurrentElement();
                } else if (xml_.name() == u"note") {
                    xml_.skipCurrentElement();
                } else if (profundidade < 32) {
                    lerTrecho(texto, profundidade + 1); // span, a, and the like: their text counts
                } else {
                    xml_.skipCurrentElement();
                }
            }
        }
    }

    QXmlStreamReader xml_;
    // Not owned: it points into the unique_ptr that ler() holds and is set before a sheet is read.
    PlanilhaEmMemoria* planilha_ = nullptr;
};

} // namespace

std::unique_ptr<Planilha> LerPlanilhaOds(const QByteArray& dados) {
    ArquivoZip zip(dados);
    auto conteudo = zip.ler("content.xml");
    // Without this part there is nothing to read, so its absence is an error and not an empty
    // workbook.
    if (!conteudo) throw std::runtime_error("falta a parte content.xml");
    LeitorConteudo leitor(*conteudo);
    return leitor.ler();
}

} // namespace tarifex
